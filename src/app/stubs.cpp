// Routines whose subsystem is not built yet: each does nothing until its
// own code replaces it (delete its line here when you implement it).
#include "app/command_table.h"
#include "app/button_table.h"

void OnMenuCommand(int) {}
void OnPushButton(const kit::Event&) {}
