// Stored results open only beside the input they were computed for: a file
// changed after its run (by another program, or by hand) opens with its
// input and without results that are another input's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_units.h"
#include "project/core/units.h"
#include "project_file_core/core_run.h"
#include "project_file_core/layout_builder.h"

namespace {

constexpr std::size_t kNumIncrementsAt = 651;

struct Opened {
  std::unique_ptr<ProjectDataSet> project = std::make_unique<ProjectDataSet>();
  std::unique_ptr<ResultDataSet> results = std::make_unique<ResultDataSet>();
  ProjectFileReadOutcome outcome;
  explicit Opened(const std::string& bytes) {
    int plot = 0;
    outcome = ParseProjectFile(bytes, *project, plot, *results);
  }
};

std::unique_ptr<ProjectDataSet> NewProject(int increments) {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "05/03/2021");
  p->Options.NumIncrements = increments;
  p->Options.PileLNE = increments;
  return p;
}

void English(ProjectDataSet& p) {
  ConvertInputToEnglish(p);
  p.Options.UnitSystem = kUnitsEnglish;
}

TEST(StoredResultsBelong, ResultsOfTheFilesOwnInputOpenWithIt) {
  // Wrong: a check too narrow for the analysis's own results would leave
  // out what a run of this very input saved, losing the user's results at
  // every opening.
  struct Case {
    const char* what;
    void (*shape)(ProjectDataSet&);
  } const cases[] = {
      {"new project", [](ProjectDataSet&) {}},
      {"a small load", [](ProjectDataSet& p) { p.Loads.AxialLoad = 40.0; }},
      {"a middling load", [](ProjectDataSet& p) { p.Loads.AxialLoad = 900.0; }},
      {"a large load", [](ProjectDataSet& p) { p.Loads.AxialLoad = 4200.0; }},
      {"no load", [](ProjectDataSet& p) { p.Loads.AxialLoad = 0.0; }},
      {"downdrag",
       [](ProjectDataSet& p) {
         p.Soil.NSFFlag[1] = 1;
         p.Soil.DowndragForce[1] = 350.0;
       }},
      {"Fleming",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kFlemingMethod;
         p.Loads.AxialLoad = 1700.0;
       }},
      {"Fleming in uplift",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kFlemingMethod;
         p.Loads.LoadingType = kUplift;
         p.Loads.AxialLoad = 600.0;
       }},
      {"uplift the weight carries",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kFlemingMethod;
         p.Loads.LoadingType = kUplift;
         p.Loads.AxialLoad = 1.0;
       }},
      {"load transfer in uplift",
       [](ProjectDataSet& p) {
         p.Loads.LoadingType = kUplift;
         p.Loads.AxialLoad = 300.0;
       }},
      {"a shorter settlement pile",
       [](ProjectDataSet& p) {
         p.Pile.SettlementPileLength = 17.3;
         p.Options.PileLNE = 35;
       }},
      {"English", [](ProjectDataSet& p) { English(p); }},
      {"English, Fleming, downdrag",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kFlemingMethod;
         p.Soil.NSFFlag[2] = 1;
         p.Soil.DowndragForce[2] = 120.0;
         p.Pile.SettlementPileLength = 21.0;
         English(p);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = NewProject(24);
    c.shape(*p);
    const auto results = core_run::Run(*p);
    ASSERT_EQ(results->Capacity.ResultsValid, 1);
    const Opened o(SerializeProjectFile(*p, 3, *results));
    ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
    EXPECT_FALSE(o.outcome.resultsDropped) << o.outcome.problem;
    EXPECT_EQ(o.results->Capacity.ResultsValid, 1);
    EXPECT_EQ(o.results->Capacity.ResultsShown, 1);

    // Through a unit switch, as a user saves them after one.
    auto switched = std::make_unique<ProjectDataSet>(*p);
    auto switchedResults = std::make_unique<ResultDataSet>(*results);
    if (p->Options.UnitSystem == kUnitsSI) {
      English(*switched);
      ConvertStoredResultsToEnglish(*switchedResults);
    } else {
      ConvertInputToSI(*switched);
      switched->Options.UnitSystem = kUnitsSI;
      ConvertStoredResultsToSI(*switchedResults);
    }
    const Opened s(SerializeProjectFile(*switched, 3, *switchedResults));
    EXPECT_FALSE(s.outcome.resultsDropped) << "after a unit switch: " << s.outcome.problem;
  }
}

