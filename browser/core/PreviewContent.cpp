/*
 * Works out addresses and text for the live preview. An input text becomes either a web address or
 * a local file address, the followed page is derived from it, and the page's own address goes into
 * the copied text as its base. BaseUrl makes paths absolute, so that ShowsPage can compare
 * addresses directly.
 */
#include "browser/core/PreviewContent.h"
#include "base/PathRules.h"

#include <QFileInfo>

namespace PreviewContent {
namespace {
// The end of a leading "<!DOCTYPE ...>" after blanks and a byte-order mark; 0 when there is none.
qsizetype EndOfDoctype(const QByteArray &text)
{
    qsizetype i = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    static const QByteArray kDoctype("<!doctype");
    if (text.mid(i, kDoctype.size()).toLower() != kDoctype)
        return 0;
    // For "<!DOCTYPE html><html>" the bracket is at 14 and the result is 15. A declaration that is
    // never closed counts as none.
    const qsizetype nClose = text.indexOf('>', i);
    return nClose < 0 ? 0 : nClose + 1;
}
} // namespace

QUrl BaseUrl(const QString &strPagePath)
{
    return QUrl::fromLocalFile(QFileInfo(strPagePath).absoluteFilePath());
}

QByteArray WithBaseElement(const QByteArray &text, const QUrl &base)
{
    const QByteArray element = "<base href=\"" + base.toEncoded().replace('"', "%22") + "\">";
    QByteArray out = text;
    // Markup before the document type would make the browser lay the page out in quirks mode, so
    // the element goes after it.
    return out.insert(EndOfDoctype(text), element);
}

QUrl AddressOfText(const QString &strText)
{
    // A drive letter parses as a scheme: "C:/a.html" has the scheme "c", which is not accepted,
    // and so becomes a local path.
    const QUrl url(strText, QUrl::StrictMode);
    const QString strScheme = url.scheme().toLower();
    if (url.isValid() && (strScheme == QLatin1String("http") || strScheme == QLatin1String("https") ||
                          strScheme == QLatin1String("file")))
        return url;
    return QUrl::fromLocalFile(QFileInfo(strText).absoluteFilePath());
}

QString FollowedPath(const QString &strUrl, const QString &strSourcePath)
{
    const QString strShown = PathRules::IsPreviewFile(strUrl) ? strSourcePath : strUrl;
    if (strShown.isEmpty())
        return QString();
    const QUrl url = AddressOfText(strShown);
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

bool ShowsPage(const QUrl &shown, const QString &strPagePath)
{
    if (strPagePath.isEmpty() || !shown.isLocalFile())
        return false;
    const QUrl page = BaseUrl(strPagePath);
    const QUrl copy =
        BaseUrl(PathRules::FolderWithSlash(page.toLocalFile()) + QLatin1String(PathRules::PreviewFileName()));
    // A jump within the page still counts as the page: "a.html?x=1#top" is compared as "a.html".
    const QUrl bare = shown.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery);
    return bare == page || bare == copy;
}
} // namespace PreviewContent
