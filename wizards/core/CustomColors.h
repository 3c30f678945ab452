#pragma once
// The sixteen custom colours of the colour chooser, kept as "red,green,blue" texts under the keys
// "Color1" to "Color16" of section "Settings".
#include <QString>
#include <QVector>

struct CRgbColor
{
    int m_nRed = 255;
    int m_nGreen = 255;
    int m_nBlue = 255;
    bool operator==(const CRgbColor &other) const
    {
        return m_nRed == other.m_nRed && m_nGreen == other.m_nGreen && m_nBlue == other.m_nBlue;
    }
};

constexpr int CUSTOM_COLOR_COUNT = 16;

// Exactly three comma-separated integers (blanks around them allowed), each clamped to 0-255;
// any other text, the empty one included, is white.
CRgbColor ParseCustomColor(const QString &strText);
// "%d,%d,%d".
QString FormatCustomColor(const CRgbColor &color);

// All sixteen, read from or written to the program's settings store.
QVector<CRgbColor> LoadCustomColorValues();
void SaveCustomColorValues(const QVector<CRgbColor> &colors);
