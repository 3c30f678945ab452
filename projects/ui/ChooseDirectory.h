#pragma once
// Picking a folder with the Choose Directory dialog, started at a folder (or nowhere).
#include <QString>

class QWidget;

// True with the chosen folder in *pstrChosen; false when the user cancelled.
bool ChooseDirectory(QWidget *pParent, const QString &strInitialDir, QString *pstrChosen);
