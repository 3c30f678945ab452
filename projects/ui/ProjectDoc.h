#pragma once
// The project document: a web project file (".qvp"). Its window stays hidden; the project is
// worked on through the Project bar.
#include "app/frame/Document.h"

class CProjectDoc : public CDocument
{
    Q_OBJECT
public:
    bool OnOpenDocument(const QString &strPath) override;
    // Records the path at the top of the recent-project list, then takes it as the document's path.
    void SetPathName(const QString &strPath, bool bAddToMRU = true) override;
};
