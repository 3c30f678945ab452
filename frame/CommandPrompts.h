#pragma once
// The prompt of each command, as its row (CommandRow.h) gives it: the text before the first "\n"
// shows in the status bar while the command's item or button is highlighted, the text after it is
// the button's tooltip.
#include <QString>

class QAction;

namespace CommandPrompts {
// The whole prompt text of a command ("" when it has none).
QString Prompt(int nID);
// The status-bar part and the tooltip part of a prompt text.
QString StatusText(const QString &strPrompt);
QString ToolTip(const QString &strPrompt);
// Gives the action the command's status-bar text and tooltip.
void Apply(QAction *pAction, int nID);
} // namespace CommandPrompts
