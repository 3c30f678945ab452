#pragma once
// "Update links": after files or folders of a web project were renamed or moved, names the move and
// lists the pages whose links would change, each with the number of its links, and the pages whose
// links could not be read. Yes accepts, No rejects; when asked for, "Later" ends it with Later.
#include "projects/core/LinkRewriter.h"

#include <QDialog>

class CLinkFixDlg : public QDialog
{
    Q_OBJECT
public:
    enum Result { Later = 2 };

    // Paths are shown relative to the project's folder. With bSearchCut the dialog says that not
    // every file of the project was searched.
    CLinkFixDlg(const QString &strQuestion, const QString &strProjectDir, const QList<CPageLinkFix> &listFixes,
                const QList<CLinkFailure> &listUnread, bool bSearchCut, bool bOfferLater, QWidget *pParent = nullptr);

    // The sentence that names the moves ("a.html was renamed to b.html.", "a.html was moved to
    // pages/a.html.", "3 items were moved to pages.").
    static QString MoveSentence(const QString &strProjectDir, const QList<CPathMove> &listMoves);
    // The sentence that names the moves and asks the question.
    static QString Question(const QString &strProjectDir, const QList<CPathMove> &listMoves);
};
