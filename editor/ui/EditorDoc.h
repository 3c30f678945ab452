#pragma once
// Common ground of the two editor documents: the file's bytes go into the view unchanged and come
// back out unchanged; saving never damages the old file.
#include "frame/Document.h"
#include "editor/ui/FileOnDisk.h"

class CEditorView;

class CEditorDoc : public CDocument
{
    Q_OBJECT
public:
    CEditorDoc();
    CEditorView *GetView() const;

    bool OnSaveDocument(const QString &strPath) override;
    // Every new name (Save As, a rename or move in a tree, a link update) is followed by the watch
    // over the file (CFileOnDisk::FollowPath).
    void SetPathName(const QString &strPath, bool bAddToMRU = true) override;
    int CheckFileOnDisk() override { return m_fileOnDisk.Check(); }
    bool IsModified() const override { return CDocument::IsModified() || m_fileOnDisk.IsKeptWithoutFile(); }

protected:
    // Reads the file into the first view; false with LastError() set on failure.
    bool LoadFile(const QString &strPath);
    bool ConfirmOverwrite(const QString &strPath) override { return m_fileOnDisk.ConfirmOverwrite(strPath); }

private:
    CFileOnDisk m_fileOnDisk{this};
};
