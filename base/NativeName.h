#pragma once
// File names as the file system holds them (bytes) and as the program shows and handles them (text).
//
// The program keeps paths as text. A name whose bytes come back unchanged when decoded as UTF-8 and
// encoded again is "faithful" and is used as text everywhere. Any other name (a byte that is not part
// of valid UTF-8, a leading byte order mark) is shown with those bytes escaped as "\xHH" (upper-case
// hex; a backslash of such a name is escaped as "\x5C" too, so that the shown text reads back to
// exactly the bytes). Such a shown text would name another file, or none, if it were handed to the
// file system as it is: listings read it back to its bytes, and every operation refuses it.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace NativeName {
// Whether the name (or path) survives decoding to text and encoding back.
bool IsFaithful(const QByteArray &name);
// The text the program shows and handles for a name or path: the decoded text when faithful, else
// the escaped form above.
QString Shown(const QByteArray &name);
// The bytes a shown text stands for: every "\xHH" (upper-case hex) read back as the byte, the rest
// encoded as UTF-8. The inverse of Shown for names that are not faithful.
QByteArray Unescaped(const QString &strShown);
// Why the path cannot be worked on, or empty when it can: one of its names is shown escaped and
// stands for an entry on disk (the text then names another file, or none). strVerb says what was
// wanted ("delete", "open").
QString Refusal(const QString &strVerb, const QString &strPath);
// The first path of the list that Refusal refuses, with its message; empty when there is none.
QString RefusalOfAny(const QString &strVerb, const QStringList &listPaths);
// The bytes to read a shown path at, for listing and looking only: each escaped name read back to
// its bytes when only that entry exists.
QByteArray ListingPath(const QString &strPath);
// The program's arguments as the program handles them (Shown), without the program's own name.
QStringList Arguments(int nArgc, char **ppszArgv);
} // namespace NativeName
