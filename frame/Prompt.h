#pragma once
// Every message box, file dialog and modal dialog of the program goes through CPrompt, so that tests
// can read the exact text shown and answer without a person.
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QFileDialog;
class QWidget;

struct CPromptRequest
{
    enum Kind { Message, OpenFile, OpenFiles, SaveFile, Directory, Dialog };
    Kind m_nKind = Message;
    QString m_strText;    // message text, or file dialog caption
    QString m_strCaption; // message box caption
    QMessageBox::Icon m_nIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons m_nButtons = QMessageBox::Ok;
    QString m_strDir;    // file dialogs: start folder or file
    QString m_strFilter; // file dialogs: Qt filter text
    // SaveFile: the real dialog asks before it takes the name of a file that exists.
    bool m_bAsksBeforeReplacing = false;
    QDialog *m_pDialog = nullptr; // Dialog: the dialog about to be run
};

struct CPromptAnswer
{
    QMessageBox::StandardButton m_nButton = QMessageBox::Ok; // Message
    QStringList m_listFiles;                                 // file dialogs; empty = cancelled
    int m_nResult = 0;                                       // Dialog: QDialog::Accepted/Rejected
};

class CPrompt
{
public:
    using Handler = std::function<CPromptAnswer(const CPromptRequest &)>;

    static QMessageBox::StandardButton MessageBox(const QString &strText,
                                                  QMessageBox::StandardButtons nButtons = QMessageBox::Ok,
                                                  QMessageBox::Icon nIcon = QMessageBox::NoIcon,
                                                  const QString &strCaption = QString());
    static QString GetOpenFileName(const QString &strCaption, const QString &strDir, const QString &strFilter);
    static QStringList GetOpenFileNames(const QString &strCaption, const QString &strDir, const QString &strFilter);
    static QString GetSaveFileName(const QString &strCaption, const QString &strDir, const QString &strFilter);
    static QString GetExistingDirectory(const QString &strCaption, const QString &strDir);
    // Runs a modal dialog; a test handler may fill it in and decide the result instead.
    static int Exec(QDialog &dlg);

    // File dialog filters come in Qt's form ("Text (*.a);;Text (*.b)") or in the two-part form
    // "Text|*.A|Text|*.*||", whose texts are shown exactly as written. Patterns match without
    // regard to case, and "*.*" lists every file.
    static void ApplyFilter(QFileDialog &dlg, const QString &strFilter);
    // The real file dialog of a kind: Qt's own, with the file mode of the kind. A save dialog asks
    // "<name> already exists. Do you want to replace it?" before it takes the name of a file that
    // exists, also where a command would replace the file without a word (Save template file,
    // Project Save As): the question costs one click and keeps a file from going by mistake.
    static void SetUpFileDialog(QFileDialog &dlg, CPromptRequest::Kind nKind);

    // Tests install a handler; it sees every request. Returns the previous handler.
    static Handler SetHandler(Handler handler);
    static QWidget *Parent();

private:
    static Handler &CurrentHandler();
};
