/*
 * Looks up a command's row and turns its picture text into an icon, preferring the desktop theme
 * over the program's resources.
 */
#include "frame/CommandIcons.h"
#include "frame/CommandTable.h"

#include <QFile>

namespace CommandIcons {
namespace {

QIcon Shipped(const QString &strName)
{
    // Tested first because a QIcon made from a missing file is not null, and callers would take it
    // for a picture.
    const QString strPath = QStringLiteral(":/icons/%1.png").arg(strName);
    return QFile::exists(strPath) ? QIcon(strPath) : QIcon();
}

} // namespace

QIcon Icon(int nID)
{
    const CCommandRow *pRow = CCommandTable::Program().Find(nID);
    if (!pRow || !pRow->m_pszIcon)
        return QIcon();
    const QString strIcon = QLatin1String(pRow->m_pszIcon);
    // "save document-save" gives the shipped name "save" and the theme name "document-save";
    // "save" alone gives an empty theme name.
    const QString strTheme = strIcon.section(QLatin1Char(' '), 1, 1);
    const QIcon shipped = Shipped(strIcon.section(QLatin1Char(' '), 0, 0));
    if (!strTheme.isEmpty() && QIcon::hasThemeIcon(strTheme))
        return QIcon::fromTheme(strTheme, shipped);
    return shipped;
}

bool HasMenuImage(int nID)
{
    const CCommandRow *pRow = CCommandTable::Program().Find(nID);
    return pRow && pRow->m_pszIcon && !(pRow->m_nFlags & CCommandRow::NoMenuImage);
}

QIcon ProgramIcon()
{
    return Shipped(QStringLiteral("tarnbeck"));
}

} // namespace CommandIcons
