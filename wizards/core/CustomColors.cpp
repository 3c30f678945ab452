/*
 * Converts colours to and from settings text, one key per colour. Loading and saving share the key
 * builder and the parse and format pair, so a saved colour reads back equal as long as its
 * channels lie within 0 to 255.
 */
#include "wizards/core/CustomColors.h"

#include "base/ProfileStore.h"

#include <QStringList>
#include <algorithm>

namespace {
QString ColorKey(int nIndex)
{
    return QStringLiteral("Color%1").arg(nIndex + 1);
}
} // namespace

CRgbColor ParseCustomColor(const QString &strText)
{
    const QStringList listParts = strText.split(QLatin1Char(','));
    if (listParts.size() != 3)
        return CRgbColor();
    int anValues[3];
    for (int i = 0; i < 3; ++i) {
        bool bOk = false;
        const qlonglong nValue = listParts[i].trimmed().toLongLong(&bOk);
        if (!bOk)
            return CRgbColor();
        // The clamp works in 64 bits before the narrowing to int, so 4294967296 becomes 255
        // instead of wrapping to 0; "300,-5,12" gives 255, 0, 12.
        anValues[i] = int(std::clamp<qlonglong>(nValue, 0, 255));
    }
    return CRgbColor{anValues[0], anValues[1], anValues[2]};
}

QString FormatCustomColor(const CRgbColor &color)
{
    return QStringLiteral("%1,%2,%3").arg(color.m_nRed).arg(color.m_nGreen).arg(color.m_nBlue);
}

QVector<CRgbColor> LoadCustomColorValues()
{
    QVector<CRgbColor> colors;
    for (int i = 0; i < CUSTOM_COLOR_COUNT; ++i)
        colors.append(ParseCustomColor(GetProfileString(QStringLiteral("Settings"), ColorKey(i))));
    return colors;
}

void SaveCustomColorValues(const QVector<CRgbColor> &colors)
{
    // A shorter list leaves the keys past its end as they were.
    for (int i = 0; i < colors.size() && i < CUSTOM_COLOR_COUNT; ++i)
        WriteProfileString(QStringLiteral("Settings"), ColorKey(i), FormatCustomColor(colors[i]));
}
