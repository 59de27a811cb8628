// One rule per field: what a dialog accepts the reader opens, in either unit
// system; a value outside its range opens, is named and stops the run
// until mended; values that no computation can take are still refused.
#include "project/core/value_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "analysis/core/input_check.h"
#include "base/core/shown_bound.h"
#include "input/core/design_factors.h"
#include "input/core/section_rules.h"
#include "input/core/soil_layer_editing.h"
#include "project/core/analysis_models.h"
#include "project/core/design_factor_rules.h"
#include "project/core/project_file_format.h"
#include "project/core/project_values_check.h"
#include "project/core/units.h"
#include "project_file_core/layout_builder.h"

namespace {

ProjectFileReadOutcome SaveAndOpen(const layout::Fixture& f, layout::Fixture& into) {
  const std::string bytes = SerializeProjectFile(f.project, f.selectedResultPlot, *f.results);
  return ParseProjectFile(bytes, into.project, into.selectedResultPlot, *into.results);
}

// The code with the factors it sets when chosen.
void UseDesignCode(ProjectDataSet& p, int code) {
  SetDesignCodeDefaults(p.Design, code, p.Pile.PileType);
  p.Design.DesignCode = code;
}

struct SavedCase {
  const char* name;
  const char* named;  // what the opening message must name
  std::function<void(ProjectDataSet&)> change;
};

// Values the dialogs of earlier builds took and wrote, whose files were then
// refused on opening.
const SavedCase kSavedCases[] = {
    {"AS 2159 factored compression load -100", "factored load 2",
     [](ProjectDataSet& p) { p.Design.FactoredLoad[2] = -100.0; }},
    {"UK (DA1) factored load -5", "factored load 1",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kEc7UkAnnex);
       p.Design.FactoredLoad[1] = -5.0;
     }},
    {"sand friction angle 95 with its beta", "friction angle of layer 1",
     [](ProjectDataSet& p) {
       p.Pile.PileType = kDrivenPile;  // API sand is a driven-pile method
       p.Soil.AnalysisModel[1] = kApiSand;
       p.Soil.LayerParams(2, 1) = 95.0;
       p.Soil.LayerParams(3, 1) = 1.633123935319537e16;
     }},
    {"beta typed beside a friction angle of 30", "friction factor beta of layer 1",
     [](ProjectDataSet& p) {
       p.Pile.PileType = kDrivenPile;  // API sand is a driven-pile method
       p.Soil.AnalysisModel[1] = kApiSand;
       p.Soil.DefaultPYPara[1] = 0;
       p.Soil.LayerParams(2, 1) = 30.0;
       p.Soil.LayerParams(3, 1) = 1.633123935319537e16;
     }},
    {"maximum pile length 1e7", "maximum pile length",
     [](ProjectDataSet& p) { p.Options.PL = 1e7; }},
    {"pile modulus 1e16", "elastic modulus of the pile material",
     [](ProjectDataSet& p) { p.Options.PileModulus = 1e16; }},
    {"pile-top depth 1e7", "depth of the pile top", [](ProjectDataSet& p) { p.Pile.DBGS = 1e7; }},
    {"diameter 1e7", "section dimension 1", [](ProjectDataSet& p) { p.Pile.SectionDim[1] = 1e7; }},
    {"sand unit weight 1e16", "unit weight of layer 1",
     [](ProjectDataSet& p) { p.Soil.LayerParams(1, 1) = 1e16; }},
    {"factor of safety 1e16", "partial factor 1",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kWorkingLoad);
       p.Design.ResistanceFactor[1] = 1e16;
     }},
    {"Fleming's Eb 1e16", "soil stiffness at the pile base Eb",
     [](ProjectDataSet& p) {
       p.Options.SettlementMethod = kFlemingMethod;
       p.Options.FlemingEb = 1e16;
     }},
    {"downdrag 5e15", "downdrag of layer 2",
     [](ProjectDataSet& p) {
       p.Soil.NSFFlag[2] = 1;
       p.Soil.DowndragForce[2] = 5e15;
     }},
    {"H section with B 0.3, H 0.3, t 1, T 1", "second moment of area",
     [](ProjectDataSet& p) {
       p.Pile.PileType = kDrivenPile;
       p.Pile.SectionType = kHSection;
       p.Pile.SectionDim[1] = 0.3;
       p.Pile.SectionDim[2] = 0.3;
       p.Pile.SectionDim[3] = 1.0;
       p.Pile.SectionDim[4] = 1.0;
       p.Pile.SecondMoment = -0.28586;
     }},
    {"axial force 1e9 kN", "axial force", [](ProjectDataSet& p) { p.Loads.AxialLoad = 1e9; }},
    {"downdrag -1 kN with its box ticked", "downdrag of layer 1",
     [](ProjectDataSet& p) {
       p.Soil.NSFFlag[1] = 1;
       p.Soil.DowndragForce[1] = -1.0;
     }},
    // A design factor may not lift the design resistance above the
    // ultimate; files written with such factors open.
    {"AS 2159 phi_gc 5", "resistance factor 1",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kAs2159);
       p.Design.ResistanceFactor[1] = 5.0;
     }},
    {"AS 2159 tension factor 1.5", "resistance factor 2",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kAs2159);
       p.Design.ResistanceFactor[2] = 1.5;
     }},
    {"working load factor of safety 0.5", "partial factor 1",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kWorkingLoad);
       p.Design.ResistanceFactor[1] = 0.5;
     }},
    {"working load factor of safety 0.01 (taken by earlier versions)", "partial factor 4",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kWorkingLoad);
       p.Design.ResistanceFactor[4] = 0.01;
     }},
    {"other annexes model factor 0.8", "model factor",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kEc7Others);
       p.Design.ModelFactor = 0.8;
     }},
    // With "Resistance Parameters (Default)" ticked the analysis still reads
    // these parameters; a 0 an older file holds there takes the layer's
    // resistance away.
    {"API sand, defaults ticked, Nq 0", "bearing capacity factor Nq of layer 1",
     [](ProjectDataSet& p) {
       p.Pile.PileType = kDrivenPile;
       p.Soil.AnalysisModel[1] = kApiSand;
       p.Soil.DefaultPYPara[1] = 1;
       p.Soil.LayerParams(3, 1) = 0.0;
       p.Soil.LayerParams(4, 1) = 0.0;
     }},
    {"UWA sand, defaults ticked, phi-cv 0", "friction angle at failure of layer 1",
     [](ProjectDataSet& p) {
       p.Pile.PileType = kDrivenPile;
       p.Soil.AnalysisModel[1] = kUwaSand;
       p.Soil.StrengthInput[1] = kCpt;
       p.Soil.LayerParams(2, 1) = 10.0;
       p.Soil.DefaultPYPara[1] = 1;
       p.Soil.LayerParams(3, 1) = 0.0;
     }},
    {"Fugro sand, defaults ticked, t-z friction angle 1e30",
     "friction angle of the t-z curve of layer 1",
     [](ProjectDataSet& p) {
       p.Pile.PileType = kDrivenPile;
       p.Soil.AnalysisModel[1] = kFugroSand;
       p.Soil.StrengthInput[1] = kCpt;
       p.Soil.LayerParams(2, 1) = 10.0;
       p.Soil.DefaultPYPara[1] = 1;
       p.Soil.LayerParams(7, 1) = 1e30;
     }},
    {"rational beta, defaults ticked, K/K0 1e30", "construction effect coefficient K/K0 of layer 1",
     [](ProjectDataSet& p) {
       p.Soil.AnalysisModel[1] = kRationalBeta;
       p.Soil.DefaultPYPara[1] = 1;
       p.Soil.LayerParams(4, 1) = 1e30;
       p.Soil.LayerParams(5, 1) = 0.47;
       p.Soil.LayerParams(6, 1) = 0.8;
     }},
    // The general rock model reads slots 3 to 7 whether or not its default
    // box is ticked.
    {"general rock, defaults ticked, alpha 1e308", "empirical shaft factor alpha of layer 2",
     [](ProjectDataSet& p) {
       p.Soil.DefaultPYPara[2] = 1;
       p.Soil.LayerParams(3, 2) = 1e308;
     }},
    {"general rock, defaults ticked, Ncr 1e308", "bearing capacity factor Ncr of layer 2",
     [](ProjectDataSet& p) {
       p.Soil.DefaultPYPara[2] = 1;
       p.Soil.LayerParams(5, 2) = 1e308;
     }},
};

