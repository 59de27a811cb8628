#include "app/main_program.h"

int MainProgram(int, char**) { return 0; }
