// Stored results open only where they are what a run of the file's input
// gives: opening computes the input as Run Analysis does and keeps the
// results that agree, byte for byte; a file changed after its run (by
// another program, or by hand), or one whose input the analysis refuses,
// opens with its input and without results, and the note says why.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "analysis/core/shaft_resistance.h"
#include "analysis/core/stored_results_check.h"
#include "project/core/analysis_models.h"
#include "project/core/input_difference.h"
#include "project/core/new_layer.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_units.h"
#include "project/core/section_properties.h"
#include "project/core/units.h"
#include "project_file_core/core_run.h"

namespace {

// A file read as the program opens it: the reader, then the judgement of
// its stored results against a run of its input.
struct Opened {
  std::unique_ptr<ProjectDataSet> project = std::make_unique<ProjectDataSet>();
  std::unique_ptr<ResultDataSet> results = std::make_unique<ResultDataSet>();
  int plot = 0;
  ProjectFileReadOutcome outcome;
  std::string mismatch;
  explicit Opened(const std::string& bytes, double leftOver = 0.0) {
    // What the project shown before leaves in memory.
    FillEverything(*results, leftOver);
    outcome = ParseProjectFile(bytes, *project, plot, *results);
    if (outcome.accepted && results->Capacity.ResultsValid == 1)
      mismatch = StoredResultsMismatch(*project, *results);
  }
  bool Kept() const { return outcome.accepted && mismatch.empty(); }
  static void FillEverything(ResultDataSet& r, double x) {
    r.Capacity.UnitShaftResult.fill(x);
    r.Capacity.UpliftShaftCapacity.fill(x);
    r.Settlement.LoadDistribution.fill(x);
    r.Settlement.TZDisplacement.fill(x);
    r.Settlement.TZResistance.fill(x);
  }
};

std::unique_ptr<ProjectDataSet> NewProject(int increments = 24, int elements = 30) {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "05/03/2021");
  p->Options.NumIncrements = increments;
  p->Options.PileLNE = elements;
  return p;
}

void English(ProjectDataSet& p) {
  ConvertInputToEnglish(p);
  p.Options.UnitSystem = kUnitsEnglish;
}

// The new project's ground made one 40 m layer of `model`, for the pile
// type the model belongs to, with the defaults its boxes stand for.
std::unique_ptr<ProjectDataSet> OneMethod(const AnalysisModel& m) {
  auto p = NewProject();
  const ProjectDataSet fresh = *p;
  SoilLayerTable& s = p->Soil;
  p->Pile.PileType = m.installation == kDrivenPile ? kDrivenPile : kBoredPile;
  s.LayerNo = 1;
  s.LayerThk[1] = 40.0;
  s.LayerType[1] = m.material;
  s.AnalysisModel[1] = m.code;
  const bool spt = m.units == ModelUnits::Spt;
  s.StrengthInput[1] = spt ? kSptN : kDirectStrength;
  // A strength of the layer's kind: the new project's sand and rock, a
  // firm clay, a dense blow count.
  double f = 80.0;
  if (m.material == kCohesionlessSoil) f = fresh.Soil.LayerParams(2, 1);
  if (m.material == kRock) f = fresh.Soil.LayerParams(2, 2);
  s.LayerParams(2, 1) = spt ? 30.0 : f;
  SetLayerDefaults(s, 1, kUnitsSI);
  return p;
}

// A head load the pile carries in either direction: a tenth of its shaft
// resistance at the settlement length.
void ShareOfShaftResistance(ProjectDataSet& p) {
  p.Loads.AxialLoad = 0.0;
  p.Loads.AxialLoad = core_run::Run(p)->Settlement.ShaftUltimate / 10.0;
}

// The switch of a project and its results into the other unit system, as
// the user saves them after Define > Unit.
void SwitchUnits(ProjectDataSet& p, ResultDataSet& r) {
  if (p.Options.UnitSystem == kUnitsSI) {
    English(p);
    ConvertStoredResultsToEnglish(r);
  } else {
    ConvertInputToSI(p);
    p.Options.UnitSystem = kUnitsSI;
    ConvertStoredResultsToSI(r);
  }
}

