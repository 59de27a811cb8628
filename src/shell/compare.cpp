#include "shell/compare.h"

#include "base/core/text.h"
#include "kit/binary_file.h"
#include "kit/files.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "project/core/input_difference.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/result_commands.h"
#include "views/main_view.h"

namespace {

// The project file last found to be no file, so that the user, told once,
// is not told again at every dialog until it reads as a file again.
std::string& ToldNotAFile() {
  static std::string path;
  return path;
}

// What becomes of the results when the project file cannot be read.
enum class Results {
  Untouched,  // the check decides nothing about them
  Kept,       // they stay, whatever the file
  LetGo,      // they go with the file's difference
};

bool ResultsGo(Results results) {
  return results == Results::LetGo && gResults.Capacity.ResultsValid == 1;
}

constexpr const char* kResultsLetGo =
    "the results of the last run can no longer be told to belong to it and are let go (run the "
    "analysis again to see them). ";

// That the check could not read the project file, why, and what becomes of
// the project and its results.
void SayNotRead(const std::string& path, const std::string& why, const std::string& outcome) {
  kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                   "The project file cannot be compared with the project:\r\n" + path + "\r\n\r\n" +
                       why + "\r\nIt was not read. " + outcome,
                   "Morvane");
}

// Something other than a file in the project file's place (a FIFO, a
// folder, a device) is not read, since a read of it may wait for ever or
// never end; the user is told that the project counts as changed, and,
// each time it happens, that results which can no longer be told to belong
// to it are let go.
void SayNotAFile(const std::string& path, const std::string& kind, Results results) {
  const bool resultsGo = ResultsGo(results);
  if (ToldNotAFile() == path && !resultsGo) return;
  ToldNotAFile() = path;
  // New, Open and Exit ask to save it.
  SayNotRead(path, kind,
             resultsGo ? std::string("The project in memory is kept and counts as changed; ") +
                             kResultsLetGo + "Save the project under another name (File > Save As)."
                       : "The project in memory is kept and counts as changed; save it under "
                         "another name (File > Save As).");
}

// The whole of the file at `path`; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes, Results results) {
  // Only reads: a missing or unreadable file is a difference of its own,
  // which lets the results go and makes New and Open ask to save.
  const std::string name = TrimRight(path);
  const int handle = kit::IFileOpen(name, kit::kFileRead);
  if (handle < 0) {
    if (const std::string kind = kit::KitNotAFile(name); !kind.empty()) {
      SayNotAFile(name, kind, results);
    } else if (ResultsGo(results)) {
      // A file gone or locked costs nothing but the results, and only they
      // are worth a word: the next save writes the file again.
      SayNotRead(name, kit::KitFileExists(name) ? "It cannot be opened." : "It is missing.",
                 std::string("The project in memory is kept; ") + kResultsLetGo +
                     "Save the project to write its file again (File > Save).");
    }
    return false;
  }
  if (ToldNotAFile() == name) ToldNotAFile().clear();
  const bool read = kit::KitReadRest(handle, bytes);
  kit::KitCloseFile(handle);
  return read;
}

}  // namespace

void CompareProjectFile(const std::string& path, int& code) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, Results::Untouched)) {
    code = kCompareNoFile;
    return;
  }
  code = CompareProjectBytes(bytes, gProject);
  if (code == kCompareNoDifference) kit::KitDebugInteger("CID = ", code);
}

namespace {

int InputDifference(const std::string& path, Results results) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes, results)) return kCompareNoFile;
  const int code = CompareInputBytes(bytes, gProject);
  if (code == kCompareNoDifference) kit::KitDebugInteger("CID = ", code);
  return code;
}

}  // namespace

int InputDifferenceFromFile(const std::string& path) {
  return InputDifference(path, Results::Untouched);
}

void InvalidateResults(int code) {
  if (code > 0) LetResultsGo();
}

void LetResultsGo() {
  GreyResultCommands();
  // Results of another input are no results of this one: kept valid, a
  // later save would store them as this input's, and the reopened project
  // would show them as if it had been run.
  DropRunResults(gResults);
  DrawProfile(0);
}

void ResultsFollowInput(const std::string& path) {
  InvalidateResults(InputDifference(path, Results::LetGo));
}

void ResultsFollowUnitSwitch(const std::string& path) {
  const int code = InputDifference(path, Results::Kept);
  // The switch changed nothing the results describe: only an edit the
  // check finds lets them go, not a file it cannot read.
  if (code != kCompareNoFile) InvalidateResults(code);
}