TEST(ValueRules, FilesSavedWithValuesOutsideTheirRulesOpenNamedAndTheRunWaits) {
  // A refusal here loses the user's project; an opening without a message,
  // or a run that goes ahead, computes with a value no pile has.
  for (const SavedCase& c : kSavedCases) {
    SCOPED_TRACE(c.name);
    layout::Fixture f;
    c.change(f.project);
    layout::Fixture into;
    const ProjectFileReadOutcome out = SaveAndOpen(f, into);
    ASSERT_TRUE(out.accepted) << out.problem;
    EXPECT_TRUE(out.valuesOutsideRange);
    EXPECT_NE(out.problem.find("The " + std::string(c.named)), std::string::npos) << out.problem;
    EXPECT_NE(CheckAnalysisInput(into.project), kInputAccepted);
  }
}

TEST(ValueRules, AnUntickedDowndragForceOpensQuietlyActsOnNothingAndStaysInTheFile) {
  // The downdrag dialog shows an unticked layer as "No / 0.00": the force
  // stored behind it is no value of the run, so it is neither named nor
  // refused, and it is written back as it came.
  for (const double force : {500.0, -1.0, 1e300}) {
    SCOPED_TRACE(force);
    layout::Fixture f;
    f.project.Soil.NSFFlag[1] = 0;
    f.project.Soil.DowndragForce[1] = force;
    layout::Fixture into;
    const ProjectFileReadOutcome out = SaveAndOpen(f, into);
    ASSERT_TRUE(out.accepted) << out.problem;
    EXPECT_FALSE(out.valuesOutsideRange) << out.problem;
    EXPECT_EQ(into.project.Soil.DowndragForce[1], force);
    EXPECT_EQ(CheckAnalysisInput(into.project), kInputAccepted);
    EXPECT_EQ(SerializeProjectFile(into.project, into.selectedResultPlot, *into.results),
              SerializeProjectFile(f.project, f.selectedResultPlot, *f.results));
  }
}

