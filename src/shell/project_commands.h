#pragma once
// New, Open, Save, Save As, the recent-file commands and the project window.
#include <string>

// Paths of the open project: the file the user chose, the project file and
// its text echo. Full paths, never cut.
extern std::string InputFileName;
extern std::string EchoFilePath;

// Fills the project with the new-project defaults (date from the clock).
void SetNewProjectDefaults();
// newProject 1: create a new project and return its full path in `path`;
// 0: open the project named by `path` (made absolute in place). The file is
// read before the window is touched: a name that does not end in ".WQN" or a
// file the reader refuses leaves the window and the project as they were.
// Returns 1 when the project window shows the new or opened project, 0 when
// the file was refused.
int OpenProject(int newProject, std::string& path);

// Whether `path` may be opened as a project file (it ends in ".WQN", in any
// letter case). When not, the user is told so.
bool AcceptProjectFileName(const std::string& path);

// The commands that act on a project (with their tool-bar twins): greyed
// while none is shown, so that none acts on a project the window does not
// show, and enabled again with a project. Save, Run and the Display
// commands follow their own rules once a project is shown.
void EnableProjectCommands(bool on);

// Before this project is left (New, Open, a recent file, the start
// dialog's choices, Exit and the main window's close box): when the project
// cannot be found on disk as it is (its file differs, is missing, cannot be
// read, or something else is in its place), asks whether to save the
// changes. Yes saves, No leaves them. False when the user cancelled or the
// save wrote nothing: the caller then stays with this project, which the
// failed save has not changed.
bool SaveChangesBeforeLeaving();

// File menu commands.
void NewProjectCommand();               // 40041 (40122)
void OpenProjectCommand();              // 40039 (40115)
void SaveProjectCommand();              // 40040 (40117)
void SaveProjectAsCommand();            // 40045 (40110)
void OpenRecentFileCommand(int entry);  // 40010..40013: entry 1 to 4

// Ticks the menu item of design code `code` (1..7) and clears the others.
void TickDesignCode(int code);
// Enables the Display commands (and their tool-bar twins) by whether the
// opened file holds valid results and by the settlement method.
void SetResultCommandsForOpenedFile();
