/*
 * Chooses one of three text forms, with m_bBaseFont tested first: when it is set, m_bInsideTag,
 * m_strSize and m_strText have no effect.
 */
#include "wizards/core/FontTag.h"

#include "wizards/core/TagText.h"

QString BuildFontTag(const CFontTagOptions &opt)
{
    if (opt.m_bBaseFont) {
        return StartTag(QStringLiteral("<BASEFONT "),
                        {{"SIZE", opt.m_strBaseFontSize}, {"FACE", opt.m_strFace}, {"COLOR", opt.m_strColor}});
    }
    QString str = QLatin1String(opt.m_bInsideTag ? " FONT " : "<FONT ");
    AppendAttributes(str, {{"FACE", opt.m_strFace}, {"SIZE", opt.m_strSize}, {"COLOR", opt.m_strColor}});
    str += QLatin1Char('>') + opt.m_strText;
    // Inside another tag no end tag is added, just as no "<" was written.
    return str + QLatin1String(opt.m_bInsideTag ? "\n" : " </FONT>\n");
}

QString AppendFaceName(const QString &strField, const QString &strFace)
{
    return strField.isEmpty() ? strFace : strField + QLatin1String(", ") + strFace;
}
