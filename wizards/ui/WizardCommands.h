#pragma once
class CTarnbeckApp;
// The seven wizard commands with their enable rules, handled by the application object.
void RegisterWizardCommands(CTarnbeckApp &app);
