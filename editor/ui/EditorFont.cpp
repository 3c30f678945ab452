/*
 * Builds the editors' display font and reads its stored size.
 */
#include "editor/ui/EditorFont.h"
#include "base/ProfileStore.h"

#include <QFontDatabase>

namespace EditorFont {

QFont MakeFont(const QString &strFace, int nTwips)
{
    QFont font = strFace.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(strFace);
    if (!strFace.isEmpty())
        font.setStyleHint(QFont::TypeWriter);
    // Whole tenths of a point, rounded down: 195 twips give 9.7. The minimum of 1 keeps the size
    // above zero.
    font.setPointSizeF(qMax(1, nTwips / 2) / 10.0);
    return font;
}

int StoredSizeCapped(int nDefault)
{
    return qMin(GetProfileInt(QStringLiteral("Startup"), QStringLiteral("FontSize"), nDefault), 280);
}

} // namespace EditorFont
