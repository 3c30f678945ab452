#pragma once
// A keywords file (".kwd") of the keyword library: one keyword per line, kept as bytes. Lines end in
// CR LF or LF and are read without them (a last line without an end counts; an empty line is an
// empty keyword); every keyword is written followed by CR LF. A folder's keywords file is its first
// ".kwd" file in name order.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class CKeywordFile
{
public:
    static QList<QByteArray> ParseLines(const QByteArray &data);
    static QByteArray Compose(const QList<QByteArray> &listKeywords);

    // Reads the keywords of a file; false, with the reason in *pstrError, when it cannot be read.
    static bool Read(const QString &strPath, QList<QByteArray> *pList, QString *pstrError);
    // Writes the keywords through a temporary file renamed over the name, so that a failure leaves
    // the old file as it was. A keyword file is the user's own: a link keeps pointing at its target,
    // which receives the bytes, the mode is kept, and a read-only file is refused.
    static bool Write(const QString &strPath, const QList<QByteArray> &listKeywords, QString *pstrError);

    // Every ".kwd" file of the folder (the extension in any case), in name order.
    static QStringList KeywordFilesOf(const QString &strFolder);
    // The folder's keywords file: its first ".kwd" file; empty when it has none.
    static QString FindKeywordsFile(const QString &strFolder);

    enum ERemove { Removed, NotFound, WriteFailed };
    // Removes every line equal to the keyword from the folder's first ".kwd" file that holds it.
    static ERemove RemoveKeyword(const QByteArray &keyword, const QString &strFolder, QString *pstrError);
};
