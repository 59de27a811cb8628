#include "project/core/project_file_format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "project/core/design_factor_rules.h"
#include "project/core/project_values_check.h"

namespace {

constexpr std::string_view kHeader20 = "Morvane 2.0";
constexpr std::string_view kHeader22 = "Morvane 2.2";
constexpr std::string_view kHeader23 = "Morvane 2.3";
constexpr int kResultPlotKinds = 12;
constexpr int kSectionTypes = 6;

// Number of section values stored for a section type; none for a type
// outside 1..6 (the writer stores nothing for it, and readers skip the same).
int SectionValueCount(int sectionType) {
  switch (sectionType) {
    case kCircular:
    case kOctagonal:
      return 1;
    case kRectangular:
    case kPipeSection:
      return 2;
    case kHSection:
    case kUserDefinedSection:
      return 4;
    default:
      return 0;
  }
}

// Reads fields one after another; a read past the end fails, leaves its
// target unchanged and marks the reader short.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool Int(int& value) {
    if (!Has(4)) return false;
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | Byte(pos_ + static_cast<std::size_t>(i));
    value = static_cast<std::int32_t>(u);
    pos_ += 4;
    return true;
  }
  bool Real(double& value) {
    if (!Has(8)) return false;
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | Byte(pos_ + static_cast<std::size_t>(i));
    std::memcpy(&value, &u, sizeof value);
    pos_ += 8;
    return true;
  }
  template <int N>
  bool Text(FixedText<N>& value) {
    if (!Has(N)) return false;
    value.assign(bytes_.substr(pos_, N));
    pos_ += N;
    return true;
  }
  // Section words are never checked: their length is skipped.
  bool Skip(std::size_t n) {
    if (!Has(n)) return false;
    pos_ += n;
    return true;
  }
  bool SkipWord(std::string_view word) { return Skip(word.size()); }
  bool Short() const { return short_; }
  std::size_t Remaining() const { return bytes_.size() - pos_; }
  std::size_t Position() const { return pos_; }
  void Seek(std::size_t pos) { pos_ = std::min(pos, bytes_.size()); }

 private:
  bool Has(std::size_t n) {
    if (bytes_.size() - pos_ < n) short_ = true;
    return !short_;
  }
  std::uint64_t Byte(std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  bool short_ = false;
};

