#pragma once
// The editors' display font from the stored defaults ("Startup" / "FontFace" and "FontSize", twips).
#include <QFont>
#include <QString>

namespace EditorFont {
// A font of nTwips / 20 points in the face; an empty face is the desktop's default face.
QFont MakeFont(const QString &strFace, int nTwips);
// The stored size read with its default and capped at 280 twips (14 points).
int StoredSizeCapped(int nDefault);
} // namespace EditorFont
