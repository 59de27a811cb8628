#include "views/core/profile_geometry.h"

#include <algorithm>
#include <cmath>

#include "project/core/ground_layers.h"
#include "views/core/design_resistances.h"
#include "views/core/unit_shaft_depths.h"

int ProfileLayerCount(const ProjectDataSet& p) { return std::clamp(p.Soil.LayerNo, 0, kMaxLayers); }

ProfileFrame ComputeProfileFrame(const ProjectDataSet& p) {
  ProfileFrame f;
  f.T = p.Pile.GroundSurfaceLevel;
  double sum = 0;  // accumulated in double, as the thicknesses are stored
  for (int i = 1; i <= ProfileLayerCount(p); ++i) sum += p.Soil.LayerThk[i];
  // The soil column is the layers and nothing below them; the picture
  // reaches further down only for a pile whose toe stands below them (a
  // pile the run refuses, drawn while it is being edited): to one and a
  // half pile lengths below its top. A toe a conversion's rounding below
  // the last layer's bottom stands on it.
  f.S = sum;
  f.soilBottom = f.T - sum;
  const double PL = p.Options.PL;
  const double toeDepth = p.Pile.DBGS + PL;
  f.B = !AboveDepth(sum, toeDepth) ? f.T - sum : f.T - p.Pile.DBGS - 1.5 * PL;
  f.H0 = f.T - f.B;
  // A column of no height (no layers, no pile) would collapse the picture's
  // y range onto one level; give it a unit height instead.
  if (!(f.H0 > 0) || !std::isfinite(f.H0)) {
    f.B = f.T - 1.0;
    f.H0 = 1.0;
  }
  if (ProfileLayerCount(p) == 0) f.soilBottom = f.B;
  f.Ymax = f.T + 0.16 * f.H0 / 0.8;
  f.Ymin = f.B - 0.04 * f.H0 / 0.8;
  f.H = f.Ymax - f.Ymin;
  f.M = f.Ymax - f.T;
  return f;
}

ResultAxisLevels ComputeResultAxisLevels(const ProfileFrame& f, double toe, double line,
                                         int titleLines) {
  ResultAxisLevels l;
  l.numbers = toe - std::max(0.075 * f.M, 1.1 * line);
  l.title = l.numbers - std::max(0.125 * f.M, 1.05 * line);
  l.bottom = l.title - (std::max(titleLines, 1) - 1 + 0.75) * line;
  return l;
}

ElevationTitleLevels ComputeElevationTitleLevels(const ProfileFrame& f, double line) {
  const double medium = 5 * ElevationMinorStep(f);
  ElevationTitleLevels l;
  l.unit = f.T + std::max(0.6 * medium, 1.1 * line);
  l.title = l.unit + std::max(0.6 * medium, line);
  return l;
}

double PileSectionFloor(const ProfileFrame& f, double line, bool aboveElevationTitle) {
  const double floor = f.T + kWaterSignHeight * f.H + 0.2 * line;
  if (!aboveElevationTitle) return floor;
  return std::max(floor, ComputeElevationTitleLevels(f, line).title + 0.7 * line);
}

double PileSectionTop(const ProfileFrame& f, double line, const PileSectionShape& section) {
  // At its share of the height or as high as its lines need, short of the
  // picture's top edge.
  return std::min(std::max(PileSectionFloor(f, line, section.aboveElevationTitle) +
                               std::max(section.lines, 0) * line,
                           f.T + kTopTextsShare * f.H),
                  f.Ymax - 0.2 * line);
}

double ProfileTextsTop(const ProfileFrame& f, double line, const PileSectionShape& section) {
  return std::max({f.T + kTopTextsShare * f.H + 0.5 * line,
                   ComputeElevationTitleLevels(f, line).title + 0.5 * line,
                   PileSectionTop(f, line, section)});
}

// The lines the pile-section block takes above the ground surface: its
// own, and the elevation title's two below it where it stands over that.
static int PileSectionHeightLines(const PileSectionShape& section) {
  return std::clamp(section.lines, 0, 40) + (section.aboveElevationTitle ? 2 : 0);
}

// How far the pile-section block, `line` high, reaches above the top edge
// of frame `f` (short of it by a little).
static double PileSectionShortfall(const ProfileFrame& f, double line,
                                   const PileSectionShape& section) {
  return PileSectionFloor(f, line, section.aboveElevationTitle) +
         (std::clamp(section.lines, 0, 40) + 0.2) * line - f.Ymax;
}

