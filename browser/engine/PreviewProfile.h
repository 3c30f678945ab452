#pragma once
// The engine set-up shared by every browser window: nothing kept on disk, text decoded as UTF-8 by
// default, a page's own local style sheets and pictures load, scripts cannot read local files,
// downloads are refused and addresses of unknown schemes are not handed to other programs.
class QWebEngineProfile;

namespace PreviewProfile {
QWebEngineProfile *Get();
}
