#pragma once
// The binary project file (.WQN) and its text echo (.DAT).
#include <functional>
#include <memory>
#include <string>

#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"

// Reads the project file into the project, view and result data sets.
// status > 0 on success; 0 or less when the file was refused (the reader has
// told the user why, and the project in memory is unchanged). Stored results
// are kept only where `judge` finds they belong to the input; otherwise
// they are left out and the note says why, with any other note of the
// opening in one message.
void ReadProjectFile(const std::string& path, int& status, const StoredResultsJudge& judge);
// Writes the project (with its results when they are valid), then, beside
// the file it was written to (at the end of any links), its text echo
// (EchoPathForProject). The project file is replaced first, in one step;
// an echo that cannot be written does not undo it: the user is told that
// the project was saved and which echo was not, and true is returned.
// False when the project file could not be written (the user has been told
// what is on disk).
bool WriteProjectFile(const std::string& path);
// The project file as this program last wrote or read it, whole (its
// stored results included), and the project as it stood then. The project
// can be found on disk as it is only while its file is still these bytes
// and the project has not been edited since.
struct KnownProjectFile {
  std::string path;   // as written or read; empty before the first
  std::string bytes;  // the whole file
  std::shared_ptr<const ProjectDataSet> project;
};
const KnownProjectFile& ProjectFileAsKnown();
// Writes the formatted text echo of the project alone, replacing the old
// echo in the same safe way; false when it could not be written (the user
// has been told).
bool WriteProjectEcho(const std::string& path);
// Path of the echo beside a project file: the ".WQN" ending (any case)
// becomes ".DAT"; a path without that ending gets ".DAT" added.
std::string EchoPathForProject(const std::string& projectPath);
// Tells the user that the echo `echo` could not be written and why, and
// what is on disk there now; with `savedProject`, first that this project
// file was saved.
void SayEchoNotWritten(const std::string& echo, const std::string& why,
                       const std::string& savedProject);
