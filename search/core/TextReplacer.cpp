/*
 * Puts replacements into a text, and into a file on disk that was searched earlier. The file is
 * read again and must still have the stamp and encoding the search noted, and each hit's bytes
 * must still be in place. Only then is the new text encoded and handed to the safe save.
 */
#include "search/core/TextReplacer.h"
#include "base/FileBytes.h"
#include "editor/core/TextCodec.h"
#include "search/core/SearchFile.h"

bool TextReplacer::Apply(const QByteArray &text, const QList<CSearchHit> &listHits, QByteArray *pResult)
{
    QByteArray result;
    result.reserve(text.size());
    qsizetype nDone = 0;
    for (const CSearchHit &hit : listHits) {
        // nDone is the end of the hit before, so a smaller offset means hits out of order or
        // overlapping. The range test stands before sliced, which needs a range inside the text.
        if (hit.m_nOffset < nDone || hit.m_nOffset + hit.m_nLength > text.size() ||
            QByteArrayView(text).sliced(hit.m_nOffset, hit.m_nLength) != QByteArrayView(hit.m_matched))
            return false;
        result.append(QByteArrayView(text).sliced(nDone, hit.m_nOffset - nDone));
        result.append(hit.m_replacement);
        nDone = hit.m_nOffset + hit.m_nLength;
    }
    // *pResult is set only after the last hit has passed, so on false it keeps what it held.
    result.append(QByteArrayView(text).sliced(nDone));
    *pResult = result;
    return true;
}

TextReplacer::EOutcome TextReplacer::ReplaceInFile(const CFileHits &file, const QList<CSearchHit> &listHits,
                                                   QString *pstrError)
{
    const CSearchFile now = CSearchFile::Read(file.m_strPath);
    if (now.m_nResult == CSearchFile::Failed) {
        *pstrError = now.m_strError;
        return Failed;
    }
    QByteArray text;
    // Apply stands last, so hits are compared only in a text of the same stamp and encoding.
    if (now.m_nResult != CSearchFile::Text || now.m_stamp != file.m_stamp || now.m_nEncoding != file.m_nEncoding ||
        !Apply(now.m_text, listHits, &text))
        return Changed;
    QByteArray bytes;
    TextCodec::CUnheld unheld;
    if (!TextCodec::Encode(text, file.m_nEncoding, &bytes, TextCodec::EUnheld::Refuse, &unheld)) {
        *pstrError = QStringLiteral("%1: the replacement holds a character %2 cannot hold")
                         .arg(file.m_strPath, TextEncoding::Name(file.m_nEncoding));
        return Failed;
    }
    return FileBytes::SaveFileSafely(file.m_strPath, bytes, pstrError) ? Replaced : Failed;
}
