#pragma once
// The HTML page that shows a compiled applet: "html_<base>.html" beside the class file.
#include <QByteArray>
#include <QString>

namespace AppletPage {
// The page's path for a class file's path.
QString PathFor(const QString &strClassFile);
// The page's text for the class file (its name without the extension is the class), with CR LF line
// breaks. An empty width or height is 200.
QByteArray Text(const QString &strClassFile, const QString &strWidth, const QString &strHeight);
} // namespace AppletPage
