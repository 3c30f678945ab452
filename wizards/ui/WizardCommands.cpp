#include "wizards/ui/WizardCommands.h"
#include "app/ui/TarnbeckApp.h"

void RegisterWizardCommands(CTarnbeckApp &)
{
}
