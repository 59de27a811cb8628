// Writes valid project files of every version into the folder given as
// the only argument, as a starting corpus for fuzz_project_file.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "project/core/project_file_format.h"

namespace {

void Save(const std::string& dir, const char* name, const std::string& bytes) {
  std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds <folder>\n");
    return 2;
  }
  const std::string dir = argv[1];
  ProjectDataSet p;
  ApplyNewProjectDefaults(p, "01/01/2000");
  auto r = std::make_unique<ResultDataSet>();
  r->Settlement.TZNodeCount = 1;
  r->Settlement.TZNodeList[1] = 2;
  std::string file = SerializeProjectFile(p, 9, *r);
  Save(dir, "new_project.wqn", file);

  // Older versions: the version text alone sends the reader down their
  // shorter layouts; the fuzzer trims the bytes from there.
  std::string v22 = file;
  v22.replace(0, 11, "Morvane 2.2");
  Save(dir, "header_22.wqn", v22);
  std::string v20 = file;
  v20.replace(0, 11, "Morvane 2.0");
  Save(dir, "header_20.wqn", v20);

  // Every section type, more layers and small stored results.
  p.Options.NumIncrements = 3;
  p.Options.PileLNE = 3;
  p.Soil.LayerNo = 3;
  p.Soil.LayerThk[3] = 2.0;
  r->Capacity.ResultsValid = 1;
  r->Settlement.LoadSettleNo = 2;
  for (int type = 1; type <= 6; ++type) {
    p.Pile.SectionType = type;
    const std::string name = "results_section_" + std::to_string(type) + ".wqn";
    Save(dir, name.c_str(), SerializeProjectFile(p, 3, *r));
  }
  return 0;
}
