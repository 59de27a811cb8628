// A project holding several values outside their rules is named twice: by
// the note on opening it, and by the refusal of its run. Both must name the
// same value, the first in the record's order, or the user mends the one
// named and is sent to another.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "analysis/core/input_check.h"
#include "input/core/design_factors.h"
#include "project/core/analysis_models.h"
#include "project/core/design_factor_rules.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"

namespace {

void UseDesignCode(ProjectDataSet& p, int code) {
  SetDesignCodeDefaults(p.Design, code, p.Pile.PileType);
  p.Design.DesignCode = code;
}

// Layer 1 made an SPT-based sand layer of a bored pile.
void SptSand(ProjectDataSet& p, double blowCount) {
  SoilLayerTable& s = p.Soil;
  s.StrengthInput[1] = kSptN;
  s.AnalysisModel[1] = kSptBoredSand;
  s.LayerParams(2, 1) = blowCount;
  s.LayerParams(3, 1) = 5.0;
  s.LayerParams(4, 1) = 2.0;
  s.LayerParams(5, 1) = 40.0;
}

struct OrderCase {
  const char* name;
  std::function<void(ProjectDataSet&)> change;
  int code;           // the run's refusal
  const char* named;  // the sentence both name
};

const OrderCase kOrderCases[] = {
    // The file holds factors 1, 3, 2, 4 in this order.
    {"working load, factors 2 and 3 below their rule",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kWorkingLoad);
       p.Design.ResistanceFactor[2] = 0.5;
       p.Design.ResistanceFactor[3] = 0.6;
     },
     kDesignFactorOutsideRule, "The partial factor 3 is 0.6; it must be 1 to 100."},
    // ... and the second combination's 5, 7, 6, 8, then the model factor.
    {"UK annex, combination-2 factors 6 and 7 below their rule",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kEc7UkAnnex);
       p.Design.ResistanceFactor[6] = 0.5;
       p.Design.ResistanceFactor[7] = 0.7;
     },
     kDesignFactorOutsideRule, "The partial factor 7 is 0.7; it must be 1 to 100."},
    {"UK annex, the model factor and factor 8 below their rule",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kEc7UkAnnex);
       p.Design.ModelFactor = 0.5;
       p.Design.ResistanceFactor[8] = 0.8;
     },
     kDesignFactorOutsideRule, "The partial factor 8 is 0.8; it must be 1 to 100."},
    {"AASHTO, factors 2 and 3 above their rule",
     [](ProjectDataSet& p) {
       UseDesignCode(p, kAashto);
       p.Design.ResistanceFactor[2] = 1.5;
       p.Design.ResistanceFactor[3] = 1.2;
     },
     kDesignFactorOutsideRule, "The resistance factor 3 is 1.2; it must be 0 to 1."},
    {"a factor before a layer's value",
     [](ProjectDataSet& p) {
       p.Soil.LayerParams(1, 1) = 99.0;
       p.Design.ResistanceFactor[2] = 1.5;
     },
     kDesignFactorOutsideRule, "The resistance factor 2 is 1.5; it must be 0 to 1."},
    // AS 2159 reads no third slot: a file's value there is named nowhere.
    {"AS 2159's unread third slot before a layer's value",
     [](ProjectDataSet& p) {
       p.Soil.LayerParams(1, 1) = 99.0;
       p.Design.ResistanceFactor[3] = 1.5;
     },
     kValueOutsideRange, "The unit weight of layer 1 is 99; it must be 5 to 50 (kN/m^3)."},
    // The axial force comes after the soil layers.
    {"a negative axial force after a layer's unit weight",
     [](ProjectDataSet& p) {
       p.Loads.AxialLoad = -100.0;
       p.Soil.LayerParams(1, 1) = 99.0;
     },
     kValueOutsideRange, "The unit weight of layer 1 is 99; it must be 5 to 50 (kN/m^3)."},
    {"a negative axial force after a blow count that is not whole",
     [](ProjectDataSet& p) {
       p.Loads.AxialLoad = -100.0;
       SptSand(p, 15.7);
     },
     kValueOutsideRange,
     "The SPT-N value of layer 1 is 15.7; it must be a whole number, 0 or more."},
    {"a blow count that is not whole after the pile modulus",
     [](ProjectDataSet& p) {
       SptSand(p, 15.7);
       p.Options.PileModulus = 1e16;
     },
     kValueOutsideRange,
     "The elastic modulus of the pile material is 1e+16; it must be 0.0001 to 1000000000 (kPa)."},
    {"a blow count just off a whole number",
     [](ProjectDataSet& p) { SptSand(p, 15.000000000000002); }, kValueOutsideRange,
     "The SPT-N value of layer 1 is 15.000000000000002; it must be a whole number, 0 or more."},
};

TEST(NamedInRecordOrder, OpeningAndRunNameTheSameValue) {
  // Fails when the run's check judges values in an order of its own (the
  // design factors by index, the axial force before the layers), so that it
  // names another value than the note given on opening.
  for (const OrderCase& c : kOrderCases) {
    SCOPED_TRACE(c.name);
    auto saved = std::make_unique<ProjectDataSet>();
    ApplyNewProjectDefaults(*saved, "01/01/2026");
    c.change(*saved);
    auto results = std::make_unique<ResultDataSet>();
    const std::string bytes = SerializeProjectFile(*saved, 9, *results);

    auto opened = std::make_unique<ProjectDataSet>();
    auto into = std::make_unique<ResultDataSet>();
    int plot = 0;
    const ProjectFileReadOutcome out = ParseProjectFile(bytes, *opened, plot, *into);
    ASSERT_TRUE(out.accepted) << out.problem;
    EXPECT_TRUE(out.valuesOutsideRange);
    EXPECT_EQ(out.problem.rfind(c.named, 0), 0u) << out.problem;

    const int code = CheckAnalysisInput(*opened);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(RefusedValueSentence(code, *opened), c.named);
  }
}

TEST(NamedInRecordOrder, ANegativeAxialForceAloneIsRefusedAsSuch) {
  // Fails when the axial force, first named on opening, is refused at the
  // run for something else, or without its own remedy.
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2026");
  p->Loads.AxialLoad = -100.0;
  EXPECT_EQ(CheckAnalysisInput(*p), kAxialLoadNegative);
  p->Loads.AxialLoad = 1e6;
  EXPECT_EQ(CheckAnalysisInput(*p), kValueOutsideRange);
  EXPECT_EQ(RefusedValueSentence(kValueOutsideRange, *p),
            "The axial force is 1000000; it must be 0 to 100000 (kN).");
}

TEST(NamedInRecordOrder, TheDesignFactorCheckNamesTheFirstFactorOfTheRecord) {
  // Fails when the check the reader keeps or drops stored results by walks
  // the factors in another order than the record, or judges what is no
  // design factor.
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2026");
  UseDesignCode(*p, kWorkingLoad);
  p->Soil.LayerParams(1, 1) = 99.0;
  EXPECT_TRUE(DesignFactorsUsable(*p));
  EXPECT_EQ(DesignFactorBreach(*p), "");
  p->Design.ResistanceFactor[2] = 0.5;
  p->Design.ResistanceFactor[3] = 0.6;
  EXPECT_FALSE(DesignFactorsUsable(*p));
  EXPECT_EQ(DesignFactorBreach(*p), "The partial factor 3 is 0.6; it must be 1 to 100.");
}

}  // namespace
