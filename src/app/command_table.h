#pragma once
// Menu and tool-bar commands, by command id.
#include "base/core/command_ids.h"

// Menu item of design code 1..7 (0 for a code outside that range).
int DesignCodeCommand(int code);

void OnMenuCommand(int commandId);
