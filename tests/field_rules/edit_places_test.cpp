// A value outside its rule that a file brought, followed through the real
// program from the note on opening to the field where it is mended: the
// note and the run's refusal name it by the label its field shows and send
// the user to the same place; that place, opened by its menu command, holds
// the field under that label; OK and Apply there refuse it untouched, and
// the close box names it and lets the user leave with the value as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "base/core/command_ids.h"
#include "input/core/design_code_ids.h"
#include "input/core/design_factors.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "project_file_core/layout_builder.h"
#include "support/program_fixture.h"

namespace {

constexpr int kCloseBox = 2;

struct PlaceCase {
  const char* what;
  std::function<void(ProjectDataSet&)> foreign;
  std::function<double()> stored;  // the value outside its rule, as held
  const char* label;               // the field's label where it is edited
  const char* place;               // where both messages send the user
  int command;                     // opens that dialog; 0: the pane, always shown
  int page;                        // the soil layer page the field is on (0: none)
  int dialog, field;               // where the field lies
  int window, ok, apply;           // the dialog whose buttons read it (apply 0: none)
};

const DesignCodeForm& Form(int code) { return *DesignCodeFormOf(code); }

std::string Last() {
  const auto& shown = kit::test::MessageBoxes();
  return shown.empty() ? std::string() : shown.back().text;
}

class EditPlaces : public ProgramTest {
 protected:
  // Opens a file holding a new project changed by `foreign`.
  void OpenWith(const std::function<void(ProjectDataSet&)>& foreign) {
    layout::Fixture f;
    foreign(f.project);
    const std::string path = Path("foreign.WQN");
    std::ofstream(path, std::ios::binary)
        << SerializeProjectFile(f.project, f.selectedResultPlot, *f.results);
    ASSERT_FALSE(Start({path}).exited);
  }
  // Run Analysis; the refusal as the run states it (its message box where
  // the pile page refuses the value before anything runs).
  static std::string RunRefusal() {
    const std::size_t shown = kit::test::MessageBoxes().size();
    Menu(cmd::RunAnalysis);
    if (kit::test::MessageBoxes().size() > shown) return Last();
    const std::string said = gView.MessageText[2];
    if (kit::test::DialogVisible(kAnalyzeDialog)) Press(kAnalyzeDialog, kAnalyzeCloseButton);
    return said;
  }
};

TEST_F(EditPlaces, EveryValueIsNamedByItsLabelAndMendedWhereTheMessagesSendTheUser) {
  // Opening named a design factor by its slot ("partial factor 3") and no
  // place, the place was a hand-made second map of the record, and every
  // dialog but the soil layer dialog took an untouched value outside its
  // rule back on OK without a word.
  using namespace soil_ids;
  const PlaceCase cases[] = {
      {"pile modulus", [](ProjectDataSet& p) { p.Options.PileModulus = 1e16; },
       [] { return gProject.Options.PileModulus; }, "Elastic Modulus of Pile Material",
       "the Option dialog (Define > Analysis Option)", cmd::AnalysisOption, 0, kOptionDialog,
       kPileModulusField, kOptionDialog, kOptionOkButton, kOptionApplyButton},
      {"depth parameter X2", [](ProjectDataSet& p) { p.Options.DepthParamX2 = 20.0; },
       [] { return gProject.Options.DepthParamX2; },
       "Empirical depth parameter for the lower layer, X2",
       "the Option dialog (Define > Analysis Option)", cmd::AnalysisOption, 0, kOptionDialog,
       kDepthX2Field, kOptionDialog, kOptionOkButton, kOptionApplyButton},
      {"Fleming's Ms",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kFlemingMethod;
         p.Options.FlemingMs = 2.0;
       },
       [] { return gProject.Options.FlemingMs; }, "Dimensionless Flexibility Factor, Ms",
       "the Fleming's Method for Pile Settlement Analysis dialog (Define > Fleming's Method)",
       cmd::Fleming, 0, kFlemingDialog, kFlemingMsField, kFlemingDialog, kFlemingOkButton,
       kFlemingApplyButton},
      {"pile top depth", [](ProjectDataSet& p) { p.Pile.DBGS = 6000.0; },
       [] { return gProject.Pile.DBGS; }, "Depth of the pile top below the existing ground surface",
       "the Pile Top Position Option dialog (Define > Pile Top Position Option)",
       cmd::PileTopPosition, 0, kPileTopDialog, kPileTopDepthField, kPileTopDialog,
       kPileTopOkButton, kPileTopApplyButton},
      {"ground surface level", [](ProjectDataSet& p) { p.Pile.GroundSurfaceLevel = 2e4; },
       [] { return gProject.Pile.GroundSurfaceLevel; }, "Ground Surface Level",
       "the Display Options dialog (the tool bar's Display Settings button)",
       cmd::DisplaySettingsButton, 0, kDisplayOptionsDialog, kGroundSurfaceLevelField,
       kDisplayOptionsDialog, kDisplayOptionsOkButton, 0},
      {"downdrag force",
       [](ProjectDataSet& p) {
         p.Soil.NSFFlag[1] = 1;
         p.Soil.DowndragForce[1] = 2e5;
       },
       [] { return gProject.Soil.DowndragForce[1]; }, "Downdrag",
       "the Downdrag Option dialog (Define > Downdrag Option), layer 1", cmd::Downdrag, 0,
       kDowndragDialog, kDowndragGridControl, kDowndragDialog, kDowndragOkButton, 0},
      {"working load, factor slot 3 in the Fb row",
       [](ProjectDataSet& p) {
         p.Design.DesignCode = kWorkingLoad;
         p.Design.ResistanceFactor[1] = 2.0;
         p.Design.ResistanceFactor[2] = 2.0;
         p.Design.ResistanceFactor[3] = 0.6;
         p.Design.ResistanceFactor[4] = 2.5;
       },
       [] { return gProject.Design.ResistanceFactor[3]; }, "Partial Factor for Base Resistance, Fb",
       "the Working Load Design Approach dialog (Define > Pile Capacity Design Code > Working "
       "Load Design Approach)",
       cmd::WorkingLoad, 0, kWorkingLoadDialog, 1415, kWorkingLoadDialog,
       Form(kWorkingLoad).okButton, 0},
      {"AS 2159 phi_gc 5",
       [](ProjectDataSet& p) {
         p.Design.DesignCode = kAs2159;
         p.Design.ResistanceFactor[1] = 5.0;
       },
       [] { return gProject.Design.ResistanceFactor[1]; },
       "Geotechnical Reduction Factor for Compression, φgc",
       "the AS 2159-2009 dialog (Define > Pile Capacity Design Code > AS 2159-2009)", cmd::As2159,
       0, kAs2159Dialog, 1414, kAs2159Dialog, Form(kAs2159).okButton, 0},
      {"Eurocode 7 model factor",
       [](ProjectDataSet& p) {
         p.Design.DesignCode = kEc7Others;
         SetDesignCodeDefaults(p.Design, kEc7Others, p.Pile.PileType);
         p.Design.ModelFactor = 0.5;
       },
       [] { return gProject.Design.ModelFactor; }, "Model Factor, γRd",
       "the Eurocode 7 - Others dialog (Define > Pile Capacity Design Code > Eurocode 7 - "
       "Others)",
       cmd::Ec7Others, 0, kEc7OthersDialog, 1422, kEc7OthersDialog, Form(kEc7Others).okButton, 0},
      {"a factored load",
       [](ProjectDataSet& p) {
         p.Design.DesignCode = kAashto;
         SetDesignCodeDefaults(p.Design, kAashto, p.Pile.PileType);
         p.Design.FactoredLoad[2] = 2e5;
       },
       [] { return gProject.Design.FactoredLoad[2]; }, "Factored Load - Compression",
       "the AASHTO dialog (Define > Pile Capacity Design Code > AASHTO)", cmd::Aashto, 0,
       kAashtoDialog, 1423, kAashtoDialog, Form(kAashto).okButton, 0},
      {"soil layer unit weight", [](ProjectDataSet& p) { p.Soil.LayerParams(1, 1) = 2.0; },
       [] { return gProject.Soil.LayerParams(1, 1); }, "Total Unit Weight",
       "the Soil Layer dialog (Define > Soil Layers and Properties), layer 1, Basic page",
       cmd::SoilLayers, kBasicPage, kBasicPage, kUnitWeight, kDialog, soil_ids::kOkButton,
       soil_ids::kApplyButton},
      {"soil layer method parameter with its box cleared",
       [](ProjectDataSet& p) {
         p.Soil.DefaultPYPara[1] = 0;
         p.Soil.LayerParams(3, 1) = -5.0;
       },
       [] { return gProject.Soil.LayerParams(3, 1); }, nullptr,
       "the Soil Layer dialog (Define > Soil Layers and Properties), layer 1, Advanced page",
       cmd::SoilLayers, kMethodPage, kMethodPage, kRowEdits[0], kDialog, soil_ids::kOkButton,
       soil_ids::kApplyButton},
      {"axial force on the pile page", [](ProjectDataSet& p) { p.Loads.AxialLoad = 2e5; },
       [] { return gProject.Loads.AxialLoad; }, "Axial Force", "the Project Input pane", 0, 0,
       kPileInputPage, kPileLoadField, kPileInputPage, 1246, 0},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    FreshProgram();
    OpenWith(c.foreign);
    const double held = c.stored();
    // Opening: the field's label and the place.
    ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
    const std::string note = Last();
    EXPECT_NE(note.find(std::string("in ") + c.place), std::string::npos) << note;

    // The place, opened as it says, shows the field; OK refuses the value
    // untouched, naming it by the label the note used.
    if (c.command != 0) Menu(c.command);
    if (c.page != 0) {
      Choose(kDialog, kLayerList, 1);
      kit::test::SelectTab(kDialog, kTab, c.page);
      ASSERT_FALSE(Continue().exited);
    }
    ASSERT_TRUE(kit::test::DialogVisible(c.window));
    EXPECT_EQ(kit::test::FieldState(c.dialog, c.field), kit::kEnabled);
    std::size_t shown = kit::test::MessageBoxes().size();
    Press(c.window, c.ok);
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1) << "OK took it in silence";
    const std::string refusal = Last();
    // The label the dialog names the field by is the one the note used.
    std::string label = c.label != nullptr ? c.label : refusal.substr(0, refusal.find(" must be"));
    if (c.label == nullptr && label.back() == ')') label.erase(label.rfind(" ("));
    EXPECT_EQ(refusal.rfind(label, 0), 0u) << refusal;
    const std::string named = "The " + label;
    EXPECT_NE(note.find(named), std::string::npos) << note;
    EXPECT_TRUE(kit::test::DialogVisible(c.window));
    EXPECT_EQ(c.stored(), held);
    if (c.apply != 0) {
      Press(c.window, c.apply);
      EXPECT_EQ(kit::test::MessageBoxes().size(), shown + 2) << "Apply took it in silence";
      EXPECT_EQ(c.stored(), held);
    }