// The unit systems every judgement is held in: the file of a run in SI, of
// a run in English units, and of an SI run switched to English units
// (input and results converted by factors, as Define > Unit leaves them).
enum class Held { SI, English, Switched };
constexpr Held kHeld[] = {Held::SI, Held::English, Held::Switched};
const char* Name(Held h) {
  return h == Held::SI ? "SI" : h == Held::English ? "English" : "switched to English";
}

// The results of a run of `ran`, given in SI, as `units` holds them.
std::unique_ptr<ResultDataSet> RunHeld(const ProjectDataSet& ran, Held units) {
  auto run = std::make_unique<ProjectDataSet>(ran);
  if (units == Held::English) English(*run);
  auto results = core_run::Run(*run);
  if (units == Held::Switched) ConvertStoredResultsToEnglish(*results);
  return results;
}

// The file of a run of `ran` whose input is `held` instead, both given in
// SI, as `units` holds them.
std::string FileOf(const ProjectDataSet& ran, const ProjectDataSet& held, Held units) {
  auto input = std::make_unique<ProjectDataSet>(held);
  if (units != Held::SI) English(*input);
  const auto results = RunHeld(ran, units);
  EXPECT_EQ(results->Capacity.ResultsValid, 1) << Name(units);
  return SerializeProjectFile(*input, 3, *results);
}

// A run's results written and opened again: kept, and written again to the
// same bytes; also through a unit switch.
void ExpectKeptByteForByte(const ProjectDataSet& p) {
  const auto results = core_run::Run(p);
  ASSERT_EQ(results->Capacity.ResultsValid, 1) << StoredResultsMismatch(p, *results);
  const std::string bytes = SerializeProjectFile(p, 3, *results);
  const Opened o(bytes);
  ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
  EXPECT_TRUE(o.Kept()) << o.mismatch;
  EXPECT_EQ(o.results->Capacity.ResultsValid, 1);
  EXPECT_EQ(o.results->Capacity.ResultsShown, 1);
  EXPECT_TRUE(SerializeProjectFile(*o.project, o.plot, *o.results) == bytes)
      << "the reopened file is written with other bytes";

  auto switched = std::make_unique<ProjectDataSet>(p);
  auto switchedResults = std::make_unique<ResultDataSet>(*results);
  SwitchUnits(*switched, *switchedResults);
  const std::string switchedBytes = SerializeProjectFile(*switched, 3, *switchedResults);
  const Opened s(switchedBytes);
  EXPECT_TRUE(s.Kept()) << "after a unit switch: " << s.mismatch;
  // Kept as the file holds them, not as the run at opening gave them.
  EXPECT_TRUE(SerializeProjectFile(*s.project, s.plot, *s.results) == switchedBytes)
      << "the reopened file is written with other bytes after a unit switch";
}

TEST(StoredResultsBelong, EveryMethodsResultsOpenWithItByteForByte) {
  // Wrong: a judgement narrower than the analysis's own results would
  // leave out what a run of this very input saved, losing the user's
  // results at every opening; one that rebuilt them would change the file.
  for (const AnalysisModel& m : AnalysisModels()) {
    if (m.material == kNullMaterial) continue;
    for (int units : {kUnitsSI, kUnitsEnglish}) {
      for (int loading : {kCompression, kUplift}) {
        for (int method : {kLoadTransferMethod, kFlemingMethod}) {
          SCOPED_TRACE(std::string(m.name) + (units == kUnitsSI ? " SI" : " English") +
                       (loading == kCompression ? " compression" : " uplift") +
                       (method == kLoadTransferMethod ? " load transfer" : " Fleming"));
          auto p = OneMethod(m);
          p->Loads.LoadingType = loading;
          p->Options.SettlementMethod = method;
          ShareOfShaftResistance(*p);
          if (units == kUnitsEnglish) English(*p);
          ExpectKeptByteForByte(*p);
        }
      }
    }
  }
}

