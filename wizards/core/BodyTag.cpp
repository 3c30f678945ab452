/*
 * Turns the Body wizard's options into name and value pairs and leaves the writing of the tag to
 * StartTag(). Values go over as they stand, empty ones included, so what becomes of an attribute
 * without a value is decided there.
 */
#include "wizards/core/BodyTag.h"

#include "wizards/core/TagText.h"

QString BuildBodyTag(const CBodyTagOptions &opt)
{
    return StartTag(QStringLiteral("<BODY "), {{"BGCOLOR", opt.m_strBgColor},
                                               {"BACKGROUND", opt.m_strBackground},
                                               {"BGPROPERTIES", opt.m_bFixed ? QStringLiteral("FIXED") : QString()},
                                               {"TEXT", opt.m_strText},
                                               {"LINK", opt.m_strLink},
                                               {"ALINK", opt.m_strALink},
                                               {"VLINK", opt.m_strVLink},
                                               {"LEFTMARGIN", opt.m_strLeftMargin},
                                               {"TOPMARGIN", opt.m_strTopMargin}});
}