    // Run names it in the same words and sends the user to the same place.
    if (c.window != kPileInputPage) {
      Press(c.window, kCloseBox);
      EXPECT_FALSE(kit::test::DialogVisible(c.window)) << "the close box kept the user";
      EXPECT_EQ(c.stored(), held);
    }
    const std::string run = RunRefusal();
    EXPECT_EQ(gResults.Capacity.ResultsValid, 0);
    EXPECT_NE(run.find(c.window == kPileInputPage ? label : named), std::string::npos) << run;
    if (c.window != kPileInputPage) {
      EXPECT_NE(run.find(std::string("in ") + c.place), std::string::npos) << run;
    }
  }
}

TEST_F(EditPlaces, AnAnnexFactorSendsTheUserToTheMenuItemThatSetsItAgain) {
  // The annex dialogs show their factors without an edit: the messages
  // sent the user to a field that could not be mended.
  OpenWith([](ProjectDataSet& p) {
    p.Design.DesignCode = kEc7UkAnnex;
    ApplyAnnexFactors(p.Design, p.Pile.PileType);
    p.Design.ResistanceFactor[1] = 0.5;
  });
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  const std::string note = Last();
  const std::string item = "Define > Pile Capacity Design Code > Eurocode 7 - UK Annex (DA1) again";
  EXPECT_NE(note.find(item), std::string::npos) << note;
  const std::string run = RunRefusal();
  EXPECT_NE(run.find(item), std::string::npos) << run;
  // Chosen again, the code sets its factors anew and the run goes ahead.
  Menu(cmd::Ec7Others);
  Press(kEc7OthersDialog, kCloseBox);
  Menu(cmd::Ec7Uk);
  Press(kEc7UkDialog, Form(kEc7UkAnnex).okButton);
  EXPECT_NE(gProject.Design.ResistanceFactor[1], 0.5);
}

