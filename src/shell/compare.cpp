#include "shell/compare.h"

#include <algorithm>
#include <memory>

#include "base/core/text.h"
#include "base/view_state.h"
#include "input/core/derived_values.h"
#include "kit/binary_file.h"
#include "kit/files.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/project_file.h"
#include "project/result_commands.h"
#include "views/main_view.h"

namespace {

// The project file last found to be no file, so that the user, told once,
// is not told again at every question until it reads as a file again.
std::string& ToldNotAFile() {
  static std::string path;
  return path;
}

// Something other than a file in the project file's place (a FIFO, a
// folder, a device) is not read, since a read of it may wait for ever or
// never end; the user is told, once, that the project counts as changed.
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
// Only reads: a missing or unreadable file is a difference of its own,
// which makes New, Open and Exit ask to save.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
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

// What the input the results in memory were computed for rests on, bit for
// bit (ResultsBasis).
std::string& ResultsInput() {
  static std::string image;
  return image;
}

// The display state that follows the input in the file the program last
// wrote or read, against the one in memory: the t-z plot's nodes, then the
// result quantity, in the order the file stores them. 0 when both are as
// stored (or the bytes cannot tell, which no file the program took gives).
int DisplayStateEditSince(const KnownProjectFile& known) {
  auto project = std::make_unique<ProjectDataSet>(*known.project);
  auto stored = std::make_unique<ResultDataSet>();
  int plot = gView.SelectedResultPlot;
  if (!ParseProjectFile(known.bytes, *project, plot, *stored).accepted) return kCompareNoDifference;
  const SettlementResults& was = stored->Settlement;
  const SettlementResults& now = gResults.Settlement;
  const int count = std::clamp(was.TZNodeCount, 0, kTzNodeCapacity);
  bool sameNodes = was.TZNodeCount == now.TZNodeCount;
  for (int k = 1; sameNodes && k <= count; ++k) sameNodes = was.TZNodeList[k] == now.TZNodeList[k];
  if (!sameNodes) return kCompareTzNodes;
  if (plot != gView.SelectedResultPlot) return kCompareResultPlot;
  return kCompareNoDifference;
}

}  // namespace

void CompareProjectFile(const std::string& path, int& code) {
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) {
    code = kCompareNoFile;
    return;
  }
  // The whole file is judged, the stored results with the input: a file
  // cut short or changed anywhere is no longer where the project (and the
  // results of its run) can be found.
  const KnownProjectFile& known = ProjectFileAsKnown();
  if (known.project == nullptr || known.path != TrimRight(path) || known.bytes != bytes) {
    code = CompareProjectBytes(bytes, gProject);
    if (code == kCompareNoDifference) code = kCompareOtherFile;
    return;
  }
  code = UsersEditSince(*known.project, gProject);
  if (code == kCompareNoDifference) code = DisplayStateEditSince(known);
  if (code == kCompareNoDifference) kit::KitDebugInteger("CID = ", code);
}

void LetResultsGo() {
  GreyResultCommands();
  // Results of another input are no results of this one: kept valid, a
  // later save would store them as this input's, and the reopened project
  // would show them as if it had been run.
  DropRunResults(gResults);
  DrawProfile(0);
}

void ResultsBelongToInput() { ResultsInput() = ResultsBasis(gProject); }

void ResultsFollowInput() {
  if (ResultsBasis(gProject) == ResultsInput()) {
    kit::KitDebugInteger("CID = ", kCompareNoDifference);
    return;
  }
  LetResultsGo();
  // No results are left of the input before; the next edit is one from
  // this input.
  ResultsBelongToInput();
}
