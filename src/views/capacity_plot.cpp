// The capacity-against-length plot of the Analysis Results page: one design
// quantity of the chosen code against the pile length, over the layers the
// pile passes through, with the factored design loads beside the design
// curves.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/core/axis_numbers.h"
#include "base/core/text.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/graphics.h"
#include "kit/trace.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "views/core/design_resistances.h"
#include "views/core/profile_geometry.h"
#include "views/curve_drawing.h"
#include "views/main_view.h"
#include "views/profile_texts.h"
#include "views/views_ids.h"

namespace {

constexpr int kDarkGrey = 208;
constexpr int kQuantityCombo = 1170;
constexpr int kMinimumField = 1326;
constexpr int kMaximumField = 1327;
constexpr int kGridLines = 1;
constexpr int kActionLines = 5;
// More ticks than a picture can show means the scale has run away (an
// enormous value): the axis is drawn without them.
constexpr double kMostTicks = 20000;

void AxisFont() {
  kit::KitTextOption(3, 3);
  kit::WGrTextFont(100, 0, 0.0156672, 0.0293803, "Arial");
}

// Ticks along the pile-length axis: every `spacing` from the pile top down,
// `length` to the left of the frame.
void LengthTicks(double L, double spacing, double xL, double length) {
  const double count = std::floor(L / spacing + 1e-9) + 1;
  if (!(count <= kMostTicks)) return;
  for (int j = 0; j < static_cast<int>(count); ++j) {
    const double y = -j * spacing;
    kit::KitLine(xL, y, xL - length, y);
  }
}

// Ticks along the quantity axis, upward from the top edge, at the multiples
// of `spacing` that lie within the frame.
void QuantityTicks(const CapacityPlotFrame& f, double spacing, double length) {
  const double lo = std::floor(f.xL / spacing), hi = std::ceil(f.xR / spacing);
  if (!(hi - lo <= kMostTicks)) return;
  for (double j = lo; j <= hi; ++j) {
    const double x = j * spacing;
    if (x < f.xL - 1e-9 * spacing || x > f.xR + 1e-9 * spacing) continue;
    kit::KitLine(x, 0, x, length);
  }
}

void Trace(const ProjectDataSet& p, double L) {
  // The search for the layer of the pile toe, as the trace file shows it.
  const SoilLayerTable& soil = p.Soil;
  const int n = std::clamp(soil.LayerNo, 0, kMaxLayers);
  int firstLayer = 0, lastLayer = 0;
  double top = 0;
  for (int i = 1; i <= n; ++i) {
    const double bottom = top + soil.LayerThk[i];
    if (firstLayer == 0 && HoldsPileTop(top, bottom, p.Pile.DBGS)) firstLayer = i;
    kit::KitDebugDouble("PileLC = ", L);
    kit::KitDebugDouble("DBGS = ", p.Pile.DBGS);
    kit::KitDebugDouble("LTop = ", top);
    kit::KitDebugDouble("LBot = ", bottom);
    kit::KitDebugInteger("i = ", i);
    if (HoldsPileToe(top, bottom, L + p.Pile.DBGS)) {
      lastLayer = i;
      break;
    }
    top = bottom;
  }
  kit::KitDebugInteger("FirstLN = ", firstLayer);
  kit::KitDebugInteger("LastLN = ", lastLayer);
}

void LegendFont() { kit::WGrTextFont(100, 0, 0.0143616, 0.026932, "Arial"); }

// A legend entry: the name of a curve in the lines it takes, its colour,
// its marker and whether it is the governing curve of a combined plot.
struct LegendRow {
  std::vector<std::string> lines;
  int colour = 0;
  int symbol = 14;
  bool governing = false;
};

std::string TitleWithCode(const std::string& title, int designCode);
std::vector<std::string> TitleLines(const std::string& title, double room);

// The entries of quantity q: the single curve named by its title and the
// code, or the three curves of a combined quantity by their own titles;
// each name in lines no wider than `room` where it is wider.
std::vector<LegendRow> LegendRows(const ProjectDataSet& p, int q, const std::string& quantityTitle,
                                  double room) {
  std::vector<LegendRow> rows;
  if (q == 0) return rows;
  const int red = kit::KitRgb(255, 0, 0), blue = kit::KitRgb(0, 0, 255),
            green = kit::KitRgb(0, 191, 0);
  LegendFont();
  const double width = room / kPrintWidening;
  if (ResultCurveMembers(q).count == 3) {
    const int titles[3] = {q - 1, q - 3, q - 2};
    const int colours[3] = {red, blue, green};
    const int symbols[3] = {14, 33, 16};
    for (int e = 0; e < 3; ++e)
      rows.push_back({TitleLines(gView.PlotTitle[titles[e]].trimmed(), width), colours[e],
                      symbols[e], e == 0});
  } else {
    rows.push_back(
        {TitleLines(TitleWithCode(quantityTitle, p.Design.DesignCode), width), red, 14, false});
  }
  return rows;
}

// A legend entry's sample: its line (drawn over its marker in the style
// of a governing curve when `governing`), its marker and the text colour.
void LegendEntry(const CapacityPlotFrame& f, double py, int colour, int symbol, bool governing) {
  const double px = f.xL + 0.125 * f.W;
  kit::KitColourMode(24);
  kit::IGrColourN(colour);
  kit::WGrTextFont(100, 0, 0.009248, 0.0154156, "Arial");
  kit::KitMarker(px, py, symbol);
  kit::KitLine(px - f.W / 20, py, px + f.W / 20, py);
  if (governing) {
    kit::KitLineType(kGoverningLineType);
    kit::KitLineThickness(kGoverningThickness);
    kit::KitLine(px - f.W / 20, py, px + f.W / 20, py);
    kit::KitLineType(0);
    kit::KitLineThickness(1);
  }
  LegendFont();
  kit::IGrColourN(128);  // dark red text
}

std::string FormatF(double value, const std::string& format) {
  return kit::ShownNumber(value, format);
}

// The format of the quantity axis's numbers, the major ticks lo..hi
// (multiples of `spacing`): one decimal, or as many as stating each tick's
// value takes.
std::string AxisFormat(double lo, double hi, double spacing) {
  std::vector<double> numbered;
  for (double j = lo; j <= hi && static_cast<double>(numbered.size()) <= kMostTicks; ++j)
    numbered.push_back(j * spacing);
  return FixedFormatStating("(F11.1)", numbered);
}

// Of the major ticks lo..hi (multiples of `spacing`), every how many carries
// its number: 1, 2, 5, 10, ... so that the widest number, with a gap of
// half its width, fits between two numbered ticks.
int LabelEvery(double lo, double hi, double spacing, const std::string& format) {
  double widest = 0;
  for (double j : {lo, hi})
    widest = std::max(widest, kit::KitTextWidth(AxisNumberText(j * spacing, format)));
  const double room = std::abs(spacing);
  if (!(room > 0) || !std::isfinite(widest)) return 1;
  for (int every : {1, 2, 5, 10, 20, 50, 100}) {
    if (1.5 * widest <= every * room) return every;
  }
  return 1000;
}

// Where a title too wide for the picture breaks: at the blank before a
// dash that splits it into parts of the nearest width, else at the blank
// that does, so that each part fits `room` if any break makes it.
std::vector<std::string> TitleLines(const std::string& title, double room) {
  if (!(kit::KitTextWidth(title) > room)) return {title};
  std::size_t best = std::string::npos;
  double bestWidth = 0;
  bool bestAtDash = false;
  for (std::size_t at = title.find(' '); at != std::string::npos; at = title.find(' ', at + 1)) {
    const std::string head = TrimRight(title.substr(0, at)), tail = Trim(title.substr(at));
    if (head.empty() || tail.empty()) continue;
    const double widest = std::max(kit::KitTextWidth(head), kit::KitTextWidth(tail));
    const bool atDash = tail[0] == '-' && widest <= room;
    const bool better = best == std::string::npos || (atDash && !bestAtDash) ||
                        (atDash == bestAtDash && widest < bestWidth);
    if (better) best = at, bestWidth = widest, bestAtDash = atDash;
  }
  if (best == std::string::npos) return {title};
  std::vector<std::string> lines = {TrimRight(title.substr(0, best))};
  for (const std::string& rest : TitleLines(Trim(title.substr(best)), room)) lines.push_back(rest);
  return lines;
}

// The plot's title whole within the picture, centred under the frame where
// it fits there and moved left as far as it needs; a title wider than the
// picture breaks into lines (the frame has left room for them), and only a
// line that no break shortens enough is drawn smaller.
void DrawWholeTitle(const CapacityPlotFrame& f, double L, const std::vector<std::string>& lines) {
  const double room = 0.98 * (f.x2 - f.x1);
  const double pitch = std::abs(kit::KitTextHeight());
  const double middle = -L - 0.5 * f.bottomMargin;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    double width = kPrintWidening * kit::KitTextWidth(line);
    if (width > room && width > 0) {
      const double shrink = room / width;
      kit::WGrTextFont(100, 0, 0.0156672 * shrink, 0.0293803 * shrink, "Arial");
      width = kPrintWidening * kit::KitTextWidth(line);
    }
    const double margin = 0.01 * (f.x2 - f.x1);
    double x = (f.xL + f.xR) / 2;
    x = std::min(x, f.x2 - margin - width / 2);
    x = std::max(x, f.x1 + margin + width / 2);
    const double offset = (0.5 * static_cast<double>(lines.size() - 1) - static_cast<double>(i));
    kit::KitDrawText(x, middle + offset * pitch, line);
    AxisFont();
  }
}