// The share of a picture `heightPixels` high that the value axis's texts
// of the results view take below the toe, with a title of `titleLines`.
static double ResultAxisTextsShare(double linePixels, int heightPixels, int titleLines) {
  return (1.9 + std::clamp(titleLines, 1, 10)) * linePixels / (heightPixels - 1);
}

bool PileSectionHeld(double linePixels, int heightPixels, const PileSectionShape& section,
                     int titleLines) {
  if (!(linePixels > 0) || heightPixels < 2) return false;
  const double share = linePixels / (heightPixels - 1);
  // A picture too low for the block (its lines three quarters of it) keeps
  // its own frame. Beside the value axis's texts, the legend standing
  // beside the block, the two may take more of the picture.
  if (titleLines <= 0) return (PileSectionHeightLines(section) + 3.0) * share < 0.75;
  return ResultAxisTextsShare(linePixels, heightPixels, titleLines) +
             (PileSectionHeightLines(section) + 1) * share <
         0.9;
}

ProfileFrame ComputeProfileViewFrame(const ProjectDataSet& p, double linePixels, int heightPixels,
                                     const PileSectionShape& section) {
  const ProfileFrame base = ComputeProfileFrame(p);
  // A line of text is a fixed number of pixels, so it grows with the
  // picture's height in its units: the shortfall at the top shrinks by the
  // height added less the texts' share of it, and adding it each step
  // reaches the frame that holds them from under.
  if (!PileSectionHeld(linePixels, heightPixels, section, 0)) return base;
  ProfileFrame f = base;
  for (int step = 0; step < 400; ++step) {
    const double shortfall =
        PileSectionShortfall(f, linePixels * f.H / (heightPixels - 1), section);
    if (!(shortfall > 0)) return f;
    f.Ymax += shortfall + 1e-9 * base.H;
    f.H = f.Ymax - f.Ymin;
    if (!std::isfinite(f.Ymax)) return base;
  }
  return base;
}

double ResultLegendPitch(const ProfileFrame& f, double line) {
  return std::max(0.02 * f.H, 1.05 * line);
}

double ResultLegendHeight(const ProfileFrame& f, double line, const LegendShape& s) {
  if (s.rows < 1) return 0;
  return (s.lines - s.rows) * line + (s.rows - 1) * ResultLegendPitch(f, line);
}

double LegendTopLowestRow(const ProfileFrame& f, double line, const LegendShape& s) {
  return f.Ymax - 0.015 * f.H - 0.5 * line - ResultLegendHeight(f, line, s);
}

