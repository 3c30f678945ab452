#pragma once
// A file read for a search as the editor would read it: its bytes turned into the editor's text in
// the file's own encoding. A file with a zero byte in its first 8 KB (and no UTF-16 byte-order mark)
// is binary and not read further.
#include "search/core/SearchHit.h"

#include <QByteArray>
#include <QString>

struct CSearchFile
{
    enum EResult { Text, Binary, Failed };
    EResult m_nResult = Failed;
    QByteArray m_text; // the text, UTF-8 as the editor holds it
    ETextEncoding m_nEncoding = ETextEncoding::Utf8;
    CFileStamp m_stamp;
    QString m_strError;

    static constexpr qsizetype kBinaryProbe = 8192;
    static CSearchFile Read(const QString &strPath);
    // The first step of Read: the file's bytes (the path as the file system spells it) into *pBytes, whose storage serves again from file to
    // file. Binary when its first bytes show a binary file (the rest then need not be read); Failed
    // with the reason in m_strError. Sets m_nResult, m_stamp and m_strError.
    void ReadBytes(const QByteArray &path, QByteArray *pBytes);
    // The second step: the text of the bytes in the file's encoding.
    void Decode(const QByteArray &bytes, const QString &strPath);
    // The stamp of the file now (m_nSize -1 when it cannot be looked at).
    static CFileStamp StampOf(const QString &strPath);
    // Whether the bytes hold a zero byte where a binary file shows one.
    static bool LooksBinary(const QByteArray &bytes);
    // Whether the bytes start with a UTF-16 byte-order mark (the one encoding read that does not
    // spell ASCII as ASCII).
    static bool HasUtf16Mark(const QByteArray &bytes);
};
