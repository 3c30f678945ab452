#include "projects/ui/ChooseDirectory.h"
#include "app/frame/Prompt.h"

bool ChooseDirectory(QWidget *, const QString &strInitialDir, QString *pstrChosen)
{
    const QString strDir = CPrompt::GetExistingDirectory(QStringLiteral("Choose Directory"), strInitialDir);
    if (strDir.isEmpty())
        return false;
    *pstrChosen = strDir;
    return true;
}
