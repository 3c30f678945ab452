/*
 * Holds three path lists and two pending flags that carry files from a copy or cut to a later
 * paste. Copy and Cut each cancel the other's pending state. A paste of copied files takes the
 * list over and ends with EndPaste; a paste of cut files ends with FinishMove or EndMove.
 */
#include "panes/core/FileClipboard.h"
#include "panes/core/FileListRules.h"
#include "panes/core/FolderTreeRules.h"

namespace {
CFileClipboard *s_pCurrent = nullptr;
} // namespace

CFileClipboard::CFileClipboard(QObject *pParent) : QObject(pParent)
{
    if (!s_pCurrent)
        s_pCurrent = this;
}

CFileClipboard::~CFileClipboard()
{
    if (s_pCurrent == this)
        s_pCurrent = nullptr;
}

CFileClipboard *CFileClipboard::Get()
{
    return s_pCurrent;
}

void CFileClipboard::Copy(const QStringList &listPaths)
{
    m_listCut.clear();
    m_bMovePending = false;
    m_bCopyPending = listPaths.size() > 1;
    if (m_bCopyPending)
        m_listCopy = listPaths;
}

void CFileClipboard::Cut(const QStringList &listPaths)
{
    m_listCut = listPaths;
    m_bMovePending = true;
    m_bCopyPending = false;
}

bool CFileClipboard::TakeOverCopyList()
{
    const bool bWasPending = m_bCopyPending;
    if (bWasPending) {
        m_listPaste = m_listCopy;
        m_listCopy.clear();
        m_bCopyPending = false;
    }
    return bWasPending;
}

void CFileClipboard::EndPaste()
{
    m_listPaste.clear();
}

void CFileClipboard::FinishMove()
{
    QStringList listGone;
    QStringList listLeft;
    for (const QString &strPath : std::as_const(m_listCut))
        (FileListRules::IsGone(strPath) ? listGone : listLeft) << strPath;
    // With a, b and c cut and only c still on disk, c stays cut and the move stays pending. The
    // signal comes last, so its receivers already see the reduced list.
    m_listCut = listLeft;
    m_bMovePending = !listLeft.isEmpty();
    emit CutFilesGone(listGone);
}

void CFileClipboard::EndMove()
{
    m_bMovePending = false;
}

void CFileClipboard::FollowRename(const QString &strOld, const QString &strNew)
{
    for (QStringList *pList : {&m_listCut, &m_listCopy})
        for (QString &strPath : *pList)
            FolderTreeRules::FollowRename(strPath, strOld, strNew);
}
