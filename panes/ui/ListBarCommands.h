#pragma once
// The List bar's commands (Edit Item, Show in Browser, Copy, Move-Cut, Delete), handled by the
// target they are registered on (the application object) and working on the bar's selection.
class CCmdTarget;

void RegisterListBarCommands(CCmdTarget &target);
