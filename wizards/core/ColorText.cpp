/*
 * Turns colour numbers into text and wraps colour texts for HTML or CSS.
 */
#include "wizards/core/ColorText.h"

#include "wizards/core/TagText.h"

QString ColorText(int nRed, int nGreen, int nBlue)
{
    // Each value is padded to two digits, so 255, 128, 0 gives "#FF8000" and 9 gives "09"; 256
    // would give "100" and so a seventh digit.
    return QStringLiteral("#%1%2%3")
        .arg(nRed, 2, 16, QLatin1Char('0'))
        .arg(nGreen, 2, 16, QLatin1Char('0'))
        .arg(nBlue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString BuildColorText(int nForm, const QString &strColor)
{
    switch (nForm) {
    case ColorFormBgColor: return QLatin1String(" BGCOLOR=") + QuotedText(strColor) + QLatin1Char(' ');
    case ColorFormBackground: return QLatin1String("background: ") + strColor + QLatin1Char(';');
    case ColorFormColor: return QLatin1String("color: ") + strColor + QLatin1Char(';');
    case ColorFormBackgroundColor: return QLatin1String("background-color: ") + strColor + QLatin1Char(';');
    // Takes ColorFormAlone and any number outside the enum.
    default: return strColor;
    }
}
