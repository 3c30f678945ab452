#pragma once
// A first start of the program: the Settings dialog it shows is read and accepted as it stands.
#include "base/ProfileStore.h"
#include "frame/Prompt.h"
#include "tests/support/ProgramFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QStringList>

// Starts the program as at its first start and gives the names of the check boxes the Settings
// dialog shows checked; false when the program did not start.
inline bool StartFirstTime(CProgramFixture &fix, QStringList *plistChecked)
{
    fix.Prompts().SetDefault([plistChecked](const CPromptRequest &req) {
        CPromptAnswer answer; // the start-up "New" chooser is cancelled
        if (req.m_nKind == CPromptRequest::Dialog && req.m_pDialog && req.m_strText == QLatin1String("Settings")) {
            for (const QCheckBox *pBox : req.m_pDialog->findChildren<QCheckBox *>())
                if (pBox->isChecked())
                    plistChecked->append(pBox->objectName());
            req.m_pDialog->accept();
            answer.m_nResult = QDialog::Accepted;
        }
        return answer;
    });
    fix.Options().m_bFirstStartDone = false;
    WriteProfileInt(QStringLiteral("Settings"), QStringLiteral("FirstStartDone"), 0);
    return fix.Start();
}
