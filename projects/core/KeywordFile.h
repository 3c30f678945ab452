#pragma once
// A keywords file (".kwd") of the keyword library: one keyword per line. Lines end in CR LF or LF
// and are read without them (a last line without an end counts; an empty line is an empty keyword);
// every keyword is written followed by CR LF. A folder's keywords file is its first ".kwd" file in
// name order.
//
// A keyword is text as the edit control holds it (UTF-8, a byte that forms no character kept as it
// is): a file is read in the encoding the EncodingOfFile given says (without one, its bytes are the
// text) and written back in its own, so that the lines an edit leaves come back byte for byte.
//
// A folder's keywords are those of all its ".kwd" files, file by file, and a keyword edit writes
// them all into its keywords file. An edit is made to the files as they are when it is written (not
// as they were when the folder was shown), so that lines added meanwhile, by an editor or another
// program, stay.
#include "editor/core/TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One change to a folder's keywords.
struct CKeywordEdit
{
    enum Kind { Append, Replace };
    Kind m_nKind = Append;
    // Replace: the keyword as it was shown and its place among the folder's keywords.
    int m_nIndex = -1;
    QByteArray m_old;
    // The keyword appended, or the new text of the replaced one.
    QByteArray m_new;
};

class CKeywordFile
{
public:
    static QList<QByteArray> ParseLines(const QByteArray &data);
    static QByteArray Compose(const QList<QByteArray> &listKeywords);

    // Reads the keywords of a file; false, with the reason in *pstrError, when it cannot be read.
    // *pnEncoding, when given, becomes the encoding the file was read in.
    static bool Read(const QString &strPath, QList<QByteArray> *pList, QString *pstrError,
                     const EncodingOfFile &fnEncodingOf = {}, ETextEncoding *pnEncoding = nullptr);
    // Writes the keywords through a temporary file in the same folder renamed over the name, so that
    // a failure leaves the old file as it was. A link of that name is replaced by the file, never
    // written through; a file's mode is kept, and a read-only file is refused. The keywords are
    // written in nEncoding; one holding a character the encoding cannot hold is refused, and nothing
    // is written.
    static bool Write(const QString &strPath, const QList<QByteArray> &listKeywords, QString *pstrError,
                      ETextEncoding nEncoding = ETextEncoding::Utf8);

    // Every ".kwd" file of the folder (the extension in any case), in name order.
    static QStringList KeywordFilesOf(const QString &strFolder);
    // The folder's keywords file: its first ".kwd" file; empty when it has none.
    static QString FindKeywordsFile(const QString &strFolder);

    // The keywords of all the folder's ".kwd" files, file by file; false, with the reason, when
    // one of them cannot be read. *pnFirstEncoding, when given, becomes the encoding of the first
    // (the keywords file).
    static bool ReadFolderKeywords(const QString &strFolder, QList<QByteArray> *pList, QString *pstrError,
                                   const EncodingOfFile &fnEncodingOf = {}, ETextEncoding *pnFirstEncoding = nullptr);

    enum EEdit { Edited, NoKeywordsFile, Changed, EditFailed };
    // Makes the edit to the folder's keywords as its files hold them now and writes them to its
    // keywords file. A replaced keyword is looked for at its place, else as the only line of its
    // text; when it is in neither, the files were changed under it and nothing is written
    // (Changed). NoKeywordsFile: the folder has no ".kwd" file. EditFailed: a file could not be
    // read or written (the reason in *pstrError); nothing was changed. The keywords file is written in
    // the encoding it was read in.
    static EEdit ApplyEdit(const QString &strFolder, const CKeywordEdit &edit, QString *pstrError,
                           const EncodingOfFile &fnEncodingOf = {});

    enum ERemove { Removed, NotFound, WriteFailed };
    // Removes every line equal to the keyword from the folder's first ".kwd" file that holds it.
    static ERemove RemoveKeyword(const QByteArray &keyword, const QString &strFolder, QString *pstrError,
                                 const EncodingOfFile &fnEncodingOf = {});
};
