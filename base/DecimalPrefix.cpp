/*
 * Gathers the digits in 64 bits and clamps after each one, so the result fits an int.
 */
#include "base/DecimalPrefix.h"

#include <limits>

int ParseDecimalPrefix(const QString &strText)
{
    int i = 0;
    const int n = strText.size();
    while (i < n && (strText[i] == QLatin1Char(' ') || strText[i] == QLatin1Char('\t')))
        ++i;
    bool bNegative = false;
    if (i < n && (strText[i] == QLatin1Char('+') || strText[i] == QLatin1Char('-'))) {
        bNegative = strText[i] == QLatin1Char('-');
        ++i;
    }
    // The negative limit is one larger, 2147483648, which an int cannot hold.
    const qint64 nLimit =
        bNegative ? -qint64(std::numeric_limits<int>::min()) : qint64(std::numeric_limits<int>::max());
    qint64 nValue = 0;
    for (; i < n && strText[i] >= QLatin1Char('0') && strText[i] <= QLatin1Char('9'); ++i) {
        nValue = nValue * 10 + (strText[i].unicode() - '0');
        // Clamping per digit keeps the next multiplication by 10 within qint64, so 99999999999
        // ends as 2147483647.
        if (nValue > nLimit)
            nValue = nLimit;
    }
    return int(bNegative ? -nValue : nValue);
}
