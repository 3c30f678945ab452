/*
 * Picks what an editor view needs to colour a file from its name alone, without opening it. Both
 * choosers cut the extension with ExtensionOfFileName and lower-case it before comparing, so
 * "A.HTML" and "a.html" get the same result. An extension that is not known gives empty lists and
 * the mode -1.
 */
#include "editor/core/LanguageChoice.h"

#include "editor/core/SyntaxDictionary.h"

QString ExtensionOfFileName(const QString &strFileName)
{
    const qsizetype nDot = strFileName.lastIndexOf(QLatin1Char('.'));
    // A name without a dot comes back whole and matches no profile, since the extensions compared
    // with begin with a dot; "a.tar.html" gives ".html".
    return nDot < 0 ? strFileName : strFileName.mid(nDot);
}

CLanguageLists ChooseLanguageLists(const QString &strFileName)
{
    const QString strExtension = ExtensionOfFileName(strFileName).toLower();
    CSyntaxDictionary dictionary;
    CLanguageLists lists;
    if (strExtension == QLatin1String(".html") || strExtension == QLatin1String(".htm")) {
        lists.m_strKeywords = dictionary.GetHtmlTags();
        lists.m_strConstants = dictionary.GetColorNames();
    } else if (strExtension == QLatin1String(".css")) {
        lists.m_strKeywords = dictionary.GetCssProperties();
        lists.m_strConstants = dictionary.GetHtmlCssWords();
    } else if (strExtension == QLatin1String(".perl") || strExtension == QLatin1String(".prl") ||
               strExtension == QLatin1String(".pl")) {
        lists.m_strKeywords = dictionary.GetPerlFunctions();
        lists.m_strConstants = dictionary.GetPerlVariables();
    } else if (strExtension == QLatin1String(".cnc")) {
        lists.m_strKeywords = dictionary.GetCncCodes();
        lists.m_strConstants = dictionary.GetCncMacroWords();
    } else if (strExtension == QLatin1String(".vbs")) {
        lists.m_strKeywords = dictionary.GetVbsKeywords();
        lists.m_strConstants = dictionary.GetVbsConstants();
    } else if (strExtension == QLatin1String(".java")) {
        lists.m_strKeywords = dictionary.GetJavaKeywords();
        lists.m_strConstants = dictionary.GetJavaConstants();
    }
    // Testing the list and not the extension keeps the quote set empty also for a profile whose
    // keyword list came out empty.
    if (!lists.m_strKeywords.isEmpty())
        lists.m_strStringChars = QStringLiteral("\"");
    return lists;
}

int MarkupModeOfFileName(const QString &strFileName)
{
    const QString strExtension = ExtensionOfFileName(strFileName).toLower();
    if (strExtension == QLatin1String(".html") || strExtension == QLatin1String(".htm"))
        return 0;
    return strExtension == QLatin1String(".css") ? 1 : -1;
}
