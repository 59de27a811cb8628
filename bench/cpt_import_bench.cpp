// The whole CPT import as the user sees it: the file chosen, read, derived
// and shown in the tool's grid of 10000 rows and 16 columns.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/test_seam.h"
#include "kit/windows.h"
#include "legacy/cpt/cpt_tool.h"

namespace {

namespace fs = std::filesystem;

void BM_CptImportWithGrid10000Rows(benchmark::State& state) {
  char pattern[] = "/tmp/morvane-cpt-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path dir = pattern;
  const fs::path file = dir / "sounding.txt";
  {
    std::ofstream out(file);
    for (int i = 1; i <= kMaxCptRows; ++i)
      out << 0.02 * i << ' ' << 0.5 + 15.0 * ((i * 37) % 100) / 100.0 << ' '
          << 5.0 + 90.0 * ((i * 53) % 100) / 100.0 << ' ' << 10.0 * 0.02 * i + (i % 7) * 20.0
          << '\n';
  }
  kit::test::ResetToolkit();
  kit::test::SetTraceFile((dir / "debug").string());
  const int toolbars[] = {30101};
  kit::WindowOpen(0, -1, -1, 1280, 720, 30001, toolbars, "Morvane");
  ShowCptTool();
  for (auto _ : state) {
    kit::test::AnswerFileDialog(file.string());
    ImportCptFile();
    kit::test::ProcessPending();  // the grid painted
  }
  state.counters["rows"] = gCptProfile.RowCount;
  kit::test::ResetToolkit();
  fs::remove_all(dir);
}
BENCHMARK(BM_CptImportWithGrid10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
