#pragma once
// The List bar's content: the list of the files of the folder last selected in a tree.
#include "panes/core/FileClipboard.h"

#include <QWidget>

class CFileListCtrl;

class CListBar : public QWidget
{
    Q_OBJECT
public:
    explicit CListBar(QWidget *pParent = nullptr);
    ~CListBar() override;
    // The bar of the main window, if there is one.
    static CListBar *Get();

    // Shows the folder's files.
    void SetFolder(const QString &strFolder);
    const QString &Folder() const;
    // The frame's Directory move up and down.
    void StepAndOpen(const QString &strName, bool bUp, bool bBrowse);
    CFileListCtrl *List() const { return m_pList; }
    // The pending copy and move of the list's rows, and the paths a tree paste took over.
    CFileClipboard &Clipboard() { return m_clipboard; }
    // One more extension the browser commands accept (as typed; see IsListBrowsable).
    const QString &ExtraBrowseExt() const { return m_strExtraBrowseExt; }
    void SetExtraBrowseExt(const QString &strExt) { m_strExtraBrowseExt = strExt; }

    // The list is inset by 4 pixels docked, 2 floating.
    void SetFloating(bool bFloating);

private:
    CFileClipboard m_clipboard;
    CFileListCtrl *m_pList = nullptr;
    QString m_strExtraBrowseExt;
};
