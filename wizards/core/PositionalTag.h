#pragma once
// The Align wizard's run of alignment and size attributes, for a tag the user is writing.
#include <QString>

struct CPositionalOptions
{
    bool m_bHorizontal = false; // 1154, value 1152
    QString m_strHorizontal;
    bool m_bVertical = false; // 1155, value 1153
    QString m_strVertical;
    bool m_bHeight = false; // 1156, value 1158
    QString m_strHeight;
    bool m_bWidth = false; // 1157, value 1159
    QString m_strWidth;
};

// Each ticked attribute as a blank, NAME= and the quoted value (empty too), then one closing blank.
QString BuildPositional(const CPositionalOptions &opt);
