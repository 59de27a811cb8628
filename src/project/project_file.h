#pragma once
// The binary project file (.WQN) and its text echo (.DAT).
#include <string>

// Reads the project file into the project, view and result data sets.
// status > 0 on success; 0 or less when the file was refused (the reader has
// told the user why, and the project in memory is unchanged).
void ReadProjectFile(const std::string& path, int& status);
// Writes the project (with its results when they are valid).
void WriteProjectFile(const std::string& path);
// Writes the formatted text echo of the project.
void WriteProjectEcho(const std::string& path);
