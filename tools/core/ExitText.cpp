/*
 * Words the end of a run; nCode is a signal number when bSignalled is set and an exit status
 * otherwise.
 */
#include "tools/core/ExitText.h"

#include <cstring>

QString ExitText::SignalName(int nSignal)
{
    // The abbreviation comes without its prefix, "TERM" for 15, and is null for an unknown number.
    const char *pszName = ::sigabbrev_np(nSignal);
    return pszName ? QStringLiteral("SIG") + QLatin1String(pszName) : QString::number(nSignal);
}

QString ExitText::Status(bool bStopped, bool bSignalled, int nCode, bool bDetailed)
{
    const QString strEnd = bSignalled ? QStringLiteral("Ended by signal %1.").arg(SignalName(nCode))
                                      : QStringLiteral("Ended with exit status %1.").arg(nCode);
    if (!bStopped)
        return strEnd;
    return bDetailed ? QStringLiteral("Stopped. ") + strEnd : QStringLiteral("Stopped.");
}
