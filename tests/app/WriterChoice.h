#pragma once
// The program's writers of files by the names the writer tests use:
//   safe      editors, the project file, pages whose links were mended (the old file's link and mode kept)
//   replace   fixed-name outputs: the applet page, the preview copy, Index.txt
//   private   recovery copies (mode 0600)
//   keywords  keyword files (one keyword a line, CR LF)
//   template  page templates (CR LF)
#include "base/FileBytes.h"
#include "projects/core/KeywordFile.h"
#include "wizards/core/TemplateFile.h"

#include <QStringList>

namespace WriterChoice {
inline QStringList Names()
{
    return {QStringLiteral("safe"), QStringLiteral("replace"), QStringLiteral("private"), QStringLiteral("keywords"),
            QStringLiteral("template")};
}

// Saves the bytes with the named writer; false with the writer's message when it reports a failure.
inline bool Write(const QString &strWriter, const QString &strTarget, const QByteArray &data, QString *pstrError)
{
    if (strWriter == QLatin1String("safe"))
        return FileBytes::SaveFileSafely(strTarget, data, pstrError);
    if (strWriter == QLatin1String("replace"))
        return FileBytes::ReplaceFile(strTarget, data, pstrError);
    if (strWriter == QLatin1String("private"))
        return FileBytes::ReplacePrivateFile(strTarget, data, pstrError);
    if (strWriter == QLatin1String("keywords"))
        return CKeywordFile::Write(strTarget, CKeywordFile::ParseLines(data), pstrError);
    const TemplateFile::SaveResult nResult = TemplateFile::Save(strTarget, data);
    *pstrError = TemplateFile::SaveMessage(nResult);
    return nResult == TemplateFile::Saved;
}

// What the named writer stores for the bytes it is given.
inline QByteArray Stored(const QString &strWriter, const QByteArray &data)
{
    if (strWriter == QLatin1String("keywords"))
        return CKeywordFile::Compose(CKeywordFile::ParseLines(data));
    if (strWriter == QLatin1String("template"))
        return TemplateFile::WithCrLf(data);
    return data;
}
} // namespace WriterChoice
