/*
 * Chooses a tag by the file's extension, makes the path into a link against the base folder held
 * since construction, and wraps that link in the tag. Classification and tag making are static and
 * need no base folder.
 */
#include "wizards/core/LinkTagBuilder.h"

#include "base/PathRules.h"
#include "wizards/core/LinkPath.h"
#include "wizards/core/TagText.h"

CLinkTagBuilder::CLinkTagBuilder(const QString &strBaseDir) : m_strBaseDir(strBaseDir) {}

QString CLinkTagBuilder::BuildTag(const QString &strPath) const
{
    switch (ClassifyFile(strPath)) {
    case FilePage: return MakeAnchorTag(MakeLinkPath(strPath, m_strBaseDir));
    case FilePicture: return MakeImageTag(MakeLinkPath(strPath, m_strBaseDir));
    default: return QString();
    }
}

int CLinkTagBuilder::ClassifyFile(const QString &strPath)
{
    const QString strExt = PathRules::LowerExtension(strPath);
    if (strExt == QLatin1String(".html") || strExt == QLatin1String(".htm"))
        return FilePage;
    if (strExt == QLatin1String(".gif") || strExt == QLatin1String(".jpg") || strExt == QLatin1String(".jpeg"))
        return FilePicture;
    return FileOther;
}

QString CLinkTagBuilder::MakeAnchorTag(const QString &strLink)
{
    // QuotedText does not escape, so a double quote in the link would end the attribute early.
    // BuildTag avoids that by passing links through MakeLinkPath, which percent-encodes them; a
    // direct caller must do the same.
    return QLatin1String("<A HREF=") + QuotedText(strLink) + QLatin1String("> </A>\n");
}

QString CLinkTagBuilder::MakeImageTag(const QString &strLink)
{
    return QLatin1String("<IMG SRC=") + QuotedText(strLink) + QLatin1String(" BORDER=\"0\">");
}
