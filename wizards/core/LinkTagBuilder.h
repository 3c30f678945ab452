#pragma once
// Turns a file dropped on a page into the text to insert there: an anchor for a page, an IMG tag
// for a picture, nothing for other files. Links are made relative to the wizards' base directory.
#include <QString>

class CLinkTagBuilder
{
public:
    enum EFileKind { FileOther = -1, FilePage = 0, FilePicture = 1 };

    explicit CLinkTagBuilder(const QString &strBaseDir);

    // The text for the file strPath; empty for a file of another kind.
    QString BuildTag(const QString &strPath) const;

    // By the extension, without case: .html/.htm a page, .gif/.jpg/.jpeg a picture, else other.
    static int ClassifyFile(const QString &strPath);
    // <A HREF="link"> </A> and a line end.
    static QString MakeAnchorTag(const QString &strLink);
    // <IMG SRC="link" BORDER="0">, with no line end.
    static QString MakeImageTag(const QString &strLink);

private:
    QString m_strBaseDir;
};