TEST_F(EditPlaces, APickInTheLayerListNeverPassesOverARefusal) {
  // A pick in the layer list showed the refusal and moved on to the layer
  // picked, after which OK closed in silence with the value still outside
  // its rule.
  using namespace soil_ids;
  OpenWith([](ProjectDataSet& p) { p.Soil.LayerParams(1, 1) = 2.0; });
  Menu(cmd::SoilLayers);
  Choose(kDialog, kLayerList, 1);
  kit::test::SelectTab(kDialog, kTab, kBasicPage);
  ASSERT_FALSE(Continue().exited);
  std::size_t shown = kit::test::MessageBoxes().size();
  Choose(kDialog, kLayerList, 2);
  ASSERT_EQ(kit::test::MessageBoxes().size(), shown + 1);
  EXPECT_EQ(Last().rfind("Total Unit Weight (kN/m^3) must be", 0), 0u) << Last();
  // Still on layer 1, its field selected, the value as it was.
  EXPECT_EQ(gView.CurrentLayer, 1);
  EXPECT_TRUE(kit::test::FieldSelected(kBasicPage, kUnitWeight));
  EXPECT_EQ(gProject.Soil.LayerParams(1, 1), 2.0);
  Press(kDialog, soil_ids::kOkButton);
  EXPECT_EQ(kit::test::MessageBoxes().size(), shown + 2) << "OK took it in silence";
  EXPECT_TRUE(kit::test::DialogVisible(kDialog));
  // Mended, the pick moves on.
  kit::test::TypeField(kBasicPage, kUnitWeight, "19");
  Choose(kDialog, kLayerList, 2);
  EXPECT_EQ(kit::test::MessageBoxes().size(), shown + 2) << Last();
  EXPECT_EQ(gView.CurrentLayer, 2);
  EXPECT_EQ(gProject.Soil.LayerParams(1, 1), 19.0);
}

}  // namespace
