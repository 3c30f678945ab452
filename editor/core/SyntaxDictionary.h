#pragma once

#include <QString>

// The fixed word lists of the language profiles and the file-extension tests.
// A word list is one text of words separated by single blanks, beginning and
// ending with a blank; words are compared as stored (case-sensitive).
// Construct one as a local object where a list or a test is needed.
class CSyntaxDictionary
{
public:
    CSyntaxDictionary() = default;
    virtual ~CSyntaxDictionary();

    const QString &GetHtmlTags();
    const QString &GetColorNames();
    const QString &GetCncCodes();
    const QString &GetCncMacroWords();
    const QString &GetVbsKeywords();
    const QString &GetVbsConstants();
    const QString &GetPerlFunctions();
    const QString &GetPerlVariables();
    const QString &GetCssProperties();
    const QString &GetHtmlCssWords();
    const QString &GetJavaKeywords();
    const QString &GetJavaConstants();

    // Each test takes an extension with its leading dot, lower-cases the
    // caller's text in place and compares it exactly with its entries.
    // Pass a copy of the extension, never a path.
    bool IsTextFileExtension(QString &strExtension) const;
    bool IsExecutableExtension(QString &strExtension) const;
    bool IsRunnableExtension(QString &strExtension) const;

private:
    QString m_strHtmlTags;
    QString m_strColorNames;
    QString m_strCncCodes;
    QString m_strCncMacroWords;
    QString m_strVbsKeywords;
    QString m_strVbsConstants;
    QString m_strPerlFunctions;
    QString m_strPerlVariables;
    QString m_strCssProperties;
    QString m_strHtmlCssWords;
    QString m_strJavaKeywords;
    QString m_strJavaConstants;
};
