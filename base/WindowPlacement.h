#pragma once
// Window placement as stored in the settings: "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d" holding flags, show
// state, minimised x/y, maximised x/y and the normal rectangle (left, top, right, bottom).
#include <QRect>
#include <QString>

struct CWindowPlacement
{
    enum ShowCmd { Hide = 0, ShowNormal = 1, ShowMinimized = 2, ShowMaximized = 3 };
    enum Flags { SetMinPosition = 1, RestoreToMaximized = 2 };

    unsigned m_nFlags = 0;
    unsigned m_nShowCmd = ShowNormal;
    int m_nMinX = -1, m_nMinY = -1;
    int m_nMaxX = -1, m_nMaxY = -1;
    int m_nLeft = 0, m_nTop = 0, m_nRight = 0, m_nBottom = 0;

    QString Format() const;
    // True only when all ten numbers are read and each fits 32 bits; text after the tenth is ignored.
    static bool Parse(const QString &strText, CWindowPlacement *pPlacement);

    QRect NormalRect() const { return QRect(QPoint(m_nLeft, m_nTop), QPoint(m_nRight - 1, m_nBottom - 1)); }
    void SetNormalRect(const QRect &rc);
    bool operator==(const CWindowPlacement &o) const;
};
