#pragma once
// "Update links": after a page or folder of a web project was renamed or moved, names it and lists
// the pages whose links would change, each with the number of its links. Yes accepts, No rejects.
#include "projects/core/LinkRewriter.h"

#include <QDialog>

class CLinkFixDlg : public QDialog
{
    Q_OBJECT
public:
    // Paths are shown relative to the project's folder. With bSearchCut the dialog says that not
    // every file of the project was searched.
    CLinkFixDlg(const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath,
                const QList<CPageLinkFix> &listFixes, bool bSearchCut, QWidget *pParent = nullptr);

    // The sentence that names the move and asks the question.
    static QString Question(const QString &strProjectDir, const QString &strOldPath, const QString &strNewPath);
};
