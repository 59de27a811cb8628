// A value the program cannot compute with, through the real windows: named
// when the file that holds it is opened, with the place to mend it;
// refused by its label where it is typed; refused by the run with its
// field and place; and written by a save as the project holds it, with no
// refusal the save would then pass over.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "kit/test_seam.h"
#include "loop_fixture.h"
#include "project/core/edit_places.h"
#include "project/project_ids.h"
#include "project_file_core/layout_builder.h"

namespace {

constexpr int kOptionOk = kOptionOkButton;
constexpr int kPileApply = kPilePageApplyButton;
constexpr int kDowndragGrid = kDowndragGridControl;
constexpr int kDiameter = kSectionDimFields[0];

using NamedValues = ProgramLoop;

int IntAt(const std::string& bytes, std::size_t offset) {
  std::int32_t v = 0;
  if (offset + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}
double RealAt(const std::string& bytes, std::size_t offset) {
  double v = -1.0;
  if (offset + 8 <= bytes.size()) std::memcpy(&v, bytes.data() + offset, 8);
  return v;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::size_t Shown() { return kit::test::MessageBoxes().size(); }

TEST_F(NamedValues, AnOlderFilesPileElementsAreNamedAtOpeningAndSavedAsTheProjectHoldsThem) {
  // Fails where opening names nothing, where a save shows "Number of Pile
  // Elements must be from 30 to 200 ... enter a value within it" and then
  // writes 30, where the run's refusal names no field or place, or where
  // the options dialog refuses the count and then stores another.
  StartWithNewProject();
  layout::Fixture f;
  f.project.Options.NumIncrements = 20;
  const std::string path = Path("Older.WQN");
  WriteBytes(path, layout::Build("Morvane 2.2", f.project, 1, *f.results));
  kit::test::AnswerFileDialog(path);
  const std::size_t before = Shown();
  Menu(cmd::Open);
  ASSERT_TRUE(std::filesystem::equivalent(InputFileName, path)) << InputFileName;
  ASSERT_EQ(Shown(), before + 1);
  EXPECT_NE(LastMessage().find("The Number of Pile Elements is 20; it must be a whole number "
                               "from 30 to 200."),
            std::string::npos)
      << LastMessage();
  EXPECT_NE(LastMessage().find("correct the value in the Option dialog (Define > Analysis "
                               "Option) before running the analysis."),
            std::string::npos)
      << LastMessage();
  EXPECT_EQ(gProject.Options.NumIncrements, 20);
  EXPECT_EQ(gProject.Options.PileLNE, 20);

  // The save writes what the project holds, in the current layout, and
  // says nothing it would then pass over.
  Menu(cmd::Save);
  EXPECT_EQ(Shown(), before + 1) << LastMessage();
  EXPECT_EQ(gProject.Options.PileLNE, 20);
  const std::string bytes = FileText(path);
  EXPECT_EQ(bytes.substr(0, 11), "Morvane 2.3");
  EXPECT_EQ(IntAt(bytes, 651), 20);  // increments
  EXPECT_EQ(IntAt(bytes, 655), 20);  // pile elements

  // The run names the count, its field and where to mend it.
  const std::string report = Run();
  EXPECT_NE(report.find("Solution:\tThe Number of Pile Elements is 20; it must be a whole number "
                        "from 30 to 200. Correct it in the Option dialog (Define > Analysis "
                        "Option), which shows the field's range."),
            std::string::npos)
      << report;
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);

  // The dialog refuses it as it stands, by its label, and keeps it.
  Menu(cmd::AnalysisOption);
  Press(kOptionDialog, kOptionOk);
  EXPECT_EQ(LastMessage(),
            "Number of Pile Elements must be from 30 to 200.\r\nThe value it holds, 20, lies "
            "outside that range; enter a value within it.");
  EXPECT_EQ(gProject.Options.PileLNE, 20);
  EXPECT_TRUE(kit::test::DialogVisible(kOptionDialog));
  EXPECT_TRUE(kit::test::FieldSelected(kOptionDialog, kPileElementsField));

  // A count typed outside the rule while the dialog is open is refused by
  // the save as by OK, with the value entered; the save writes the count
  // the project holds.
  Type(kOptionDialog, kPileElementsField, "25");
  const std::size_t typed = Shown();
  Menu(cmd::Save);
  ASSERT_EQ(Shown(), typed + 1);
  EXPECT_EQ(LastMessage(),
            "Number of Pile Elements must be from 30 to 200.\r\nThe value entered, 25, was not "
            "taken; the previous value is kept. It lies outside that range too; enter a value "
            "within it.");
  EXPECT_EQ(IntAt(FileText(path), 655), 20);

  // Mended where the messages said, the project runs.
  Type(kOptionDialog, kPileElementsField, "40");
  Press(kOptionDialog, kOptionOk);
  EXPECT_FALSE(kit::test::DialogVisible(kOptionDialog));
  EXPECT_EQ(gProject.Options.PileLNE, 40);
  Run();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
}

TEST_F(NamedValues, APileWithoutSizeIsRefusedWhereTypedNamedAtOpeningAndNeverRun) {
  // Fails where the pane takes D = 0 (its rule was 0 to 50), where opening
  // a file with D = 0 says nothing, or where the run computes or refuses it
  // without naming the field.
  StartWithNewProject();
  const double diameter = gProject.Pile.SectionDim[1];
  const std::size_t start = Shown();
  Type(kPileInputPage, kDiameter, "0");
  Press(kPileInputPage, kPileApply);
  ASSERT_EQ(Shown(), start + 1);
  EXPECT_EQ(LastMessage(),
            "Diameter, D (m) must be from 0.001 to 50.\r\nThe value entered, 0, was not taken; "
            "the previous value is kept.");
  EXPECT_EQ(gProject.Pile.SectionDim[1], diameter);

  layout::Fixture f;
  f.project.Pile.SectionDim[1] = 0.0;
  f.project.Pile.PileDiameter = 0.0;
  const std::string path = Path("NoSize.WQN");
  WriteBytes(path, layout::Build("Morvane 2.3", f.project, 1, *f.results));
  kit::test::AnswerFileDialog(path);
  const std::size_t before = Shown();
  Menu(cmd::Open);
  ASSERT_TRUE(std::filesystem::equivalent(InputFileName, path)) << InputFileName;
  ASSERT_EQ(Shown(), before + 1);
  EXPECT_NE(LastMessage().find("The Diameter, D is 0.000; it must be 0.001 to 50 (m)."),
            std::string::npos)
      << LastMessage();
  EXPECT_NE(LastMessage().find("correct the value in the Project Input pane before running the "
                               "analysis."),
            std::string::npos)
      << LastMessage();
  EXPECT_EQ(gProject.Pile.SectionDim[1], 0.0);

  // Run reads the pane: the diameter is refused there, by its label.
  Menu(cmd::RunAnalysis);
  ASSERT_EQ(Shown(), before + 2);
  EXPECT_EQ(LastMessage(),
            "Diameter, D (m) must be from 0.001 to 50.\r\nThe value it holds, 0.000, lies "
            "outside that range; enter a value within it.");
  EXPECT_TRUE(kit::test::FieldSelected(kPileInputPage, kDiameter));
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  EXPECT_EQ(gProject.Pile.SectionDim[1], 0.0);

  // Saved, the file holds the project as it stands.
  Menu(cmd::Save);
  EXPECT_EQ(Shown(), before + 2) << LastMessage();
  EXPECT_EQ(RealAt(FileText(path), 843), 0.0);

  Type(kPileInputPage, kDiameter, "0.6");
  Press(kPileInputPage, kPileApply);
  Run();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1);
}

TEST_F(NamedValues, TheDowndragGridRefusesEachForceByItsColumnItsLayerAndItsValue) {
  // Fails where the grid names no value, or says "The value entered was
  // not taken" of a force nobody typed.
  StartWithNewProject();
  Menu(cmd::Downdrag);
  for (int row : {1, 2}) {
    kit::test::UserToggleGridCheckBox(kDowndragDialog, kDowndragGrid, 1, row);
    ASSERT_FALSE(Continue().exited);
  }
  kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, 6, 1, "150");
  kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, 6, 2, "80");
  const std::size_t before = Shown();
  Press(kDowndragDialog, kDowndragOk);
  ASSERT_EQ(Shown(), before);
  ASSERT_EQ(gProject.Soil.DowndragForce[1], 150.0);
  ASSERT_EQ(gProject.Soil.DowndragForce[2], 80.0);

  // Layer 2 holds a force outside the rule, as a file may bring it.
  gProject.Soil.DowndragForce[2] = 200000.0;
  Menu(cmd::Downdrag);
  kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, 6, 1, "-5");
  Press(kDowndragDialog, kDowndragOk);
  ASSERT_EQ(Shown(), before + 1);
  EXPECT_EQ(LastMessage(),
            "Downdrag (kN) of layer 1 must be from 0 to 100000.\r\nThe value entered, -5, was not "
            "taken; the previous value, 150.00, is kept.\r\nDowndrag (kN) of layer 2 must be from "
            "0 to 100000.\r\nThe value it holds, 200000.00, lies outside that range; enter a "
            "value within it.");
  EXPECT_EQ(gProject.Soil.DowndragForce[1], 150.0);
  EXPECT_EQ(gProject.Soil.DowndragForce[2], 200000.0);
  EXPECT_TRUE(kit::test::DialogVisible(kDowndragDialog));

  // Untouched, the held force alone is told, as held.
  Press(kDowndragDialog, kDowndragOk);
  ASSERT_EQ(Shown(), before + 2);
  EXPECT_EQ(LastMessage(),
            "Downdrag (kN) of layer 2 must be from 0 to 100000.\r\nThe value it holds, "
            "200000.00, lies outside that range; enter a value within it.");

  // A force typed outside the rule over one held outside it says both.
  kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, 6, 2, "300000");
  Press(kDowndragDialog, kDowndragOk);
  EXPECT_EQ(LastMessage(),
            "Downdrag (kN) of layer 2 must be from 0 to 100000.\r\nThe value entered, 300000, was "
            "not taken; the previous value, 200000.00, is kept. It lies outside that range too; "
            "enter a value within it.");
  kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGrid, 6, 2, "90");
  Press(kDowndragDialog, kDowndragOk);
  EXPECT_FALSE(kit::test::DialogVisible(kDowndragDialog));
  EXPECT_EQ(gProject.Soil.DowndragForce[2], 90.0);
}

}  // namespace
