#pragma once
// Page template files (".tpt"): text whose first line is conventionally the marker line, perhaps
// followed by a prologue line, then the page. Reading leaves out every marker line; writing gives
// every line end as CR LF and never loses the old file. A template is read in the encoding an
// EncodingOfFile gives for it (without one, its bytes are the text) into text as the edit control
// holds it, and written in the encoding given.
#include "editor/core/TextCodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace TemplateFile {
// "<!---Created with Tarnbeck I.D.E--->".
QByteArray MarkerLine();
// The five DOCTYPE lines offered as prologues, in order.
QStringList PrologueItems();

// The text a template gives: the marker line and CR LF, the prologue and CR LF when there is one,
// then each line of the file (read without its LF or CR LF) that does not begin with "<!---Created",
// followed by LF.
QByteArray ComposeText(const QByteArray &fileBytes, const QByteArray &prologue);

enum ReadResult { Read, NotFound, Unreadable };
// Reads the template at strPath and composes its text into *pText (untouched on failure);
// *pnEncoding, when given, becomes the encoding it was read in.
ReadResult Load(const QString &strPath, const QByteArray &prologue, QByteArray *pText,
                const EncodingOfFile &fnEncodingOf = {}, ETextEncoding *pnEncoding = nullptr);

// The text with every line end (CR LF, LF or a lone CR) as one CR LF.
QByteArray WithCrLf(const QByteArray &text);

enum SaveResult { Saved, FileError, CloseError, DeleteError };
// Writes the text (line ends as CR LF) to a temporary file beside strPath and renames it over the
// name, so that a failure leaves an existing template as it was. FileError: the temporary file could
// not be made or written; CloseError: it could not be put in place; DeleteError: a folder has the name.
// The text is written in nEncoding, a character it cannot hold as a character reference ("&#8364;").
SaveResult Save(const QString &strPath, const QByteArray &text, ETextEncoding nEncoding = ETextEncoding::Utf8);
// The warning a failed save shows ("File Error\n", "File close Error\n" or
// "Delete file error\nerror: (-500)"); empty for Saved.
QString SaveMessage(SaveResult nResult);
} // namespace TemplateFile
