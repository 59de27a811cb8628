// Help > Morvane User Manual opens the manual the build made beside the
// program. This test program is built into the program's own folder, so
// the program it runs finds what the program built there finds.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "kit/test_seam.h"
#include "manual/pdf_pages.h"
#include "project/recent_files.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;

using ManualHelp = ProgramTest;

TEST_F(ManualHelp, HelpOpensTheManualTheBuildPutBesideTheProgram) {
  // Wrong: after the start command Help said the manual "was not found
  // beside the program or in the current folder": the build made none.
  const fs::path manual = MORVANE_MANUAL_PDF;
  ASSERT_EQ(manual.parent_path(), fs::path(MORVANE_PROGRAM).parent_path());
  ASSERT_EQ(manual.filename(), kUserManualName);
  // Neither the current folder nor a settings store names another place.
  ASSERT_FALSE(fs::exists(Path(kUserManualName)));

  StartWithNewProject();
  for (int command : {cmd::UserManual, cmd::HelpButton}) {
    SCOPED_TRACE(command);
    ASSERT_TRUE(kit::test::MenuReachable(command));
    const std::size_t before = kit::test::OpenedDocuments().size();
    Menu(command);
    EXPECT_TRUE(kit::test::MessageBoxes().empty());
    ASSERT_EQ(kit::test::OpenedDocuments().size(), before + 1);
    EXPECT_TRUE(fs::equivalent(kit::test::OpenedDocuments().back(), manual))
        << kit::test::OpenedDocuments().back();
  }

  // What it opens is the manual: a PDF of more than one page, made from
  // the manual's source as it stands.
  EXPECT_GT(PdfPageCount(FileText(manual)), 1);
  for (const auto& entry : fs::directory_iterator(MORVANE_MANUAL_SOURCE_DIR)) {
    if (entry.path().extension() == ".md") {
      EXPECT_GE(fs::last_write_time(manual), entry.last_write_time()) << entry.path();
    }
  }
}

}  // namespace
