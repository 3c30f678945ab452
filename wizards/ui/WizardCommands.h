#pragma once
class CTarnbeckApp;
// The seven wizard commands with their enable rules, handled by the application object: each runs
// its dialog and puts the text into the active HTML editor (see WizardInsertion.h).
void RegisterWizardCommands(CTarnbeckApp &app);
