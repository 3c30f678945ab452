#pragma once
// A document: its path, title and modified flag, its views, and the open, save and close steps.
// The open and save steps (OnOpenDocument, OnSaveDocument) give their failure as a value
// (LastError()); the document manager shows a failed open, and the document's own save commands
// (DoFileSave, DoSave, SaveModified) show a failed save themselves.
#include "frame/CmdTarget.h"

#include <QList>
#include <QObject>
#include <QString>

class CDocTemplate;
class CView;

class CDocument : public QObject, public CCmdTarget
{
    Q_OBJECT
public:
    CDocument();
    ~CDocument() override;

    CDocTemplate *GetDocTemplate() const { return m_pDocTemplate; }
    void SetDocTemplate(CDocTemplate *pTemplate) { m_pDocTemplate = pTemplate; }
    const QString &GetPathName() const { return m_strPathName; }
    const QString &GetTitle() const { return m_strTitle; }
    void SetTitle(const QString &strTitle);
    virtual void SetPathName(const QString &strPath, bool bAddToMRU = true);

    virtual bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true);

    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const QString &strPath);
    virtual bool OnSaveDocument(const QString &strPath);
    virtual void OnCloseDocument();
    // Takes the document out of its kind's list of open documents (its last window is closing).
    void DetachFromTemplate();
    QString LastError() const { return m_strLastError; }
    // The message of a failed open or save ("open", "write"): names the file and the reason.
    static QString FileFailureText(const QString &strAction, const QString &strPath, const QString &strReason);

    // File Save: to the document's path, or through Save As when it has none. Failures are shown.
    bool DoFileSave();
    // Save As when strPath is empty (asks for a name), else saves there. A failure is shown with
    // the offer to save under another name (Save As).
    bool DoSave(const QString &strPath, bool bReplacePath = true);
    // Offers to save a modified document: false when the user cancels or the save fails.
    virtual bool SaveModified();
    // Looks whether another program changed, replaced or removed the document's file since the
    // document read or wrote it, and deals with that (the main window calls it when the document's
    // window becomes active). A document without a file of its own does nothing. Returns 0 when
    // done, or how many milliseconds to wait before looking again (the file is still being written).
    virtual int CheckFileOnDisk() { return 0; }
    // Set for a document given a path whose file it has never written: its first save to that path
    // asks before it replaces a file found there.
    void SetConfirmReplaceOnFirstSave(bool bConfirm) { m_bConfirmReplace = bConfirm; }
    // "<path> already exists.\nDo you want to replace it?": true when the user answers Yes.
    static bool ConfirmReplace(const QString &strPath);

    void AddView(CView *pView);
    void RemoveView(CView *pView);
    const QList<CView *> &GetViews() const { return m_listViews; }
    CView *GetFirstView() const { return m_listViews.value(0); }

Q_SIGNALS:
    void titleChanged(const QString &strTitle);
    void modifiedChanged(bool bModified);
    // A view joined or left the document.
    void viewsChanged();

protected:
    void SetLastError(const QString &str) { m_strLastError = str; }
    // A view has joined the document.
    virtual void OnViewAdded(CView *pView) { Q_UNUSED(pView); }
    // Asked before a save writes to the path: false stops the save (nothing is written, nothing shown).
    virtual bool ConfirmOverwrite(const QString &strPath)
    {
        Q_UNUSED(strPath);
        return true;
    }

private:
    // The Save As dialog: the path to save to, or an empty text when the user gave up.
    QString AskSaveAsName() const;

    CDocTemplate *m_pDocTemplate = nullptr;
    QString m_strPathName;
    QString m_strTitle;
    bool m_bModified = false;
    bool m_bClosing = false;
    bool m_bConfirmReplace = false;
    QString m_strLastError;
    QList<CView *> m_listViews;
};
