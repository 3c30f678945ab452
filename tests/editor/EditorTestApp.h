#pragma once
// The whole program started once for editor window tests: settings in a temporary file, no splash,
// colouring on for files below 100 MB, and every prompt answered by the test (messages recorded).
#include <QString>
#include <QStringList>

class CDocument;
class CEditorView;
class CTarnbeckApp;

namespace EditorTestApp {
CTarnbeckApp *Start(const QString &strFolder);
// Messages shown since the last call.
QStringList TakeMessages();
CDocument *Open(const QString &strPath);
CEditorView *ViewOf(CDocument *pDoc);
// Closes every window without asking and lets the deleted windows go.
void CloseAll();
}