ProfileFrame ComputeResultsViewFrame(const ProjectDataSet& p, double linePixels, int heightPixels,
                                     int titleLines, const LegendShape& legend,
                                     const PileSectionShape& wanted) {
  const double toe = ComputePileOutline(p).toe;
  if (!(linePixels > 0) || heightPixels < 2 || !std::isfinite(toe))
    return ComputeProfileViewFrame(p, linePixels, heightPixels, wanted);
  // The picture's height grows by the bands added below (`below`) and
  // above (`above`), and a line of text, a fixed number of pixels, grows
  // with it in the picture's units: each band is the least that holds its
  // texts at the line height they lead to. A shortfall shrinks by at least
  // the band added, less the texts' share of it (their lines, and the
  // profile's texts that stand a share of the height above the ground), so
  // adding the shortfalls each step reaches the bands from under; a picture
  // too low for the texts keeps its own frame, or goes without the
  // legend's band.
  titleLines = std::clamp(titleLines, 1, 10);
  const double lines = ResultAxisTextsShare(linePixels, heightPixels, titleLines);
  // The value axis's texts go before the pile-section block: in a picture
  // too low for both, the block keeps the rows the profile's own room has.
  const PileSectionShape section =
      PileSectionHeld(linePixels, heightPixels, wanted, titleLines) ? wanted : PileSectionShape{};
  const ProfileFrame base = ComputeProfileViewFrame(p, linePixels, heightPixels, section);
  if (!(lines < 0.75)) return base;
  auto frame = [&](double below, double above) {
    ProfileFrame f = base;
    f.Ymin = base.Ymin - below;
    f.Ymax = base.Ymax + above;
    f.H = f.Ymax - f.Ymin;
    return f;
  };
  auto lineOf = [&](const ProfileFrame& f) { return linePixels * f.H / (heightPixels - 1); };
  auto bottomShortfall = [&](const ProfileFrame& f) {
    return std::max(0.0, f.Ymin - ComputeResultAxisLevels(f, toe, lineOf(f), titleLines).bottom);
  };
  // The legend's lowest line a little above the profile's highest text.
  auto topShortfall = [&](const ProfileFrame& f) {
    const double line = lineOf(f);
    const double legendBottom = LegendTopLowestRow(f, line, legend) - 0.5 * line;
    return std::max(0.0, ProfileTextsTop(f, line, section) + 0.3 * line - legendBottom);
  };
  // Without the legend's band, the pile-section block within the picture,
  // as the profile's frame holds it.
  auto profileTopShortfall = [&](const ProfileFrame& f) {
    return std::max(0.0, PileSectionShortfall(f, lineOf(f), section));
  };
  auto grow = [&](double& below, double& above, bool withLegend) {
    for (int step = 0; step < 400; ++step) {
      const ProfileFrame f = frame(below, above);
      const double sb = bottomShortfall(f);
      const double st = withLegend ? topShortfall(f) : profileTopShortfall(f);
      if (sb <= 0 && st <= 0) return true;
      if (sb > 0) below += sb + 1e-9 * base.H;
      if (st > 0) above += st + 1e-9 * base.H;
      if (!std::isfinite(below) || !std::isfinite(above)) return false;
    }
    return false;
  };
  double below = 0, above = 0;
  if (!grow(below, above, false)) return base;
  const ProfileFrame deepened = frame(below, above);
  const int legendLines = std::max(legend.lines, legend.rows);
  if (legend.rows < 1 || !((lines + (legendLines + 1.5) * linePixels / (heightPixels - 1)) < 0.75))
    return deepened;
  if (!grow(below, above, true)) return deepened;
  ProfileFrame f = frame(below, above);
  f.legendBand = true;
  return f;
}

BandEdges LayerBandEdges(const ProjectDataSet& p, const ProfileFrame& f, int i) {
  const int n = ProfileLayerCount(p);
  double C = 0;
  for (int j = 1; j <= i && j <= n; ++j) C += p.Soil.LayerThk[j];
  BandEdges e;
  const double thk = (i >= 1 && i <= n) ? p.Soil.LayerThk[i] : 0.0;
  e.top = i == 1 ? f.T : f.T - C + thk;
  // Each band over its own layer: no soil is drawn below the last one.
  e.bottom = f.T - C;
  return e;
}

void LayerBandPolygon(const BandEdges& e, float xs[4], float ys[4]) {
  const auto l = static_cast<float>(kColumnLeft), r = static_cast<float>(kColumnRight);
  const auto t = static_cast<float>(e.top), b = static_cast<float>(e.bottom);
  xs[0] = l, ys[0] = t;
  xs[1] = l, ys[1] = b;
  xs[2] = r, ys[2] = b;
  xs[3] = r, ys[3] = t;
}

PileOutline ComputePileOutline(const ProjectDataSet& p) {
  PileOutline o;
  o.top = p.Pile.GroundSurfaceLevel - p.Pile.DBGS;
  o.toe = static_cast<double>(static_cast<float>(p.Pile.GroundSurfaceLevel - p.Options.PL)) -
          p.Pile.DBGS;
  return o;
}

void PilePolygon(const PileOutline& o, float xs[4], float ys[4]) {
  const auto h = static_cast<float>(kPileHalfWidth);
  const auto t = static_cast<float>(o.top), b = static_cast<float>(o.toe);
  xs[0] = -h, ys[0] = t;
  xs[1] = h, ys[1] = t;
  xs[2] = h, ys[2] = b;
  xs[3] = -h, ys[3] = b;
}

int HitTestProfileAt(const ProjectDataSet& p, double x, double y, HitTestTrace* trace) {
  const ProfileFrame f = ComputeProfileFrame(p);
  const PileOutline o = ComputePileOutline(p);
  const bool insidePile =
      std::abs(x) <= kPileHalfWidth && y <= std::max(o.top, o.toe) && y >= std::min(o.top, o.toe);
  if (trace) trace->insidePile = insidePile;
  const int n = ProfileLayerCount(p);
  int hit = 0;
  for (int i = 1; i <= n; ++i) {
    const BandEdges e = LayerBandEdges(p, f, i);
    const bool besideColumn = x < kColumnLeft || x > kColumnRight;
    const bool belowBottom = i == n ? y < e.bottom : y <= e.bottom;
    const bool insideLayer = !besideColumn && y <= e.top && !belowBottom;
    if (trace) trace->insideLayer.push_back(insideLayer);
    if (insideLayer && !insidePile) return i;
    hit = insidePile ? -1 : 0;
  }
  return hit;
}

