#pragma once
// The per-user data folder the program works in when it is started from the desktop's menu: the
// start folder of the Projects, Templates and Keywords folders. The shipped library (Templates and
// Keywords) is copied into it file by file, each shipped file once: a file the user deleted or
// renamed is not brought back, a file a later version ships is added, and no file of the user's is
// ever written over. The folder's list of the files offered so far is the marker of the first run.
// Qt Core only.
#include <QString>
#include <QStringList>

namespace DataFolder {
// The name of the list of offered files, kept in the data folder.
extern const char *const kOfferedList;
// $XDG_DATA_HOME/Kestrelon/Tarnbeck (~/.local/share/Kestrelon/Tarnbeck when the variable is unset).
QString Location();
// The shipped library: share/tarnbeck of the installation the program runs from, else the library
// in the sources the program was built from. Empty when neither is there.
QString ShippedLibrary();
// Makes the data folder (with its Projects, Templates and Keywords folders) and copies into it the
// shipped files it was not offered before. The messages of what failed (each with its path and
// reason); files that could not be copied are offered again next time.
QStringList Seed(const QString &strShipped, const QString &strFolder);
// Seeds the data folder at Location() and makes it the working folder; the messages of what failed.
QStringList Enter(const QString &strShipped);
} // namespace DataFolder
