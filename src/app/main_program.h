#pragma once
// The program's single entry routine: start-up, the event loop, shut-down.

// Starts the program and runs it until Exit; the process then ends with
// status 0 (under the test seam, Exit unwinds to the test instead).
int MainProgram(int argc, char** argv);

// Releases the picture bitmaps, closes the toolkit and ends the process with
// status 0. Nothing is asked and nothing is saved.
[[noreturn]] void ExitProgram();
// Exit (menu 40001, the main window's close box): when the project cannot
// be found on disk as it is, asks the save-changes question first
// (SaveChangesBeforeLeaving). Returns only when the user chose
// to stay (Cancel, or Yes and the save failed).
void ExitOnRequest();

// Size of the main window on a screen of the given size in pixels:
// 1280 x 720 when the screen is at least 1280 wide, otherwise four fifths of
// the screen in each direction (integer division).
void MainWindowSize(int screenWidth, int screenHeight, int& width, int& height);

// Buttons of the start dialog 139. Offered again over a project still
// shown, each asks the save-changes question first.
void StartNewProject();      // 1148 "Start a new project"
void OpenExistingProject();  // 1149 "Open an existing project"

// Floating-point mode of the whole run: results that would be denormal
// become zero, and overflow and division by zero give infinities and NaNs
// instead of traps.
void SetFloatingPointMode();