// The minor elevation ticks step as the pile-length axis does: about a
// hundredth of the span, on the 1-2-5 ladder.
double ElevationMinorStep(const ProfileFrame& f) { return PileLengthAxisStep(f.T - f.B); }

double ElevationLabelEvery(double step, double lineHeight) {
  const double room = std::abs(step);
  const double need = 1.35 * std::abs(lineHeight);
  if (!(room > 0) || !std::isfinite(room) || !std::isfinite(need)) return 1;
  for (double every = 1; every < 1e12; every *= 10) {
    for (double m : {1.0, 2.0, 5.0}) {
      if (m * every * room >= need) return m * every;
    }
  }
  return 1e12;
}

std::vector<double> ElevationTicks(const ProfileFrame& f, double s) {
  std::vector<double> ticks;
  if (!(s > 0)) return ticks;
  // Levels are sums of lengths that a unit conversion may have moved by a
  // rounding of the last bit (-29.999999999999996 for -30): a level within
  // a millionth of a step of a tick stands on it, at the top and at the
  // bottom alike, so the scale keeps its last number.
  constexpr double kOnTick = 1e-6;
  const double top = f.T / s;
  const double bottom = f.B / s;
  if (!std::isfinite(top) || !std::isfinite(bottom)) return ticks;
  double q = std::trunc(top);
  if (std::abs(top - std::round(top)) < kOnTick) q = std::round(top);
  // From the tick at the ground surface, or the first one below it.
  const double first = f.T >= 0 ? q : q - 1;
  const double span = first - bottom + kOnTick;
  if (!(span >= 0)) return ticks;
  // More ticks than a screen has pixel rows show nothing more; a project
  // read with a length far outside its rule must still draw at once.
  constexpr double kMostTicks = 4000.0;
  const long n = static_cast<long>(std::min(std::trunc(span), kMostTicks)) + 1;
  ticks.reserve(static_cast<std::size_t>(n));
  for (long k = 0; k < n; ++k) ticks.push_back(s * (first - static_cast<double>(k)));
  return ticks;
}

int DefinedResultPlot(int designCode, int plot) {
  const int count = DesignQuantityCount(designCode);
  if (count <= 0) return 0;
  return std::clamp(plot, 1, count);
}

int RunNodeCount(const ProjectDataSet& p) {
  const int N = p.Options.NumIncrements;
  if (N < 1) return 0;
  return std::min(N + 1, kMaxNodes);
}

namespace {

struct NodeMaxima {
  double shaft = 0, base = 0, total = 0, unitShaft = 0, uplift = 0;
};

NodeMaxima RunMaxima(const ProjectDataSet& p, const CapacityResults& r) {
  NodeMaxima m;
  const int n = RunNodeCount(p);
  for (int i = 1; i <= n; ++i) {
    const double qs = static_cast<float>(r.ShaftCapacity[i]);
    const double qb = static_cast<float>(r.BaseCapacity[i]);
    const double qt = static_cast<float>(r.UpliftShaftCapacity[i]);
    if (i == 1 || qs > m.shaft) m.shaft = qs;
    if (i == 1 || qb > m.base) m.base = qb;
    if (i == 1 || qs + qb > m.total) m.total = qs + qb;
    if (i == 1 || qt > m.uplift) m.uplift = qt;
  }
  // The unit shaft resistance over the nodes where it was computed.
  const int ns = ResultCurveNodeCount(p, 1);
  for (int j = 1; j <= ns; ++j) {
    const double fs = static_cast<float>(r.UnitShaftResult[j]);
    if (j == 1 || fs > m.unitShaft) m.unitShaft = fs;
  }
  return m;
}

}  // namespace

double UltimateTotalMaximum(const ProjectDataSet& p, const CapacityResults& r) {
  return RunMaxima(p, r).total;
}