TEST(StoredResultsBelong, ResultsOfTheFilesOwnInputOpenWithIt) {
  struct Case {
    const char* what;
    void (*shape)(ProjectDataSet&);
  } const cases[] = {{"new project", [](ProjectDataSet&) {}},
                     {"no load", [](ProjectDataSet& p) { p.Loads.AxialLoad = 0.0; }},
                     {"a downdrag without load",
                      [](ProjectDataSet& p) {
                        p.Loads.AxialLoad = 0.0;
                        p.Soil.NSFFlag[1] = 1;
                        p.Soil.DowndragForce[1] = 350.0;
                      }},
                     {"a downdrag, Fleming, uplift",
                      [](ProjectDataSet& p) {
                        p.Options.SettlementMethod = kFlemingMethod;
                        p.Loads.LoadingType = kUplift;
                        p.Loads.AxialLoad = 600.0;
                        p.Soil.NSFFlag[2] = 1;
                        p.Soil.DowndragForce[2] = 120.0;
                      }},
                     {"uplift the weight carries",
                      [](ProjectDataSet& p) {
                        p.Options.SettlementMethod = kFlemingMethod;
                        p.Loads.LoadingType = kUplift;
                        p.Loads.AxialLoad = 1.0;
                      }},
                     {"more settlement nodes than capacity nodes",
                      [](ProjectDataSet& p) {
                        p.Pile.SettlementPileLength = 17.3;
                        p.Options.PileLNE = 35;
                      }},
                     {"fewer settlement nodes than capacity nodes", [](ProjectDataSet& p) {
                        p.Options.NumIncrements = 60;
                        p.Options.PileLNE = 30;
                      }}};
  for (const Case& c : cases) {
    for (int units : {kUnitsSI, kUnitsEnglish}) {
      SCOPED_TRACE(std::string(c.what) + (units == kUnitsSI ? " SI" : " English"));
      auto p = NewProject();
      c.shape(*p);
      if (units == kUnitsEnglish) English(*p);
      ExpectKeptByteForByte(*p);
    }
  }
}

TEST(StoredResultsBelong, ResultsOfAnotherInputAreLeftOutWithANote) {
  // Wrong: each of these opened with the results of the run before the
  // change: Rd,g = 6588.3 kN stated for a maximum length of 24 m, where a
  // run gives 6119.7 kN; the uplift file kept the compression run's Qs; the
  // settlement under 2500 kN was told as the one under 2700 kN.
  struct Case {
    const char* what;
    void (*run)(ProjectDataSet&);     // the input of the run
    void (*change)(ProjectDataSet&);  // what the file holds instead
  } const cases[] = {
      {"maximum pile length 25 to 24 m", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Options.PL = 24.0; }},
      {"maximum pile length 25 to 24 m, settlement pile 20 m",
       [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 20.0; },
       [](ProjectDataSet& p) { p.Options.PL = 24.0; }},
      {"settlement pile length", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 20.0; }},
      {"increments 100 to 101, the block written for 101", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Options.NumIncrements = 101; }},
      {"increments 100 to 90, the block written for 90", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Options.NumIncrements = 90; }},
      {"driven, load transfer, compression made uplift",
       [](ProjectDataSet& p) {
         p.Pile.PileType = kDrivenPile;
         for (int k = 1; k <= p.Soil.LayerNo; ++k) {
           p.Soil.LayerType[k] = kCohesiveSoil;
           p.Soil.AnalysisModel[k] = kApiClay;
           p.Soil.StrengthInput[k] = kDirectStrength;
           p.Soil.LayerParams(2, k) = 120.0;
           SetLayerDefaults(p.Soil, k, kUnitsSI);
         }
       },
       [](ProjectDataSet& p) { p.Loads.LoadingType = kUplift; }},
      {"axial load 2500 to 2700 kN", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 2700.0; }},
      {"axial load 2500 to 1000 kN", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 1000.0; }},
      {"a downdrag ticked", [](ProjectDataSet& p) { p.Soil.DowndragForce[1] = 400.0; },
       [](ProjectDataSet& p) { p.Soil.NSFFlag[1] = 1; }},
      {"load given to an unloaded run", [](ProjectDataSet& p) { p.Loads.AxialLoad = 0.0; },
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 500.0; }},
      {"load taken from a loaded run", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 0.0; }},
      {"load transfer made Fleming", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Options.SettlementMethod = kFlemingMethod; }},
      {"Fleming's uplift made compression",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kFlemingMethod;
         p.Loads.LoadingType = kUplift;
         p.Loads.AxialLoad = 600.0;
       },
       [](ProjectDataSet& p) { p.Loads.LoadingType = kCompression; }},
      {"a layer's strength", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Soil.LayerParams(2, 1) *= 1.1; }},
      {"the pile's modulus", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Options.PileModulus *= 2.0; }},
  };
  for (const Case& c : cases) {
    for (Held units : kHeld) {
      SCOPED_TRACE(std::string(c.what) + ", " + Name(units));
      const auto p = NewProject(100, 100);
      c.run(*p);
      ASSERT_TRUE(Opened(FileOf(*p, *p, units)).Kept());
      auto changed = std::make_unique<ProjectDataSet>(*p);
      c.change(*changed);
      const Opened o(FileOf(*p, *changed, units));
      // The input opens as the file holds it; only the results go.
      ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
      if (units != Held::SI) English(*changed);
      EXPECT_EQ(o.project->Options.PL, changed->Options.PL);
      EXPECT_EQ(o.project->Loads.AxialLoad, changed->Loads.AxialLoad);
      EXPECT_NE(o.mismatch.find("not those a run of this input gives"), std::string::npos)
          << o.mismatch;
    }
  }
}

