// Text drawing makes the font libraries keep allocations for the life of
// the process; the leak checker is told so here as well, since the test
// runner does not always pass the shared suppression file on.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libQt6\nleak:libfontconfig\nleak:libfreetype\nleak:libglib\nleak:libdbus\n";
}