double ResultAxisMaximum(const ProjectDataSet& p, const CapacityResults& r, int k) {
  const NodeMaxima m = RunMaxima(p, r);
  // The design quantities of the largest shafts and base, as the code's
  // formulas give them (DesignQuantity): the axis holds the largest of the
  // curves its plot draws.
  const PileResistances largest{.Qs = m.shaft, .Qb = m.base, .Qt = m.uplift};
  const auto q = [&](int quantity) { return DesignQuantity(p.Design, quantity, largest); };
  switch (k) {
    case 1:
      return 1.25 * m.unitShaft;
    case 2:
    case 3:
    case 4:
    case 5:
      return m.total;
    case 6:
    case 7:
    case 8:
    case 9:
      return std::max({q(6), q(7), q(8)});
    case 10:
      return m.uplift;
    case 11:
    case 12:
      return q(k);
    default:
      return 0;
  }
}

bool UsableAxisMaximum(double a) { return std::isfinite(a) && a > 0; }

double ResultAxisTickStep(double axisMaximum) {
  const double q = axisMaximum / 100.0;  // a tenth of the maximum, in tens
  if (!std::isfinite(q) || q <= 1.0) return 10.0;
  if (q >= 5000.0) return 50000.0;
  const double lower = std::floor(q);
  const double m = (q - lower) > 0.5 ? lower + 1 : lower;
  return std::clamp(10.0 * m, 10.0, 50000.0);
}

CurveMembers ResultCurveMembers(int k) {
  CurveMembers c;
  if (IsCombinedQuantity(k)) {
    int a = 0, b = 0, t = 0;
    CombinedQuantityMembers(k, a, b, t);
    // Red: the total (or design) quantity under the combined title; blue and
    // green: its two parts under their own titles.
    c.count = 3;
    c.quantity[0] = t, c.legend[0] = k;
    c.quantity[1] = a, c.legend[1] = a;
    c.quantity[2] = b, c.legend[2] = b;
  } else {
    c.count = 1;
    c.quantity[0] = k, c.legend[0] = k;
  }
  return c;
}

int ResultCurveNodeCount(const ProjectDataSet& p, int k) {
  if (k != 1) return RunNodeCount(p);
  const int count = UnitShaftNodeCount(p);
  const double spacing = UnitShaftNodeDepth(p, 2);
  if (count < 2 || !(spacing > 0)) return count;
  // Without a run's length (none made yet) every node stands.
  const double deepest = p.Pile.PileLC;
  if (!(deepest > 0) || !std::isfinite(deepest)) return count;
  // A node a rounding below Lmax still counts: the toe of a settlement pile
  // as long as the deepest capacity node stands at it.
  const double within = std::floor(deepest / spacing + 1e-6) + 1;
  return within >= count ? count : static_cast<int>(within);
}

double ResultCurveNodeDepth(const ProjectDataSet& p, int k, int i) {
  if (k == 1) return UnitShaftNodeDepth(p, i);
  return (i - 1) * p.Pile.PileLC / p.Options.NumIncrements;
}

float PlotQuantityAtNode(const DesignSettings& d, const CapacityResults& r, int q, int node) {
  if (node < 1 || node > kMaxNodes) return 0.0f;
  // Each resistance as the plot's single precision holds it.
  PileResistances pile = PileResistancesAtNode(r, node);
  for (double* v : {&pile.fs, &pile.Qs, &pile.Qb, &pile.Qt}) *v = static_cast<float>(*v);
  return static_cast<float>(DesignQuantity(d, q, pile));
}

double NearestCapacityTickSpacing(double target) {
  static constexpr double kSpacings[36] = {
      0.00005, 0.0001, 0.0005, 0.001, 0.005, 0.01,  0.05,  0.1,   0.5,   1.0,   2.5,   5.0,
      10,      25,     50,     75,    100,   200,   300,   400,   500,   600,   700,   800,
      900,     1000,   2500,   5000,  10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000};
  double best = kSpacings[0];
  double bestDistance = std::abs(static_cast<double>(static_cast<float>(kSpacings[0])) - target);
  for (double s : kSpacings) {
    const double d = std::abs(static_cast<double>(static_cast<float>(s)) - target);
    if (d < bestDistance) best = static_cast<float>(s), bestDistance = d;
  }
  return best;
}

double PileLengthAxisStep(double L) {
  const double r = L / 100.0;
  if (r < 0.2) return 0.1;
  if (r < 0.5) return 0.2;
  if (r < 1.0) return 0.5;
  if (r < 2.0) return 1.0;
  if (r < 5.0) return 2.0;
  return 5.0;
}