// The factored design loads drawn beside quantity q (the combined design
// resistance beside the compression loads, the design uplift resistance
// beside the tension loads), those above zero.
std::vector<double> DesignActions(const ProjectDataSet& p, int q) {
  int loads[2] = {0, 0};
  if (q == 9) loads[0] = 2, loads[1] = 4;
  if (q == 11) loads[0] = 1, loads[1] = 3;
  std::vector<double> actions;
  for (int slot : loads) {
    if (slot == 0) continue;
    const double F = p.Design.FactoredLoad[slot];
    if (F > 0 && std::isfinite(F)) actions.push_back(F);
  }
  return actions;
}

// The quantity's title followed by the code's suffix, as the single curve's
// legend names it.
std::string TitleWithCode(const std::string& title, int designCode) {
  return TrimRight(title + DesignCodeSuffix(designCode));
}

}  // namespace

void PlotCapacityVsLength(int& k, float* x, float* y) {
  ProjectDataSet& p = gProject;
  const CapacityResults& r = gResults.Capacity;
  const int N = p.Options.NumIncrements;

  // A quantity the code does not list (the combo can still hold one from
  // the code before) is drawn as the nearest one it does.
  const int q = DefinedResultPlot(p.Design.DesignCode, k);
  double L = p.Pile.PileLC;
  // A pile of no length has no plot; a unit length keeps the scales finite.
  if (!(L > 0) || !std::isfinite(L)) L = 1.0;
  const int nodes = ResultCurveNodeCount(p, q);
  for (int i = 0; i < nodes; ++i) x[i] = 0.0f, y[i] = 0.0f;

  // Curves: x the quantity, c1 and c2 the parts of a combined quantity.
  std::vector<float> c1(static_cast<std::size_t>(nodes), 0.0f), c2 = c1;
  const CurveMembers members = ResultCurveMembers(q);
  const bool combined = q != 0 && members.count == 3;
  for (int i = 1; i <= nodes && q != 0; ++i) {
    x[i - 1] = PlotQuantityAtNode(p.Design, r, members.quantity[0], i);
    y[i - 1] = static_cast<float>(q == 1 ? -ResultCurveNodeDepth(p, q, i) : -(i - 1) * L / N);
    if (combined) {
      c1[static_cast<std::size_t>(i - 1)] = PlotQuantityAtNode(p.Design, r, members.quantity[1], i);
      c2[static_cast<std::size_t>(i - 1)] = PlotQuantityAtNode(p.Design, r, members.quantity[2], i);
    }
  }

  // Horizontal extent, over the nodes of this run. A value that is not
  // finite (a zero design factor) leaves the plot without a curve.
  double largest = 0;
  bool finite = true;
  auto scan = [&](const float* v) {
    for (int i = 0; i < nodes; ++i) {
      if (!std::isfinite(v[i]))
        finite = false;
      else
        largest = std::max(largest, static_cast<double>(std::abs(v[i])));
    }
  };
  scan(x);
  if (q == 9) scan(c1.data()), scan(c2.data());
  // The frame holds the design loads drawn beside the curve, a load the
  // pile cannot carry too.
  for (double F : DesignActions(p, q)) largest = std::max(largest, F);
  const bool drawCurves = finite && q != 0 && nodes > 0;
  double X = 1.25 * largest;
  if (!drawCurves || X <= 0.001) X = 50;

  CapacityPlotFrame f = ComputeCapacityPlotFrame(X, L);
  kit::IGrArea(0, 0, 1, 1);
  kit::KitDefineColour(0, kit::KitRgb(255, 255, 255));
  kit::KitClearArea();
  kit::IGrUnits(f.x1, f.y1, f.x2, f.y2);

  // The texts the window makes room for, measured in the picture: a title
  // wider than the picture (long names in English units) takes more than
  // one line below the frame, and the legend a band of its own above the
  // quantity axis's numbers, where no curve or grid line runs.
  const double pictureHeight = f.y2 - f.y1;
  CapacityPlotTexts room;
  const std::string quantityTitle = q != 0 ? gView.PlotTitle[q].trimmed() : std::string();
  AxisFont();
  const std::vector<std::string> titleLines = TitleLines(
      CapacityPlotTitle(p, quantityTitle, q == 0 ? k : q), 0.98 * (f.x2 - f.x1) / kPrintWidening);
  room.titleLine = std::abs(kit::KitTextHeight()) / pictureHeight;
  room.titleLines = static_cast<int>(titleLines.size());
  const double spacing = NearestCapacityTickSpacing(f.W / 70);
  const double legendTextX = f.xL + 0.125 * f.W + f.W / 20 + 1.5 * spacing;
  std::vector<LegendRow> legend =
      LegendRows(p, q, quantityTitle, f.x2 - 0.01 * (f.x2 - f.x1) - legendTextX);
  LegendFont();
  room.legendLine = std::abs(kit::KitTextHeight()) / pictureHeight;
  for (const LegendRow& row : legend)
    room.legendEntries.push_back(static_cast<int>(row.lines.size()));
  f = ComputeCapacityPlotFrame(X, L, room);
  kit::IGrUnits(f.x1, f.y1, f.x2, f.y2);

  // Layer bands.
  Trace(p, L);
  for (const PlotBand& b : CapacityPlotBands(p.Soil, p.Pile.DBGS, L)) {
    if (p.Soil.LayerType[b.layer] == kNullMaterial) {
      p.Soil.LayerColour[b.layer] = kit::KitRgb(255, 255, 255);
    }
    kit::KitColourMode(24);
    kit::IGrColourN(p.Soil.LayerColour[b.layer]);
    kit::KitLineThickness(1);
    kit::KitFillStyle(4, 4, 1);
    const double xs[4] = {f.xL, f.xL, f.xR, f.xR};
    const double ys[4] = {b.top, b.bottom, b.bottom, b.top};
    kit::KitPolygonComplex(xs, ys, 4);
  }

  // Frame.
  kit::KitColourMode(8);
  kit::IGrColourN(kDarkGrey);
  kit::KitLineThickness(1);
  kit::KitLineType(0);
  kit::KitMoveTo(f.xL, 0);
  kit::KitLineBy(0, -L);
  kit::KitLineBy(f.W, 0);
  kit::KitLineBy(0, L);
  kit::KitLineBy(-f.W, 0);

  // Pile-length axis.
  const double d = PileLengthAxisStep(L);
  LengthTicks(L, d, f.xL, 0.1 * f.m);
  LengthTicks(L, 5 * d, f.xL, 0.15 * f.m);
  const double majorCount = std::floor(L / (10 * d) + 1e-9) + 1;
  AxisFont();
  for (int j = 0; j < static_cast<int>(std::min(majorCount, kMostTicks)); ++j) {
    const double yTick = -j * 10 * d;
    kit::KitLineType(0);
    kit::KitLine(f.xL, yTick, f.xL - 0.2 * f.m, yTick);
    kit::KitTextAttributes(1, 0.0, 0, 1);
    kit::KitDrawText(f.x1 + 0.55 * f.m, yTick, AxisNumberText(std::abs(yTick), "(F6.1)"));
    kit::KitLineType(kGridLines);
    kit::KitLine(f.xL, yTick, f.xR, yTick);
  }
  kit::KitLineType(0);
  kit::KitLine(f.xL, 0, f.xL, -L);
  kit::KitTextAttributes(1, 90.0, 0);
  kit::KitDrawText(f.x1 + 0.2 * f.m, -L / 2,
                   p.Options.UnitSystem == kUnitsSI ? "Pile Length (m)" : "Pile Length (ft)");

  // Quantity axis.
  const double s = spacing;
  const double T = f.topMargin;
  QuantityTicks(f, s, 0.1 * T);
  QuantityTicks(f, 5 * s, 0.175 * T);
  QuantityTicks(f, 10 * s, 0.25 * T);
  const double lo = std::ceil(f.xL / (10 * s) - 1e-9), hi = std::floor(f.xR / (10 * s) + 1e-9);
  kit::KitTextAttributes(1, 0.0, 0, 1);
  // Every major tick carries its grid line; its number only where the
  // numbers have room, so that neighbours never run into each other, and
  // none reaches past the picture's edges.
  const std::string format = AxisFormat(lo, hi, 10 * s);
  const int every = LabelEvery(lo, hi, 10 * s, format);
  for (double j = lo; j <= hi && hi - lo <= kMostTicks; ++j) {
    // The tick at the frame's left edge is 0, not a rounding residue
    // printed as "-0.0".
    const double xTick = std::abs(j) < 0.5 ? 0.0 : j * 10 * s;
    const double half = 0.5 * kit::KitTextWidth(AxisNumberText(xTick, format));
    if (static_cast<long long>(std::llround(j)) % every == 0 && xTick - half >= f.x1 &&
        xTick + half <= f.x2)
      kit::KitDrawText(xTick, 0.45 * T, AxisNumberText(xTick, format));
    kit::KitLineType(kGridLines);
    kit::KitLine(xTick, 0, xTick, -L);
    kit::KitLineType(0);
  }

  // Title.
  kit::KitTextAttributes(1, 0.0);
  AxisFont();
  DrawWholeTitle(f, L, titleLines);

  // Border of the whole window.
  kit::KitColourMode(8);
  kit::IGrColourN(kDarkGrey);
  kit::KitLineType(0);
  kit::KitMoveTo(f.x1, f.y1);
  kit::KitLineTo(f.x2, f.y1);
  kit::KitLineTo(f.x2, f.y2);
  kit::KitLineTo(f.x1, f.y2);
  kit::KitLineTo(f.x1, f.y1);

  const int red = kit::KitRgb(255, 0, 0), blue = kit::KitRgb(0, 0, 255),
            green = kit::KitRgb(0, 191, 0);
  // On a combined plot the governing curve (the total, or the smaller of
  // the two design resistances) runs along one of its two parts wherever
  // that part governs, and the part drawn later would hide it. It is drawn
  // once more after the parts, dashed and wider: each curve the legend
  // names stays in sight, the part it follows between its dashes.
  if (drawCurves) {
    kit::KitColourMode(24);
    kit::KitLineType(0);
    kit::KitLineThickness(1);
    kit::WGrTextFont(100, 0, 0.009248, 0.0154156, "Arial");
    // Within the frame: the quantity against the pile lengths analysed.
    const PlotBox frame{f.xL, -L, f.xR, 0};
    kit::IGrColourN(red);
    DrawCurveWithin(frame, x, y, nodes);
    DrawMarkersWithin(frame, x, y, nodes, 14);
    if (combined) {
      kit::IGrColourN(blue);
      DrawCurveWithin(frame, c1.data(), y, nodes);
      DrawMarkersWithin(frame, c1.data(), y, nodes, 33);
      kit::IGrColourN(green);
      DrawCurveWithin(frame, c2.data(), y, nodes);
      DrawMarkersWithin(frame, c2.data(), y, nodes, 16);
      kit::IGrColourN(red);
      kit::KitLineType(kGoverningLineType);
      kit::KitLineThickness(kGoverningThickness);
      DrawCurveWithin(frame, x, y, nodes);
      kit::KitLineType(0);
      kit::KitLineThickness(1);
    }
  }

  // Legend: in its band above the quantity axis's numbers, its entries
  // down from the window's top; in a picture too low for the band, top
  // left inside the frame.
  if (!legend.empty()) {
    LegendFont();
    const double line = std::abs(kit::KitTextHeight());
    double py = f.legendBand ? f.y2 - (kLegendGap + 0.5) * line : -0.05 * L;
    for (std::size_t e = 0; e < legend.size(); ++e) {
      const LegendRow& row = legend[e];
      LegendEntry(f, py, row.colour, row.symbol, row.governing);
      kit::KitTextAttributes(0, 0.0);
      for (std::size_t i = 0; i < row.lines.size(); ++i)
        kit::KitDrawText(legendTextX, py - static_cast<double>(i) * line, row.lines[i]);
      py -= (static_cast<double>(row.lines.size()) - 1 + kLegendEntryPitch) * line;
    }
  }

  // Smallest and largest value, for the page's fields.
  // A value that is no number (0/0 at a pile of no length with a zero
  // factor) takes no part; an infinite one shows as such.
  kit::WDialogSelect(kAnalysisResultsDialog);
  bool any = false;
  float lowest = 0, highest = 0;
  for (int i = 0; i < nodes; ++i) {
    if (std::isnan(x[i])) continue;
    if (!any || x[i] < lowest) lowest = x[i];
    if (!any || x[i] > highest) highest = x[i];
    any = true;
  }
  if (any) {
    kit::WDialogPutDouble(kMinimumField, lowest);
    kit::WDialogPutDouble(kMaximumField, highest);
  }

  // Design actions beside the design curves: their lines first, then the
  // labels over them, each on its line on its own background, which breaks
  // that line, the other one and the grid and curves behind it.
  const std::vector<double> actions = DesignActions(p, q);
  if (!actions.empty() && nodes > 0) {
    const double toe = y[nodes - 1];
    kit::KitColourMode(24);
    kit::IGrColourN(12517567);
    kit::KitLineThickness(1);
    kit::KitLineType(kActionLines);
    for (double F : actions) kit::KitLine(F, 0, F, toe);
    kit::KitLineType(0);
    kit::WGrTextFont(100, 8, 0.0156672, 0.0293803, "Arial");
    kit::KitTextAttributes(1, 0.0, 0, 1);
    // A label that would run into the one before stands a line lower.
    double lastX = 0, lastHalf = -1, lastY = toe / 2;
    for (double F : actions) {
      const std::string label = Trim(FormatF(F, "(F10.2)"));
      const double half = 0.5 * kit::KitTextWidth(label);
      double at = toe / 2;
      if (lastHalf >= 0 && std::abs(F - lastX) < 1.1 * (half + lastHalf)) {
        at = lastY - 1.3 * std::abs(kit::KitTextHeight());
      }
      kit::KitDrawText(F, at, label);
      lastX = F, lastHalf = half, lastY = at;
    }
  }
  kit::KitLineType(0);
}

void RedrawAnalysisResultsPage() {
  int k = 1;
  kit::WDialogSelect(kResultsPlotPage);
  kit::WDialogGetMenu(kQuantityCombo, k);
  kit::IGrSelect(kit::TargetControl, kResultsPlotControl);
  if (gView.ResultsPlotBitmap > 0) kit::WBitmapDestroy(gView.ResultsPlotBitmap);
  gView.ResultsPlotBitmap = -1;
  const int width = kit::KitGraphicsInfo(4);
  const int height = kit::KitGraphicsInfo(5);
  if (width <= 0 || height <= 0) return;
  kit::WBitmapCreate(gView.ResultsPlotBitmap, width, height);
  if (gView.ResultsPlotBitmap <= 0) return;
  kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
  std::vector<float> x(kMaxNodes), y(kMaxNodes);
  PlotCapacityVsLength(k, x.data(), y.data());
  kit::WDialogSelect(kResultsPlotPage);
  kit::IGrSelect(kit::TargetControl, kResultsPlotControl);
  kit::WBitmapPut(gView.ResultsPlotBitmap, 2, 0);
}
