#pragma once
class CCmdTarget;
// The seven wizard commands with their enable rules, handled by the application object: each runs
// its dialog and puts the text into the active HTML editor (see WizardInsertion.h).
void RegisterWizardCommands(CCmdTarget &target);
