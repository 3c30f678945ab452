#include "editor/ui/EditorDoc.h"
#include "base/CommandIds.h"
#include "base/FileBytes.h"
#include "editor/core/TextCodec.h"
#include "editor/ui/EditorView.h"
#include "editor/ui/EncodingPane.h"
#include "editor/ui/FileEncoding.h"
#include "editor/ui/RecoveryWatch.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

CEditorDoc::CEditorDoc()
{
    OnCommand(Cmd::FileSave, [this]() { DoFileSave(); });
    // Save is enabled only while there is something to save.
    OnUpdate(Cmd::FileSave, [this](CCmdUI &ui) { ui.Enable(IsModified()); });
    OnCommand(Cmd::FileSaveAs, [this]() { DoSave(QString()); });
    // Unsaved text is kept in the recovery folder while the program runs.
    CRecoveryWatch::Attach(this);
    // The status bar shows the encoding of the active editor's document.
    if (FileEncoding::IsOn())
        CEncodingPane::Ensure();
}

CEditorView *CEditorDoc::GetView() const
{
    return dynamic_cast<CEditorView *>(GetFirstView());
}

bool CEditorDoc::LoadFile(const QString &strPath)
{
    {
        QByteArray data;
        QString strError;
        if (!FileBytes::ReadRegularFile(strPath, &data, &strError)) {
            SetLastError(strError);
            return false;
        }
        ETextEncoding nEncoding = FileEncoding::Of(strPath, data);
        const QByteArray text = FileEncoding::Read(data, &nEncoding);
        if (CEditorView *pView = GetView())
            pView->SetBytes(text);
        m_fileOnDisk.Record(strPath, data);
        SetEncoding(nEncoding);
    }
#ifdef __GLIBC__
    // The file's bytes now live in the control; give the read buffer back to the system.
    malloc_trim(0);
#endif
    SetModifiedFlag(false);
    return true;
}

void CEditorDoc::SetPathName(const QString &strPath, bool bAddToMRU)
{
    CDocument::SetPathName(strPath, bAddToMRU);
    m_fileOnDisk.FollowPath(GetPathName());
}

bool CEditorDoc::OnSaveDocument(const QString &strPath)
{
    CEditorView *pView = GetView();
    if (!pView)
        return false;
    QString strError;
    QByteArray data;
    if (!TextCodec::Encode(pView->GetBytes(), m_nEncoding, &data)) {
        SetLastError(
            QStringLiteral("the text holds characters that %1 cannot hold").arg(TextEncoding::Name(m_nEncoding)));
        return false;
    }
    // A link another program put in place of the file is replaced, never written through.
    const bool bSaved = m_fileOnDisk.LinkSwappedIn(strPath) ? FileBytes::ReplaceFile(strPath, data, &strError)
                                                            : FileBytes::SaveFileSafely(strPath, data, &strError);
    if (!bSaved) {
        SetLastError(strError);
        return false;
    }
    m_fileOnDisk.Record(strPath, data);
    pView->SendScintilla(QsciScintillaBase::SCI_SETSAVEPOINT);
    SetModifiedFlag(false);
    return true;
}
