#pragma once
// The CPT tool: imports the readings of one cone penetration test from a
// text file and shows them beside the values derived from them. No command
// of the program shows it.
#include "legacy/core/cpt/cpt_profile.h"

// The readings and derived values of the last import; never saved.
extern CptProfile gCptProfile;

// Loads and shows dialog 173.
void ShowCptTool();
// Asks for the file, reads it, derives the columns and fills the tool's
// grid and file tree.
void ImportCptFile();
// Hides the tool: its Close button, and the close box while the loop's
// dialog state names the tool.
void CloseCptTool();
