#pragma once
// Colour texts: "#RRGGBB" in upper-case hexadecimal, and the five forms of the Colour wizard.
#include <QString>

// The forms of the Colour wizard, in the order of its parameter buttons.
enum EColorForm { ColorFormBgColor = 0, ColorFormAlone, ColorFormBackground, ColorFormColor, ColorFormBackgroundColor };

// "#" and red, green, blue as two upper-case hexadecimal digits each (0 to 255).
QString ColorText(int nRed, int nGreen, int nBlue);

// strColor in the form nForm: BGCOLOR attribute, alone, or one of three CSS properties.
QString BuildColorText(int nForm, const QString &strColor);
