#pragma once
// One recovery copy of an unsaved document: what is known about the document beside its bytes, and
// the small text that keeps it ("key=value" lines, values percent-encoded UTF-8).
#include <QByteArray>
#include <QDateTime>
#include <QString>

struct CRecoveryEntry
{
    QString m_strId;       // unique to the document among every copy ever written
    QString m_strPath;     // where the document belongs; empty for an untitled document
    QString m_strTitle;    // the window title of the document
    QString m_strKind;     // the name of the document's kind, which decides the editor
    QDateTime m_time;      // when the bytes were taken
    qint64 m_nSize = -1;   // the number of bytes
    QString m_strDataFile; // the name of the file of the bytes, in the session folder
    // The name of the encoding the document's file is written in ("iso-8859-1"); the bytes are the
    // editor's text. Empty (and not kept in the text) for the text's own, UTF-8.
    QString m_strEncoding;
    // The session folder of the copy (not kept in the text: it is where the text was found).
    QString m_strSessionDir;

    QByteArray Format() const;
    // False (and *pEntry unchanged) for a text that is not a complete entry.
    static bool Parse(const QByteArray &text, CRecoveryEntry *pEntry);
    // The path of the entry's text and of its bytes.
    QString MetaPath() const;
    QString DataPath() const;
};
