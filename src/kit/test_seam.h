#pragma once
// Seam through which tests drive the real program: start the toolkit
// offscreen, queue events as a user would cause them, answer message boxes
// and file dialogs from a script, and read back what is shown.
namespace kit::test {

// Creates the application object once for the test process.
void StartToolkitForTests(int& argc, char** argv);

}  // namespace kit::test
