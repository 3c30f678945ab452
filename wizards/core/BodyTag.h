#pragma once
// The BODY start tag of the Body wizard.
#include <QString>

struct CBodyTagOptions
{
    QString m_strBgColor;    // 1038 "Background"
    QString m_strBackground; // 1039 "Image"
    bool m_bFixed = false;   // "Background Fixed?" / "Not"
    QString m_strText;       // 1042 "Text color"
    QString m_strLink;       // 1044 "Link"
    QString m_strALink;      // 1046 "Active link"
    QString m_strVLink;      // 1048 "Visited link"
    QString m_strLeftMargin; // 1072
    QString m_strTopMargin;  // 1073
};

QString BuildBodyTag(const CBodyTagOptions &opt);
