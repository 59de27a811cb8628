#pragma once
// A fresh toolkit and program state for every test that runs the program's
// start-up or its event loop under the test seam.
#include "support/program_fixture.h"

class AppTest : public ProgramTest {
 protected:
  std::string StandInDialogs() const override { return "app/dialogs"; }
};
