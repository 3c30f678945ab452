#include "browser/engine/FileReadBlocker.h"

void CFileReadBlocker::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    // The engine files fetch() under the same kind as XMLHttpRequest.
    if (info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeXhr && info.requestUrl().isLocalFile())
        info.block(true);
}
