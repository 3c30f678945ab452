#pragma once
// Showing a page in the on-board browser: one browser document serves every showing.
#include <QString>

// Shows the address or local file in the browser window (opened when there is none) and activates
// it. A preview copy stands for the page it was made from (strSourcePath): that page names the
// window, and the current file stays the last real page. A local file that does not exist, or an
// address that is neither http, https nor file, shows nothing. The window's live preview follows
// the page's open editor from then on.
void ShowInBrowser(const QString &strUrl, const QString &strSourcePath);
