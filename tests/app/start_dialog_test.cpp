#include <fstream>
#include <optional>

#include "app/app_ids.h"
#include "app_fixture.h"

namespace {

TEST_F(AppTest, CancellingOpenExistingKeepsTheStartDialog) {
  // Wrong: cancelling the file dialog would leave the user with neither a
  // project nor the start dialog, or keep a stale file name.
  ASSERT_FALSE(Start().exited);
  kit::test::AnswerFileDialog(std::nullopt);
  kit::test::PressButton(kStartDialog, kOpenExistingButton);
  ASSERT_FALSE(Continue().exited);

  ASSERT_EQ(kit::test::FileDialogs().size(), 1u);
  EXPECT_EQ(kit::test::FileDialogs()[0].title, "Input File for Axial Load Analysis");
  EXPECT_EQ(kit::test::FileDialogs()[0].filter, "Morvane File|*.WQN|");
  EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
  EXPECT_TRUE(InputFileName.empty());
}

TEST_F(AppTest, RefusedFileFromOpenExistingIsNeverTheSaveTarget) {
  // Wrong: after a refused file, Save would write the project in memory
  // (read from another file, or none) over the refused file.
  const std::string refused = Path("Refused.WQN");
  std::ofstream(refused) << "Not a project file of this program";
  ASSERT_FALSE(Start().exited);
  InputFileName = Path("Earlier.WQN");  // the project File > New left open
  kit::test::AnswerFileDialog(refused);
  kit::test::AnswerMessageBoxes({1});
  kit::test::PressButton(kStartDialog, kOpenExistingButton);
  ASSERT_FALSE(Continue().exited);

  EXPECT_EQ(InputFileName, Path("Earlier.WQN"));
  EXPECT_NE(kit::test::WindowTitleText(0).find(kStartTitle), std::string::npos);
}

}  // namespace
