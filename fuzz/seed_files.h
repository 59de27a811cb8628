#pragma once
// The starting corpus of the project-file fuzz targets: projects as the
// program writes them (version 2.3) and as the two older versions wrote
// them, so that the fuzzers start inside every branch of the reader. Each
// one is a file the reader must take; the normal test suite checks that.
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/core/analysis_stages.h"
#include "input/core/soil_layer_editing.h"
#include "project/core/input_difference.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/project_record.h"
#include "project/core/result_data.h"
#include "project/core/result_units.h"
#include "project/core/section_properties.h"

namespace seeds {

struct SeedFile {
  std::string name;
  std::string bytes;
};

// The project record in the layout of an older version: the walk of the
// record with only the fields that version held.
class OlderLayoutWriter : public RecordVisitorDefaults {
 public:
  explicit OlderLayoutWriter(ProjectFileVersion version) : version_(version) {}
  std::string bytes;

  void Header() { bytes += ProjectFileHeader(version_); }
  void Word(std::string_view word) { bytes += word; }
  template <int N>
  void Text(const FixedText<N>& value, const FieldRule& rule) {
    if (Holds(rule.since)) bytes += value.raw();
  }
  void Int(int value, const FieldRule& rule) {
    if (Holds(rule.since)) Put(static_cast<unsigned long long>(static_cast<unsigned>(value)), 4);
  }
  void Real(double value, const FieldRule& rule, const double*) {
    if (!Holds(rule.since)) return;
    unsigned long long u = 0;
    static_assert(sizeof u == sizeof value);
    std::memcpy(&u, &value, sizeof u);
    Put(u, 8);
  }
  bool Holds(ProjectFileVersion since) const { return version_ >= since; }
  void Put(unsigned long long u, int n) {
    for (int i = 0; i < n; ++i) bytes += static_cast<char>((u >> (8 * i)) & 0xFFu);
  }