CapacityPlotFrame ComputeCapacityPlotFrame(double X, double L, const CapacityPlotTexts& texts) {
  CapacityPlotFrame f;
  f.x1 = X / -7.0;
  f.x2 = X;
  f.y1 = -L - 0.04 * L / 0.9;
  f.y2 = 0.06 * L / 0.9;
  const double H = (f.x2 - f.x1) / 2.0;
  f.m = 0.25 * H;
  f.topMargin = 0.06 * L / 0.9;
  f.bottomMargin = 0.04 * L / 0.9;
  f.xL = f.x1 + f.m;
  f.xR = f.x2 - 0.1 * H;
  f.W = f.xR - f.xL;

  // The title's lines below the frame: a title of one line keeps the
  // bottom margin. Lines are shares of the picture's height, which the
  // room added grows: the height is the fixed point of frame, margins and
  // room.
  const double tl = texts.titleLine, ll = texts.legendLine;
  const bool title =
      texts.titleLines > 1 && tl > 0 && std::isfinite(tl) && (texts.titleLines + 0.6) * tl < 0.5;
  const auto rowFits = [](int lines) { return lines >= 1 && lines <= 20; };
  const auto& entries = texts.legendEntries;
  bool legend = !entries.empty() && entries.size() <= 3 && ll > 0 && std::isfinite(ll) &&
                std::all_of(entries.begin(), entries.end(), rowFits);
  double legendLines = 0;  // the band's height in legend lines
  if (legend) {
    int lines = 0;
    for (int e : entries) lines += e;
    const double count = static_cast<double>(entries.size());
    legendLines = 2 * kLegendGap + 1.0 + (lines - count) + (count - 1) * kLegendEntryPitch;
  }
  // The texts together take less than half the picture, or the legend goes
  // without its band.
  const double numbersLine = std::isfinite(tl) && tl > 0 ? tl : 0.0;
  if (legend &&
      !(legendLines * ll + (title ? (texts.titleLines + 0.6) * tl : 0.0) + numbersLine < 0.5))
    legend = false;
  const double core = f.topMargin + L;  // the frame and the quantity axis's margin
  double height = core + f.bottomMargin;
  for (int step = 0; step < 200 && (title || legend); ++step) {
    const double below =
        std::max(f.bottomMargin, title ? (texts.titleLines + 0.6) * tl * height : 0);
    // The band above the numbers, which stand 0.45 T above the frame.
    const double numbersTop = 0.45 * f.topMargin + 0.5 * numbersLine * height;
    const double above =
        legend ? std::max(0.0, numbersTop - f.topMargin) + legendLines * ll * height : 0.0;
    const double next = core + above + below;
    const bool settled = std::abs(next - height) <= 1e-12 * height;
    height = next;
    if (settled) {
      f.y1 = -L - below;
      f.bottomMargin = below;
      f.y2 = f.topMargin + above;
      f.legendBand = legend;
      break;
    }
  }
  return f;
}

// Depths compared as the input check compares them: within a conversion's
// rounding of each other they are one depth, so that a toe the check lets
// stand on the last layer's bottom (English units) finds that layer.
bool HoldsPileTop(double top, double bottom, double depth) {
  return !AboveDepth(depth, top) && AboveDepth(depth, bottom);
}
bool HoldsPileToe(double top, double bottom, double depth) {
  return !AboveDepth(depth, top) && !AboveDepth(bottom, depth);
}

std::vector<PlotBand> CapacityPlotBands(const SoilLayerTable& soil, double DBGS, double L) {
  std::vector<PlotBand> bands;
  const int n = std::clamp(soil.LayerNo, 0, kMaxLayers);
  int first = 0, last = 0;
  double top = 0;
  for (int i = 1; i <= n; ++i) {
    const double bottom = top + soil.LayerThk[i];
    if (first == 0 && HoldsPileTop(top, bottom, DBGS)) first = i;
    if (last == 0 && HoldsPileToe(top, bottom, L + DBGS)) last = i;
    top = bottom;
  }
  if (first == 0 || last == 0 || last < first) return bands;
  double layerTop = 0;
  for (int i = 1; i <= last; ++i) {
    const double layerBottom = layerTop + soil.LayerThk[i];
    if (i >= first) {
      PlotBand b;
      b.layer = i;
      b.top = i == first ? 0.0 : -(layerTop - DBGS);
      b.bottom = i == last ? -L : std::max(-(layerBottom - DBGS), -L);
      bands.push_back(b);
    }
    layerTop = layerBottom;
  }
  return bands;
}
