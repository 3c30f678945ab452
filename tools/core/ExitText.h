#pragma once
// How a tool run ended, in words: its exit status, or the signal that ended it by name.
#include <QString>

namespace ExitText {
// "SIGTERM" for 15; the number for one with no name.
QString SignalName(int nSignal);
// "Ended with exit status 3." or "Ended by signal SIGKILL."; a run the user stopped begins with
// "Stopped." instead, followed by how it ended when bDetailed.
QString Status(bool bStopped, bool bSignalled, int nCode, bool bDetailed);
} // namespace ExitText
