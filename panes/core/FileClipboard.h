#pragma once
// The file clipboard between the List bar and the trees: the List bar's pending copy (several rows
// copied), its pending move (the cut files, waiting for a tree paste) and the paths a tree paste
// took over from the pending copy. The List bar owns the program's one; the trees reach it through
// Get().
#include <QObject>
#include <QStringList>

class CFileClipboard : public QObject
{
    Q_OBJECT
public:
    // The first clipboard made becomes the one Get() gives, until it goes.
    explicit CFileClipboard(QObject *pParent = nullptr);
    ~CFileClipboard() override;
    static CFileClipboard *Get();

    // Copy of rows: a pending move is given up. Several paths become the pending copy; a single one
    // leaves no copy pending (it goes on the desktop clipboard as text).
    void Copy(const QStringList &listPaths);
    // Move-Cut of rows: the files wait for a paste to move them; a pending copy is given up.
    void Cut(const QStringList &listPaths);

    bool IsCopyPending() const { return m_bCopyPending; }
    // The last pending copy's paths (kept, though no longer pending, after a single copy or a cut).
    const QStringList &CopyList() const { return m_listCopy; }
    const QStringList &CutList() const { return m_listCut; }
    bool IsMovePending() const { return m_bMovePending; }
    const QStringList &PasteList() const { return m_listPaste; }

    // Moves the pending copy into the paste list (the old paste list goes) and empties the pending
    // copy. Gives whether a copy was pending.
    bool TakeOverCopyList();
    // The paste of the taken-over paths is over: the paste list is let go.
    void EndPaste();
    // After a paste moved cut files: the files that went leave the cut list, the others (skipped,
    // failed) stay cut for the next paste, and the move stays pending while any is left.
    // CutFilesGone tells which went.
    void FinishMove();
    // A paste ended the move: nothing waits to be moved any more.
    void EndMove();
    // The program renamed strOld to strNew: the copy and cut paths at or below strOld follow.
    void FollowRename(const QString &strOld, const QString &strNew);

signals:
    // FinishMove found these cut files gone (the paths as they were cut).
    void CutFilesGone(const QStringList &listGone);

private:
    QStringList m_listCopy;
    bool m_bCopyPending = false;
    QStringList m_listCut;
    bool m_bMovePending = false;
    QStringList m_listPaste;
};
