#pragma once
// What a search found: each match with its line, and the files with their matches.
#include "editor/core/TextEncoding.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One match in a file's text (the text as the editor holds it, UTF-8 bytes).
struct CSearchHit
{
    int m_nLine = 0;            // from 1
    qsizetype m_nOffset = 0;    // the match's first byte in the text
    qsizetype m_nLength = 0;    // its length in bytes
    QByteArray m_excerpt;       // the line around the match (all of it unless the line is long)
    qsizetype m_nExcerptAt = 0; // where the match starts in the excerpt
    QByteArray m_matched;       // the matched bytes
    QByteArray m_replacement;   // what a replace writes in their place
};

// What a file was when it was searched, to see a change before a replace writes it.
struct CFileStamp
{
    qint64 m_nSize = -1;
    qint64 m_nModifiedNs = 0; // the file's modification time; for an open document its text's hash
    bool operator==(const CFileStamp &o) const { return m_nSize == o.m_nSize && m_nModifiedNs == o.m_nModifiedNs; }
    bool operator!=(const CFileStamp &o) const { return !(*this == o); }
};

struct CFileHits
{
    QString m_strPath;            // empty for an open document without a file
    QString m_strTitle;           // the name such a document is shown by
    bool m_bOpenDocument = false; // searched in its editor's text
    ETextEncoding m_nEncoding = ETextEncoding::Utf8;
    CFileStamp m_stamp;
    QList<CSearchHit> m_listHits;
    QString m_strError; // a file or folder that could not be read: the reason, and no hits

    // The path, or the title of a document without a file.
    QString Name() const { return m_strPath.isEmpty() ? m_strTitle : m_strPath; }
};
