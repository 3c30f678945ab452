/*
 * Reads page templates into editor text and writes them back. Load decodes the file's bytes and
 * hands them to ComposeText, which puts a fresh marker line on top and drops the old ones, so
 * repeated loading and saving does not pile up markers. Save turns the mixed line ends this leaves
 * into CR LF, encodes the text and replaces the file; SaveMessage words its result.
 */
#include "wizards/core/TemplateFile.h"

#include "base/FileBytes.h"

#include <QFileInfo>

namespace TemplateFile {

QByteArray MarkerLine()
{
    return QByteArrayLiteral("<!---Created with Tarnbeck I.D.E--->");
}

QStringList PrologueItems()
{
    // clang-format off
    return {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML Level 2//EN\">"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC  \"-//IETF//DTD HTML 2.0 Level 2//EN\">"),
    };
    // clang-format on
}

QByteArray ComposeText(const QByteArray &fileBytes, const QByteArray &prologue)
{
    static const QByteArray kSkipped = QByteArrayLiteral("<!---Created");
    QByteArray text = MarkerLine() + "\r\n";
    if (!prologue.isEmpty())
        text += prologue + "\r\n";
    qsizetype nStart = 0;
    while (nStart < fileBytes.size()) {
        qsizetype nEnd = fileBytes.indexOf('\n', nStart);
        // The next start is fixed before a CR is cut off the line. For "a\r\nb" the LF is at 2, so
        // the next line starts at 3 while the end moves back to 1, leaving "a". The test against
        // nStart keeps an empty first line from looking at index -1. A last line without LF still
        // gets one in the result.
        const qsizetype nNext = nEnd < 0 ? fileBytes.size() : nEnd + 1;
        if (nEnd < 0)
            nEnd = fileBytes.size();
        else if (nEnd > nStart && fileBytes[nEnd - 1] == '\r')
            --nEnd;
        const QByteArray line = fileBytes.mid(nStart, nEnd - nStart);
        if (!line.startsWith(kSkipped))
            text += line + '\n';
        nStart = nNext;
    }
    return text;
}

ReadResult Load(const QString &strPath, const QByteArray &prologue, QByteArray *pText,
                const EncodingOfFile &fnEncodingOf, ETextEncoding *pnEncoding)
{
    QByteArray data;
    QString strError;
    // The existence check comes only after a failed read, to tell a missing file from one that
    // cannot be read.
    if (!FileBytes::ReadRegularFile(strPath, &data, &strError))
        return QFileInfo::exists(strPath) ? Unreadable : NotFound;
    *pText = ComposeText(TextCodec::ReadFile(strPath, data, fnEncodingOf, pnEncoding), prologue);
    return Read;
}

QByteArray WithCrLf(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            out += "\r\n";
            // The LF of a CR LF pair is skipped because the CR has already produced the whole line
            // end. Thus "a\r\nb\rc\n" gets three CR LF, one after each letter.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            out += ch;
        }
    }
    return out;
}

SaveResult Save(const QString &strPath, const QByteArray &text, ETextEncoding nEncoding)
{
    if (QFileInfo(strPath).isDir())
        return DeleteError;
    QByteArray data;
    // A byte that forms no character cannot be written as UTF-16: the file is not made.
    if (!TextCodec::Encode(WithCrLf(text), nEncoding, &data, TextCodec::EUnheld::HtmlReference))
        return FileError;
    bool bPlacing = false;
    if (FileBytes::SaveFileSafely(strPath, data, nullptr, &bPlacing))
        return Saved;
    // The flag tells a failure while putting the finished file in place from an earlier one.
    return bPlacing ? CloseError : FileError;
}

QString SaveMessage(SaveResult nResult)
{
    switch (nResult) {
    case FileError: return QStringLiteral("File Error\n");
    case CloseError: return QStringLiteral("File close Error\n");
    case DeleteError: return QStringLiteral("Delete file error\nerror: (-500)");
    case Saved: break;
    }
    return QString();
}

} // namespace TemplateFile