class ByteWriter {
 public:
  void Int(int value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out_ += static_cast<char>((u >> (8 * i)) & 0xFFu);
  }
  void Real(double value) {
    std::uint64_t u = 0;
    std::memcpy(&u, &value, sizeof u);
    for (int i = 0; i < 8; ++i) out_ += static_cast<char>((u >> (8 * i)) & 0xFFu);
  }
  void Chars(std::string_view text) { out_.append(text); }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

std::string Range(int value, int lo, int hi) {
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about
  // "literal" + std::string&&, which stops the optimised build.
  std::string text = "(";
  text += std::to_string(value);
  text += ") is outside ";
  text += std::to_string(lo);
  text += " to ";
  text += std::to_string(hi);
  text += ".";
  return text;
}

// Byte count of the results block for N increments and P load-settlement
// points: 904(N+1) + 860 + 16P.
std::size_t ResultsBlockSize(int increments, int points) {
  return 904u * static_cast<std::size_t>(increments + 1) + 860u +
         16u * static_cast<std::size_t>(points);
}

// Reads the stored results of N increments into `r`, but only when the
// whole block is there; otherwise `r` is untouched and false is returned.
// A load-settlement count beyond the arrays refuses the file (`problem`).
bool ReadStoredResults(ByteReader& in, int increments, ResultDataSet& r, bool& dropped,
                       std::string& problem) {
  const int nodes = increments + 1;
  // The count of load-settlement points sits after the per-node capacity
  // values and the five single values; check it and the block's length
  // before anything is taken from the block.
  const std::size_t countAt = in.Position() + 48u * static_cast<std::size_t>(nodes) + 40u;
  ByteReader probe = in;
  int points = 0;
  if (!probe.Skip(countAt - in.Position()) || !probe.Int(points)) {
    dropped = true;
    return false;
  }
  if (points < 0 || points > kLoadSettlePoints) {
    problem = "The number of load-settlement points " + Range(points, 0, kLoadSettlePoints);
    return false;
  }
  if (in.Remaining() < ResultsBlockSize(increments, points)) {
    dropped = true;
    return false;
  }
  CapacityResults& c = r.Capacity;
  SettlementResults& s = r.Settlement;
  for (int i = 1; i <= nodes; ++i) {
    in.Real(c.NodeStressResult[i]);
    in.Real(c.SegmentShaftForce[i]);
    in.Real(c.UnitShaftResult[i]);
    in.Real(c.ShaftCapacity[i]);
    in.Real(c.BaseCapacity[i]);
    in.Real(c.PileWeightResult[i]);
  }
  in.Real(s.ShaftUltimate);
  in.Real(s.BaseUltimate);
  in.Real(s.ToeUnitBearing);
  in.Real(s.TopSettlement);
  in.Real(s.PileWeight);
  in.Int(s.LoadSettleNo);
  for (int k = 1; k <= points; ++k) {
    in.Real(s.HeadSettlement[k]);
    in.Real(s.HeadLoad[k]);
  }
  for (int k = 1; k <= kLoadLevelsStored; ++k) {
    for (int j = 1; j <= nodes; ++j) in.Real(s.LoadDistribution(k, j));
  }
  for (int j = 1; j <= nodes; ++j) {
    for (int p = 1; p <= kCurvePointsStored; ++p) {
      in.Real(s.TZDisplacement(p, j));
      in.Real(s.TZResistance(p, j));
    }
  }
  for (int p = 1; p <= kCurvePointsStored; ++p) {
    in.Real(s.QWDisplacement[p]);
    in.Real(s.QWResistance[p]);
  }
  return !in.Short();
}

constexpr const char* kShortFile = "The file ends before all of its project data could be read.";

ProjectFileReadOutcome Refused(ProjectFileVersion version, std::string problem) {
  ProjectFileReadOutcome o;
  o.version = version;
  o.problem = std::move(problem);
  return o;
}

}  // namespace

ProjectFileVersion ProjectFileVersionOf(std::string_view bytes) {
  if (bytes.size() < static_cast<std::size_t>(kProjectFileHeaderWidth)) return kVersionUnknown;
  const std::string_view header = bytes.substr(0, kProjectFileHeaderWidth);
  for (ProjectFileVersion v : {kVersion20, kVersion22, kVersion23}) {
    if (header == ProjectFileHeader(v)) return v;
  }
  return kVersionUnknown;
}

std::string ProjectFileHeader(ProjectFileVersion version) {
  std::string_view text;
  switch (version) {
    case kVersion20:
      text = kHeader20;
      break;
    case kVersion22:
      text = kHeader22;
      break;
    case kVersion23:
      text = kHeader23;
      break;
    case kVersionUnknown:
      break;
  }
  std::string header(text);
  header.resize(kProjectFileHeaderWidth, ' ');
  return header;
}