TEST(StoredResultsBelong, TheIssuesMaximumLengthCaseDiffersWhereTheStripLooks) {
  // The capacities at the maximum pile length, which the strip states:
  // those of 25 m stored for a file of 24 m.
  const auto p = NewProject(100, 100);
  const auto at25 = core_run::Run(*p);
  p->Options.PL = 24.0;
  const auto at24 = core_run::Run(*p);
  const double stored = at25->Capacity.ShaftCapacity[101] + at25->Capacity.BaseCapacity[101];
  const double run = at24->Capacity.ShaftCapacity[101] + at24->Capacity.BaseCapacity[101];
  EXPECT_GT(std::fabs(stored - run), 0.05 * run);
  const Opened o(SerializeProjectFile(*p, 3, *at25));
  EXPECT_NE(o.mismatch.find("not those a run of this input gives"), std::string::npos)
      << o.mismatch;
}

TEST(StoredResultsBelong, ResultsBesideAnInputTheAnalysisRefusesAreLeftOutAndItSaysWhy) {
  // Wrong: a file whose input Run refuses opened with its stored results
  // shown, results that no run of that input can give.
  struct Case {
    const char* what;
    void (*change)(ProjectDataSet&);
    const char* said;  // part of the note
  } const cases[] = {
      {"a method of the other pile type", [](ProjectDataSet& p) { p.Pile.PileType = kDrivenPile; },
       "Run Analysis refuses"},
      {"a value outside its rule",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kFlemingMethod;
         p.Options.FlemingKe = -3.0;
       },
       "Run Analysis refuses"},
      {"a design factor outside its rule",
       [](ProjectDataSet& p) { p.Design.ResistanceFactor[1] = 7.0; }, "Run Analysis refuses"},
      {"a pile longer than the layers", [](ProjectDataSet& p) { p.Options.PL = 60.0; },
       "Pile length is greater than the total thickness of the input soil layers."},
      // Earlier versions ran it, carrying the rock on below the profile.
      {"a pile top that puts the toe below the layers",
       [](ProjectDataSet& p) { p.Pile.DBGS = 10.0; }, "plus the maximum pile length, "},
      {"a settlement pile whose toe is below the layers",
       [](ProjectDataSet& p) {
         p.Pile.DBGS = 5.0;
         p.Pile.SettlementPileLength = 26.0;
       },
       "plus the pile length of the settlement analysis, "},
      {"a pile within null layers",
       [](ProjectDataSet& p) {
         p.Soil.LayerType[1] = kNullMaterial;
         p.Soil.AnalysisModel[1] = kNullAboveWater;
         p.Soil.LayerThk[1] = 30.0;
       },
       "The whole pile length is within null-material layers."},
  };
  for (const Case& c : cases) {
    for (Held units : kHeld) {
      SCOPED_TRACE(std::string(c.what) + ", " + Name(units));
      const auto p = NewProject();
      auto changed = std::make_unique<ProjectDataSet>(*p);
      c.change(*changed);
      const Opened o(FileOf(*p, *changed, units));
      ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
      EXPECT_NE(
          o.mismatch.find("The stored results were left out: Run Analysis refuses this input."),
          std::string::npos)
          << o.mismatch;
      EXPECT_NE(o.mismatch.find(c.said), std::string::npos) << o.mismatch;
    }
  }
}

