#include "browser/BrowserCommands.h"
#include "app/ui/TarnbeckApp.h"

void RegisterBrowserCommands(CTarnbeckApp &)
{
}
