#pragma once
// A document kind: its seven describing strings, its menu resource id, and how to make its
// document, child frame and view.
#include <QList>
#include <QString>
#include <functional>

class CDocument;
class CMDIChildWnd;
class CView;
class QWidget;

class CDocTemplate
{
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };

    using DocFactory = std::function<CDocument *()>;
    using FrameFactory = std::function<CMDIChildWnd *()>;
    using ViewFactory = std::function<CView *(CDocument *)>;

    CDocTemplate(int nIDResource, const QString &strDocStrings, DocFactory fnDoc, FrameFactory fnFrame,
                 ViewFactory fnView);
    ~CDocTemplate();

    int GetResourceId() const { return m_nIDResource; }
    QString GetDocString(DocStringIndex nIndex) const;
    // True when the path ends with the extension this kind declares (compared without case).
    bool MatchesExtension(const QString &strPath) const;
    // The path with this kind's extension added when its file name has no "." (as a typed name
    // without extension is saved); otherwise the path unchanged.
    QString WithDefaultExtension(const QString &strPath) const;

    const QList<CDocument *> &GetDocuments() const { return m_listDocs; }
    void RemoveDocument(CDocument *pDoc) { m_listDocs.removeAll(pDoc); }

    // Opens the file (or a new untitled document when the path is empty) in a new child frame.
    // Null on failure; *pstrError then says why (empty when the user cancelled).
    CDocument *OpenDocumentFile(const QString &strPath, bool bMakeVisible = true, QString *pstrError = nullptr);
    // A further frame and view on an open document.
    CMDIChildWnd *CreateNewFrame(CDocument *pDoc);
    void InitialUpdateFrame(CMDIChildWnd *pFrame, CDocument *pDoc, bool bMakeVisible);

private:
    int m_nIDResource;
    QStringList m_listDocStrings;
    DocFactory m_fnDoc;
    FrameFactory m_fnFrame;
    ViewFactory m_fnView;
    QList<CDocument *> m_listDocs;
    int m_nUntitledCount = 0;
};
