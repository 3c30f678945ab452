#pragma once
// An editor document's watch over its file: what the file held when the document last read or
// wrote it, and what to do when another program has changed, replaced or removed it since.
//
// A change is dealt with once: reloaded, or answered by the user, it becomes the known state of the
// file and is not asked about again until the file changes again. It is dealt with only once the
// other program has left the file alone for a moment (CFileSettling), so that a file written in
// steps is neither read nor asked about half written. An unmodified document reloads quietly (one
// undoable edit, the status bar says so for a few seconds); a modified one asks "Reload" / "Keep
// mine". A file gone asks whether to keep the text in the editor (kept, it counts as modified) or
// close it.
//
// The watch is over the file of the document's name: when the document gets another name (Save As,
// a rename or a move, a link update), the file under the new name is the one known from then on.
#include "base/FileIdentity.h"
#include "base/FileSettling.h"

#include <QString>

class CEditorDoc;

class CFileOnDisk
{
public:
    explicit CFileOnDisk(CEditorDoc *pDoc) : m_pDoc(pDoc) {}

    // The document read these bytes from the file, or wrote them to it.
    void Record(const QString &strPath, const QByteArray &data);
    // The document's name is now strPath (absolute). The file there, when it holds what was known
    // under the old name (it was renamed or moved with the document), is known from now on; other
    // bytes there are a change that the next look or save asks about. A document that never read
    // or wrote a file knows none under its new name either.
    void FollowPath(const QString &strPath);
    // Looks at the document's file and deals with a change made since it was known. Does nothing
    // while a check of this document is under way (its question is on the screen). Returns 0, or
    // how many milliseconds to wait before looking again at a file that is still being written.
    int Check();
    // Before the document writes to the path: when its file changed since it was known, asks
    // whether to overwrite it; false when the user says No.
    bool ConfirmOverwrite(const QString &strPath);
    // True when a link stands at the path that was not there (or pointed elsewhere) when the
    // document was opened or last saved: a save replaces the link and never writes through it.
    bool LinkSwappedIn(const QString &strPath) const;
    // True while the text is kept in the editor after its file went (removed, or a folder in its
    // place) and has not been saved since: the document counts as modified.
    bool IsKeptWithoutFile() const { return m_bRecorded && m_idKnown.Kind() != CFileIdentity::Regular; }

private:
    // Replaces the text with the file's bytes as one undoable edit; the document is then unmodified.
    void Reload();
    // "Reload" / "Keep mine" for a modified document: true for Reload.
    bool AskReload() const;
    // The file is gone or no longer a file: true when the user keeps the text in the editor.
    bool AskKeep() const;

    CEditorDoc *m_pDoc;
    QString m_strPath;
    // The file's state known to the user: read, written, or a change they answered.
    CFileIdentity m_idKnown;
    // The link at the name (if any) when the document was opened or last saved.
    bool m_bReadThroughLink = false;
    QString m_strReadLinkTarget;
    // A change seen, waiting for the other program to leave the file alone.
    CFileSettling m_settling;
    bool m_bRecorded = false;
    bool m_bChecking = false;
};
