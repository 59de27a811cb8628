#include "project/core/echo_text.h"

#include <algorithm>
#include <string_view>

#include "base/core/edit_descriptor.h"

namespace {

class EchoWriter {
 public:
  void Line(std::string_view text) {
    out_.append(text);
    out_.append("\r\n");
  }
  void Int(int v, const char* format) { Line(FormatEditDescriptor(v, format)); }
  void Real(double v) { Line(FormatEditDescriptor(v, "(ES24.14)")); }
  void Reals(const double* v, int n) { Line(FormatEditDescriptorRepeat(v, n, "(ES24.14)")); }
  void Ints(const int* v, int n, const char* format) {
    Line(FormatEditDescriptorRepeat(v, n, format));
  }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

}  // namespace

std::string ProjectEchoText(const ProjectDataSet& p, const ResultDataSet& r) {
  EchoWriter w;
  w.Line("Morvane 2.3");
  w.Line("Title");
  const ProjectInfo& info = p.Info;
  w.Line(info.ProjectTitle.raw());
  w.Line(info.JobNumber.raw());
  w.Line(info.DesignEngineer.raw());
  w.Line(info.ClientName.raw());
  w.Line(info.ProjectDate.raw());
  w.Line(info.ProjectDescription.raw());

  const AnalysisOptions& o = p.Options;
  const DesignSettings& d = p.Design;
  w.Line("Option");
  w.Int(o.NumIncrements, "(I3)");
  w.Int(o.PileLNE, "(I3)");
  w.Int(d.DesignCode, "(I3)");
  for (int k : {1, 3, 2, 4, 5, 7, 6, 8}) w.Real(d.ResistanceFactor[k]);
  w.Real(d.ModelFactor);
  for (int k = 1; k <= 4; ++k) w.Real(d.FactoredLoad[k]);
  w.Real(o.InternalShaftFactor);
  w.Int(o.PlugCondition, "(I3)");
  w.Real(o.DepthParamX1);
  w.Real(o.DepthParamX2);

  const PileData& pile = p.Pile;
  w.Line("Pile");
  w.Int(pile.PileType, "(I1)");
  w.Int(pile.SectionType, "(I1)");
  switch (pile.SectionType) {
    case kCircular:
    case kOctagonal:
      w.Reals(&pile.SectionDim[1], 1);
      break;
    case kRectangular:
    case kPipeSection:
      w.Reals(&pile.SectionDim[1], 2);
      break;
    case kHSection:
      w.Reals(&pile.SectionDim[1], 4);
      break;
    case kUserDefinedSection: {
      const double v[4] = {pile.SectionDim[1], pile.PilePerimeter, pile.ToeArea, pile.SecondMoment};
      w.Reals(v, 4);
      break;
    }
    default:
      break;  // no section values are kept for an unknown type
  }
  for (double v : {o.PileModulus, pile.SecondMoment, o.PL, pile.SettlementPileLength,
                   pile.GroundSurfaceLevel, pile.DBGS}) {
    w.Real(v);
  }

  const SoilLayerTable& soil = p.Soil;
  const int n = std::clamp(soil.LayerNo, 0, kMaxLayers);
  w.Line("Soil");
  w.Int(n, "(I2)");
  for (int i = 1; i <= n; ++i) {
    w.Line(soil.LayerName[i].raw());
    w.Int(soil.LayerWaterState[i], "(I2)");
    w.Real(soil.LayerThk[i]);
    w.Int(soil.LayerType[i], "(I2)");
    w.Int(soil.AnalysisModel[i], "(I3)");
    w.Int(soil.StrengthInput[i], "(I2)");
    w.Reals(&soil.LayerParams(1, i), kLayerParamSlots);  // slots of a layer lie together
    const int curves[2] = {soil.TZCurveOption[i], soil.QWCurveOption[i]};
    w.Ints(curves, 2, "(2I2)");
    const double limits[2] = {soil.MaxFs[i], soil.MaxFb[i]};
    w.Reals(limits, 2);
  }

  w.Line("Load");
  w.Real(p.Loads.AxialLoad);
  w.Int(p.Loads.LoadingType, "(I2)");

  w.Line("GUI");
  for (int i = 1; i <= n; ++i) {
    w.Int(soil.LayerColour[i], "(I10)");
    const int flags[4] = {soil.DefaultStiffness[i], soil.DefaultStrength[i], soil.DefaultPYPara[i],
                          soil.DefaultMaxResistance[i]};
    w.Ints(flags, 4, "(4I3)");
  }
  const SettlementResults& s = r.Settlement;
  const int t = std::clamp(s.TZNodeCount, 0, kTzNodeCapacity);
  w.Int(t, "(I3)");
  for (int k = 1; k <= t; ++k) w.Int(s.TZNodeList[k], "(I3)");
  return w.Take();
}
