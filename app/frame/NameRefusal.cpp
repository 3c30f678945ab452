/*
 * Shows the reason NativeName gives against a list of paths as a warning; true means the user has
 * been told, false that there was no reason.
 */
#include "app/frame/NameRefusal.h"
#include "app/core/NativeName.h"
#include "app/frame/Prompt.h"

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
