#pragma once
// One link as a page writes it: a path, then a "?query" and "#fragment" that stay as they are. The
// path is read with its percent escapes decoded (as UTF-8). A new path is written in the old text's
// manner: a byte the old text escaped is escaped, one it wrote plainly stays plain, and a text that
// escapes anything also escapes blanks and bytes beyond ASCII.
#include <QByteArray>
#include <QString>

class CLinkText
{
public:
    explicit CLinkText(const QByteArray &text);

    // A path relative to the page's folder: not empty, no scheme ("http:", "mailto:", "data:" ...),
    // not starting with "/", "\" or "#".
    bool IsRelative() const;
    // The path with its escapes decoded.
    QString Path() const;
    // The text with strPath in place of the path. strPath is escaped as the old path was, and
    // wherever it holds "%", "?", "#", "\", a control byte or one of baStops (the bytes that would end
    // the value where it stands); "/" always stays. bEscapeBeyondAscii escapes every byte beyond
    // ASCII as well (for a page whose encoding cannot hold a character of the path).
    QByteArray WithPath(const QString &strPath, const QByteArray &baStops, bool bEscapeBeyondAscii = false) const;

private:
    QByteArray m_baLead;   // blanks before the link
    QByteArray m_baPath;   // the path as written
    QByteArray m_baSuffix; // from the first "?" or "#" on, with any blanks after the link
};