TEST(ValueRules, AValueNoDialogOfThePresentStateShowsIsNotJudged) {
  // The second combination's loads under a code that has none, and
  // Fleming's values under the load-transfer method (whose run keeps
  // nothing of Fleming's, and whose menu greys Fleming's dialog), were
  // named at opening and refused the run, sending the user to a dialog
  // that does not show them or cannot be opened.
  struct Case {
    const char* what;
    std::function<void(ProjectDataSet&)> change;
    bool judged;
  };
  const Case cases[] = {
      {"load 3 under AASHTO",
       [](ProjectDataSet& p) {
         UseDesignCode(p, kAashto);
         p.Design.FactoredLoad[3] = -5.0;
       },
       false},
      {"load 4 under working load",
       [](ProjectDataSet& p) {
         UseDesignCode(p, kWorkingLoad);
         p.Design.FactoredLoad[4] = -5.0;
       },
       false},
      {"load 4 under the UK annex",
       [](ProjectDataSet& p) {
         UseDesignCode(p, kEc7UkAnnex);
         p.Design.FactoredLoad[4] = -5.0;
       },
       true},
      {"Ke under load transfer",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kLoadTransferMethod;
         p.Options.FlemingKe = 50.0;
       },
       false},
      {"Ke under Fleming's method",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kFlemingMethod;
         p.Options.FlemingKe = 50.0;
       },
       true},
      // AS 2159's compression factor reduces the base too: the third slot,
      // which no field of its dialog shows, is read by nothing.
      {"slot 3 under AS 2159",
       [](ProjectDataSet& p) {
         UseDesignCode(p, kAs2159);
         p.Design.ResistanceFactor[3] = 1.5;
       },
       false},
      {"slot 3 under AASHTO",
       [](ProjectDataSet& p) {
         UseDesignCode(p, kAashto);
         p.Design.ResistanceFactor[3] = 1.5;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    layout::Fixture f;
    c.change(f.project);
    EXPECT_EQ(FindRuleBreaches(f.project).count, c.judged ? 1 : 0);
    EXPECT_EQ(CheckAnalysisInput(f.project) != kInputAccepted, c.judged);
  }
}

