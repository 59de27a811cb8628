#include "project/compare.h"

#include "base/core/text.h"
#include "base/window_ids.h"
#include "kit/binary_file.h"
#include "kit/files.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "kit/windows.h"
#include "project/core/input_difference.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "views/main_view.h"

namespace {

// Result commands of the picture pane's tool bar and of the Display menu.
constexpr int kResultToolBarButtons[] = {40103, 40102, 40114, 40105, 40109};
constexpr int kResultMenuItems[] = {40050, 40030, 40036, 40062, 40046};
constexpr int kMenuEnable = 1;
constexpr int kGreyed = 0;

// The project file last found to be no file, so that the user, told once,
// is not told again at every dialog until it reads as a file again.
std::string& ToldNotAFile() {
  static std::string path;
  return path;
}

// Something other than a file in the project file's place (a FIFO, a
// folder, a device) is not read, since a read of it may wait for ever or
// never end; the user is told that the project counts as changed.
void SayNotAFile(const std::string& path, const std::string& kind) {
  if (ToldNotAFile() == path) return;
  ToldNotAFile() = path;
  kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                   "The project file cannot be compared with the project:\r\n" + path + "\r\n\r\n" +
                       kind +
                       "\r\nIt was not read. The project in memory is kept and counts as "
                       "changed; save it under another name (File > Save As).",
                   "Morvane");
}

// The whole of the file at `path`; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  // Only reads: a missing or unreadable file is a difference of its own,
  // which lets the results go and makes New and Open ask to save.
  const std::string name = TrimRight(path);
  const int handle = kit::IFileOpen(name, kit::kFileRead);
  if (handle < 0) {
    if (const std::string kind = kit::KitNotAFile(name); !kind.empty()) SayNotAFile(name, kind);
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
  kit::KitSelectWindow(kPicturePane);
  for (int item : kResultToolBarButtons) kit::WMenuSetState(item, kMenuEnable, kGreyed);
  kit::KitSelectWindow(kMainWindow);
  for (int item : kResultMenuItems) kit::WMenuSetState(item, kMenuEnable, kGreyed);
  // Results of another input are no results of this one: kept valid, a
  // later save would store them as this input's, and the reopened project
  // would show them as if it had been run.
  DropRunResults(gResults);
  DrawProfile(0);
}

void ResultsFollowInput(const std::string& path) { InvalidateResults(InputDifferenceFromFile(path)); }