TEST(StoredResultsBelong, AFileIsJudgedAsTheRunReadsItAndRefusedForOneReason) {
  // Wrong: a user-defined section was judged by its stored first value,
  // which no run reads (the page gives the run the perimeter and toe
  // area): a file with 0 there lost its results as "Pile diameter ... is
  // zero or negative", and Run then ran it.
  auto p = NewProject();
  p->Pile.SectionType = kUserDefinedSection;
  p->Pile.PilePerimeter = 1.9;
  p->Pile.ToeArea = 0.28;
  p->Pile.SectionDim = UserSectionDimensions(1.9, 0.28);
  const auto results = core_run::Run(*p);
  ASSERT_EQ(results->Capacity.ResultsValid, 1);
  p->Pile.SectionDim[1] = 0.0;
  const Opened o(SerializeProjectFile(*p, 3, *results));
  ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
  EXPECT_TRUE(o.Kept()) << o.mismatch;

  // Wrong: a pile size of 60 m was named at opening by its rule and, in the
  // same note, refused as "less than 5 times pile diameter".
  auto big = NewProject();
  const auto bigResults = core_run::Run(*big);
  big->Pile.SectionDim[1] = 60.0;
  const Opened b(SerializeProjectFile(*big, 3, *bigResults));
  ASSERT_TRUE(b.outcome.accepted) << b.outcome.problem;
  EXPECT_NE(b.outcome.problem.find("is 60; it must be"), std::string::npos) << b.outcome.problem;
  EXPECT_NE(b.mismatch.find("Run Analysis refuses this input. The "), std::string::npos)
      << b.mismatch;
  EXPECT_NE(b.mismatch.find("is 60; it must be"), std::string::npos) << b.mismatch;
  EXPECT_EQ(b.mismatch.find("5 times"), std::string::npos) << b.mismatch;
}

TEST(StoredResultsBelong, ResultsBesideALoadNoRunCompletesAreLeftOut) {
  // Wrong: a file given a head load beyond what its pile carries kept the
  // results of the load it was run with, where a run of it completes none.
  for (Held units : kHeld) {
    SCOPED_TRACE(Name(units));
    const auto p = NewProject();
    auto changed = std::make_unique<ProjectDataSet>(*p);
    changed->Loads.AxialLoad = 90000.0;
    ASSERT_EQ(core_run::Run(*changed)->Capacity.ResultsValid, 0);
    const Opened o(FileOf(*p, *changed, units));
    EXPECT_NE(o.mismatch.find("does not complete within the specified tolerance"),
              std::string::npos)
        << o.mismatch;
  }
}

