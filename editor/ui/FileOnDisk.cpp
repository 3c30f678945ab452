#include "editor/ui/FileOnDisk.h"
#include "base/FileBytes.h"
#include "frame/MDIFrameWnd.h"
#include "frame/Prompt.h"
#include "editor/ui/EditorDoc.h"
#include "editor/ui/EditorView.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

namespace {
// How long the status bar tells of a reload.
constexpr int kNoticeMs = 4000;

// Names are compared as the document keeps its own: absolute.
bool IsSameName(const QString &strPath, const QString &strRecorded)
{
    return !strPath.isEmpty() && QFileInfo(strPath).absoluteFilePath() == strRecorded;
}

// A question whose Yes and No buttons carry the given texts; QMessageBox::Yes when Yes was chosen.
int AskWithButtons(const QString &strText, const QString &strYes, const QString &strNo)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Tarnbeck"), strText, QMessageBox::Yes | QMessageBox::No,
                    CPrompt::Parent());
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Yes)->setText(strYes);
    box.button(QMessageBox::No)->setText(strNo);
    box.setDefaultButton(QMessageBox::No);
    return CPrompt::Exec(box);
}
} // namespace

void CFileOnDisk::Record(const QString &strPath, const QByteArray &data)
{
    m_strPath = QFileInfo(strPath).absoluteFilePath();
    m_idKnown = CFileIdentity::WithBytes(strPath, data);
    m_bReadThroughLink = m_idKnown.IsLink();
    m_strReadLinkTarget = m_idKnown.LinkTarget();
    m_settling.Reset();
    m_bRecorded = true;
}

void CFileOnDisk::FollowPath(const QString &strPath)
{
    // Save As wrote the file under the new name and recorded it already.
    if (!m_bRecorded || strPath == m_strPath)
        return;
    const CFileIdentity idNow = CFileIdentity::Capture(strPath);
    if (idNow.CompareWith(m_idKnown) == EFileChange::Unchanged)
        m_idKnown = idNow;
    m_strPath = strPath;
    // The name was chosen by the user: a link standing there is theirs, as one opened is.
    m_bReadThroughLink = idNow.IsLink();
    m_strReadLinkTarget = idNow.LinkTarget();
    m_settling.Reset();
}

int CFileOnDisk::Check()
{
    // A document saved as a copy under another name (its own name unchanged) is not watched.
    if (m_bChecking || !m_bRecorded || m_strPath != m_pDoc->GetPathName())
        return 0;
    const CFileIdentity idNow = CFileIdentity::Capture(m_strPath);
    const EFileChange nChange = idNow.CompareWith(m_idKnown);
    // Another program may be writing the file still: a change is dealt with once it is left alone.
    if (const qint64 nWait = nChange == EFileChange::Unchanged ? 0 : m_settling.WaitBeforeUse(idNow))
        return int(nWait);
    m_bChecking = true;
    switch (nChange) {
    case EFileChange::Unchanged:
        // Same bytes, maybe another inode or time stamp: the next look compares with these.
        m_idKnown = idNow;
        m_settling.Reset();
        break;
    case EFileChange::Changed:
        if (!m_pDoc->IsModified() || AskReload())
            Reload();
        else
            m_idKnown = idNow;
        break;
    case EFileChange::Deleted:
    case EFileChange::NotAFile:
        if (!AskKeep()) {
            m_bChecking = false;
            m_pDoc->OnCloseDocument();
            return 0;
        }
        m_idKnown = idNow;
        m_pDoc->SetModifiedFlag(true);
        break;
    }
    m_bChecking = false;
    return 0;
}

bool CFileOnDisk::AskReload() const
{
    return AskWithButtons(QStringLiteral("%1\n\nThis file was changed by another program. Reload it and lose your "
                                         "changes in Tarnbeck?")
                              .arg(QDir::toNativeSeparators(m_strPath)),
                          QStringLiteral("Reload"), QStringLiteral("Keep mine")) == QMessageBox::Yes;
}

bool CFileOnDisk::AskKeep() const
{
    // Any answer but Close keeps the text: nothing is lost by a dialog closed without a choice.
    return AskWithButtons(QStringLiteral("%1\n\nThis file was deleted or moved by another program. Keep it in the "
                                         "editor?")
                              .arg(QDir::toNativeSeparators(m_strPath)),
                          QStringLiteral("Keep"), QStringLiteral("Close")) != QMessageBox::No;
}

void CFileOnDisk::Reload()
{
    QByteArray data;
    QString strError;
    CEditorView *pView = m_pDoc->GetView();
    if (!pView || !FileBytes::ReadRegularFile(m_strPath, &data, &strError)) {
        if (CMDIFrameWnd *pMain = CMDIFrameWnd::Get())
            pMain->ShowStatusText(strError);
        return;
    }
    pView->ReplaceAllBytes(m_pDoc->TextOfFile(data));
    pView->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    m_pDoc->SetModifiedFlag(false);
    // The link at the name stays as the user opened or saved it: a link put there by another
    // program is read from, but a save replaces it rather than write into the file it points to.
    m_idKnown = CFileIdentity::WithBytes(m_strPath, data);
    CMDIFrameWnd *pMain = CMDIFrameWnd::Get();
    if (!pMain)
        return;
    const QString strNotice = QStringLiteral("%1 was changed by another program and has been reloaded.")
                                  .arg(QDir::toNativeSeparators(m_strPath));
    pMain->ShowStatusText(strNotice);
    // The notice is news for a few seconds; a text shown after it stays.
    QTimer::singleShot(kNoticeMs, pMain, [pMain, strNotice]() {
        if (pMain->StatusText() == strNotice)
            pMain->ShowStatusText(QString());
    });
}

bool CFileOnDisk::ConfirmOverwrite(const QString &strPath)
{
    if (!m_bRecorded || !IsSameName(strPath, m_strPath))
        return true;
    // Only other bytes are lost by writing: a file gone is written again, and a folder or other
    // entry in its place is left to the save, which refuses it with its reason.
    if (CFileIdentity::Capture(strPath).CompareWith(m_idKnown) != EFileChange::Changed)
        return true;
    return CPrompt::MessageBox(QStringLiteral("%1\n\nThe file was changed by another program since it was opened. "
                                              "Overwrite it?")
                                   .arg(QDir::toNativeSeparators(strPath)),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) == QMessageBox::Yes;
}

bool CFileOnDisk::LinkSwappedIn(const QString &strPath) const
{
    if (!m_bRecorded || !IsSameName(strPath, m_strPath))
        return false;
    const CFileIdentity idNow = CFileIdentity::WithBytes(strPath, QByteArray());
    return idNow.IsLink() && (!m_bReadThroughLink || idNow.LinkTarget() != m_strReadLinkTarget);
}
