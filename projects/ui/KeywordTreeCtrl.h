#pragma once
// The Keywords tab's tree: the keyword library under the start folder's "Keywords" folder. Its
// folders and files are shown as in the project tree; each folder's ".kwd" files add one keyword
// item per line (told apart by their picture), which is dragged onto a page to insert it. New
// keywords, renamed keywords and deleted keywords are written to the folder's keywords file. The
// files are read and written in their own encoding (FileEncoding): a keyword holds its text as the
// edit control does, whatever the encoding of the page it goes into.
#include "projects/ui/FileTreeCtrl.h"

#include <QByteArray>

struct CKeywordEdit;

class CKeywordTreeCtrl : public CFileTreeCtrl
{
    Q_OBJECT
public:
    enum : int { RoleKeyword = RoleBytes }; // the keyword's text, as the edit control holds it

    explicit CKeywordTreeCtrl(QWidget *pParent = nullptr);

    // Builds the tree anew: the bold root "Keywords" over the library folder, closed.
    bool LoadKeywordLibrary();
    QString LibraryFolder() const { return m_strLibraryDir; }
    QTreeWidgetItem *RootItem() const { return topLevelItem(0); }

    static bool IsKeywordItem(const QTreeWidgetItem *pItem);
    static QByteArray KeywordOf(const QTreeWidgetItem *pItem);
    // The label a keyword shows: its bytes as UTF-8, or as Latin-1 when they are not UTF-8.
    static QString LabelOf(const QByteArray &keyword);

    // The commands of the tree (the application forwards them here).
    void NewFolder();
    bool NewKeyword();
    void NewKeywordsFile();
    void EditSelectedLabel();
    void DeleteSelectedItem();
    void CopyItemPath();
    bool PasteFiles();
    void RefreshSelectedFolder(bool bListBar);

    // The keywords file of a folder item (or of a keyword's folder); empty when it has none.
    QString FindKeywordsFile(QTreeWidgetItem *pItem) const;
    bool HasKeywordsFile(QTreeWidgetItem *pItem) const { return !FindKeywordsFile(pItem).isEmpty(); }
    // Makes one change to the folder's keywords file, to its lines as they are on disk now, and
    // shows the folder as the file is then. Without a keywords file, or when the keyword to change
    // is no longer in the file, a message says so and nothing is written.
    bool SaveKeywords(QTreeWidgetItem *pFolder, const CKeywordEdit &edit);

    // A file or folder dropped on another folder is copied there; a keyword is added to it.
    void OnDropItem(QTreeWidgetItem *pDragged, QTreeWidgetItem *pTarget) override;
    // The path of the selected item; empty for none or a placeholder.
    QString SelectedPath() const;

protected:
    // The folders and files, then the keywords of every keywords file, file by file, line by line.
    bool ListEntries(const QString &strDir, QList<CTreeEntry> *pList, QStringList *plistErrors) const override;
    bool FollowsFile(const QString &strName) const override;
    // A drag leaves the current item path as it is.
    bool DragSetsCurrentFile() const override { return false; }
    void OnEndLabelEdit(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled) override;
    QMenu *CreateContextMenu() override;
    void OnSelChanged(QTreeWidgetItem *pItem) override;
    void OnDoubleClick(QTreeWidgetItem *pItem) override;
    // Enter opens, F2 edits the label, Delete deletes the current item, as the commands do.
    bool OnItemKey(int nKey) override;
    void SetDragData(QTreeWidgetItem *pItem, const QString &strPath, QMimeData *pMime) const override;

private:
    QTreeWidgetItem *InsertKeywordItem(QTreeWidgetItem *pParent, const QByteArray &keyword);
    void EndKeywordEdit(QTreeWidgetItem *pItem, const QString &strOldLabel, bool bCancelled, bool bNew);
    QTreeWidgetItem *ChildNamed(QTreeWidgetItem *pParent, const QString &strLabel) const;
    // The keyword's place among its folder's keywords.
    static int KeywordIndexOf(QTreeWidgetItem *pItem);

    bool m_bNewKeywordMode = false;
    bool m_bRenameMode = false;
    QString m_strOldPath;
    bool m_bNewFolderMode = false;
    QString m_strLibraryDir;
};
