// Opening a file, drawing its project and reading its options set values
// that the program makes of others: the second moment from the section's
// dimensions, a user-defined section's first value from its perimeter, the
// diameter, a null layer's colour, a closed section's plug setting, and
// what an older version's file does not hold. None of them is a change the
// user made: the project is left without the question to save, while an
// edit, or a file changed on disk, still asks. Driven through the running
// program with files written as a hand or an older version left them.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "input/input_ids.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "leave_commands.h"
#include "loop_fixture.h"
#include "project/core/analysis_models.h"
#include "project/core/edit_places.h"
#include "project/core/project_file_format.h"
#include "project/project_ids.h"
#include "project_file_core/layout_builder.h"
#include "input/core/design_factors.h"
#include "input/soil_layer_ids.h"

namespace {

constexpr const char* kQuestion = "Do you want to save the changes to the input file?";
constexpr int kOptionOk = kOptionOkButton;
constexpr int kAxialLoadField = kPileLoadField;
constexpr int kPileApply = kPilePageApplyButton;

// A project file as a hand or an older version left it.
struct Foreign {
  const char* name;
  std::function<void(ProjectDataSet&)> change;
  const char* version = "Morvane 2.3";
};

const Foreign kForeign[] = {
    // The second moment of the 0.6 m circle stays in the file.
    {"circle of diameter 0", [](ProjectDataSet& p) { p.Pile.SectionDim[1] = 0.0; }},
    {"pipe whose inside diameter was changed",
     [](ProjectDataSet& p) {
       p.Pile.PileType = kDrivenPile;
       p.Pile.SectionType = kPipeSection;
       p.Pile.SectionDim[2] = 0.3;  // the second moment is still the one of 0.5
       p.Soil.AnalysisModel[1] = kFugroSand;
       p.Soil.AnalysisModel[2] = kFugroSand;
       p.Soil.LayerType[2] = kCohesionlessSoil;
     }},
    {"user-defined section with 0 as its first value",
     [](ProjectDataSet& p) {
       p.Pile.SectionType = kUserDefinedSection;
       p.Pile.SectionDim[1] = 0.0;
       p.Pile.PilePerimeter = 2.0;
       p.Pile.ToeArea = 0.3;
       p.Pile.SecondMoment = 0.01;
     }},
    {"closed section left unplugged",
     [](ProjectDataSet& p) {
       p.Options.PlugCondition = kUnplugged;
       p.Options.InternalShaftFactor = 0.8;
     }},
    {"null layer in a colour",
     [](ProjectDataSet& p) {
       p.Soil.LayerType[1] = kNullMaterial;
       p.Soil.AnalysisModel[1] = kNullBelowWater;
       p.Soil.StrengthInput[1] = 0;
       p.Soil.LayerColour[1] = RgbColour(200, 10, 10);
     }},
    {"older version", [](ProjectDataSet&) {}, "Morvane 2.2"},
};

// What is done to the project before it is left.
enum class Before { kNothing, kEdit, kFileChanged };
const struct {
  Before before;
  const char* name;
} kBefore[] = {{Before::kNothing, "nothing edited"},
               {Before::kEdit, "the axial force typed and applied"},
               {Before::kFileChanged, "the file changed on disk"}};

const Leave kLeaves[] = {Leave::kNew, Leave::kOpen, Leave::kRecentFile, Leave::kExit,
                         Leave::kCloseBox};

class NothingEdited : public LeavingLoop {
 protected:
  // Other.WQN opened and saved first, so that it is the second recent file;
  // then the foreign file opened by File > Open, drawn at another size and
  // its options dialog accepted unchanged.
  void OpenForeign(const Foreign& foreign) {
    FreshProgram();
    other_ = Path("Other.WQN");
    layout::Fixture f;
    std::ofstream(other_, std::ios::binary)
        << SerializeProjectFile(f.project, f.selectedResultPlot, *f.results);
    WriteForeign(foreign);
    ASSERT_FALSE(Start({other_}).exited);
    Menu(cmd::Save);  // among the recent files
    kit::test::AnswerFileDialog(path_);
    Menu(cmd::Open);
    ASSERT_EQ(InputFileName, path_);
    ASSERT_EQ(gView.RecentFileList[2], other_);
    kit::KitSelectWindow(kMainWindow);
    kit::KitPlaceWindow(1024, 768, 0, 0);
    ASSERT_FALSE(Continue().exited);
    Menu(cmd::AnalysisOption);
    Press(kOptionDialog, kOptionOk);
  }
  // The foreign file at path_.
  void WriteForeign(const Foreign& foreign) {
    path_ = Path("Foreign.WQN");
    layout::Fixture f;
    foreign.change(f.project);
    std::ofstream(path_, std::ios::binary)
        << layout::Build(foreign.version, f.project, f.selectedResultPlot, *f.results);
  }
  static std::size_t Questions(std::size_t from) {
    std::size_t n = 0;
    const auto& shown = kit::test::MessageBoxes();
    for (std::size_t i = from; i < shown.size(); ++i) n += shown[i].text == kQuestion ? 1 : 0;
    return n;
  }
  std::string path_;
  std::string other_;
};

// One foreign file a test: each of its rows starts the program afresh, and
// the files' tests run side by side.
class NothingEditedInFile : public NothingEdited,
                            public ::testing::WithParamInterface<std::size_t> {};

TEST_P(NothingEditedInFile, OnlyAnEditOrAChangedFileAsksToSave) {
  // Wrong: a file holding a circle of diameter 0, or a pipe whose inside
  // diameter was changed by hand, opened, was drawn and closed: "Do you
  // want to save the changes ...?" though nothing had been edited, since
  // opening computes the second moment anew and the check found it
  // differing from the file.
  const Foreign& foreign = kForeign[GetParam()];
  for (const auto& before : kBefore) {
    for (const Leave l : kLeaves) {
      SCOPED_TRACE(std::string(foreign.name) + ", " + before.name + ", " + LeaveName(l));
      OpenForeign(foreign);
      switch (before.before) {
        case Before::kNothing:
          break;
        case Before::kEdit:
          Type(kPileInputPage, kAxialLoadField, "1234");
          Press(kPileInputPage, kPileApply);
          ASSERT_EQ(gProject.Loads.AxialLoad, 1234.0);
          break;
        case Before::kFileChanged:
          std::ofstream(path_, std::ios::binary | std::ios::app) << ' ';
          break;
      }
      const std::size_t said = kit::test::MessageBoxes().size();
      const std::size_t fileDialogs = kit::test::FileDialogs().size();
      kit::test::AnswerMessageBoxes({2});  // No, where asked
      kit::test::AnswerFileDialog(std::nullopt);
      const bool exited = GiveLeave(l);
      EXPECT_EQ(Questions(said), before.before == Before::kNothing ? 0u : 1u);
      // The command went on.
      switch (l) {
        case Leave::kNew:
        case Leave::kNewButton:
        case Leave::kStartNew:
        case Leave::kStartOpen:
          EXPECT_TRUE(kit::test::DialogVisible(kStartDialog));
          break;
        case Leave::kOpen:
          EXPECT_EQ(kit::test::FileDialogs().size(), fileDialogs + 1);
          break;
        case Leave::kRecentFile:
          EXPECT_EQ(InputFileName, other_);
          break;
        case Leave::kExit:
        case Leave::kCloseBox:
          EXPECT_TRUE(exited);
          break;
      }
    }
  }
}

// A file's name in letters, digits and underscores.
std::string FileName(const ::testing::TestParamInfo<std::size_t>& info) {
  std::string name = kForeign[info.param].name;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(EachFile, NothingEditedInFile,
                         ::testing::Range<std::size_t>(0, std::size(kForeign)), FileName);

TEST_F(NothingEdited, ASaveWritesWhatTheProjectHolds) {
  // Wrong: a save that kept the file's own values where the program had
  // made others would write a project that is not the one shown; and a
  // project just saved must be left without a question.
  for (const Foreign& foreign : kForeign) {
    SCOPED_TRACE(foreign.name);
    OpenForeign(foreign);
    Menu(cmd::Save);
    auto saved = std::make_unique<ProjectDataSet>();
    auto results = std::make_unique<ResultDataSet>();
    int plot = 0;
    ASSERT_TRUE(ParseProjectFile(FileText(path_), *saved, plot, *results).accepted);
    EXPECT_EQ(saved->Pile.SecondMoment, gProject.Pile.SecondMoment);
    EXPECT_EQ(saved->Pile.SectionDim[1], gProject.Pile.SectionDim[1]);
    EXPECT_EQ(saved->Options.PlugCondition, gProject.Options.PlugCondition);
    EXPECT_EQ(saved->Soil.LayerColour[1], gProject.Soil.LayerColour[1]);
    const std::size_t said = kit::test::MessageBoxes().size();
    kit::test::QueueMenu(cmd::Exit);
    EXPECT_TRUE(Continue().exited);
    EXPECT_EQ(Questions(said), 0u);
  }
}

TEST_F(NothingEdited, DialogsClosedUnchangedKeepTheResultsOfARun) {
  // Wrong: a closed section stored unplugged (as the pipe it was left it,
  // or a hand) was run, and its results went when the analysis options
  // were accepted unchanged: reading them gives the section its plug
  // setting, a value the program derives, which the rule whether results
  // belong to their input took for an edit.
  constexpr int kDisplayOptionsOk = kDisplayOptionsOkButton, kSoilOk = soil_ids::kOkButton;
  for (const Foreign& foreign : kForeign) {
    SCOPED_TRACE(foreign.name);
    FreshProgram();
    WriteForeign(foreign);
    ASSERT_FALSE(Start({path_}).exited);
    Run();
    // A circle of diameter 0 is refused, and the pipe's run does not
    // converge under the file's force: they have no results to keep.
    if (gResults.Capacity.ResultsValid != 1) continue;
    const DesignCodeForm& code = *DesignCodeFormOf(gProject.Design.DesignCode);
    const struct {
      const char* name;
      std::function<void()> close;
    } closes[] = {
        {"Display Options",
         [] {
           Menu(cmd::DisplaySettingsButton);
           Press(kDisplayOptionsDialog, kDisplayOptionsOk);
         }},
        {"Analysis Options",
         [] {
           Menu(cmd::AnalysisOption);
           Press(kOptionDialog, kOptionOk);
         }},
        {"the pile page's Apply", [] { Press(kPileInputPage, kPileApply); }},
        {"Soil Layers",
         [] {
           Menu(cmd::SoilLayers);
           Press(soil_ids::kDialog, kSoilOk);
         }},
        {"the design code",
         [&code] {
           Menu(code.command);
           Press(code.dialog, code.okButton);
         }},
        {"Display Options again",
         [] {
           Menu(cmd::DisplaySettingsButton);
           Press(kDisplayOptionsDialog, kDisplayOptionsOk);
         }},
    };
    for (const auto& c : closes) {
      SCOPED_TRACE(c.name);
      c.close();
      ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
      EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
    }
  }
}

}  // namespace
