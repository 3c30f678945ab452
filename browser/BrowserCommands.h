#pragma once
class CCmdTarget;
// Registers the browser's commands and their enable rules (Open, Edit document, Back, Forward,
// Live Preview on and off).
void RegisterBrowserCommands(CCmdTarget &target);
