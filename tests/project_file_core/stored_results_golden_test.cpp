// The stored results of real runs, byte for byte as the program has always
// written them: the files in data/ were written before the results were
// walked from one list, and every later writer, reader and conversion must
// give the same bytes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "analysis/core/stored_results_check.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/units.h"
#include "project_file_core/core_run.h"

namespace {

struct GoldenCase {
  const char* file;
  void (*shape)(ProjectDataSet&);
};

// Three projects that together reach every result: SI and English, both
// settlement methods, compression and uplift, a downdrag, and settlement
// nodes both fewer and more than the capacity nodes.
const GoldenCase kCases[] = {
    {"si_load_transfer.WQN",
     [](ProjectDataSet& p) {
       p.Options.NumIncrements = 40;
       p.Options.PileLNE = 32;
     }},
    {"english_fleming_downdrag.WQN",
     [](ProjectDataSet& p) {
       p.Options.NumIncrements = 12;
       p.Options.PileLNE = 30;
       p.Options.SettlementMethod = kFlemingMethod;
       p.Soil.NSFFlag[1] = 1;
       p.Soil.DowndragForce[1] = 300.0;
       ConvertInputToEnglish(p);
       p.Options.UnitSystem = kUnitsEnglish;
     }},
    {"si_uplift.WQN",
     [](ProjectDataSet& p) {
       p.Options.NumIncrements = 30;
       p.Options.PileLNE = 30;
       p.Loads.LoadingType = kUplift;
       p.Loads.AxialLoad = 400.0;
     }},
};

std::string Path(const char* file) {
  return std::string(MORVANE_TESTS_DIR) + "/project_file_core/data/" + file;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(StoredResultsGolden, RunsAreWrittenAndReadBackByteForByte) {
  // Wrong: a result left out of the walk, moved in it, read or written
  // over another extent, or converted by another factor would change the
  // files this program writes, and files written before would no longer
  // open as they were saved.
  for (const GoldenCase& c : kCases) {
    SCOPED_TRACE(c.file);
    auto project = std::make_unique<ProjectDataSet>();
    ApplyNewProjectDefaults(*project, "05/03/2021");
    // The layer values the files were written from: the test holds the
    // writer and the reader, not what a new project's layers start with.
    project->Soil.LayerParams(3, 1) = static_cast<double>(1.2f);
    project->Soil.LayerParams(6, 2) = 480000.0;
    c.shape(*project);
    const auto results = core_run::Run(*project);
    ASSERT_EQ(results->Capacity.ResultsValid, 1);
    const std::string bytes = SerializeProjectFile(*project, 3, *results);
    if (std::getenv("MORVANE_WRITE_GOLDEN") != nullptr) {
      std::ofstream(Path(c.file), std::ios::binary) << bytes;
    }
    const std::string golden = ReadFile(Path(c.file));
    ASSERT_FALSE(golden.empty()) << Path(c.file);
    EXPECT_TRUE(bytes == golden) << "the writer's bytes differ from " << c.file;

    // Opened, the file keeps its results and writes the same bytes again.
    auto read = std::make_unique<ProjectDataSet>();
    int plot = 0;
    auto readResults = std::make_unique<ResultDataSet>();
    const ProjectFileReadOutcome outcome = ParseProjectFile(golden, *read, plot, *readResults);
    ASSERT_TRUE(outcome.accepted) << outcome.problem;
    EXPECT_FALSE(outcome.resultsDropped) << outcome.problem;
    EXPECT_EQ(readResults->Capacity.ResultsValid, 1);
    // They are what a run of the file's input gives, as opening checks.
    EXPECT_EQ(StoredResultsMismatch(*read, *readResults), "");
    EXPECT_TRUE(SerializeProjectFile(*read, plot, *readResults) == golden)
        << "the reopened file differs from " << c.file;
  }
}

}  // namespace