TEST(ValueRules, EarlierVersionsCodesOpenAsWhatTheyStandFor) {
  // Loading type 0 is how the field-change handler stores uplift, and 125
  // is the older number of the user-defined driven clay model: refusing
  // either loses a project an earlier version wrote.
  layout::Fixture f;
  f.project.Loads.LoadingType = 0;
  f.project.Pile.PileType = kDrivenPile;
  // The rock below becomes clay, as a change to a driven pile makes it.
  ResetLayerForPileType(f.project.Soil, 2, kDrivenPile, f.project.Options.UnitSystem);
  f.project.Soil.LayerType[1] = kCohesiveSoil;
  f.project.Soil.AnalysisModel[1] = kOlderUserDrivenClay;
  f.project.Soil.LayerParams(2, 1) = 50.0;
  f.project.Soil.LayerParams(3, 1) = 40.0;
  f.project.Soil.LayerParams(4, 1) = 2000.0;
  layout::Fixture into;
  const ProjectFileReadOutcome out = SaveAndOpen(f, into);
  ASSERT_TRUE(out.accepted) << out.problem;
  EXPECT_FALSE(out.valuesOutsideRange) << out.problem;
  EXPECT_NE(into.project.Loads.LoadingType, kCompression);
  EXPECT_EQ(into.project.Soil.AnalysisModel[1], kUserDrivenClay);
  EXPECT_EQ(CheckAnalysisInput(into.project), kInputAccepted);
}

TEST(ValueRules, AValueThatIsNoNumberOrACodeNoVersionWritesIsStillRefused) {
  // Opening these would carry a NaN or an unknown code into the analysis.
  const std::vector<std::function<void(ProjectDataSet&)>> changes = {
      [](ProjectDataSet& p) { p.Loads.LoadingType = 3; },
      [](ProjectDataSet& p) { p.Soil.AnalysisModel[1] = 126; },
      [](ProjectDataSet& p) { p.Options.PileModulus = std::numeric_limits<double>::infinity(); },
      [](ProjectDataSet& p) {
        p.Soil.LayerParams(2, 2) = std::numeric_limits<double>::quiet_NaN();
      },
  };
  for (const auto& change : changes) {
    layout::Fixture f;
    change(f.project);
    layout::Fixture into;
    EXPECT_FALSE(SaveAndOpen(f, into).accepted);
  }
}

// Every rule the project holds, with the family it converts by.
std::vector<ValueRule> AllRules() {
  std::vector<ValueRule> rules = {kMaxPileLengthRule,
                                  kMinPileLengthRule,
                                  kPileModulusRule,
                                  kInternalShaftFactorRule,
                                  kDepthX1Rule,
                                  kDepthX2Rule,
                                  kFlemingMsRule,
                                  kFlemingKeRule,
                                  kFlemingEbRule,
                                  kAxialLoadRule,
                                  kFactoredLoadRule,
                                  kReductionFactorRule,
                                  kPartialFactorRule,
                                  kModelFactorRule,
                                  kSectionDimensionRule,
                                  kSectionSizeRule,
                                  kIncrementsRule,
                                  kPileElementsRule,
                                  kPilePerimeterRule,
                                  kToeAreaRule,
                                  kSecondMomentRule,
                                  kSettlementPileLengthRule,
                                  kPileTopDepthRule,
                                  kGroundLevelRule,
                                  kLayerThicknessRule,
                                  kDowndragForceRule,
                                  kMaxShaftRule,
                                  kMaxBaseRule,
                                  kSptCountRule,
                                  kSptAlphaRule,
                                  kSptBetaRule,
                                  kSptKbRule};
  for (int type = kNullMaterial; type <= kRock; ++type) {
    rules.push_back(UnitWeightRule(type));
    for (int input = kDirectStrength; input <= kCpt; ++input) {
      rules.push_back(StrengthRule(type, input));
      rules.push_back(IncrementRule(type, input));
    }
  }
  for (const AnalysisModel& m : AnalysisModels())
    for (int row = 1; row <= 5; ++row)
      if (const ValueRule* r = MethodParamRule(m.code, row)) rules.push_back(*r);
  return rules;
}