TEST(StoredResultsBelong, ResultsBesideFactorsTheCodeCannotUseAreLeftOut) {
  // A design value divided by a factor of 1e-309 is not a number, and one
  // divided by 0.01 (which earlier versions took) lies far above the
  // ultimate; the analysis refuses such a factor, so no run of the input
  // gives the stored results: the input is kept and the results go. Where
  // the code multiplies, zero is a usable factor.
  const struct {
    const char* what;
    int code;
    int slot;  // 0: the model factor
    double factor;
    bool dropped;
  } cases[] = {
      {"working load, factor near zero", kWorkingLoad, 2, 1.2e-309, true},
      {"working load, factor zero", kWorkingLoad, 4, 0.0, true},
      {"other annexes, model factor near zero", kEc7Others, 0, 4e-320, true},
      {"other annexes, factor 0.01", kEc7Others, 1, 0.01, true},
      {"other annexes, smallest usable factor", kEc7Others, 1, 1.0, false},
      {"AASHTO multiplies, factor zero", kAashto, 3, 0.0, false},
      {"AASHTO multiplies, factor above 1", kAashto, 1, 1.2, true},
      // AS 2159 reads no third slot: what a file holds there is kept as
      // it is and judged by nothing.
      {"AS 2159, the unread third slot above 1", kAs2159, 3, 7.0, false},
      {"AS 2159, compression factor above 1", kAs2159, 1, 1.2, true},
  };
  for (const auto& c : cases) {
    for (Held units : kHeld) {
      SCOPED_TRACE(std::string(c.what) + ", " + Name(units));
      const auto p = NewProject();
      p->Design.DesignCode = c.code;
      const bool multiplies = c.code == kAashto || c.code == kAs2159;
      p->Design.ResistanceFactor.fill(multiplies ? 0.5 : 1.5);
      p->Design.ModelFactor = 1.4;
      // The factors do not enter the run: its results are those of the file.
      auto changed = std::make_unique<ProjectDataSet>(*p);
      if (c.slot == 0) {
        changed->Design.ModelFactor = c.factor;
      } else {
        changed->Design.ResistanceFactor[c.slot] = c.factor;
      }
      const Opened o(FileOf(*p, *changed, units));
      ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
      EXPECT_EQ(o.Kept(), !c.dropped) << o.mismatch;
      EXPECT_EQ(o.project->Design.DesignCode, c.code);
      if (c.dropped) {
        EXPECT_NE(o.mismatch.find("Run Analysis refuses this input. "), std::string::npos)
            << o.mismatch;
      }
    }
  }
}

TEST(StoredResultsBelong, ValuesWithinTheStoredRoundingStayAndOthersGo) {
  // Wrong: a tolerance as wide as a shown digit would keep results a
  // little off the run's; none at all would lose those of a unit switch.
  struct Case {
    const char* what;
    double* (*at)(ResultDataSet&);
    const char* name;
  } const cases[] = {
      {"capacity", [](ResultDataSet& r) { return &r.Capacity.ShaftCapacity[13]; },
       "shaft capacity"},
      {"settlement", [](ResultDataSet& r) { return &r.Settlement.TopSettlement; },
       "pile top settlement"},
      {"head load", [](ResultDataSet& r) { return &r.Settlement.HeadLoad[50]; }, "pile head load"},
      {"load distribution", [](ResultDataSet& r) { return &r.Settlement.LoadDistribution(3, 7); },
       "axial load distribution"},
      {"t-z curve", [](ResultDataSet& r) { return &r.Settlement.TZResistance(40, 25); },
       "t-z resistance"},
      {"q-w curve", [](ResultDataSet& r) { return &r.Settlement.QWResistance[51]; },
       "q-w resistance"},
  };
  for (Held units : kHeld) {
    const auto p = NewProject();
    const auto results = RunHeld(*p, units);
    if (units != Held::SI) English(*p);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + ", " + Name(units));
      ASSERT_NE(*c.at(*results), 0.0);
      // The last digits a unit switch leaves; a change of a millionth, below
      // any digit the program shows.
      for (double share : {1e-13, -1e-12, 1e-6, -2e-5}) {
        SCOPED_TRACE(share);
        auto changed = std::make_unique<ResultDataSet>(*results);
        *c.at(*changed) *= 1.0 + share;
        const Opened o(SerializeProjectFile(*p, 3, *changed));
        const bool kept = std::fabs(share) < 1e-11;
        EXPECT_EQ(o.Kept(), kept) << o.mismatch;
        if (!kept) {
          EXPECT_NE(o.mismatch.find(std::string("(the ") + c.name + " differs)"), std::string::npos)
              << o.mismatch;
        }
      }
      auto notANumber = std::make_unique<ResultDataSet>(*results);
      *c.at(*notANumber) = std::nan("");
      EXPECT_FALSE(Opened(SerializeProjectFile(*p, 3, *notANumber)).Kept());
    }
  }
}

