// The fuzzers' starting files are files the program or its older versions
// write: a seed the reader refuses leaves the fuzzer without a way into
// the branches that seed stands for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../fuzz/seed_files.h"
#include "analysis/core/stored_results_check.h"
#include "project/core/project_file_format.h"

namespace {

TEST(FuzzSeeds, EverySeedIsTakenByTheReaderAsTheVersionItStandsFor) {
  // Wrong: a seed named for a version or for stored results that the reader
  // refuses, or reads as another version or without its results, or takes
  // with a value outside its range (a project the run refuses, so that the
  // analysis fuzzer never gets past the input check from it).
  const std::vector<seeds::SeedFile> files = seeds::ProjectSeedFiles();
  ASSERT_GE(files.size(), 11u);
  for (const seeds::SeedFile& f : files) {
    SCOPED_TRACE(f.name);
    auto project = std::make_unique<ProjectDataSet>();
    auto results = std::make_unique<ResultDataSet>();
    int plot = 1;
    const ProjectFileReadOutcome read = ParseProjectFile(f.bytes, *project, plot, *results);
    ASSERT_TRUE(read.accepted) << read.problem;
    EXPECT_FALSE(read.resultsDropped) << read.problem;
    EXPECT_FALSE(read.valuesOutsideRange) << read.problem;
    const ProjectFileVersion named = f.name.find("_22.") != std::string::npos   ? kVersion22
                                     : f.name.find("_20.") != std::string::npos ? kVersion20
                                                                                : kVersion23;
    const bool older = named != kVersion23;
    EXPECT_EQ(read.version, named);
    // Only the current version's stored results are used.
    const bool stored = f.name.rfind("results_", 0) == 0;
    EXPECT_EQ(results->Capacity.ResultsValid, stored && !older ? 1 : 0);
    if (!older) {
      EXPECT_EQ(SerializeProjectFile(*project, plot, *results), f.bytes);
    }
    // A run's results open with it, so that the fuzzers start inside the
    // judgement's comparison as well as before it.
    if (f.name.rfind("results_run", 0) == 0) {
      EXPECT_EQ(StoredResultsMismatch(*project, *results), "");
    }
  }
}

}  // namespace