ProjectFileReadOutcome ParseProjectFile(std::string_view bytes, ProjectDataSet& p,
                                        int& selectedResultPlot, ResultDataSet& r) {
  const ProjectFileVersion version = ProjectFileVersionOf(bytes);
  if (version == kVersionUnknown)
    return Refused(version, "The file is not a Morvane project file.");
  const bool current = version == kVersion23;

  ByteReader in(bytes);
  in.Skip(kProjectFileHeaderWidth);

  // Title
  ProjectInfo& info = p.Info;
  in.SkipWord("Title");
  in.Text(info.ProjectTitle);
  in.Text(info.JobNumber);
  in.Text(info.DesignEngineer);
  in.Text(info.ClientName);
  in.Text(info.ProjectDate);
  in.Text(info.ProjectDescription);

  // Option
  AnalysisOptions& o = p.Options;
  DesignSettings& d = p.Design;
  in.SkipWord("Option");
  in.Int(o.NumIncrements);
  if (current) in.Int(o.PileLNE);
  in.Int(d.DesignCode);
  in.Real(d.ResistanceFactor[1]);
  in.Real(d.ResistanceFactor[3]);
  in.Real(d.ResistanceFactor[2]);
  if (current) {
    in.Real(d.ResistanceFactor[4]);
    in.Real(d.ResistanceFactor[5]);
    in.Real(d.ResistanceFactor[7]);
    in.Real(d.ResistanceFactor[6]);
    in.Real(d.ResistanceFactor[8]);
    in.Real(d.ModelFactor);
    for (int k = 1; k <= 4; ++k) in.Real(d.FactoredLoad[k]);
  }
  in.Real(o.InternalShaftFactor);
  in.Int(o.PlugCondition);
  in.Real(o.DepthParamX1);
  in.Real(o.DepthParamX2);
  in.Int(o.UnitSystem);
  if (current) {
    in.Int(d.ExplicitSLS);
    in.Int(o.SettlementMethod);
    in.Real(o.FlemingMs);
    in.Real(o.FlemingKe);
    in.Real(o.FlemingEb);
  }
  if (in.Short()) return Refused(version, kShortFile);
  if (o.NumIncrements < 1 || o.NumIncrements > kMaxIncrements) {
    return Refused(version,
                   "The number of increments " + Range(o.NumIncrements, 1, kMaxIncrements));
  }
  if (current && (o.PileLNE < 1 || o.PileLNE > kMaxIncrements)) {
    return Refused(version, "The number of pile elements " + Range(o.PileLNE, 1, kMaxIncrements));
  }

  // Pile
  PileData& pile = p.Pile;
  in.SkipWord("Pile");
  in.Int(pile.PileType);
  in.Int(pile.SectionType);
  if (in.Short()) return Refused(version, kShortFile);
  if (pile.SectionType < 1 || pile.SectionType > kSectionTypes) {
    return Refused(version, "The section type " + Range(pile.SectionType, 1, kSectionTypes));
  }
  in.Real(pile.SectionDim[1]);
  switch (SectionValueCount(pile.SectionType)) {
    case 2:
      in.Real(pile.SectionDim[2]);
      break;
    case 4:
      if (pile.SectionType == kUserDefinedSection) {
        in.Real(pile.PilePerimeter);
        in.Real(pile.ToeArea);
        in.Real(pile.SecondMoment);
      } else {
        for (int k = 2; k <= 4; ++k) in.Real(pile.SectionDim[k]);
      }
      break;
    default:
      break;
  }
  pile.PileDiameter = pile.SectionDim[1];
  in.Real(o.PileModulus);
  in.Real(pile.SecondMoment);
  in.Real(o.PL);
  pile.PileLC = o.PL;
  if (current) in.Real(pile.SettlementPileLength);
  in.Real(pile.GroundSurfaceLevel);
  if (current) in.Real(pile.DBGS);

  // Soil
  SoilLayerTable& soil = p.Soil;
  in.SkipWord("Soil");
  in.Int(soil.LayerNo);
  if (in.Short()) return Refused(version, kShortFile);
  if (soil.LayerNo < 0 || soil.LayerNo > kMaxLayers) {
    return Refused(version, "The number of soil layers " + Range(soil.LayerNo, 0, kMaxLayers));
  }
  const int n = soil.LayerNo;
  for (int i = 1; i <= n; ++i) {
    in.Text(soil.LayerName[i]);
    in.Int(soil.LayerWaterState[i]);
    in.Real(soil.LayerThk[i]);
    in.Int(soil.LayerType[i]);
    in.Int(soil.AnalysisModel[i]);
    in.Int(soil.StrengthInput[i]);
    for (int k = 1; k <= kLayerParamSlots; ++k) in.Real(soil.LayerParams(k, i));
    in.Int(soil.TZCurveOption[i]);
    in.Int(soil.QWCurveOption[i]);
    in.Real(soil.MaxFs[i]);
    in.Real(soil.MaxFb[i]);
  }
  for (int i = 1; i <= n; ++i) {
    if (version == kVersion20) {
      soil.NSFFlag[i] = 0;
      soil.DowndragForce[i] = 0.0;
    } else {
      in.Int(soil.NSFFlag[i]);
      in.Real(soil.DowndragForce[i]);
    }
  }
  if (in.Short()) return Refused(version, kShortFile);
  for (int i = 1; i <= n; ++i) {
    // Layers are stacked by their thickness; a layer without thickness (or
    // with a thickness that is no number) breaks every depth walk.
    if (!(soil.LayerThk[i] > 0.0) || !std::isfinite(soil.LayerThk[i])) {
      return Refused(version,
                     "Soil layer " + std::to_string(i) +
                         " has no positive thickness; every layer must be thicker than zero.");
    }
  }

  // Load
  in.SkipWord("Load");
  in.Real(p.Loads.AxialLoad);
  in.Int(p.Loads.LoadingType);

  // GUI
  in.SkipWord("GUI");
  for (int i = 1; i <= n; ++i) {
    in.Int(soil.LayerColour[i]);
    in.Int(soil.DefaultStiffness[i]);
    in.Int(soil.DefaultStrength[i]);
    in.Int(soil.DefaultPYPara[i]);
    in.Int(soil.DefaultMaxResistance[i]);
  }
  SettlementResults& s = r.Settlement;
  int tzCount = 0;
  in.Int(tzCount);
  if (in.Short()) return Refused(version, kShortFile);
  if (tzCount < 0 || tzCount > kTzNodeCapacity) {
    return Refused(version, "The number of t-z plot nodes " + Range(tzCount, 0, kTzNodeCapacity));
  }
  s.TZNodeCount = tzCount;
  for (int k = 1; k <= tzCount; ++k) {
    in.Int(s.TZNodeList[k]);
    if (in.Short()) return Refused(version, kShortFile);
    // The plot reads the curves of these nodes from arrays of kMaxNodes.
    if (s.TZNodeList[k] < 1 || s.TZNodeList[k] > kMaxNodes) {
      return Refused(version, "T-z plot node " + std::to_string(k) + " " +
                                  Range(s.TZNodeList[k], 1, kMaxNodes));
    }
  }
  CapacityResults& c = r.Capacity;
  if (current) in.Int(selectedResultPlot);
  in.Int(c.ResultsValid);
  in.Int(c.ResultsShown);
  if (in.Short()) return Refused(version, kShortFile);
  if (current && (selectedResultPlot < 1 || selectedResultPlot > kResultPlotKinds)) {
    return Refused(version,
                   "The selected result plot " + Range(selectedResultPlot, 1, kResultPlotKinds));
  }

  ProjectFileReadOutcome outcome;
  outcome.version = version;
  if (c.ResultsValid == 1) {
    bool dropped = false;
    std::string problem;
    if (!ReadStoredResults(in, o.NumIncrements, r, dropped, problem) && !dropped) {
      // Results of older versions are never used: a bad block only goes.
      if (current) return Refused(version, problem);
      dropped = true;
    }
    if (dropped) {
      c.ResultsValid = 0;
      c.ResultsShown = 0;
      // Results of older versions are never used, so only a current file's
      // loss is worth telling.
      if (current) {
        outcome.resultsDropped = true;
        outcome.problem =
            "The stored results are incomplete and were left out; run the analysis again to see "
            "them.";
      }
    }
  }

  if (!current) {
    // Values that versions 2.0 and 2.2 do not hold.
    c.ResultsShown = 0;
    c.ResultsValid = 0;
    d.DesignCode = kAs2159;
    d.ExplicitSLS = 1;
    selectedResultPlot = 1;
    d.ResistanceFactor.fill(0.5);
    d.ModelFactor = 1.4;
    d.FactoredLoad.fill(0.0);
    pile.DBGS = 0.0;
    pile.SettlementPileLength = o.PL;
    o.PileLNE = o.NumIncrements;
    o.SettlementMethod = kLoadTransferMethod;
    o.FlemingMs = 0.01;
    o.FlemingKe = 0.65;
    o.FlemingEb = 50000.0;
  }
  // Only a project whose every code and value can be computed with is taken.
  const std::string bad = CheckProjectValues(p);
  if (!bad.empty()) return Refused(version, bad);
  // No run leaves results beside factors the code cannot compute with, and
  // design values divided by such a factor would not be numbers: the input
  // stays, the results go until the analysis is run again.
  if (c.ResultsValid == 1 && !DesignFactorsUsable(d)) {
    c.ResultsValid = 0;
    c.ResultsShown = 0;
    outcome.resultsDropped = true;
    outcome.problem =
        "The stored results do not belong to the file's design factors and were left out; "
        "review the design factors and run the analysis again.";
  }
  outcome.accepted = true;
  return outcome;
}