TEST(ValueRules, BothEdgesOfEveryRuleKeepItThroughTheUnitSwitch) {
  // A value the SI dialog accepts that the English check refuses (or the
  // other way) makes a project unopenable or unrunnable after the switch.
  for (const ValueRule& r : AllRules()) {
    SCOPED_TRACE(r.name);
    for (const double si : {r.lo, r.hi}) {
      EXPECT_TRUE(WithinRule(r, si, kUnitsSI));
      const double english = si * UnitFactor(r.family, kUnitsEnglish);
      EXPECT_TRUE(WithinRule(r, english, kUnitsEnglish)) << english;
      const double back = english / UnitFactor(r.family, kUnitsEnglish);
      EXPECT_TRUE(WithinRule(r, back, kUnitsSI)) << back;
    }
    // Just outside stays outside in both systems.
    const double above = r.hi + 1e-6 * (r.hi == 0 ? 1.0 : std::fabs(r.hi));
    EXPECT_FALSE(WithinRule(r, above, kUnitsSI));
    EXPECT_FALSE(WithinRule(r, above * UnitFactor(r.family, kUnitsEnglish), kUnitsEnglish));
  }
}

TEST(ValueRules, AProjectAtTheEdgesOfItsRulesSwitchedToEnglishAndBackStaysWithinThem) {
  // The unit switch converts with the project's own factors; a converted
  // value outside its English range would be named on the next opening.
  for (const bool high : {false, true}) {
    SCOPED_TRACE(high ? "upper edges" : "lower edges");
    layout::Fixture f;
    ProjectDataSet& p = f.project;
    auto edge = [&](const ValueRule& r) { return high ? r.hi : r.lo; };
    p.Options.PL = edge(kMaxPileLengthRule);
    p.Options.PileModulus = edge(kPileModulusRule);
    p.Options.FlemingEb = edge(kFlemingEbRule);
    p.Pile.SettlementPileLength = edge(kSettlementPileLengthRule);
    p.Pile.DBGS = edge(kPileTopDepthRule);
    p.Pile.GroundSurfaceLevel = edge(kGroundLevelRule);
    p.Pile.SectionDim[1] = edge(SectionDimRule(p.Pile.SectionType, 1));
    p.Loads.AxialLoad = edge(kAxialLoadRule);
    for (int k = 1; k <= 2; ++k) {
      p.Soil.LayerThk[k] = edge(kLayerThicknessRule);
      p.Soil.LayerParams(1, k) = edge(UnitWeightRule(p.Soil.LayerType[k]));
      p.Soil.LayerParams(2, k) = edge(StrengthRule(p.Soil.LayerType[k], p.Soil.StrengthInput[k]));
      p.Soil.LayerParams(8, k) = edge(IncrementRule(p.Soil.LayerType[k], p.Soil.StrengthInput[k]));
      p.Soil.MaxFs[k] = edge(kMaxShaftRule);
      p.Soil.MaxFb[k] = edge(kMaxBaseRule);
      for (int row = 1; row <= 5; ++row)
        if (const ValueRule* r = MethodParamRule(p.Soil.AnalysisModel[k], row))
          p.Soil.LayerParams(row + 2, k) = edge(*r);
    }
    ASSERT_EQ(FindRuleBreaches(p).count, 0) << FindRuleBreaches(p).first;
    ConvertInputToEnglish(p);
    p.Options.UnitSystem = kUnitsEnglish;
    EXPECT_EQ(FindRuleBreaches(p).count, 0) << FindRuleBreaches(p).first;
    ConvertInputToSI(p);
    p.Options.UnitSystem = kUnitsSI;
    EXPECT_EQ(FindRuleBreaches(p).count, 0) << FindRuleBreaches(p).first;
  }
}

