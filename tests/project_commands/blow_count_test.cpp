// A file may hold what no page of the program stores: a blow count that is
// not whole, design factors outside their rules. Opened through the real
// program, the page, the record, the profile and the run must stand for one
// value, an untouched page must give it back, and opening and Run must name
// the same value.
#include <functional>
#include <string>

#include "input/core/design_factors.h"
#include "input/soil_layer_ids.h"
#include "kit/test_seam.h"
#include "loop_fixture.h"
#include "project/core/analysis_models.h"
#include "project/project_file.h"
#include "views/profile_texts.h"

namespace {

constexpr int kSoilDialog = soil_ids::kDialog;
constexpr int kBasicPage = soil_ids::kBasicPage;
constexpr int kSptCount = soil_ids::kSptCount;
constexpr int kSoilOk = soil_ids::kOkButton;
constexpr int kSoilApply = soil_ids::kApplyButton;
constexpr const char* kNamed =
    "The SPT-N value of layer 1 is 15.7; it must be a whole number, 0 or more.";

class BlowCount : public ProgramLoop {
 protected:
  // A new project whose first layer is an SPT-based sand, run, then saved
  // with its results as another program might have written it, with the
  // blow count `held`, and opened.
  void OpenWithBlowCount(double held) {
    StartWithNewProject();
    SoilLayerTable& s = gProject.Soil;
    s.StrengthInput[1] = kSptN;
    s.AnalysisModel[1] = kSptBoredSand;
    s.LayerParams(2, 1) = 15.0;
    s.LayerParams(3, 1) = 5.0;
    s.LayerParams(4, 1) = 2.0;
    s.LayerParams(5, 1) = 40.0;
    Run();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
    gProject.Soil.LayerParams(2, 1) = held;
    ASSERT_TRUE(WriteProjectFile(InputFileName));
    kit::test::AnswerFileDialog(InputFileName);
    Menu(cmd::Open);
  }
};

TEST_F(BlowCount, ACountThatIsNotWholeIsNamedShownAsHeldKeptUntouchedAndRunOnlyOnceMended) {
  // Fails when a count that is not whole opens in silence or with the
  // results stored beside it, which no run of it gives, when its page shows
  // another count than the record holds (15 for 15.7), when an untouched OK
  // or Apply stores another count or takes the count back in silence, or
  // when the run computes with a count its page does not show.
  OpenWithBlowCount(15.7);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_NE(LastMessage().find(kNamed), std::string::npos) << LastMessage();
  EXPECT_EQ(gProject.Soil.LayerParams(2, 1), 15.7);
  // No run of this input gives the results stored with it: the same
  // message says they were left out.
  EXPECT_NE(LastMessage().find("The stored results were left out: Run Analysis refuses"),
            std::string::npos)
      << LastMessage();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
  EXPECT_EQ(StrengthText(gProject, 1), "SPT-N = 15.700 (Blow Counts)");

  // Untouched, the page refuses the count by name and keeps it: the user
  // mends it where the message says.
  Menu(cmd::SoilLayers);
  ASSERT_TRUE(kit::test::DialogVisible(kSoilDialog));
  EXPECT_EQ(kit::test::FieldText(kBasicPage, kSptCount), "15.7");
  std::size_t messages = kit::test::MessageBoxes().size();
  for (int button : {kSoilApply, kSoilOk}) {
    SCOPED_TRACE(button);
    Press(kSoilDialog, button);
    EXPECT_TRUE(kit::test::DialogVisible(kSoilDialog));
    ASSERT_EQ(kit::test::MessageBoxes().size(), ++messages);
    EXPECT_NE(LastMessage().find("must be a whole number, 0 or more"), std::string::npos)
        << LastMessage();
    EXPECT_NE(LastMessage().find("15.7"), std::string::npos) << LastMessage();
    EXPECT_EQ(gProject.Soil.LayerParams(2, 1), 15.7);
    EXPECT_EQ(DifferenceFromFile(), 0);
  }

  // Typed, the count must be whole; 16 is taken, shown and run.
  Type(kBasicPage, kSptCount, "15.5");
  Press(kSoilDialog, kSoilOk);
  EXPECT_NE(LastMessage().find("must be a whole number, 0 or more"), std::string::npos)
      << LastMessage();
  EXPECT_EQ(gProject.Soil.LayerParams(2, 1), 15.7);
  Type(kBasicPage, kSptCount, "16");
  Press(kSoilDialog, kSoilOk);
  EXPECT_EQ(gProject.Soil.LayerParams(2, 1), 16.0);
  EXPECT_EQ(StrengthText(gProject, 1), "SPT-N = 16 (Blow Counts)");
  const std::string report = Run();
  EXPECT_EQ(gResults.Capacity.ResultsValid, 1) << report;
}

TEST_F(BlowCount, AWholeCountOpensQuietlyAndAnUntouchedPageKeepsItsResults) {
  // Fails when a whole count, as every version of the program writes it,
  // is named on opening, or when its page changes it or lets the results go.
  OpenWithBlowCount(15.0);
  EXPECT_TRUE(kit::test::MessageBoxes().empty()) << LastMessage();
  Menu(cmd::SoilLayers);
  EXPECT_EQ(kit::test::FieldText(kBasicPage, kSptCount), "15");
  Press(kSoilDialog, kSoilOk);
  EXPECT_EQ(gProject.Soil.LayerParams(2, 1), 15.0);
  EXPECT_EQ(DifferenceFromFile(), 0);
  EXPECT_EQ(gResults.Capacity.ResultsShown, 1);
  EXPECT_EQ(StrengthText(gProject, 1), "SPT-N = 15 (Blow Counts)");
}

struct FactorCase {
  const char* name;
  int code;
  std::function<void(DesignSettings&)> change;
  const char* named;
};

const FactorCase kFactorCases[] = {
    {"working load, factors 2 and 3 below their rule", kWorkingLoad,
     [](DesignSettings& d) {
       d.ResistanceFactor[2] = 0.5;
       d.ResistanceFactor[3] = 0.6;
     },
     "The Partial Factor for Base Resistance, Fb is 0.60; it must be 1 to 100."},
    {"UK annex, combination-2 factors 6 and 7 below their rule", kEc7UkAnnex,
     [](DesignSettings& d) {
       d.ResistanceFactor[6] = 0.5;
       d.ResistanceFactor[7] = 0.7;
     },
     "The DA-1 C-2 Partial Factor for Base Resistance, γb is 0.70; it must be 1 to 100."},
    {"AASHTO, factors 2 and 3 above their rule", kAashto,
     [](DesignSettings& d) {
       d.ResistanceFactor[2] = 1.5;
       d.ResistanceFactor[3] = 1.2;
     },
     "The Resistance Factor for End Bearing, φb is 1.20; it must be 0 to 1."},
};

using OneOrder = ProgramLoop;

TEST_F(OneOrder, OpeningAndRunNameTheSameDesignFactor) {
  // Fails when the run names another factor than the note on opening: the
  // user mends the one named and is refused again for the other.
  StartWithNewProject();
  for (const FactorCase& c : kFactorCases) {
    SCOPED_TRACE(c.name);
    SetDesignCodeDefaults(gProject.Design, c.code, gProject.Pile.PileType);
    gProject.Design.DesignCode = c.code;
    c.change(gProject.Design);
    ASSERT_TRUE(WriteProjectFile(InputFileName));
    const std::size_t before = kit::test::MessageBoxes().size();
    kit::test::AnswerFileDialog(InputFileName);
    Menu(cmd::Open);
    ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1);
    EXPECT_NE(LastMessage().find(c.named), std::string::npos) << LastMessage();
    const std::string report = Run();
    EXPECT_NE(report.find(c.named), std::string::npos) << report;
  }
}

}  // namespace