TEST(StoredResultsBelong, SettlementNodesTheFileHasNoRoomForComeFromTheRun) {
  // Wrong: with more pile elements than increments the file stores the
  // settlement nodes only to NumIncrements + 1; the rest of the load
  // distribution, unit shaft resistance and t-z curves were those of the
  // project shown before.
  const auto p = NewProject(24, 40);
  const auto results = core_run::Run(*p);
  ASSERT_EQ(results->Capacity.ResultsValid, 1);
  const Opened o(SerializeProjectFile(*p, 3, *results), 777.0);
  ASSERT_TRUE(o.Kept()) << o.mismatch;
  for (int j : {25, 26, 33, 41}) {
    SCOPED_TRACE(j);
    EXPECT_EQ(o.results->Capacity.UnitShaftResult[j], results->Capacity.UnitShaftResult[j]);
    for (int level = 1; level <= kLoadLevelsOfRun; ++level)
      EXPECT_EQ(o.results->Settlement.LoadDistribution(level, j),
                results->Settlement.LoadDistribution(level, j));
    EXPECT_EQ(o.results->Settlement.TZResistance(51, j), results->Settlement.TZResistance(51, j));
    EXPECT_EQ(o.results->Settlement.TZDisplacement(20, j),
              results->Settlement.TZDisplacement(20, j));
  }
}

TEST(StoredResultsBelong, AShorterLengthsShaftFromTheToeAtLmaxIsLeftOut) {
  // Wrong: a file written while every node took its height above the toe
  // from the toe at the maximum length would open with, for each shorter
  // pile in a layer whose law reads that height, the shaft of another pile.
  // Such a file's shaft capacity is the running sum of its segment forces,
  // which describe the pile of maximum length; for a law that does not read
  // the height that sum is the shaft capacity a run gives.
  for (const AnalysisModel& m : AnalysisModels()) {
    if (m.material == kNullMaterial) continue;
    SCOPED_TRACE(m.name);
    auto p = OneMethod(m);
    ShareOfShaftResistance(*p);
    auto older = core_run::Run(*p);
    ASSERT_EQ(older->Capacity.ResultsValid, 1);
    double sum = 0.0;
    for (int i = 1; i <= p->Options.NumIncrements + 1; ++i) {
      sum += older->Capacity.SegmentShaftForce[i];
      older->Capacity.ShaftCapacity[i] = sum;
    }
    const Opened o(SerializeProjectFile(*p, 3, *older));
    ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
    if (ShaftLawReadsHeightAboveToe(m.code))
      EXPECT_NE(o.mismatch.find("(the shaft capacity differs)"), std::string::npos) << o.mismatch;
    else
      EXPECT_TRUE(o.Kept()) << o.mismatch;
  }
}

TEST(StoredResultsBelong, AnUpliftRunsShaftStoredAsQsIsLeftOutAndTheUpliftShaftIsTheRuns) {
  // Wrong: a file written while an "Uplift" run stored the shaft pulled out
  // as its shaft capacity would open with that shaft shown as Qs, where the
  // compression laws give more; and the shaft pulled out, which the file
  // does not hold, must come from the run that judges the file, never from
  // the project shown before. A file of any other method, or run under
  // "Comp", opens with its results.
  for (const AnalysisModel& m : AnalysisModels()) {
    if (m.material == kNullMaterial) continue;
    SCOPED_TRACE(m.name);
    auto p = OneMethod(m);
    ShareOfShaftResistance(*p);
    p->Loads.LoadingType = kUplift;
    auto older = core_run::Run(*p);
    ASSERT_EQ(older->Capacity.ResultsValid, 1);
    older->Capacity.ShaftCapacity = older->Capacity.UpliftShaftCapacity;
    const Opened o(SerializeProjectFile(*p, 3, *older), 7.0);
    ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
    if (ShaftLawReadsLoadingDirection(m.code)) {
      EXPECT_NE(o.mismatch.find("(the shaft capacity differs)"), std::string::npos) << o.mismatch;
      continue;
    }
    ASSERT_TRUE(o.Kept()) << o.mismatch;
    for (int i = 1; i <= p->Options.NumIncrements + 1; ++i)
      ASSERT_EQ(o.results->Capacity.UpliftShaftCapacity[i], older->Capacity.UpliftShaftCapacity[i])
          << i;
  }
}

