#pragma once
// The attribute form every wizard writes: NAME="value" followed by a blank, only for a filled-in field.
// Values go in as typed: no trimming, no escaping, no change of case.
#include <QString>
#include <initializer_list>

// The text between two double-quote characters.
QString QuotedText(const QString &strValue);

// Appends NAME="value" and a blank to strTag when strValue is not empty.
void AppendAttribute(QString &strTag, const char *pszName, const QString &strValue);

struct CAttribute
{
    const char *m_pszName;
    QString m_strValue;
};

// AppendAttribute for each, in the order given.
void AppendAttributes(QString &strTag, std::initializer_list<CAttribute> listAttributes);

// strOpen, the attributes, then ">" and a line end.
QString StartTag(const QString &strOpen, std::initializer_list<CAttribute> listAttributes);