std::string SerializeProjectFile(const ProjectDataSet& p, int selectedResultPlot,
                                 const ResultDataSet& r) {
  ByteWriter out;
  out.Chars(ProjectFileHeader(kVersion23));

  const ProjectInfo& info = p.Info;
  out.Chars("Title");
  out.Chars(info.ProjectTitle.raw());
  out.Chars(info.JobNumber.raw());
  out.Chars(info.DesignEngineer.raw());
  out.Chars(info.ClientName.raw());
  out.Chars(info.ProjectDate.raw());
  out.Chars(info.ProjectDescription.raw());

  const AnalysisOptions& o = p.Options;
  const DesignSettings& d = p.Design;
  out.Chars("Option");
  out.Int(o.NumIncrements);
  out.Int(o.PileLNE);
  out.Int(d.DesignCode);
  for (int k : {1, 3, 2, 4, 5, 7, 6, 8}) out.Real(d.ResistanceFactor[k]);
  out.Real(d.ModelFactor);
  for (int k = 1; k <= 4; ++k) out.Real(d.FactoredLoad[k]);
  out.Real(o.InternalShaftFactor);
  out.Int(o.PlugCondition);
  out.Real(o.DepthParamX1);
  out.Real(o.DepthParamX2);
  out.Int(o.UnitSystem);
  out.Int(d.ExplicitSLS);
  out.Int(o.SettlementMethod);
  out.Real(o.FlemingMs);
  out.Real(o.FlemingKe);
  out.Real(o.FlemingEb);

  const PileData& pile = p.Pile;
  out.Chars("Pile");
  out.Int(pile.PileType);
  out.Int(pile.SectionType);
  const int values = SectionValueCount(pile.SectionType);
  if (values > 0) out.Real(pile.SectionDim[1]);
  if (values == 2) out.Real(pile.SectionDim[2]);
  if (values == 4) {
    if (pile.SectionType == kUserDefinedSection) {
      out.Real(pile.PilePerimeter);
      out.Real(pile.ToeArea);
      out.Real(pile.SecondMoment);
    } else {
      for (int k = 2; k <= 4; ++k) out.Real(pile.SectionDim[k]);
    }
  }
  out.Real(o.PileModulus);
  out.Real(pile.SecondMoment);
  out.Real(o.PL);
  out.Real(pile.SettlementPileLength);
  out.Real(pile.GroundSurfaceLevel);
  out.Real(pile.DBGS);

  // Counts are kept within the arrays, and each count written is the one
  // whose entries follow, so that the file always reads back.
  const SoilLayerTable& soil = p.Soil;
  const int n = std::clamp(soil.LayerNo, 0, kMaxLayers);
  out.Chars("Soil");
  out.Int(n);
  for (int i = 1; i <= n; ++i) {
    out.Chars(soil.LayerName[i].raw());
    out.Int(soil.LayerWaterState[i]);
    out.Real(soil.LayerThk[i]);
    out.Int(soil.LayerType[i]);
    out.Int(soil.AnalysisModel[i]);
    out.Int(soil.StrengthInput[i]);
    for (int k = 1; k <= kLayerParamSlots; ++k) out.Real(soil.LayerParams(k, i));
    out.Int(soil.TZCurveOption[i]);
    out.Int(soil.QWCurveOption[i]);
    out.Real(soil.MaxFs[i]);
    out.Real(soil.MaxFb[i]);
  }
  for (int i = 1; i <= n; ++i) {
    out.Int(soil.NSFFlag[i]);
    out.Real(soil.DowndragForce[i]);
  }

  out.Chars("Load");
  out.Real(p.Loads.AxialLoad);
  out.Int(p.Loads.LoadingType);

  out.Chars("GUI");
  for (int i = 1; i <= n; ++i) {
    out.Int(soil.LayerColour[i]);
    out.Int(soil.DefaultStiffness[i]);
    out.Int(soil.DefaultStrength[i]);
    out.Int(soil.DefaultPYPara[i]);
    out.Int(soil.DefaultMaxResistance[i]);
  }
  const SettlementResults& s = r.Settlement;
  const CapacityResults& c = r.Capacity;
  const int t = std::clamp(s.TZNodeCount, 0, kTzNodeCapacity);
  out.Int(t);
  for (int k = 1; k <= t; ++k) out.Int(s.TZNodeList[k]);
  // Results of an increment count beyond the arrays cannot exist.
  const bool withResults =
      c.ResultsValid == 1 && o.NumIncrements >= 1 && o.NumIncrements <= kMaxIncrements;
  out.Int(selectedResultPlot);
  out.Int(withResults ? 1 : (c.ResultsValid == 1 ? 0 : c.ResultsValid));
  out.Int(c.ResultsShown);
  if (!withResults) return out.Take();

  const int nodes = o.NumIncrements + 1;
  for (int i = 1; i <= nodes; ++i) {
    out.Real(c.NodeStressResult[i]);
    out.Real(c.SegmentShaftForce[i]);
    out.Real(c.UnitShaftResult[i]);
    out.Real(c.ShaftCapacity[i]);
    out.Real(c.BaseCapacity[i]);
    out.Real(c.PileWeightResult[i]);
  }
  out.Real(s.ShaftUltimate);
  out.Real(s.BaseUltimate);
  out.Real(s.ToeUnitBearing);
  out.Real(s.TopSettlement);
  out.Real(s.PileWeight);
  const int points = std::clamp(s.LoadSettleNo, 0, kLoadSettlePoints);
  out.Int(points);
  for (int k = 1; k <= points; ++k) {
    out.Real(s.HeadSettlement[k]);
    out.Real(s.HeadLoad[k]);
  }
  for (int k = 1; k <= kLoadLevelsStored; ++k) {
    for (int j = 1; j <= nodes; ++j) out.Real(s.LoadDistribution(k, j));
  }
  for (int j = 1; j <= nodes; ++j) {
    for (int p2 = 1; p2 <= kCurvePointsStored; ++p2) {
      out.Real(s.TZDisplacement(p2, j));
      out.Real(s.TZResistance(p2, j));
    }
  }
  for (int p2 = 1; p2 <= kCurvePointsStored; ++p2) {
    out.Real(s.QWDisplacement[p2]);
    out.Real(s.QWResistance[p2]);
  }
  return out.Take();
}

