#pragma once
// The binary project file (.WQN) and its text echo (.DAT).
#include <string>

// Reads the project file into the project, view and result data sets.
// status > 0 on success; 0 or less when the file was refused (the reader has
// told the user why, and the project in memory is unchanged).
void ReadProjectFile(const std::string& path, int& status);
// Writes the project (with its results when they are valid) and, beside
// it, its text echo (EchoPathForProject), so that the echo always tells
// what the project file holds. Both new contents are complete on disk
// before either old file is replaced: a failure leaves both as they were.
// False when they could not be written (the user has been told).
bool WriteProjectFile(const std::string& path);
// Writes the formatted text echo of the project alone, replacing the old
// echo in the same safe way; false when it could not be written (the user
// has been told).
bool WriteProjectEcho(const std::string& path);
// Path of the echo beside a project file: the ".WQN" ending (any case)
// becomes ".DAT"; a path without that ending gets ".DAT" added.
std::string EchoPathForProject(const std::string& projectPath);
