// Arbitrary bytes as a project file: the reader must neither crash nor read
// outside its arrays, and whatever it accepts must write back to a file
// that reads back to the same bytes. The change check runs on the same
// bytes against the accepted project.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "project/core/project_file_format.h"

namespace {

struct Scratch {
  ProjectDataSet base;
  std::unique_ptr<ResultDataSet> baseResults = std::make_unique<ResultDataSet>();
  ProjectDataSet project;
  std::unique_ptr<ResultDataSet> results = std::make_unique<ResultDataSet>();
  Scratch() {
    ApplyNewProjectDefaults(base, "01/01/2000");
    baseResults->Settlement.TZNodeCount = 1;
    baseResults->Settlement.TZNodeList[1] = 2;
  }
  void Reset(int& plot) {
    project = base;
    *results = *baseResults;
    plot = 9;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scratch s;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int plot = 0;
  s.Reset(plot);
  const ProjectFileReadOutcome outcome = ParseProjectFile(bytes, s.project, plot, *s.results);
  CompareProjectBytes(bytes, s.base);
  if (!outcome.accepted) return 0;
  // A current file read into a project holds no difference from that project.
  if (outcome.version == kVersion23 && CompareProjectBytes(bytes, s.project) != 0) std::abort();

  const std::string written = SerializeProjectFile(s.project, plot, *s.results);
  s.Reset(plot);
  const ProjectFileReadOutcome again = ParseProjectFile(written, s.project, plot, *s.results);
  if (!again.accepted || again.resultsDropped) std::abort();
  if (SerializeProjectFile(s.project, plot, *s.results) != written) std::abort();
  if (CompareProjectBytes(written, s.project) != 0) std::abort();
  return 0;
}
