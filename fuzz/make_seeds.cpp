// Writes the starting corpus of the project-file fuzz targets into the
// folder given as the only argument: files of every version the reader
// takes (see seed_files.h).
#include <cstdio>
#include <fstream>

#include "seed_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_make_seeds <folder>\n");
    return 2;
  }
  const std::string dir = argv[1];
  for (const seeds::SeedFile& f : seeds::ProjectSeedFiles()) {
    std::ofstream out(dir + "/" + f.name, std::ios::binary);
    out << f.bytes;
    if (!out) {
      std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), f.name.c_str());
      return 1;
    }
  }
  return 0;
}
