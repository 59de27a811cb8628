#pragma once
// The running program around the lateral output routines: nothing in the
// program calls them, so the tests call them as the program's own code
// would, with the event loop running around them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "kit/test_seam.h"
#include "lateral/core/lateral_input.h"
#include "support/program_fixture.h"

inline int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

class LateralOutputTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_FALSE(Start().exited);
  }
  void Shot(const std::string& name, int window, int dialog) {
    const char* dir = std::getenv("MORVANE_SHOTS");
    if (dir == nullptr) return;
    const std::string path = std::string(dir) + "/" + name + ".png";
    if (dialog > 0)
      kit::test::GrabDialog(dialog, path);
    else
      kit::test::GrabWindow(window, path);
  }
};
