#pragma once
// The start-up and event-loop tests of the program's shell run the program
// exactly as ProgramTest sets it up.
#include "support/program_fixture.h"

class AppTest : public ProgramTest {};
