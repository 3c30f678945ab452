/*
 * Reads, writes and edits files that hold one keyword per line. Bytes go through TextCodec to
 * ParseLines when reading, and from Compose back through TextCodec when writing. The edits keep no
 * state between calls: they read the files again, change the list in memory and replace one file,
 * passing the encoding found by the read on to the write.
 */
#include "projects/core/KeywordFile.h"
#include "base/FileBytes.h"
#include "base/NativeName.h"
#include "projects/core/FolderListing.h"

#include <QDir>

QList<QByteArray> CKeywordFile::ParseLines(const QByteArray &data)
{
    QList<QByteArray> listLines;
    qsizetype nStart = 0;
    // Stops at the end of the data, so a final line end adds no empty keyword. For example,
    // "a\r\n\nb" gives "a", "" and "b".
    while (nStart < data.size()) {
        qsizetype nEnd = data.indexOf('\n', nStart);
        // The next start is fixed before nEnd steps back over a CR; otherwise the following line
        // would begin at the LF. A CR is dropped only before an LF, so one at the very end of the
        // data stays in the keyword.
        const qsizetype nNext = nEnd < 0 ? data.size() : nEnd + 1;
        if (nEnd < 0)
            nEnd = data.size();
        else if (nEnd > nStart && data.at(nEnd - 1) == '\r')
            --nEnd;
        listLines.append(data.mid(nStart, nEnd - nStart));
        nStart = nNext;
    }
    return listLines;
}

// An empty list gives no bytes, which ParseLines turns back into an empty list.
QByteArray CKeywordFile::Compose(const QList<QByteArray> &listKeywords)
{
    QByteArray data;
    for (const QByteArray &keyword : listKeywords)
        data += keyword + "\r\n";
    return data;
}

bool CKeywordFile::Read(const QString &strPath, QList<QByteArray> *pList, QString *pstrError,
                        const EncodingOfFile &fnEncodingOf, ETextEncoding *pnEncoding)
{
    QByteArray data;
    // Returns before *pList is assigned, so a failed read leaves the caller's list as it was.
    if (!FileBytes::ReadRegularFile(strPath, &data, pstrError))
        return false;
    *pList = ParseLines(TextCodec::ReadFile(strPath, data, fnEncodingOf, pnEncoding));
    return true;
}

bool CKeywordFile::Write(const QString &strPath, const QList<QByteArray> &listKeywords, QString *pstrError,
                         ETextEncoding nEncoding)
{
    const QByteArray text = Compose(listKeywords);
    QByteArray data;
    TextCodec::CUnheld unheld;
    // The whole text is encoded before the file is touched, so a refusal costs nothing on disk.
    // The range in unheld counts bytes of text, not of data, which lets the message quote the
    // offending character.
    if (!TextCodec::Encode(text, nEncoding, &data, TextCodec::EUnheld::Refuse, &unheld)) {
        if (pstrError)
            *pstrError = QStringLiteral("%1: %2 cannot hold \"%3\"; nothing was written")
                             .arg(QDir::toNativeSeparators(strPath), TextEncoding::Name(nEncoding),
                                  QString::fromUtf8(text.mid(unheld.m_nPos, unheld.m_nLength)));
        return false;
    }
    return FileBytes::ReplaceFileKeepingMode(strPath, data, pstrError);
}

bool CKeywordFile::ReadFolderKeywords(const QString &strFolder, QList<QByteArray> *pList, QString *pstrError,
                                      const EncodingOfFile &fnEncodingOf, ETextEncoding *pnFirstEncoding)
{
    // The list grows file by file, so after a failure it holds the keywords of the files read
    // before it. A folder without keyword files gives true and an empty list, and leaves
    // *pnFirstEncoding unchanged.
    pList->clear();
    const QStringList listFiles = KeywordFilesOf(strFolder);
    for (const QString &strFile : listFiles) {
        QList<QByteArray> listLines;
        if (!Read(strFile, &listLines, pstrError, fnEncodingOf,
                  strFile == listFiles.first() ? pnFirstEncoding : nullptr))
            return false;
        pList->append(listLines);
    }
    return true;
}

CKeywordFile::EEdit CKeywordFile::ApplyEdit(const QString &strFolder, const CKeywordEdit &edit, QString *pstrError,
                                            const EncodingOfFile &fnEncodingOf)
{
    const QString strFile = FindKeywordsFile(strFolder);
    if (strFile.isEmpty())
        return NoKeywordsFile;
    // The keywords file is written back in the encoding its bytes are read in.
    ETextEncoding nEncoding = ETextEncoding::Utf8;
    QList<QByteArray> listKeywords;
    if (!ReadFolderKeywords(strFolder, &listKeywords, pstrError, fnEncodingOf, &nEncoding))
        return EditFailed;
    if (edit.m_nKind == CKeywordEdit::Append) {
        listKeywords.append(edit.m_new);
    } else {
        qsizetype nAt = edit.m_nIndex;
        // The index is only a hint, checked against the old text. With index 1 and old text "b",
        // files that now hold x, a, b have "a" there, but the single "b" moves nAt to 2. Two lines
        // "b", neither at 1, would be ambiguous and give -1.
        if (nAt < 0 || nAt >= listKeywords.size() || listKeywords.at(nAt) != edit.m_old)
            nAt = listKeywords.count(edit.m_old) == 1 ? listKeywords.indexOf(edit.m_old) : -1;
        if (nAt < 0)
            return Changed;
        listKeywords[nAt] = edit.m_new;
    }
    return Write(strFile, listKeywords, pstrError, nEncoding) ? Edited : EditFailed;
}

QStringList CKeywordFile::KeywordFilesOf(const QString &strFolder)
{
    QStringList listFiles;
    // The order is that of CFolderListing, by bytes, so "Z.kwd" comes before "a.kwd" and is the
    // one FindKeywordsFile returns.
    for (const QString &strName : CFolderListing::Read(strFolder).m_listFiles)
        // A name that is not valid UTF-8 cannot be read or written back under its shown text.
        if (strName.right(4).toLower() == QLatin1String(".kwd") &&
            NativeName::Refusal(QString(), strFolder + QLatin1Char('/') + strName).isEmpty())
            listFiles.append(strFolder + QLatin1Char('/') + strName);
    return listFiles;
}

QString CKeywordFile::FindKeywordsFile(const QString &strFolder)
{
    const QStringList listFiles = KeywordFilesOf(strFolder);
    return listFiles.isEmpty() ? QString() : listFiles.first();
}

CKeywordFile::ERemove CKeywordFile::RemoveKeyword(const QByteArray &keyword, const QString &strFolder,
                                                  QString *pstrError, const EncodingOfFile &fnEncodingOf)
{
    for (const QString &strFile : KeywordFilesOf(strFolder)) {
        QList<QByteArray> listLines;
        ETextEncoding nEncoding = ETextEncoding::Utf8;
        // A file that cannot be read is passed over like one without the keyword, and its reason
        // is dropped, so the search goes on to the next file.
        if (!Read(strFile, &listLines, nullptr, fnEncodingOf, &nEncoding) || !listLines.contains(keyword))
            continue;
        listLines.removeAll(keyword);
        return Write(strFile, listLines, pstrError, nEncoding) ? Removed : WriteFailed;
    }
    return NotFound;
}
