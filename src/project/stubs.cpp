// Routines whose subsystem is not built yet: each does nothing until its
// own code replaces it (delete its line here when you implement it).
#include "project/project_file.h"
#include "project/compare.h"
#include "project/project_commands.h"
#include "project/recent_files.h"
