#pragma once
// Which encoding a file's bytes are read in, for the editors and the browser. The setting
// "Settings" / "FileEncodings" (absent: off) turns it on: a file is then read in the encoding the
// user chose for it in this run (Reopen with Encoding, Save with Encoding), or else in the one its
// bytes show (EncodingDetector). Off, every file is read as the bytes it holds (UTF-8).
#include "editor/core/TextEncoding.h"

#include <QByteArray>
#include <QString>

namespace FileEncoding {
bool IsOn();
void SetOn(bool bOn);
// The encoding the file of this name, holding these bytes, is read in.
ETextEncoding Of(const QString &strPath, const QByteArray &data);
// The user's choice for the file, kept until the program ends.
void Choose(const QString &strPath, ETextEncoding nEncoding);
// The text of the bytes in the encoding, or the bytes themselves (UTF-8) when they cannot be read
// back exactly in it; *pnEncoding becomes the encoding the text was read in.
QByteArray Read(const QByteArray &data, ETextEncoding *pnEncoding);
// The name of the encoding a local file is read in, for the browser to read it the same way
// ("utf-8" while file encodings are off or the file cannot be read).
QString LabelOfFile(const QString &strPath);
} // namespace FileEncoding
