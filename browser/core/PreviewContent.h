#pragma once
// What the live preview hands to the browser engine: a copy of the editor's text, kept in a private
// folder, that names the page's own address as its base so that its relative links resolve as the
// page's do; and which addresses show the page.
#include <QByteArray>
#include <QString>
#include <QUrl>

namespace PreviewContent {
// The file address of the page (made absolute): the page's links resolve against its folder.
QUrl BaseUrl(const QString &strPagePath);
// The text with <base href="..."> put after a leading document type declaration (before anything
// else when there is none), so that a copy kept elsewhere resolves links as the page does.
QByteArray WithBaseElement(const QByteArray &text, const QUrl &base);
// The address the browser shows for a text: an http, https or file address as given, anything
// else as a local path (whatever characters its name holds).
QUrl AddressOfText(const QString &strText);
// The page an editor follows for a showing of strUrl: the source page for a preview copy, the
// local page itself otherwise; "" for an address that is no local file.
QString FollowedPath(const QString &strUrl, const QString &strSourcePath);
// True when the browser's address shows the page: the page itself or its preview copy.
bool ShowsPage(const QUrl &shown, const QString &strPagePath);
} // namespace PreviewContent
