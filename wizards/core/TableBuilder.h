#pragma once
// The text of the Table wizard: the TABLE start tag from the "Table" page, then the rows, cells and
// end tag from the "Rows and Cells" page.
#include <QString>
#include <optional>

// Which keyword stands before the class/id text of a table, row or cell.
enum EClassIdChoice { ClassIdNone = 0, ClassIdClass = 1, ClassIdId = 2 };

struct CTableStartOptions
{
    int m_nClassId = ClassIdNone;
    QString m_strClassId;          // 1178
    QString m_strWidth;            // 1015
    QString m_strHeight;           // 1026
    QString m_strAlign;            // 1025
    QString m_strValign;           // 1027
    QString m_strBorder;           // 1028
    QString m_strCellPadding;      // 1029
    QString m_strCellSpacing;      // 1030
    QString m_strBorderColor;      // 1043
    QString m_strBorderColorLight; // 1047
    QString m_strBorderColorDark;  // 1050
    QString m_strBgColor;          // 1037
    QString m_strBackground;       // 1034
};

// The attributes every row (or every cell) carries.
struct CTableLineOptions
{
    int m_nClassId = ClassIdNone;
    QString m_strClassId;
    QString m_strWidth;
    QString m_strHeight;
    QString m_strAlign;
    QString m_strValign;
    QString m_strBgColor;
};

struct CTableRowsOptions
{
    CTableLineOptions m_row;
    CTableLineOptions m_cell;
    int m_nRows = 1;
    int m_nCells = 1;
};

// "<TABLE ", the class/id part, the attributes in their fixed order, ">\n".
QString BuildTableStart(const CTableStartOptions &opt);

// The rows with their cells and "</TABLE>\n"; nothing when the text would exceed WIZARD_TEXT_CAP.
std::optional<QString> BuildTableRows(const CTableRowsOptions &opt);
