/*
 * Ties a document's change signals to a timer and a recovery copy. A change starts the clocks, the
 * timer asks the service how much longer to wait, and WriteNow hands over the bytes; a document no
 * longer modified, or closed, has its copy removed through Discard. The watch is a child of its
 * document, which is how Of finds it.
 */
#include "editor/ui/RecoveryWatch.h"
#include "base/RecoveryService.h"
#include "frame/DocTemplate.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"

void CRecoveryWatch::Attach(CEditorDoc *pDoc)
{
    if (CRecoveryService::Active() && !Of(pDoc))
        new CRecoveryWatch(pDoc);
}

CRecoveryWatch *CRecoveryWatch::Of(const CEditorDoc *pDoc)
{
    return pDoc->findChild<CRecoveryWatch *>(QString(), Qt::FindDirectChildrenOnly);
}

CRecoveryWatch::CRecoveryWatch(CEditorDoc *pDoc) : QObject(pDoc), m_pDoc(pDoc)
{
    // The service must be active here; Attach checks that before creating a watch.
    m_strId = CRecoveryService::Active()->NewEntryId();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &CRecoveryWatch::OnTimer);
    connect(pDoc, &CDocument::viewsChanged, this, &CRecoveryWatch::WatchViews);
    connect(pDoc, &CDocument::modifiedChanged, this, [this](bool bModified) {
        if (bModified)
            OnTextChanged();
        else
            Discard();
    });
    // A new name or title goes into the copy.
    connect(pDoc, &CDocument::titleChanged, this, [this]() {
        if (m_bWritten)
            OnTextChanged();
    });
    WatchViews();
}

CRecoveryWatch::~CRecoveryWatch()
{
    // The document is closing: its copy goes with it.
    Discard();
}

// Runs at the start and again whenever the views change; the unique connection keeps a view
// already watched from reporting twice.
void CRecoveryWatch::WatchViews()
{
    // The control's report before each insertion or deletion (the only one it sends) marks a change.
    for (CView *pView : m_pDoc->GetViews())
        if (auto *pEditor = dynamic_cast<CEditorView *>(pView))
            connect(pEditor, &QsciScintillaBase::SCN_MODIFIED, this, &CRecoveryWatch::OnTextChanged,
                    Qt::UniqueConnection);
}

void CRecoveryWatch::OnTextChanged()
{
    m_lastChange.start();
    if (!m_firstChange.isValid())
        m_firstChange.start();
    // A running timer is left alone, however fast the typing; OnTimer works out from both clocks
    // what is still to wait.
    if (!m_timer.isActive())
        m_timer.start(CRecoveryService::IdleDelay());
}

void CRecoveryWatch::OnTimer()
{
    const int nWait = CRecoveryService::WaitBeforeCopy(m_lastChange.elapsed(), m_firstChange.elapsed());
    if (nWait > 0)
        m_timer.start(nWait);
    else
        WriteNow();
}

void CRecoveryWatch::WriteNow()
{
    m_timer.stop();
    // Ends this run of changes, so the next change starts a new longest wait.
    m_firstChange.invalidate();
    CRecoveryService *pService = CRecoveryService::Active();
    CEditorView *pView = m_pDoc->GetView();
    const CDocTemplate *pKind = m_pDoc->GetDocTemplate();
    if (!pService || !pView || !pKind || !m_pDoc->IsModified())
        return;
    CRecoveryEntry entry;
    entry.m_strKind = pKind->GetDocString(CDocTemplate::docName);
    if (!pService->IsKeptKind(entry.m_strKind))
        return;
    entry.m_strId = m_strId;
    entry.m_strPath = m_pDoc->GetPathName();
    entry.m_strTitle = m_pDoc->GetTitle();
    // The encoding stays empty for UTF-8, which is how a restore reads an empty name.
    if (m_pDoc->Encoding() != ETextEncoding::Utf8)
        entry.m_strEncoding = QString::fromLatin1(TextEncoding::Label(m_pDoc->Encoding()));
    pService->Write(entry, pView->GetBytes());
    m_bWritten = true;
}

// Also runs from the destructor, when the document may be partly destroyed already, so it must not
// use m_pDoc.
void CRecoveryWatch::Discard()
{
    m_timer.stop();
    m_firstChange.invalidate();
    CRecoveryService *pService = CRecoveryService::Active();
    if (m_bWritten && pService)
        pService->Remove(m_strId);
    m_bWritten = false;
}
