// Reading a CPT file of the full 10000 rows and deriving its columns and
// zones, without the screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "legacy/core/cpt/cpt_profile.h"

namespace {

// A sounding from soft clay through sand: every zone path of the chart.
std::string TenThousandRows() {
  std::string text;
  for (int i = 1; i <= kMaxCptRows; ++i) {
    const double depth = 0.02 * i;
    const double qc = 0.5 + 15.0 * ((i * 37) % 100) / 100.0;
    const double fs = 5.0 + 90.0 * ((i * 53) % 100) / 100.0;
    const double u = 10.0 * depth + (i % 7) * 20.0;
    text += std::to_string(depth) + " " + std::to_string(qc) + " " + std::to_string(fs) + " " +
            std::to_string(u) + "\n";
  }
  return text;
}

void BM_CptParseAndDerive10000Rows(benchmark::State& state) {
  const std::string text = TenThousandRows();
  auto profile = std::make_unique<CptProfile>();
  for (auto _ : state) {
    ReadCptRows(text, *profile);
    DeriveCptColumns(*profile);
    benchmark::DoNotOptimize(profile->Sbtn[kMaxCptRows]);
  }
  state.counters["rows"] = profile->RowCount;
}
BENCHMARK(BM_CptParseAndDerive10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
