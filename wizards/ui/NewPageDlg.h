#pragma once
// "New Page": the new page's name and folder and the template text it starts with. A template can be
// loaded from a ".tpt" file (with a prologue line put first) and the edited text saved as one.
#include "editor/core/TextEncoding.h"

#include <QByteArray>
#include <QDialog>

class QComboBox;
class QLineEdit;
class QsciScintilla;

class CNewPageDlg : public QDialog
{
    Q_OBJECT

public:
    // strBaseDir is the wizards' base directory as it was before the new page opened (the new,
    // unnamed page would make it empty); the Path field shows its parent part.
    explicit CNewPageDlg(const QString &strBaseDir, QWidget *pParent = nullptr);

    // OK: works out the new file's name and full path; stays open when no name can be made.
    void accept() override;

    // "Get template file": a template chosen in the Templates folder replaces the text, after the
    // marker line and the prologue typed or chosen in the combo.
    void LoadTemplateFile();
    // "Save template file": the text, as it stands, into a chosen file.
    void SaveTemplateFile();

    // The text of the template control, as bytes.
    QByteArray TemplateText() const;

    // Set by the caller: the folder below which "Templates" lies.
    QString m_strStartDir;
    // Results of OK: the new file's name, its folder and name, and the text it starts with.
    QString m_strTitle;
    QString m_strFullPath;
    QByteArray m_baPageText;
    // The template loaded last (empty until one is).
    QString m_strTemplatePath;
    // The prologue taken when a template was loaded last.
    QString m_strPrologue;
    // The encoding the template loaded last was read in (FileEncoding): the text is saved as a
    // template in it, and the new page takes it.
    ETextEncoding m_nTemplateEncoding = ETextEncoding::Utf8;
    // The wizards' base directory the dialog was given.
    QString m_strBaseDir;

private:
    void OnChooseDirectory();
    QString TemplatesFolder() const;

    QLineEdit *m_pTitle;
    QLineEdit *m_pPath;
    QComboBox *m_pPrologue;
    QsciScintilla *m_pText;
};