TEST(StoredResultsBelong, ResultsOfAnotherInputAreLeftOutAndTheNoteSaysWhich) {
  // Wrong: a file saved after a run at 2500 kN and then given an axial load
  // of 1000 kN opened with its results and told the settlement at 2500 kN
  // as the one under 1000 kN; the same for a downdrag, the settlement
  // method or the pile lengths changed after the run.
  struct Case {
    const char* what;
    void (*run)(ProjectDataSet&);     // the input of the run
    void (*change)(ProjectDataSet&);  // what the file holds instead
    const char* note;
  } const cases[] = {
      {"axial load 2500 to 1000", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 1000.0; }, "the file's loads"},
      {"axial load 2500 to 2700", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 2700.0; }, "the file's loads"},
      {"a downdrag ticked", [](ProjectDataSet& p) { p.Soil.DowndragForce[1] = 400.0; },
       [](ProjectDataSet& p) { p.Soil.NSFFlag[1] = 1; }, "the file's loads"},
      {"a downdrag force changed",
       [](ProjectDataSet& p) {
         p.Soil.NSFFlag[1] = 1;
         p.Soil.DowndragForce[1] = 400.0;
       },
       [](ProjectDataSet& p) { p.Soil.DowndragForce[1] = 100.0; }, "the file's loads"},
      {"load given to an unloaded run", [](ProjectDataSet& p) { p.Loads.AxialLoad = 0.0; },
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 500.0; }, "the file's loads"},
      {"load taken from a loaded run", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 0.0; }, "the file's loads"},
      {"Fleming's load changed",
       [](ProjectDataSet& p) { p.Options.SettlementMethod = kFlemingMethod; },
       [](ProjectDataSet& p) { p.Loads.AxialLoad = 1500.0; }, "the file's loads"},
      {"Fleming's uplift made compression",
       [](ProjectDataSet& p) {
         p.Options.SettlementMethod = kFlemingMethod;
         p.Loads.LoadingType = kUplift;
         p.Loads.AxialLoad = 600.0;
       },
       [](ProjectDataSet& p) { p.Loads.LoadingType = kCompression; }, "the file's loads"},
      {"load transfer made Fleming", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Options.SettlementMethod = kFlemingMethod; }, "the file's loads"},
      {"Fleming made load transfer",
       [](ProjectDataSet& p) { p.Options.SettlementMethod = kFlemingMethod; },
       [](ProjectDataSet& p) { p.Options.SettlementMethod = kLoadTransferMethod; },
       "the file's loads"},
      {"maximum pile length", [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 20.0; },
       [](ProjectDataSet& p) { p.Options.PL = 30.0; }, "the file's pile lengths"},
      {"settlement pile length", [](ProjectDataSet&) {},
       [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 20.0; }, "the file's pile lengths"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = NewProject(24);
    c.run(*p);
    const auto results = core_run::Run(*p);
    ASSERT_EQ(results->Capacity.ResultsValid, 1);
    ASSERT_FALSE(Opened(SerializeProjectFile(*p, 3, *results)).outcome.resultsDropped);
    c.change(*p);
    const Opened o(SerializeProjectFile(*p, 3, *results));
    // The input opens as the file holds it; only the results go.
    ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
    EXPECT_EQ(o.project->Loads.AxialLoad, p->Loads.AxialLoad);
    EXPECT_TRUE(o.outcome.resultsDropped);
    EXPECT_EQ(o.results->Capacity.ResultsValid, 0);
    EXPECT_EQ(o.results->Capacity.ResultsShown, 0);
    EXPECT_NE(o.outcome.problem.find(c.note), std::string::npos) << o.outcome.problem;
  }
}

TEST(StoredResultsBelong, ResultsOfAnotherNumberOfIncrementsAreLeftOutNotTheFile) {
  // Wrong: a file whose number of increments was changed after its run
  // read the block over the wrong nodes (or took a value for the count of
  // points and refused the whole project), instead of opening the input
  // without the results.
  for (int stored : {10, 24, 40}) {
    SCOPED_TRACE(stored);
    const auto p = NewProject(24);
    const auto results = core_run::Run(*p);
    ASSERT_EQ(results->Capacity.ResultsValid, 1);
    std::string bytes = SerializeProjectFile(*p, 3, *results);
    layout::Bytes n;
    n.I(stored);
    bytes.replace(kNumIncrementsAt, 4, n.s);
    const Opened o(bytes);
    ASSERT_TRUE(o.outcome.accepted) << o.outcome.problem;
    EXPECT_EQ(o.project->Options.NumIncrements, stored);
    EXPECT_EQ(o.outcome.resultsDropped, stored != 24);
    EXPECT_EQ(o.results->Capacity.ResultsValid, stored == 24 ? 1 : 0);
    if (stored != 24) {
      EXPECT_NE(o.outcome.problem.find("are those of 24 increments, not of the file's " +
                                       std::to_string(stored)),
                std::string::npos)
          << o.outcome.problem;
    }
  }
}

}  // namespace