// --- The modified-since-saved check --------------------------------------

namespace {

constexpr double kTolerance = 1e-6;

bool SameWhenEitherIsNaN(double f, double m, bool& same) {
  if (!std::isnan(f) && !std::isnan(m)) return false;
  same = std::isnan(f) && std::isnan(m);
  return true;
}

// |f - m| relative to the magnitude of `ref`; a zero reference needs
// equality.
bool RelativeSame(double f, double m, double ref) {
  if (f == m) return true;
  bool same = false;
  if (SameWhenEitherIsNaN(f, m, same)) return same;
  if (ref == 0.0) return false;
  return !(std::fabs(f - m) / std::fabs(ref) > kTolerance);
}

bool AbsoluteSame(double f, double m) {
  if (f == m) return true;
  bool same = false;
  if (SameWhenEitherIsNaN(f, m, same)) return same;
  return !(std::fabs(f - m) > kTolerance);
}

// Layer parameters: small values (zero and below 1e-5 in magnitude) are
// compared absolutely, larger ones relatively.
bool ParameterSame(double f, double m) {
  if (f == m) return true;
  bool same = false;
  if (SameWhenEitherIsNaN(f, m, same)) return same;
  double q = std::fabs(f - m);
  if (std::fabs(m) > 1e-5) q /= std::fabs(m);
  return !(q > kTolerance);
}

// Walks the file in the current layout and stops at the first difference.
class Comparer {
 public:
  explicit Comparer(std::string_view bytes) : in_(bytes) {}

