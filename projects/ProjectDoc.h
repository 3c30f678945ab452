#pragma once
// The project document: a web project file (".qvp"). Its window stays hidden; the project is
// worked on through the Project bar.
#include "app/frame/Document.h"

class CProjectDoc : public CDocument
{
    Q_OBJECT
public:
    bool OnOpenDocument(const QString &strPath) override;
};
