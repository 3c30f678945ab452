#pragma once
// The program's commands, one row each (CommandRow.h), as the subsystems enter them (CommandRows.h);
// the menus, toolbars, prompts and keys take the command's name, menu text, prompt, picture and keys
// from here.
#include "frame/CommandRow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

// Rows by id and by name. A row whose id or name is taken already is refused. The table keeps the
// rows' addresses: they live as long as the table.
class CCommandTable
{
public:
    // The table of the program's rows.
    static CCommandTable &Program();

    // False (and the two rows in strConflict) when another row has the id or the name.
    bool Add(const CCommandRow &row, QString *pstrConflict = nullptr);
    const CCommandRow *Find(int nID) const;
    const CCommandRow *Find(QStringView strName) const;
    // Every row, in the order of their ids.
    QList<const CCommandRow *> Rows() const;

private:
    QHash<int, const CCommandRow *> m_mapByID;
    QHash<QString, const CCommandRow *> m_mapByName;
};

namespace Cmd {
// The id of a command by its name ("AppExit"); -1 for a name no row has.
int IdOfName(QStringView strName);
// The name of a command id ("" for an id no row has).
const char *NameOfId(int nID);
} // namespace Cmd