TEST(ValueRules, ValuesOutsideTheirRulesStayOutsideAfterTheSwitch) {
  // A sand unit weight of 5e14 or a pile length of 5e5 m passed the old
  // English limit after the switch; the rule must name it in both systems.
  layout::Fixture f;
  ProjectDataSet& p = f.project;
  p.Soil.LayerParams(1, 1) = 5e14;
  p.Options.PL = 5e5;
  EXPECT_EQ(FindRuleBreaches(p).count, 2);
  ConvertInputToEnglish(p);
  p.Options.UnitSystem = kUnitsEnglish;
  EXPECT_EQ(FindRuleBreaches(p).count, 2);
}

TEST(ValueRules, AnHSectionThatFormsNoSectionIsRefusedWhereTyped) {
  // Web or flanges as thick as the section give a negative second moment.
  struct Case {
    double b, h, tw, tf;
    bool refused;
  } cases[] = {
      {0.3, 0.3, 1.0, 1.0, true},    {0.3, 0.3, 0.3, 0.05, true},   {0.3, 0.3, 0.02, 0.15, true},
      {0.3, 0.3, 0.02, 0.14, false}, {0.5, 0.6, 0.05, 0.05, false},
  };
  for (const Case& c : cases) {
    Arr1<double, 4> d;
    d[1] = c.b, d[2] = c.h, d[3] = c.tw, d[4] = c.tf;
    EXPECT_EQ(!SectionDimensionsRefusal(kHSection, d, false).empty(), c.refused)
        << c.b << " " << c.h << " " << c.tw << " " << c.tf;
  }
}

}  // namespace

