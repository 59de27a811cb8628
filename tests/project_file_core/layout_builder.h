#pragma once
// Project files built field by field from the documented layout, apart from
// the program's own writer, so that the reader and the writer are both
// checked against the layout and not only against each other.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "project/core/project_data.h"
#include "project/core/result_data.h"

namespace layout {

class Bytes {
 public:
  Bytes& I(int v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
    return *this;
  }
  Bytes& R(double v) {
    std::uint64_t u = 0;
    std::memcpy(&u, &v, 8);
    for (int i = 0; i < 8; ++i) s += static_cast<char>((u >> (8 * i)) & 0xFF);
    return *this;
  }
  Bytes& C(const std::string& text, std::size_t width = 0) {
    std::string t = text;
    if (width > 0) t.resize(width, ' ');
    s += t;
    return *this;
  }
  std::string s;
};

// A new project as the program creates it, with its stored extras.
struct Fixture {
  ProjectDataSet project;
  int selectedResultPlot = 9;
  std::unique_ptr<ResultDataSet> results = std::make_unique<ResultDataSet>();
  Fixture() {
    ApplyNewProjectDefaults(project, "05/03/2021");
    results->Settlement.TZNodeCount = 1;
    results->Settlement.TZNodeList[1] = 2;
  }
};

// Fills the stored results of N increments with values that differ from
// field to field and from index to index, and that belong to the new
// project's input as a run's would: the settlement of its 2500 kN on a
// curve of 50 points that the load-transfer method could have drawn, and
// the pile weight of its settlement length, which is its maximum length.
inline void FillResults(ResultDataSet& r, int increments, int points) {
  CapacityResults& c = r.Capacity;
  SettlementResults& s = r.Settlement;
  for (int i = 1; i <= increments + 1; ++i) {
    c.NodeStressResult[i] = 1000 + i;
    c.SegmentShaftForce[i] = 2000 + i;
    c.UnitShaftResult[i] = 3000 + i;
    c.ShaftCapacity[i] = 4000 + i;
    c.BaseCapacity[i] = 5000 + i;
    c.PileWeightResult[i] = 6000 + i;
    for (int k = 1; k <= 5; ++k) s.LoadDistribution(k, i) = 7000 + 1000 * k + i;
    for (int p = 1; p <= 51; ++p) {
      s.TZDisplacement(p, i) = -0.001 * p - i;
      s.TZResistance(p, i) = 0.5 * p + i;
    }
  }
  s.ShaftUltimate = 11;
  s.BaseUltimate = 12;
  s.ToeUnitBearing = 13;
  s.TopSettlement = 0.355;
  s.PileWeight = c.PileWeightResult[increments + 1];
  s.LoadSettleNo = points;
  for (int k = 1; k <= points; ++k) {
    s.HeadSettlement[k] = 0.01 * k;
    s.HeadLoad[k] = 2.0 * k * k;
  }
  for (int p = 1; p <= 51; ++p) {
    s.QWDisplacement[p] = 0.002 * p;
    s.QWResistance[p] = 50.0 * p;
  }
  // A run leaves its valid results shown.
  c.ResultsValid = 1;
  c.ResultsShown = 1;
}

// The file of `version` ("Morvane 2.0", "2.2" or "2.3") by the layout.
inline std::string Build(const std::string& version, const ProjectDataSet& p, int plot,
                         const ResultDataSet& r) {
  const bool v23 = version == "Morvane 2.3";
  const bool v22 = version == "Morvane 2.2";
  Bytes b;
  b.C(version, 256).C("Title");
  for (const auto* t : {&p.Info.ProjectTitle, &p.Info.JobNumber, &p.Info.DesignEngineer,
                        &p.Info.ClientName, &p.Info.ProjectDate, &p.Info.ProjectDescription}) {
    b.C(std::string(t->raw()));
  }
  const DesignSettings& d = p.Design;
  const AnalysisOptions& o = p.Options;
  b.C("Option").I(o.NumIncrements);
  if (v23) b.I(o.PileLNE);
  b.I(d.DesignCode).R(d.ResistanceFactor[1]).R(d.ResistanceFactor[3]).R(d.ResistanceFactor[2]);
  if (v23) {
    b.R(d.ResistanceFactor[4]).R(d.ResistanceFactor[5]).R(d.ResistanceFactor[7]);
    b.R(d.ResistanceFactor[6]).R(d.ResistanceFactor[8]).R(d.ModelFactor);
    for (int k = 1; k <= 4; ++k) b.R(d.FactoredLoad[k]);
  }
  b.R(o.InternalShaftFactor).I(o.PlugCondition).R(o.DepthParamX1).R(o.DepthParamX2).I(o.UnitSystem);
  if (v23) b.I(d.ExplicitSLS).I(o.SettlementMethod).R(o.FlemingMs).R(o.FlemingKe).R(o.FlemingEb);
  const PileData& pile = p.Pile;
  b.C("Pile").I(pile.PileType).I(pile.SectionType);
  switch (pile.SectionType) {
    case 1:
    case 3:
      b.R(pile.SectionDim[1]);
      break;
    case 2:
    case 5:
      b.R(pile.SectionDim[1]).R(pile.SectionDim[2]);
      break;
    case 4:
      for (int k = 1; k <= 4; ++k) b.R(pile.SectionDim[k]);
      break;
    case 6:
      b.R(pile.SectionDim[1]).R(pile.PilePerimeter).R(pile.ToeArea).R(pile.SecondMoment);
      break;
    default:
      break;
  }
  b.R(o.PileModulus).R(pile.SecondMoment).R(o.PL);
  if (v23) b.R(pile.SettlementPileLength);
  b.R(pile.GroundSurfaceLevel);
  if (v23) b.R(pile.DBGS);
  const SoilLayerTable& s = p.Soil;
  b.C("Soil").I(s.LayerNo);
  for (int i = 1; i <= s.LayerNo; ++i) {
    b.C(std::string(s.LayerName[i].raw())).I(s.LayerWaterState[i]).R(s.LayerThk[i]);
    b.I(s.LayerType[i]).I(s.AnalysisModel[i]).I(s.StrengthInput[i]);
    for (int k = 1; k <= 8; ++k) b.R(s.LayerParams(k, i));
    b.I(s.TZCurveOption[i]).I(s.QWCurveOption[i]).R(s.MaxFs[i]).R(s.MaxFb[i]);
  }
  if (v23 || v22) {
    for (int i = 1; i <= s.LayerNo; ++i) b.I(s.NSFFlag[i]).R(s.DowndragForce[i]);
  }
  b.C("Load").R(p.Loads.AxialLoad).I(p.Loads.LoadingType);
  b.C("GUI");
  for (int i = 1; i <= s.LayerNo; ++i) {
    b.I(s.LayerColour[i]).I(s.DefaultStiffness[i]).I(s.DefaultStrength[i]);
    b.I(s.DefaultPYPara[i]).I(s.DefaultMaxResistance[i]);
  }
  const SettlementResults& st = r.Settlement;
  b.I(st.TZNodeCount);
  for (int k = 1; k <= st.TZNodeCount; ++k) b.I(st.TZNodeList[k]);
  if (v23) b.I(plot);
  b.I(r.Capacity.ResultsValid).I(r.Capacity.ResultsShown);
  if (r.Capacity.ResultsValid != 1) return b.s;
  const CapacityResults& c = r.Capacity;
  const int nodes = o.NumIncrements + 1;
  for (int i = 1; i <= nodes; ++i) {
    b.R(c.NodeStressResult[i]).R(c.SegmentShaftForce[i]).R(c.UnitShaftResult[i]);
    b.R(c.ShaftCapacity[i]).R(c.BaseCapacity[i]).R(c.PileWeightResult[i]);
  }
  b.R(st.ShaftUltimate)
      .R(st.BaseUltimate)
      .R(st.ToeUnitBearing)
      .R(st.TopSettlement)
      .R(st.PileWeight);
  b.I(st.LoadSettleNo);
  for (int k = 1; k <= st.LoadSettleNo; ++k) b.R(st.HeadSettlement[k]).R(st.HeadLoad[k]);
  for (int k = 1; k <= 5; ++k) {
    for (int j = 1; j <= nodes; ++j) b.R(st.LoadDistribution(k, j));
  }
  for (int j = 1; j <= nodes; ++j) {
    for (int q = 1; q <= 51; ++q) b.R(st.TZDisplacement(q, j)).R(st.TZResistance(q, j));
  }
  for (int q = 1; q <= 51; ++q) b.R(st.QWDisplacement[q]).R(st.QWResistance[q]);
  return b.s;
}

}  // namespace layout
