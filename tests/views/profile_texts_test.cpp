#include "views/profile_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "base/view_state.h"
#include "views/core/design_resistances.h"

namespace {

ProjectDataSet DefaultProject() {
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2026");
  return p;
}

TEST(ProfileTextsTest, StrengthAndUnitTextsBySystem) {
  // A strength or unit text of the wrong kind or system misleads the
  // engineer about the input the analysis uses.
  ProjectDataSet p = DefaultProject();
  EXPECT_EQ(StrengthText(p, 1), "Phi = 35.000 (deg)");
  EXPECT_EQ(StrengthText(p, 2), "UCS = 5.000 (MPa)");
  p.Soil.LayerType[1] = kCohesiveSoil;
  p.Soil.LayerParams(2, 1) = 50.0;
  EXPECT_EQ(StrengthText(p, 1), "Su = 50.000 (kPa)");
  p.Soil.StrengthInput[1] = kSptN;
  p.Soil.LayerParams(2, 1) = 23.0;
  EXPECT_EQ(StrengthText(p, 1), "SPT-N = 23 (Blow Counts)");
  // A count that is not whole (a file's) is shown as held, as its page
  // shows it, never as another whole count.
  p.Soil.LayerParams(2, 1) = 23.9;
  EXPECT_EQ(StrengthText(p, 1), "SPT-N = 23.900 (Blow Counts)");
  p.Soil.StrengthInput[1] = kCpt;
  p.Soil.LayerParams(2, 1) = 4.0;
  EXPECT_EQ(StrengthText(p, 1), "Qc = 4.000 (MPa)");
  p.Soil.LayerType[2] = kNullMaterial;
  EXPECT_EQ(StrengthText(p, 2), "No Strength");

  p.Options.UnitSystem = kUnitsEnglish;
  EXPECT_EQ(StrengthText(p, 1), "Qc = 4.000 (lbs/in^2)");
  p.Soil.StrengthInput[1] = kDirectStrength;
  EXPECT_EQ(StrengthText(p, 1), "Su = 4.000 (lbs/ft^2)");
  EXPECT_EQ(PileLengthText(p), "Pile Length = 25.0 (ft)");
  EXPECT_EQ(AxialForceText(p), "Axial Force = 2500.00 (tons)");
  EXPECT_EQ(QuantityUnitText(1, kUnitsEnglish), " (lbs/ft^2)");
  EXPECT_EQ(QuantityUnitText(4, kUnitsEnglish), " (tons)");
}

TEST(ProfileTextsTest, LayerLabelsAndSectionBlock) {
  // The layer number keeps its three-character field; the section block
  // lists the dimensions of its section with their units.
  EXPECT_EQ(LayerNumberLabel(7), "Layer No   7 #");
  EXPECT_EQ(LayerNumberLabel(12), "Layer No  12 #");
  ProjectDataSet p = DefaultProject();
  p.Pile.PileType = kDrivenPile;
  p.Pile.SectionType = kHSection;
  p.Options.PlugCondition = kUnplugged;
  std::string labels, values;
  PileSectionBlock(p, labels, values);
  EXPECT_EQ(labels,
            "Pile Type:\rSection Width:\rSection Height:\rWeb Thickness:\rFlange Thickness:\r"
            "Section:\rDesign Code:");
  EXPECT_EQ(values,
            "Driven Pile\r0.600 (m)\r0.500 (m)\r0.050 (m)\r0.050 (m)\rH Section (Unplugged)\r"
            "AS 2159-2009");
  // A user-defined section by the perimeter and toe area entered for it,
  // whatever dimensions another section type left in memory.
  p.Pile.SectionType = kUserDefinedSection;
  p.Pile.PilePerimeter = 2.0;
  p.Pile.ToeArea = 0.05;
  p.Options.UnitSystem = kUnitsEnglish;
  PileSectionBlock(p, labels, values);
  EXPECT_NE(values.find("0.637 (in)\r2.000 (in)\r0.050 (in^2)\rUser-defined Section"),
            std::string::npos)
      << values;

  gView.DisplayOptions = DisplayOptionFlags{};
  gView.DisplayOptions.SoilStrengthInfo = 0;
  LayerTextBlock(p, 2, labels, values);
  EXPECT_EQ(labels, "Name: \rAnalysis Model: ");
  EXPECT_EQ(values, "General Rock - Bored Pile\rGeneral Rock - Bored Pile");
  gView.DisplayOptions = DisplayOptionFlags{};
}

TEST(ProfileTextsTest, CapacityPlotTitles) {
  // The plot's title names the quantity, the code and, for open driven
  // sections, the plug condition the capacities were computed for.
  struct Case {
    int code, pileType, section, plug, k;
    const char* title;
  } cases[] = {
      {kWorkingLoad, kBoredPile, kCircular, kPlugged, 1,
       "Unit Side Resistance - fs - (Working Load Design Approach) (kPa)"},
      {kAashto, kBoredPile, kCircular, kPlugged, 2,
       "Nominal Total Side Resistance - Rsn - (AASHTO) (kN)"},
      {kEc7UkAnnex, kDrivenPile, kPipeSection, kUnplugged, 4,
       "Total Characteristic Resistance - Rk - (Eurocode 7 - UK Annex (DA1)) - unPlugged (kN)"},
      {kEc7Malaysia, kDrivenPile, kCircular, kPlugged, 10,
       "Total Characteristic Tension Resistance for DA1 - Rtk - (Eurocode 7 - Malaysia National "
       "Annex) "
       "(kN)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    ProjectDataSet p = DefaultProject();
    p.Design.DesignCode = c.code;
    p.Pile.PileType = c.pileType;
    p.Pile.SectionType = c.section;
    p.Options.PlugCondition = c.plug;
    EXPECT_EQ(CapacityPlotTitle(p, DesignQuantityTitle(c.code, c.k, TitleTable::ResultsView), c.k),
              c.title);
  }
}

}  // namespace
