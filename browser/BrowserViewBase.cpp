// The program's side of a browser view: its live preview's follower.
#include "browser/BrowserViewBase.h"
#include "browser/PreviewFollower.h"

void CBrowserViewBase::FollowPage(const QString &strPagePath)
{
    if (CPreviewFollower *pFollower = CPreviewFollower::Of(*this))
        pFollower->Follow(strPagePath);
}

void CBrowserViewBase::ResumeLivePreview()
{
    if (CPreviewFollower *pFollower = CPreviewFollower::Of(*this))
        pFollower->Resume();
}
