#pragma once
// The list of document kinds and the generic open: the kind is picked by extension in the order
// the kinds were added (the first kind takes undeclared extensions); an open file is only activated.
#include <QList>
#include <QString>
#include <functional>

class CDocTemplate;
class CDocument;

class CDocManager
{
public:
    ~CDocManager();

    void AddDocTemplate(CDocTemplate *pTemplate) { m_listTemplates.append(pTemplate); }
    const QList<CDocTemplate *> &GetTemplates() const { return m_listTemplates; }
    CDocTemplate *TemplateForPath(const QString &strPath) const;
    CDocument *FindOpenDocument(const QString &strPath) const;
    QList<CDocument *> AllDocuments() const;
    // Offers every modified document for saving, in turn, before anything closes: false as soon as
    // the user cancels or a save fails (the documents answered with No stay modified then).
    bool SaveAllModified() const;

    // Opens or activates the file. Failures show one message naming the file and the reason.
    CDocument *OpenDocumentFile(const QString &strPath);
    // Opens through a given kind (or activates the file when it is already open).
    CDocument *OpenDocumentFile(CDocTemplate *pTemplate, const QString &strPath);

private:
    QList<CDocTemplate *> m_listTemplates;
};
