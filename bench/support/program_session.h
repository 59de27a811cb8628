#pragma once
// The whole program as the user meets it, for the benchmarks that time its
// windows and files: a fresh folder of its own, the program started there,
// and a project analysed by Run Analysis from the menu.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "project/core/project_data.h"

namespace bench {

// A fresh folder made current for one benchmark; the previous current
// folder comes back and the folder goes with everything in it when the
// benchmark ends. Without one the benchmark reports the error.
class BenchFolder {
 public:
  explicit BenchFolder(benchmark::State& state);
  ~BenchFolder();
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  bool made() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// The events queued so far, taken up by the program's loop.
void Continue();

// The program started in `folder` with no file named, a new project made
// from the start dialog and replaced by `project` as the input pane shows
// it, Run Analysis chosen from the menu (which writes the project file with
// its results) and its report closed. True when the run gave valid
// results; otherwise the benchmark reports what the run reported.
bool RunAsUser(benchmark::State& state, const BenchFolder& folder, const ProjectDataSet& project);

}  // namespace bench
