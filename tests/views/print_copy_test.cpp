#include "views/print_copy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

#include "base/core/command_ids.h"
#include "kit/bitmaps.h"
#include "kit/print.h"
#include "kit/test_seam.h"
#include "view_fixture.h"
#include "views/views_ids.h"

namespace viewtest {
namespace {

const int kSand = Rgb(224, 244, 246);

class PrintCopyTest : public ViewTest {};

TEST_F(PrintCopyTest, PrintAndCopyOfTheMainViewThroughItsCommands) {
  // File > Print must print the picture pane (here to a PDF, as no printer
  // exists) and Copy Graph must put the profile view on the clipboard; a
  // cancelled print dialog prints nothing.
  DrawProfile(0);
  const fs::path pdf = dir_ / "profile.pdf";
  kit::test::AnswerNextPrintDialog(true, pdf.string());
  kit::test::QueueMenu(cmd::Print);
  kit::test::QueueMenu(cmd::CopyGraph);
  Continue();
  ASSERT_TRUE(fs::exists(pdf));
  const std::string text = FileText(pdf);
  EXPECT_EQ(text.rfind("%PDF", 0), 0u);
  EXPECT_GT(fs::file_size(pdf), 5000u);
  // Drawn again for the printer: its texts as text in an embedded face, and
  // no picture of the screen; the only images are the tiles of the hatching.
  EXPECT_NE(text.find("/FontFile2"), std::string::npos);
  for (std::size_t at = text.find("/Width "); at != std::string::npos;
       at = text.find("/Width ", at + 1))
    EXPECT_LT(std::atoi(text.c_str() + at + 7), 64);
  if (const char* keep = std::getenv("MORVANE_VIEW_SHOTS"))
    fs::copy_file(pdf, fs::path(keep) / "profile.pdf", fs::copy_options::overwrite_existing);

  const auto view = Profile();
  const auto clip = kit::test::ClipboardPicture();
  EXPECT_EQ(clip.width, view.width);
  EXPECT_EQ(clip.height, view.height);
  EXPECT_GT(std::count(clip.rgb.begin(), clip.rgb.end(), kSand), 1000);
  EXPECT_TRUE(kit::test::DialogLoaded(kCopyingNotice));
  EXPECT_FALSE(kit::test::DialogVisible(kCopyingNotice));

  const fs::path cancelled = dir_ / "cancelled.pdf";
  kit::test::AnswerNextPrintDialog(false, cancelled.string());
  kit::test::QueueMenu(cmd::PrintButton);  // the tool-bar twin
  Continue();
  EXPECT_FALSE(fs::exists(cancelled));
}

TEST_F(PrintCopyTest, DialogPicturesAreCopiedFromTheirControl) {
  // The result dialogs copy their own graphics control, not the main view.
  kit::WDialogLoad(kResultsPlotPage);
  kit::WDialogSelect(kResultsPlotPage);
  kit::IGrSelect(kit::TargetControl, 1169);
  kit::IGrArea(0, 0, 1, 1);
  kit::KitDefineColour(0, Rgb(255, 0, 0));
  kit::KitClearArea();
  kit::KitDefineColour(0, Rgb(255, 255, 255));
  CopyPicture(140, 1169);
  const auto clip = kit::test::ClipboardPicture();
  ASSERT_GT(clip.width, 0);
  EXPECT_EQ(clip.at(clip.width / 2, clip.height / 2), Rgb(255, 0, 0));
}

TEST_F(PrintCopyTest, DiagnosticsOfBitmaps) {
  // The bitmap dump must name every bitmap and add 4 bytes a pixel; the
  // error box must show the code even when there is none.
  int handle = -1;
  kit::WBitmapCreate(handle, 800, 600);
  ASSERT_GT(handle, 0);
  DumpBitmapMemory();
  errno = 0;
  ShowWindowsError();
  kit::WBitmapDestroy(handle);
  const std::string trace = FileText(dir_ / "debug");
  EXPECT_NE(trace.find("*** Current bitmap dimensions"), std::string::npos);
  EXPECT_NE(trace.find("Bitmap width"), std::string::npos);
  EXPECT_NE(trace.find("1920000"), std::string::npos) << trace;
  EXPECT_NE(trace.find("*****************************"), std::string::npos);
  EXPECT_NE(trace.find("IWINERROR"), std::string::npos);
  ASSERT_FALSE(kit::test::MessageBoxes().empty());
  EXPECT_EQ(kit::test::MessageBoxes().back().title, "Windows Error");
  EXPECT_EQ(kit::test::MessageBoxes().back().text.rfind("Error code : 0", 0), 0u);
}

}  // namespace
}  // namespace viewtest