// Every integer and real of the input an edit can change, in walk order.
class InputPlaces : public RecordVisitorDefaults {
 public:
  void Header() {}
  void Word(std::string_view) {}
  template <class T>
  void Text(T&&, const FieldRule&) {}
  // The walk of the input ends before the display state it is given.
  template <class T>
  void Int(T& v, const FieldRule&) {
    if constexpr (!std::is_const_v<T>) ints.push_back(&v);
  }
  void Real(double& v, const FieldRule&, double*) { reals.push_back(&v); }
  void Kept(double& v, const FieldRule&) { reals.push_back(&v); }
  bool InputEnds() const { return false; }
  std::vector<int*> ints;
  std::vector<double*> reals;
};

InputPlaces PlacesOf(ProjectDataSet& p) {
  InputPlaces places;
  WalkProjectInput(places, p);
  return places;
}

TEST(ResultsMismatch, ResultsBelongToTheVeryInputTheyWereComputedForAndToNoOther) {
  // Wrong: the results in memory followed the input by the file
  // comparison's tolerance (a millionth), so 2500.001 kN kept the results
  // of 2500 kN, whose settlement a run of 2500.001 kN does not give.
  for (int units : {kUnitsSI, kUnitsEnglish}) {
    SCOPED_TRACE(units == kUnitsSI ? "SI" : "English");
    auto p = NewProject();
    if (units == kUnitsEnglish) English(*p);
    auto results = core_run::Run(*p);
    ASSERT_EQ(results->Capacity.ResultsValid, 1);
    const std::string ranFor = InputImage(*p);
    EXPECT_EQ(ResultsMismatch(*p, *results, &ranFor), "");

    // The head load a few parts in ten million larger (2500 kN made
    // 2500.001 kN): a run of it settles otherwise.
    auto nearer = std::make_unique<ProjectDataSet>(*p);
    nearer->Loads.AxialLoad *= 1.0 + 4e-7;
    EXPECT_NE(core_run::Run(*nearer)->Settlement.TopSettlement, results->Settlement.TopSettlement);
    EXPECT_NE(ResultsMismatch(*nearer, *results, &ranFor), "");

    // Each value's smallest change, the last bit of a real.
    const std::size_t reals = PlacesOf(*p).reals.size();
    const std::size_t ints = PlacesOf(*p).ints.size();
    ASSERT_GT(reals, 50u);
    for (std::size_t k = 0; k < reals; ++k) {
      auto q = std::make_unique<ProjectDataSet>(*p);
      double& v = *PlacesOf(*q).reals[k];
      v = std::nextafter(v, std::numeric_limits<double>::infinity());
      EXPECT_NE(ResultsMismatch(*q, *results, &ranFor), "") << "real #" << k;
    }
    for (std::size_t k = 0; k < ints; ++k) {
      auto q = std::make_unique<ProjectDataSet>(*p);
      *PlacesOf(*q).ints[k] += 1;
      EXPECT_NE(ResultsMismatch(*q, *results, &ranFor), "") << "integer #" << k;
    }
    // The title is input too; the date a save writes is not.
    auto titled = std::make_unique<ProjectDataSet>(*p);
    titled->Info.ProjectTitle = "Another title";
    EXPECT_NE(ResultsMismatch(*titled, *results, &ranFor), "");
    auto dated = std::make_unique<ProjectDataSet>(*p);
    dated->Info.ProjectDate = "06/03/2021";
    EXPECT_EQ(ResultsMismatch(*dated, *results, &ranFor), "");

    // Converted to the other system the input is another: the switch, which
    // converts the results with it, says whose they are then.
    auto other = std::make_unique<ProjectDataSet>(*p);
    ConvertProjectUnits(*other, units == kUnitsSI ? kUnitsEnglish : kUnitsSI);
    EXPECT_NE(ResultsMismatch(*other, *results, &ranFor), "");

    // Where the input they were computed for is not known, a run tells.
    EXPECT_EQ(ResultsMismatch(*p, *results, nullptr), "");
    EXPECT_NE(ResultsMismatch(*nearer, *results, nullptr), "");
  }
}

}  // namespace
