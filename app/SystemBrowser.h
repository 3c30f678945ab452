#pragma once
// Opening a page with the desktop's default web browser.
#include <QString>

namespace SystemBrowser {
// Opens an existing local file as a file address (so that names with "#", "?", "%" or blanks name
// the right file). When the desktop gives HTML files to this program itself, the program that
// handles web addresses is asked instead. Other paths are ignored.
void OpenLocalFile(const QString &strPath);
} // namespace SystemBrowser
