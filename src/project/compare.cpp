#include "project/compare.h"

#include "base/core/text.h"
#include "kit/binary_file.h"
#include "kit/trace.h"
#include "project/core/input_difference.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/result_commands.h"
#include "views/main_view.h"

namespace {

// The whole of the file at `path`; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  // Only reads: a missing or unreadable file is a difference of its own,
  // which lets the results go and makes New and Open ask to save.
  const int handle = kit::IFileOpen(TrimRight(path), kit::kFileRead);
  if (handle < 0) return false;
  const bool read = kit::KitReadRest(handle, bytes);
  kit::KitCloseFile(handle);
  return read;
}

}  // namespace

void CompareProjectFile(const std::string& path, int& code) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    code = kCompareNoFile;
    return;
  }
  code = CompareProjectBytes(bytes, gProject);
  if (code == kCompareNoDifference) kit::KitDebugInteger("CID = ", code);
}

int InputDifferenceFromFile(const std::string& path) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) return kCompareNoFile;
  const int code = CompareInputBytes(bytes, gProject);
  if (code == kCompareNoDifference) kit::KitDebugInteger("CID = ", code);
  return code;
}

void InvalidateResults(int code) {
  if (code <= 0) return;
  GreyResultCommands();
  // Results of another input are no results of this one: kept valid, a
  // later save would store them as this input's, and the reopened project
  // would show them as if it had been run.
  DropRunResults(gResults);
  DrawProfile(0);
}

void ResultsFollowInput(const std::string& path) { InvalidateResults(InputDifferenceFromFile(path)); }
