#pragma once
// The "Find in Files" dialog: "Find what", "Replace with", "In" (a folder, typed, chosen with the
// directory chooser or taken from the recent ones, or the open documents), "Files" (name patterns,
// empty for every file), "Match case", "Whole word", "Regular expression" and the folders skipped.
// Each field offers its recent entries. "Find" searches; "Replace..." searches and then shows the
// replace preview.
#include "search/core/SearchOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CFindInFilesDlg : public QDialog
{
    Q_OBJECT
public:
    // The "In" entry that stands for the open documents.
    static QString OpenDocumentsEntry() { return QStringLiteral("Open documents"); }

    // strIn: the folder offered first (the project's, or the one the command was given).
    explicit CFindInFilesDlg(const QString &strFind, const QString &strIn, QWidget *pParent = nullptr);

    CSearchOptions Options() const;
    // The folder searched; empty for the open documents alone.
    QString Folder() const;
    QString InText() const;
    // True when "Replace..." closed the dialog.
    bool WantsReplace() const { return m_bReplace; }

    QComboBox *m_pFind;
    QComboBox *m_pReplace;
    QComboBox *m_pIn;
    QPushButton *m_pBrowse;
    QComboBox *m_pFiles;
    QCheckBox *m_pMatchCase;
    QCheckBox *m_pWholeWord;
    QCheckBox *m_pRegex;
    QLineEdit *m_pSkipped;
    QPushButton *m_pFindButton;
    QPushButton *m_pReplaceButton;

private:
    void Browse();
    void Finish(bool bReplace);

    bool m_bReplace = false;
};
