// main() of the tests that run the real program: the toolkit is started once
// for the process (offscreen), then every test runs on it.
#include <gtest/gtest.h>

#include "kit/test_seam.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kit::test::StartToolkitForTests(argc, argv);
  return RUN_ALL_TESTS();
}