  int code = kCompareNoDifference;
  bool Done() const { return code != kCompareNoDifference; }
  ByteReader& In() { return in_; }

  bool ReadInt(int& f) { return Check(in_.Int(f)); }
  bool ReadReal(double& f) { return Check(in_.Real(f)); }
  bool Skip(std::size_t n) { return Check(in_.Skip(n)); }

  template <int N>
  void Text(const FixedText<N>& m, int difference) {
    FixedText<N> f;
    if (Check(in_.Text(f)) && !(f == m)) code = difference;
  }
  void Int(int m, int difference) {
    int f = 0;
    if (ReadInt(f) && f != m) code = difference;
  }
  void Relative(double m, int difference) {
    double f = 0;
    if (ReadReal(f)) Relative(f, m, difference);
  }
  void Absolute(double m, int difference) {
    double f = 0;
    if (ReadReal(f)) Absolute(f, m, difference);
  }
  // Comparisons of values already read.
  void Relative(double f, double m, int difference) {
    if (!Done() && !RelativeSame(f, m, m)) code = difference;
  }
  void RelativeTo(double f, double m, double ref, int difference) {
    if (!Done() && !RelativeSame(f, m, ref)) code = difference;
  }
  void Absolute(double f, double m, int difference) {
    if (!Done() && !AbsoluteSame(f, m)) code = difference;
  }
  void IntValue(int f, int m, int difference) {
    if (!Done() && f != m) code = difference;
  }

