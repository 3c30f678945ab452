/*
 * Composes a table's markup as two separate texts: the start tag, and the rows with the end tag,
 * which belong in that order. Rows and cells share one start-tag helper. The row text grows from
 * the inside out, one cell repeated into a row and that row repeated into the table, with the cap
 * checked at both steps.
 */
#include "wizards/core/TableBuilder.h"

#include "wizards/core/TagText.h"
#include "wizards/core/TextCap.h"

namespace {

// "CLASS=" or "ID=", the text as typed (no quotes) and a blank; nothing without a choice.
QString ClassIdPart(int nChoice, const QString &strText)
{
    if (nChoice == ClassIdNone)
        return QString();
    // A value outside EClassIdChoice would also give ID=. The closing blank lets the first
    // attribute follow directly, as in CLASS=big WIDTH="50".
    return QLatin1String(nChoice == ClassIdClass ? "CLASS=" : "ID=") + strText + QLatin1Char(' ');
}

// One row's or one cell's start tag: strOpen, the class/id part, the attributes, ">\n".
QString LineStart(const char *pszOpen, const CTableLineOptions &opt)
{
    return StartTag(QLatin1String(pszOpen) + ClassIdPart(opt.m_nClassId, opt.m_strClassId),
                    {{"WIDTH", opt.m_strWidth},
                     {"HEIGHT", opt.m_strHeight},
                     {"ALIGN", opt.m_strAlign},
                     {"VALIGN", opt.m_strValign},
                     {"BGCOLOR", opt.m_strBgColor}});
}

} // namespace

QString BuildTableStart(const CTableStartOptions &opt)
{
    return StartTag(QLatin1String("<TABLE ") + ClassIdPart(opt.m_nClassId, opt.m_strClassId),
                    {{"WIDTH", opt.m_strWidth},
                     {"HEIGHT", opt.m_strHeight},
                     {"ALIGN", opt.m_strAlign},
                     {"VALIGN", opt.m_strValign},
                     {"BORDER", opt.m_strBorder},
                     {"CELLPADDING", opt.m_strCellPadding},
                     {"CELLSPACING", opt.m_strCellSpacing},
                     {"BORDERCOLOR", opt.m_strBorderColor},
                     {"BORDERCOLORLIGHT", opt.m_strBorderColorLight},
                     {"BORDERCOLORDARK", opt.m_strBorderColorDark},
                     {"BGCOLOR", opt.m_strBgColor},
                     {"BACKGROUND", opt.m_strBackground}});
}

std::optional<QString> BuildTableRows(const CTableRowsOptions &opt)
{
    const QString strCell = LineStart("\t\t<TD ", opt.m_cell) + QLatin1String("Cell data goes here.\n\t\t</TD>\n");
    QString strRow = LineStart("\t<TR ", opt.m_row);
    // A single row is held to the cap before it is multiplied; a count of 0 leaves the row without
    // cells.
    if (!AppendRepeated(strRow, strCell, opt.m_nCells))
        return std::nullopt;
    strRow += QLatin1String("\t</TR>\n");
    QString strRows;
    // The same row text is copied, so 3 rows of 4 cells hold 12 equal cells.
    if (!AppendRepeated(strRows, strRow, opt.m_nRows))
        return std::nullopt;
    return strRows + QLatin1String("</TABLE>\n");
}
