#pragma once
// Menu and tool-bar commands, by command id.
void OnMenuCommand(int commandId);
