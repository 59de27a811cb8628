// main() of the tests that run the real program: the toolkit is started once
// for the process (offscreen), then every test runs on it.
#include <gtest/gtest.h>

#include "input/input_dialogs.h"
#include "kit/test_seam.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC 12's sanitizer runtime, on each first use of a dynamic thread-local
// block, takes a block that lies 16 bytes past a page boundary for the
// layout of glibc before 2.25 and reads the two words before it as the
// block's bounds. With its own allocator those words are the chunk header,
// so the bounds are nonsense and the leak checker's tracer faults at exit
// ("Tracer caught signal 11") after every test has passed. Printing to PDF
// loads libjpeg, whose small thread-local block can land there. The blocks
// are ordinary heap memory the checker reaches from the thread's vector of
// blocks, so the interception that records them is not needed.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  kit::test::StartToolkitForTests(argc, argv);
  // As the program does at start: messages name a value of the record by
  // its field's label and place, whether or not a test starts the program.
  InstallEditWords();
  return RUN_ALL_TESTS();
}
