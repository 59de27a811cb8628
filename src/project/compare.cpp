#include "project/compare.h"

#include "base/core/text.h"
#include "base/window_ids.h"
#include "kit/binary_file.h"
#include "kit/trace.h"
#include "kit/windows.h"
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

}  // namespace

void CompareProjectFile(const std::string& path, int& code) {
  code = kCompareNoDifference;
  // Only reads: a missing or unreadable file is a difference of its own,
  // which hides the results and makes New and Open ask to save.
  const std::string name = TrimRight(path);
  const int handle = kit::IFileOpen(name, kit::kFileRead);
  if (handle < 0) {
    code = kCompareNoFile;
    return;
  }
  std::string bytes;
  const bool read = kit::KitReadRest(handle, bytes);
  kit::KitCloseFile(handle);
  if (!read) {
    code = kCompareNoFile;
    return;
  }
  code = CompareProjectBytes(bytes, gProject);
  if (code == kCompareNoDifference) kit::KitDebugInteger("CID = ", code);
}

void InvalidateResults(int code) {
  if (code <= 0) return;
  kit::KitSelectWindow(kPicturePane);
  for (int item : kResultToolBarButtons) kit::WMenuSetState(item, kMenuEnable, kGreyed);
  kit::KitSelectWindow(kMainWindow);
  for (int item : kResultMenuItems) kit::WMenuSetState(item, kMenuEnable, kGreyed);
  // The results stay valid in memory and in the file until the next run.
  gResults.Capacity.ResultsShown = 0;
  DrawProfile(0);
}
