/*
 * Turns a window placement into a line of ten comma-separated numbers and back, and fills its
 * normal rectangle from a QRect. Parse reads the fields in the order Format writes them, so the
 * two must change together. Equality goes through the same text.
 */
#include "base/WindowPlacement.h"

#include <limits>

QString CWindowPlacement::Format() const
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,%10")
        .arg(m_nFlags)
        .arg(m_nShowCmd)
        .arg(m_nMinX)
        .arg(m_nMinY)
        .arg(m_nMaxX)
        .arg(m_nMaxY)
        .arg(m_nLeft)
        .arg(m_nTop)
        .arg(m_nRight)
        .arg(m_nBottom);
}

namespace {
// One number as a formatted scan reads it: blanks skipped, an optional sign, at least one digit.
bool ScanNumber(const QString &s, int &i, bool bSigned, qint64 *pValue)
{
    while (i < s.size() && s[i].isSpace())
        ++i;
    bool bNegative = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) {
        bNegative = s[i] == QLatin1Char('-');
        ++i;
    }
    const int nStart = i;
    qint64 nValue = 0;
    while (i < s.size() && s[i] >= QLatin1Char('0') && s[i] <= QLatin1Char('9')) {
        nValue = nValue * 10 + (s[i].unicode() - '0');
        // Checked after each digit, so the sum cannot overflow qint64: 4294967295 passes,
        // 4294967296 stops here.
        if (nValue > qint64(std::numeric_limits<unsigned>::max()))
            return false;
        ++i;
    }
    if (i == nStart)
        return false;
    if (bNegative)
        nValue = -nValue;
    // The sign is applied first, so a signed field takes -2147483648, while an unsigned one
    // refuses -1 but takes -0.
    if (bSigned ? (nValue < std::numeric_limits<int>::min() || nValue > std::numeric_limits<int>::max()) : (nValue < 0))
        return false;
    *pValue = nValue;
    return true;
}
} // namespace

bool CWindowPlacement::Parse(const QString &strText, CWindowPlacement *pPlacement)
{
    qint64 values[10];
    int i = 0;
    for (int n = 0; n < 10; ++n) {
        if (n > 0) {
            // The comma must follow the last digit directly: "0, 1" goes on, "0 ,1" fails. On
            // failure *pPlacement keeps its old value.
            if (i >= strText.size() || strText[i] != QLatin1Char(','))
                return false;
            ++i;
        }
        if (!ScanNumber(strText, i, n >= 2, &values[n]))
            return false;
    }
    CWindowPlacement wp;
    wp.m_nFlags = unsigned(values[0]);
    wp.m_nShowCmd = unsigned(values[1]);
    wp.m_nMinX = int(values[2]);
    wp.m_nMinY = int(values[3]);
    wp.m_nMaxX = int(values[4]);
    wp.m_nMaxY = int(values[5]);
    wp.m_nLeft = int(values[6]);
    wp.m_nTop = int(values[7]);
    wp.m_nRight = int(values[8]);
    wp.m_nBottom = int(values[9]);
    *pPlacement = wp;
    return true;
}

void CWindowPlacement::SetNormalRect(const QRect &rc)
{
    m_nLeft = rc.left();
    m_nTop = rc.top();
    // Right and bottom lie one past the last pixel, unlike QRect::right(). Left 100 and width 800
    // store 900; NormalRect takes 1 off again and gets width 800 back.
    m_nRight = rc.left() + rc.width();
    m_nBottom = rc.top() + rc.height();
}

bool CWindowPlacement::operator==(const CWindowPlacement &o) const
{
    return Format() == o.Format();
}