 private:
  ProjectFileVersion version_;
};

// The stored results block of `r`, as every version stores it after the
// display state: what the current writer adds when the results are valid.
inline std::string StoredResultsBlock(const ProjectDataSet& p, ResultDataSet& r) {
  const int valid = r.Capacity.ResultsValid;
  r.Capacity.ResultsValid = 0;
  const std::string without = SerializeProjectFile(p, 1, r);
  r.Capacity.ResultsValid = 1;
  const std::string with = SerializeProjectFile(p, 1, r);
  r.Capacity.ResultsValid = valid;
  return with.substr(without.size());
}

// `p` and `r` in the layout of version 2.0 or 2.2, with the stored results
// when r holds valid ones (those versions' results are read, never used).
inline std::string OlderProjectFile(ProjectFileVersion version, const ProjectDataSet& p,
                                    ResultDataSet& r) {
  OlderLayoutWriter w(version);
  WalkProjectRecord(w, p, r.Settlement);
  w.Int(r.Capacity.ResultsValid, {});
  w.Int(r.Capacity.ResultsShown, {});
  if (r.Capacity.ResultsValid == 1) w.bytes += StoredResultsBlock(p, r);
  return w.bytes;
}

// Section dimensions a real pile of each section type has (m), with the
// perimeter, area and second moment the program derives from them.
inline void UseSection(PileData& pile, int type) {
  constexpr double kDims[kSectionTypes][4] = {
      {0.6, 0.5, 0.05, 0.05},        // circular
      {0.5, 0.4, 0.05, 0.05},        // rectangular
      {0.6, 0.5, 0.05, 0.05},        // octagonal
      {0.3, 0.3, 0.012, 0.02},       // H section: B, H, web, flange
      {0.6, 0.55, 0.05, 0.05},       // pipe: outer, inner
      {0.6, 1.885, 0.283, 0.00636},  // user-defined: D, perimeter, area, I
  };
  pile.SectionType = type;
  for (int k = 1; k <= 4; ++k) pile.SectionDim[k] = kDims[type - 1][k - 1];
  pile.PileDiameter = pile.SectionDim[1];
  const SectionProps s = SectionProperties(
      type, pile.SectionDim[1], pile.SectionDim[2], pile.SectionDim[3], pile.SectionDim[4],
      SectionProps{pile.PilePerimeter, pile.ToeArea, 0.0, pile.SecondMoment});
  pile.PilePerimeter = s.perimeter;
  pile.ToeArea = s.grossArea;
  pile.SecondMoment = s.secondMoment;
}

// Small results of N increments and `points` load-settlement points that
// differ from field to field, and that belong to the new project's input
// as a run's would (the settlement of its 2500 kN on its curve, the weight
// of its settlement length).
inline void FillSmallResults(ResultDataSet& r, int increments, int points) {
  CapacityResults& c = r.Capacity;
  SettlementResults& s = r.Settlement;
  for (int i = 1; i <= increments + 1; ++i) {
    c.NodeStressResult[i] = 10.0 * i;
    c.SegmentShaftForce[i] = i > 1 ? 50.0 : 0.0;
    c.UnitShaftResult[i] = 20.0 + i;
    c.ShaftCapacity[i] = 50.0 * (i - 1);
    c.BaseCapacity[i] = 300.0 + i;
    c.PileWeightResult[i] = 5.0 * (i - 1);
    for (int k = 1; k <= kLoadLevelsStored; ++k) s.LoadDistribution(k, i) = 100.0 * k - i;
    for (int q = 1; q <= kCurvePointsStored; ++q) {
      s.TZDisplacement(q, i) = 0.001 * q;
      s.TZResistance(q, i) = 0.5 * q + i;
    }
  }
  s.ShaftUltimate = 150.0;
  s.BaseUltimate = 304.0;
  s.ToeUnitBearing = 1000.0;
  s.TopSettlement = 0.004;
  s.PileWeight = 5.0 * increments;  // the weight at the last node
  s.LoadSettleNo = points;
  for (int k = 1; k <= points; ++k) {
    s.HeadSettlement[k] = 0.008 * (k - 1);
    s.HeadLoad[k] = 5000.0 * (k - 1);
  }
  for (int q = 1; q <= kCurvePointsStored; ++q) {
    s.QWDisplacement[q] = 0.002 * q;
    s.QWResistance[q] = 20.0 * q;
  }
  c.ResultsValid = 1;
  c.ResultsShown = 1;
}

// The results a run of `p` gives, flagged as the run flags them.
inline void RunResults(ProjectDataSet& p, ResultDataSet& r) {
  const RunComputation run = ComputeRunResults(p, r);
  r.Capacity.ResultsValid = run.Valid() ? 1 : 0;
  r.Capacity.ResultsShown = run.Computed() ? 1 : 0;
}

// Every seed: a new project in each version; a project of three layers
// with small stored results for each section type; the same in the older
// versions, whose stored results are read and set aside; the new project
// with the results of its run, as run and as switched to English units,
// which opening keeps (the small results are left out at once).
inline std::vector<SeedFile> ProjectSeedFiles() {
  std::vector<SeedFile> files;
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "01/01/2000");
  auto r = std::make_unique<ResultDataSet>();
  r->Settlement.TZNodeCount = 1;
  r->Settlement.TZNodeList[1] = 2;
  files.push_back({"new_project.wqn", SerializeProjectFile(*p, 9, *r)});
  files.push_back({"new_project_22.wqn", OlderProjectFile(kVersion22, *p, *r)});
  files.push_back({"new_project_20.wqn", OlderProjectFile(kVersion20, *p, *r)});

  // The fewest pile elements the options admit, and as many increments,
  // which an older version's file takes its pile elements from: a seed the
  // run refuses would keep the analysis fuzzer before the input check.
  constexpr int kIncrements = 30;
  p->Options.NumIncrements = kIncrements;
  p->Options.PileLNE = kIncrements;
  InsertLayer(p->Soil, 3, p->Pile.PileType, p->Options.UnitSystem);
  p->Soil.LayerThk[3] = 2.0;
  FillSmallResults(*r, kIncrements, 2);
  for (int type = 1; type <= kSectionTypes; ++type) {
    UseSection(p->Pile, type);
    const std::string section = "section_" + std::to_string(type);
    files.push_back({"results_" + section + ".wqn", SerializeProjectFile(*p, 3, *r)});
  }
  files.push_back({"results_22.wqn", OlderProjectFile(kVersion22, *p, *r)});
  files.push_back({"results_20.wqn", OlderProjectFile(kVersion20, *p, *r)});

  ApplyNewProjectDefaults(*p, "01/01/2000");
  p->Options.NumIncrements = kIncrements;
  p->Options.PileLNE = kIncrements;
  *r = ResultDataSet{};
  r->Settlement.TZNodeCount = 1;
  r->Settlement.TZNodeList[1] = 2;
  RunResults(*p, *r);
  files.push_back({"results_run.wqn", SerializeProjectFile(*p, 9, *r)});
  ConvertProjectUnits(*p, kUnitsEnglish);
  ConvertStoredResultsToEnglish(*r);
  files.push_back({"results_run_switched.wqn", SerializeProjectFile(*p, 9, *r)});
  return files;
}

}  // namespace seeds
