#pragma once
// Page template files (".tpt"): 8-bit text whose first line is conventionally the marker line,
// perhaps followed by a prologue line, then the page. Reading leaves out every marker line;
// writing gives every line end as CR LF and never loses the old file.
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
// Reads the template at strPath and composes its text into *pText (untouched on failure).
ReadResult Load(const QString &strPath, const QByteArray &prologue, QByteArray *pText);

// The text with every line end (CR LF, LF or a lone CR) as one CR LF.
QByteArray WithCrLf(const QByteArray &text);

enum SaveResult { Saved, FileError, CloseError, DeleteError };
// Writes the text (line ends as CR LF) to a temporary file beside strPath and renames it over the
// name, so that a failure leaves an existing template as it was. FileError: the temporary file could
// not be made or written; CloseError: it could not be put in place; DeleteError: a folder has the name.
SaveResult Save(const QString &strPath, const QByteArray &text);
// The warning a failed save shows ("File Error\n", "File close Error\n" or
// "Delete file error\nerror: (-500)"); empty for Saved.
QString SaveMessage(SaveResult nResult);
} // namespace TemplateFile
