#pragma once
class CTarnbeckApp;
// Creates and registers the four document kinds: HTML editor, browser, project, plain text.
void CreateAppDocTemplates(CTarnbeckApp &app);
