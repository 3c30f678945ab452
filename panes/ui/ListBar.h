#pragma once
// The List bar's content: the list of the files of the folder last selected in a tree.
#include <QWidget>

class CFileListCtrl;

class CListBar : public QWidget
{
    Q_OBJECT
public:
    explicit CListBar(QWidget *pParent = nullptr);
    // The bar of the main window, if there is one.
    static CListBar *Get();

    // Shows the folder's files.
    void SetFolder(const QString &strFolder);
    const QString &Folder() const;
    // The frame's Directory move up and down.
    void StepAndOpen(const QString &strName, bool bUp, bool bBrowse);
    CFileListCtrl *List() const { return m_pList; }

    // The list is inset by 4 pixels docked, 2 floating.
    void SetFloating(bool bFloating);

private:
    CFileListCtrl *m_pList = nullptr;
};
