/*
 * Asks NativeName for a reason against the paths; an empty answer lets the caller go on, otherwise
 * the reason is shown.
 */
#include "frame/NameRefusal.h"
#include "base/NativeName.h"
#include "frame/Prompt.h"

namespace NameRefusal {

bool Refused(const QString &strVerb, const QStringList &listPaths)
{
    const QString strWhy = NativeName::RefusalOfAny(strVerb, listPaths);
    if (strWhy.isEmpty())
        return false;
    CPrompt::MessageBox(strWhy, QMessageBox::Ok, QMessageBox::Warning);
    return true;
}

} // namespace NameRefusal