namespace {

// The two figures "lo to hi (unit)" of a range text.
std::pair<std::string, std::string> FiguresOf(const std::string& rangeText) {
  // A count open above ("0 or more") writes no upper figure.
  const std::size_t more = rangeText.find(" or more");
  if (more != std::string::npos) return {rangeText.substr(0, more), ""};
  const std::size_t to = rangeText.find(" to ");
  std::size_t end = rangeText.find(' ', to + 4);
  if (end == std::string::npos) end = rangeText.size();
  return {rangeText.substr(0, to), rangeText.substr(to + 4, end - to - 4)};
}

TEST(ValueRules, EveryBoundARangeTextWritesIsTakenAsTheBoundItself) {
  // The English bounds were written to 10 digits and compared in full, so
  // the figure a message showed was refused when typed back.
  for (const ValueRule& r : AllRules()) {
    for (const int units : {kUnitsSI, kUnitsEnglish}) {
      SCOPED_TRACE(std::string(r.name) + " " + RangeText(r, units));
      const ValueRange exact = RuleRange(r, units);
      const auto [lo, upper] = FiguresOf(RangeText(r, units));
      const std::string hi = upper.empty() ? BoundText(exact.hi) : upper;
      const double takenLo = TakenForRule(r, std::stod(lo), units);
      const double takenHi = TakenForRule(r, std::stod(hi), units);
      // A figure that lies just outside is the bound; one that rounded
      // inward is a value within the rule, taken as typed.
      EXPECT_EQ(takenLo, std::stod(lo) < exact.lo ? exact.lo : std::stod(lo));
      EXPECT_EQ(takenHi, std::stod(hi) > exact.hi ? exact.hi : std::stod(hi));
      EXPECT_TRUE(WithinRule(r, takenLo, units));
      EXPECT_TRUE(WithinRule(r, takenHi, units));
      // Taken as the bound, it keeps the rule through the unit switch.
      const double f = UnitFactor(r.family, kUnitsEnglish);
      const int other = units == kUnitsSI ? kUnitsEnglish : kUnitsSI;
      const double switched = units == kUnitsSI ? takenLo * f : takenLo / f;
      EXPECT_TRUE(WithinRule(r, switched, other)) << switched;
    }
  }
}

TEST(ValueRules, AFigureThatIsNotTheShownBoundIsLeftForTheCheckToRefuse) {
  // Taking every near value as a bound would let any typing through.
  const double ft = RuleRange(kLayerThicknessRule, kUnitsEnglish).lo;
  struct Case {
    double typed, expected;
  };
  const Case cases[] = {
      {0.3280839895, ft},          // the figure shown: the bound
      {0.328083989, 0.328083989},  // one digit short: a value of its own, refused
      {0.33, 0.33},                // inside: as typed
      {0.1, 0.1},                  // far outside: as typed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TakenForRule(kLayerThicknessRule, c.typed, kUnitsEnglish), c.expected) << c.typed;
  }
  EXPECT_FALSE(WithinRule(kLayerThicknessRule, 0.328083989, kUnitsEnglish));
}

TEST(ValueRules, AValueJustOutsideItsRuleIsNotWrittenAsTheBound) {
  // "is 0.3280839895; it must be 0.3280839895 to ..." names a value outside
  // a range that seems to hold it.
  const std::string s = OutsideRuleSentence(kLayerThicknessRule, 0.3280839895, kUnitsEnglish);
  EXPECT_EQ(s.find("is 0.3280839895;"), std::string::npos) << s;
  EXPECT_NE(s.find("it must be 0.3280839895 to 328.0839895 (ft)."), std::string::npos) << s;
}

TEST(ValueRules, NoDesignFactorLiftsTheDesignResistanceAboveTheUltimate) {
  // AS 2159 with phi_gc = 5 gave a design strength of 49978.6 kN for an
  // ultimate of 13176.6 kN, and a factor of safety of 0.5 doubled the
  // allowable capacity, each without a word.
  struct Case {
    int code;
    int slot;  // 0: the model factor
    double factor;
    bool usable;
  };
  const Case cases[] = {
      {kAs2159, 1, 5.0, false},
      {kAs2159, 1, 1.0, true},
      {kAs2159, 2, 0.0, true},
      {kAs2159, 3, 1.01, true},  // read by nothing: the compression factor takes the base
      {kAs2159, 2, -0.01, false},
      {kAashto, 3, 0.0, true},
      {kAashto, 1, 1.5, false},
      {kWorkingLoad, 1, 0.5, false},
      {kWorkingLoad, 4, 1.0, true},
      {kWorkingLoad, 2, 0.0, false},
      {kWorkingLoad, 3, 100.0, true},
      {kEc7Others, 1, 100.5, false},
      {kEc7UkAnnex, 6, 0.99, false},
      {kEc7UkAnnex, 0, 0.5, false},
      {kEc7Malaysia, 0, 1.4, true},
      // A slot its code does not use reads nothing and is never judged.
      {kAashto, 4, 0.0, true},
      {kWorkingLoad, 5, -7.0, true},
      {kAs2159, 0, 0.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " slot " + std::to_string(c.slot) + " " +
                 std::to_string(c.factor));
    ProjectDataSet p;
    ApplyNewProjectDefaults(p, "01/01/2026");
    UseDesignCode(p, c.code);
    if (c.slot == 0)
      p.Design.ModelFactor = c.factor;
    else
      p.Design.ResistanceFactor[c.slot] = c.factor;
    // One rule, three paths: the design-code check, the rule check of the
    // walk (which names the value on opening), and the run.
    EXPECT_EQ(DesignFactorsUsable(p), c.usable);
    EXPECT_EQ(FindRuleBreaches(p).count == 0, c.usable) << FindRuleBreaches(p).first;
    EXPECT_EQ(CheckAnalysisInput(p) == kInputAccepted, c.usable);
  }
  EXPECT_EQ(RangeText(*DesignFactorRule(kWorkingLoad, 1), kUnitsSI), "1 to 100");
  EXPECT_EQ(RangeText(*DesignFactorRule(kAs2159, 1), kUnitsSI), "0 to 1");
  EXPECT_EQ(RangeText(*ModelFactorRule(kEc7UkAnnex), kUnitsSI), "1 to 100");
}

}  // namespace

