#pragma once
// New, Open, Save, Save As and the project window.
#include <string>

// Paths of the open project: the file the user chose, the project file and
// its text echo. Full paths, never cut.
extern std::string InputFileName;
extern std::string EchoFilePath;

// Fills the project with the new-project defaults (date from the clock).
void SetNewProjectDefaults();
// newProject 1: create a new project and return its path in `path`;
// 0: open the project named by `path`.
void OpenProject(int newProject, std::string& path);
