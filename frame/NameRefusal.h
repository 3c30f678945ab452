#pragma once
// Refusing an operation on a name the program cannot work on (NativeName::Refusal): the user is told
// which name and why, and the caller does nothing.
#include <QString>
#include <QStringList>

namespace NameRefusal {
// True, after the message, when one of the paths is refused for strVerb ("delete", "open").
bool Refused(const QString &strVerb, const QStringList &listPaths);
} // namespace NameRefusal
