#pragma once
class CTarnbeckApp;
// The browser's commands, handled by the application object: Open, Back, Forward, Edit document.
void RegisterBrowserCommands(CTarnbeckApp &app);