 private:
  bool Check(bool ok) {
    if (!ok && !Done()) code = kCompareShortFile;
    return ok && !Done();
  }
  ByteReader in_;
};

}  // namespace

int CompareProjectBytes(std::string_view bytes, const ProjectDataSet& m) {
  Comparer cmp(bytes);
  // The version text is not compared: an older file read in this layout
  // differs at its first misplaced field, which asks for a save in the
  // current version.
  cmp.Skip(kProjectFileHeaderWidth + 5);
  const ProjectInfo& info = m.Info;
  cmp.Text(info.ProjectTitle, 11);
  cmp.Text(info.JobNumber, 12);
  cmp.Text(info.DesignEngineer, 13);
  cmp.Text(info.ClientName, 14);
  FixedText<64> date;  // read, never compared
  if (!cmp.Done() && !cmp.In().Text(date)) cmp.code = kCompareShortFile;
  cmp.Text(info.ProjectDescription, 15);

  const AnalysisOptions& o = m.Options;
  const DesignSettings& d = m.Design;
  cmp.Skip(6);
  cmp.Int(o.NumIncrements, 21);
  cmp.Int(o.PileLNE, 210);
  cmp.Int(d.DesignCode, 211);
  cmp.Relative(d.ResistanceFactor[1], 22);
  cmp.Relative(d.ResistanceFactor[3], 23);
  cmp.Relative(d.ResistanceFactor[2], 24);
  cmp.Relative(d.ResistanceFactor[4], 241);
  cmp.Relative(d.ResistanceFactor[5], 221);
  cmp.Relative(d.ResistanceFactor[7], 231);
  cmp.Relative(d.ResistanceFactor[6], 2411);
  cmp.Relative(d.ResistanceFactor[8], 2412);
  cmp.Relative(d.ModelFactor, 250);
  for (int k = 1; k <= 4; ++k) cmp.Absolute(d.FactoredLoad[k], 250 + k);
  cmp.Relative(o.InternalShaftFactor, 25);
  cmp.Int(o.PlugCondition, 26);
  cmp.Relative(o.DepthParamX1, 27);
  cmp.Relative(o.DepthParamX2, 28);
  cmp.Int(o.UnitSystem, 29);
  cmp.Int(d.ExplicitSLS, 291);
  cmp.Int(o.SettlementMethod, 292);
  cmp.Relative(o.FlemingMs, 293);
  cmp.Relative(o.FlemingKe, 294);
  cmp.Relative(o.FlemingEb, 295);

  const PileData& pile = m.Pile;
  cmp.Skip(4);
  cmp.Int(pile.PileType, 31);
  cmp.Int(pile.SectionType, 32);
  if (cmp.Done()) return cmp.code;
  // The stored section type equals the one in memory from here on.
  const int count = SectionValueCount(pile.SectionType);
  double section[4] = {0, 0, 0, 0};
  for (int k = 0; k < count; ++k) cmp.ReadReal(section[k]);
  if (cmp.Done()) return cmp.code;
  if (count > 0) cmp.Relative(section[0], pile.SectionDim[1], 33);
  if (count >= 2 && pile.SectionType != kUserDefinedSection) {
    cmp.Relative(section[1], pile.SectionDim[2], 34);
  }
  if (count == 4 && pile.SectionType == kHSection) {
    cmp.Relative(section[2], pile.SectionDim[3], 35);
    cmp.Relative(section[3], pile.SectionDim[4], 36);
  }
  if (pile.SectionType == kUserDefinedSection) {
    cmp.Relative(section[1], pile.PilePerimeter, 37);
    cmp.Relative(section[2], pile.ToeArea, 38);
    cmp.Relative(section[3], pile.SecondMoment, 39);
  }
  // The drawing refreshes PileDiameter from the first dimension; a stale
  // diameter is a change. Without section values there is nothing to test.
  if (count > 0) cmp.RelativeTo(section[0], pile.PileDiameter, pile.PileDiameter, 391);
  double six[6] = {0, 0, 0, 0, 0, 0};
  for (double& v : six) cmp.ReadReal(v);
  if (cmp.Done()) return cmp.code;
  cmp.Relative(six[0], o.PileModulus, 392);
  cmp.Relative(six[1], pile.SecondMoment, 39);
  cmp.Relative(six[2], o.PL, 393);
  // The settlement length is judged against the maximum pile length.
  cmp.RelativeTo(six[3], pile.SettlementPileLength, o.PL, 3931);
  cmp.Absolute(six[5], pile.DBGS, 3932);
  cmp.Absolute(six[4], pile.GroundSurfaceLevel, 394);

  const SoilLayerTable& soil = m.Soil;
  cmp.Skip(4);
  cmp.Int(soil.LayerNo, 41);
  if (cmp.Done()) return cmp.code;
  const int n = std::clamp(soil.LayerNo, 0, kMaxLayers);
  for (int i = 1; i <= n && !cmp.Done(); ++i) {
    cmp.Text(soil.LayerName[i], 42);
    cmp.Int(soil.LayerWaterState[i], 43);
    cmp.Relative(soil.LayerThk[i], 44);
    cmp.Int(soil.LayerType[i], 45);
    cmp.Int(soil.AnalysisModel[i], 451);
    cmp.Int(soil.StrengthInput[i], 452);
    for (int k = 1; k <= kLayerParamSlots; ++k) {
      double f = 0;
      if (cmp.ReadReal(f) && !ParameterSame(f, soil.LayerParams(k, i))) cmp.code = 46;
    }
    cmp.Int(soil.TZCurveOption[i], 47);
    cmp.Int(soil.QWCurveOption[i], 48);
    cmp.Relative(soil.MaxFs[i], 49);
    cmp.Relative(soil.MaxFb[i], 50);
  }
  for (int i = 1; i <= n && !cmp.Done(); ++i) {
    cmp.Int(soil.NSFFlag[i], 508);
    cmp.Absolute(soil.DowndragForce[i], 509);
  }

  cmp.Skip(4);
  cmp.Relative(m.Loads.AxialLoad, 531);
  cmp.Int(m.Loads.LoadingType, 532);

  cmp.Skip(3);
  for (int i = 1; i <= n && !cmp.Done(); ++i) {
    int gui[5] = {0, 0, 0, 0, 0};
    for (int& v : gui) cmp.ReadInt(v);
    cmp.IntValue(gui[0], soil.LayerColour[i], 61);
    cmp.IntValue(gui[1], soil.DefaultStiffness[i], 62);
    cmp.IntValue(gui[2], soil.DefaultStrength[i], 63);
    cmp.IntValue(gui[3], soil.DefaultPYPara[i], 64);
    cmp.IntValue(gui[4], soil.DefaultMaxResistance[i], 65);
  }
  return cmp.code;
}
