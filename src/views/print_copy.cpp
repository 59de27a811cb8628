#include "views/print_copy.h"

#include <string>

#include "base/core/text.h"
#include "base/window_ids.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/messages.h"
#include "kit/print.h"
#include "kit/trace.h"
#include "kit/windows.h"
#include "views/views_ids.h"

namespace {

// Makes the picture the graphics target: the main view (dialog 0) from one
// of its panes, otherwise a dialog's graphics control; then the area that is
// taken: the whole picture shown. The plots draw into their last pixels (the
// capacity plot's axis title stands half-way down its bottom margin), so a
// margin cut off the picture would cut their texts.
void SelectPicture(int dialogId, int control, int mainViewWindow) {
  if (dialogId == 0) {
    kit::KitSelectWindow(mainViewWindow);
    kit::IGrSelect(kit::TargetWindow);
  } else {
    kit::WDialogSelect(dialogId);
    kit::IGrSelect(kit::TargetControl, control);
  }
  kit::IGrArea(0, 0, 1, 1);
}

}  // namespace

void CopyPicture(int dialogId, int control) {
  kit::WDialogLoad(kCopyingNotice);
  kit::WDialogSelect(kCopyingNotice);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
  kit::KitPause(30);
  kit::WDialogSelect(kCopyingNotice);
  kit::WDialogHide();
  SelectPicture(dialogId, control, kProfileView);
  // A copy that did not reach the clipboard is said, or the user pastes
  // the picture copied before.
  if (!kit::IGrSaveImage(""))
    kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                     "The picture could not be put on the clipboard: nothing was copied.",
                     "Copying");
}

void PrintPicture(int dialogId, int control, const std::string& title) {
  kit::WPrintImageOptions();
  if (kit::KitDialogInfo(4) != 1) return;
  SelectPicture(dialogId, control, kPicturePane);
  if (!kit::IGrPrintImage(title)) {
    const std::string to = kit::KitPrintDestination();
    kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                     "The picture could not be printed" + (to.empty() ? "" : " to\r" + to) +
                         "\rCheck that the printer is ready, or that the file's folder "
                         "exists and can be written.",
                     "Printing");
  }
}

void ShowWindowsError() {
  const int code = kit::KitLastSystemError();
  std::string c;
  kit::IntegerToString(code, c, "(I11)");
  kit::KitJustify(c, 'L');
  const std::string m = code == 0 ? std::string() : TrimRight(kit::KitErrorText(2, code), " \r\n");
  kit::WMessageBox(kit::kOkOnly, kit::kNoIcon, 1,
                   "Error code : " + TrimRight(c, " \r\n") + "\r" + m, "Windows Error");
  kit::KitDebugInteger("IWINERROR", code);
  kit::KitDebugText(m);
}

void DumpBitmapMemory() {
  kit::KitDebugText("*** Current bitmap dimensions");
  long long total = 0;
  for (int k = 1; k <= kit::kBitmapSlots; ++k) {
    const int w = kit::KitBitmapInfo(k, 1);
    const int h = kit::KitBitmapInfo(k, 2);
    if (w == 0 || h == 0) continue;
    kit::KitDebugInteger("Bitmap handle", k);
    kit::KitDebugInteger("Bitmap width ", w);
    kit::KitDebugInteger("Bitmap height", h);
    total += 4LL * w * h;
  }
  kit::KitDebugInteger("Total bitmap memory usage", static_cast<int>(total));
  kit::KitDebugText("*****************************");
}