namespace {

TEST(ValueRules, ABlowCountsRuleReadsAsAnEngineerStatesIt) {
  // Wrong: the blow count's rule read "a whole number from 0 to
  // 2147483647", the largest int rather than anything about the ground; a
  // count's rule states its lower bound alone, in both unit systems.
  for (int units : {kUnitsSI, kUnitsEnglish}) {
    SCOPED_TRACE(units);
    EXPECT_EQ(RangeText(kSptCountRule, units), "0 or more");
    EXPECT_EQ(OutsideRuleSentence(kSptCountRule, 15.7, units, " of layer 2"),
              "The SPT-N value of layer 2 is 15.7; it must be a whole number, 0 or more.");
    EXPECT_EQ(OutsideRuleSentence(kSptCountRule, -1.0, units),
              "The SPT-N value is -1; it must be a whole number, 0 or more.");
  }
  // A count bounded on both sides names both, and a rule of reals is as
  // before.
  constexpr ValueRule kCount{"number of increments", UnitFamily::None, 1.0, 300.0, true};
  EXPECT_EQ(OutsideRuleSentence(kCount, 301.0, kUnitsSI),
            "The number of increments is 301; it must be a whole number from 1 to 300.");
  EXPECT_EQ(RangeText(kMaxPileLengthRule, kUnitsSI), "0 to 5000 (m)");
  // What opens is unchanged: the largest count a field holds keeps the rule.
  EXPECT_TRUE(WithinRule(kSptCountRule, 2147483647.0, kUnitsSI));
  EXPECT_FALSE(WithinRule(kSptCountRule, -1.0, kUnitsSI));
}

}  // namespace

TEST(ValueRules, AValueOutsideItsRuleIsNamedAsItsFieldShowsIt) {
  // Wrong: the sentence wrote a value to ten figures ("492.1259843") where
  // its field shows 492.126; and a value its field's digits round into the
  // range must still read as outside it.
  struct Case {
    const char* what;
    const ValueRule& rule;
    double value;
    int units;
    const char* format;
    const char* sentence;
  };
  const Case cases[] = {
      {"150 m in feet", kLayerThicknessRule, 150.0 / 0.3048, kUnitsEnglish, "(F8.3)",
       "The thickness is 492.126; it must be 0.3280839895 to 328.0839895 (ft)."},
      {"SI", kMaxPileLengthRule, 6000.0, kUnitsSI, "(F10.2)",
       "The maximum pile length is 6000.00; it must be 0 to 5000 (m)."},
      {"beyond its field", kMaxPileLengthRule, 1.0e7, kUnitsSI, "(F10.2)",
       "The maximum pile length is 1.0000E+07; it must be 0 to 5000 (m)."},
      {"rounds onto the bound", kLayerThicknessRule, 100.0004, kUnitsSI, "(F8.3)",
       "The thickness is 100.0004; it must be 0.1 to 100 (m)."},
      {"rounds into the range", kLayerThicknessRule, 0.09996, kUnitsSI, "(F8.3)",
       "The thickness is 0.09996; it must be 0.1 to 100 (m)."},
      {"no format known", kLayerThicknessRule, 150.0 / 0.3048, kUnitsEnglish, "",
       "The thickness is 492.1259843; it must be 0.3280839895 to 328.0839895 (ft)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(OutsideRuleSentence(c.rule, c.value, c.units, {}, c.format), c.sentence);
  }
  EXPECT_EQ(WithMoreDecimals("(F10.2)", 1), "(F11.3)");
  EXPECT_EQ(WithMoreDecimals("(ES15.4)", 2), "(ES17.6)");
  EXPECT_EQ(WithMoreDecimals("(I5)", 1), "(I5)");
  EXPECT_EQ(WithMoreDecimals("", 1), "");
}
