// Presentation graphs: a small engine of our own for x-y plots with framed
// plot areas, automatic axes, titles in the margins and a key.
#include "kit/graph.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "base/core/axis_numbers.h"
#include "kit/graphics.h"
#include "kit/graphics_detail.h"

namespace kit::detail {
namespace {

// The drawing style of one data set, set by KitGraphSetStyle and KitGraphSetMarker and read by
// KitGraphPlotPairs and by the key's entry of the same number.
struct SetStyle {
  int lineType = 0;
  int markerKind = 0;
  int lineColour = 223;
  int markerColour = 223;
  int thickness = 1;
  int symbol = 14;
};

// Where an axis stands: at data coordinate value when set (otherwise at the low end of the other
// range), and with kind 2 on the far side (x numbers above, y numbers right).
struct AxisPlace {
  int kind = 1;
  double value = 0;
  bool set = false;
};

// The one graph all the functions below share. KitGraphNew resets only the sets, axis places, tick
// lists and number edges; units, areas, fractions, factors, decimals, tick lengths, number options
// and key area carry over to the next graph.
struct Graph {
  // Never empty (KitGraphNew keeps at least one), so Style's fallback to the first entry always
  // exists.
  std::vector<SetStyle> sets = std::vector<SetStyle>(1);
  // Number of the set the next KitGraphPlotPairs call draws; each call takes one, even a call that
  // draws nothing.
  int nextSet = 1;
  int points = 0;
  double xmin = 0, ymin = 0, xmax = 1, ymax = 1;
  double px1 = 0.1, py1 = 0.1, px2 = 0.9, py2 = 0.9;  // plot area, fractions of the graphics area
  double xFraction = 0.5, yFraction = 0.5, sizeFraction = 0.5;
  AxisPlace axisA, axisB;
  double xFactor = 1, yFactor = 1;
  // Negative: the tick values alone decide the decimals.
  int decimals = -1;
  std::vector<double> xTicks, yTicks;
  double xTickLength = 0.5, yTickLength = 0.5;
  // Numbers are drawn only when the text holds N or n; no other letter is tested.
  std::string xNumbers = "NI", yNumbers = "NI";
  double kx1 = 0.6, ky1 = 0.6, kx2 = 0.9, ky2 = 0.9;  // key area
  // Pixel x where the numbers of a left y axis begin, and pixel y where
  // the numbers below the x axis end and those above it begin (none
  // drawn: NaN). Titles drawn after the axes stand clear of them.
  double yNumbersLeft = std::numeric_limits<double>::quiet_NaN();
  double xNumbersBelow = std::numeric_limits<double>::quiet_NaN();
  double xNumbersAbove = std::numeric_limits<double>::quiet_NaN();
};

Graph& Gr() {
  static Graph g;
  return g;
}

// The plot area in pixels.
QRectF PlotPixels() {
  const Graph& g = Gr();
  const QRectF a = AreaPixels();
  return QRectF(QPointF(a.left() + g.px1 * a.width(), a.bottom() - g.py2 * a.height()),
                QPointF(a.left() + g.px2 * a.width(), a.bottom() - g.py1 * a.height()));
}

QPointF DataToPixel(double x, double y) {
  const Graph& g = Gr();
  const QRectF p = PlotPixels();
  // A zero-width range puts every value in the middle. Example: xmin 0, xmax 10, x 2.5 gives fx
  // 0.25. xmax below xmin mirrors the axis.
  const double fx = g.xmax != g.xmin ? (x - g.xmin) / (g.xmax - g.xmin) : 0.5;
  const double fy = g.ymax != g.ymin ? (y - g.ymin) / (g.ymax - g.ymin) : 0.5;
  return QPointF(p.left() + fx * p.width(), p.bottom() - fy * p.height());
}

SetStyle& Style(int set) {
  Graph& g = Gr();
  // A set number outside 1..size uses the first set's style, so writes through it change set 1.
  if (set < 1 || set > static_cast<int>(g.sets.size())) return g.sets[0];
  return g.sets[static_cast<std::size_t>(set - 1)];
}

// A tick step of 1, 2, 2.5 or 5 times a power of ten giving some five to
// ten ticks over the range.
double NiceStep(double range) {
  // Example: range 37 gives raw 4.625, p 1; the first m·p at least 4.625 is 5, so about seven
  // ticks. A zero, negative or non-finite range gives 1.
  if (!(range > 0) || !std::isfinite(range)) return 1;
  const double raw = range / 8;
  const double p = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    if (m * p >= raw) return m * p;
  }
  return 10 * p;
}

std::vector<double> AutoTicks(double a, double b, double& step) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  step = NiceStep(hi - lo);
  std::vector<double> ticks;
  if (!std::isfinite(lo) || !std::isfinite(hi)) return ticks;
  // The small allowance keeps a bound that rounding has pushed just above a multiple of the step.
  // Example: 0.3..1.7, step 0.2, gives first 0.4 and ticks 0.4..1.6. At most 200 ticks are made.
  const double first = std::ceil(lo / step - 1e-9) * step;
  for (int i = 0; i < 200; ++i) {
    const double t = first + i * step;
    if (t > hi + step * 1e-9) break;
    // A tick within rounding of zero becomes exactly 0, so it is not written as a tiny or negative
    // number.
    ticks.push_back(std::fabs(t) < step * 1e-9 ? 0.0 : t);
  }
  return ticks;
}

// The decimals of an axis's numbers: those the graph asks for (none where
// the step is to decide), and as many more as writing each tick's value as
// it is takes, so that no number names another value than its tick's.
int AxisDecimals(const std::vector<double>& ticks, double factor, int asked) {
  std::vector<double> values;
  values.reserve(ticks.size());
  for (double t : ticks) values.push_back(t * factor);
  // The asked count is capped at 12; a negative count asks for none.
  return DecimalsStating(values, asked >= 0 ? std::min(asked, 12) : 0);
}

QString Number(double v, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  QString s = QString::fromLatin1(buf);
  // A value that rounds to zero loses its sign: −0.001 with two decimals gives "-0.00", shown as
  // "0.00".
  if (s.startsWith(QLatin1Char('-')) && s.mid(1).toDouble() == 0) s = s.mid(1);
  return s;
}

// Draws in the current font and colour; nothing happens when no painter can be opened on the
// target image.
void Title(QPointF anchor, const std::string& text, int justification, double angle) {
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  GraphicsState& s = G();
  DrawTextPx(pt.p, anchor, QString::fromStdString(text), justification, angle, CurrentFont(),
             ColourOf(s.colour), (s.fontStyle & 8) != 0);
}

// Nothing is drawn when there is no target image or no point.
void Stroke(const std::vector<QPointF>& pts, QColor c, int lineType, int thickness) {
  QImage* img = TargetImage();
  if (img && !pts.empty())
    StrokePolylinePx(*img, pts.data(), static_cast<int>(pts.size()), false, c, lineType, thickness);
}

}  // namespace

// Unlike KitGraphNew, this restores every field of the graph.
void ResetGraphState() { Gr() = Graph{}; }

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

// The first argument is ignored. Sets are held to 1..500; points is the default count of
// KitGraphPlotPairs. The number edges are cleared so that the titles of this graph do not stand
// clear of the previous graph's numbers.
void KitGraphNew(int, int sets, int points) {
  Graph& g = Gr();
  g.points = std::max(0, points);
  g.sets.assign(static_cast<std::size_t>(std::clamp(sets, 1, 500)), SetStyle{});
  g.nextSet = 1;
  g.yNumbersLeft = std::numeric_limits<double>::quiet_NaN();
  g.xNumbersBelow = std::numeric_limits<double>::quiet_NaN();
  g.xNumbersAbove = std::numeric_limits<double>::quiet_NaN();
  g.axisA = AxisPlace{};
  g.axisB = AxisPlace{};
  g.xTicks.clear();
  g.yTicks.clear();
}

void KitGraphOptionString(const std::string&) {}

// The fourth argument is ignored; a thickness factor of 2 or more gives thickness 2, anything less
// 1.
void KitGraphSetStyle(int set, int lineType, int markerKind, int, int lineColour, int markerColour,
                      int thicknessFactor) {
  SetStyle& s = Style(set);
  s.lineType = std::clamp(lineType, 0, 7);
  s.markerKind = markerKind;
  s.lineColour = lineColour;
  s.markerColour = markerColour;
  s.thickness = thicknessFactor >= 2 ? 2 : 1;
}

void KitGraphSetMarker(int set, int symbol) { Style(set).symbol = symbol; }

void KitGraphLayoutCounts(int, int) {}

// The data range mapped onto the plot area; a maximum below its minimum flips that direction.
void IPgUnits(double xmin, double ymin, double xmax, double ymax) {
  Graph& g = Gr();
  g.xmin = xmin;
  g.ymin = ymin;
  g.xmax = xmax;
  g.ymax = ymax;
}

// Corners may come in either order; each fraction is held within 0..1.
void KitGraphArea(double x1, double y1, double x2, double y2) {
  Graph& g = Gr();
  g.px1 = std::clamp(std::min(x1, x2), 0.0, 1.0);
  g.px2 = std::clamp(std::max(x1, x2), 0.0, 1.0);
  g.py1 = std::clamp(std::min(y1, y2), 0.0, 1.0);
  g.py2 = std::clamp(std::max(y1, y2), 0.0, 1.0);
}

// Drawn in the graphics state's colour, line type and thickness, not in any set's style, and not
// cut at the plot frame.
void KitGraphPolyline(const double* x, const double* y, int n) {
  if (!x || !y || n < 1) return;
  std::vector<QPointF> pts;
  for (int i = 0; i < n; ++i) pts.push_back(DataToPixel(x[i], y[i]));
  Stroke(pts, ColourOf(G().colour), G().lineType, G().thickness);
}

void KitGraphLine(double x1, double y1, double x2, double y2) {
  const double xs[2] = {x1, x2}, ys[2] = {y1, y2};
  KitGraphPolyline(xs, ys, 2);
}

void KitGraphToUnits(double x, double y, double& ux, double& uy) {
  const QPointF u = FromPixel(DataToPixel(x, y));
  ux = u.x();
  uy = u.y();
}

void KitGraphXFraction(double f) { Gr().xFraction = f; }
void KitGraphYFraction(double f) { Gr().yFraction = f; }
void KitGraphSizeFraction(double f) { Gr().sizeFraction = f; }

// The title stands xFraction of the way from the plot's bottom to the area's bottom. Example: plot
// bottom 450, area bottom 500, fraction 0.5, gives y 475. After numbers below the axis it is
// pushed down to 0.8 of a line below their edge, but never lower than half a line above the area's
// bottom, which wins where the two conflict.
void KitGraphXTitle(const std::string& text, const std::string& options) {
  const QRectF p = PlotPixels(), a = AreaPixels();
  const bool centred =
      options.find('C') != std::string::npos || options.find('c') != std::string::npos;
  double y = p.bottom() + Gr().xFraction * (a.bottom() - p.bottom());
  if (std::isfinite(Gr().xNumbersBelow)) {
    // A title drawn after the numbers below the axis keeps a third of its
    // line clear of them, as far as the field reaches.
    const QFontMetricsF fm(CurrentFont());
    const double clear = Gr().xNumbersBelow + 0.3 * fm.height() + 0.5 * fm.height();
    y = std::min(std::max(y, clear), a.bottom() - 0.5 * fm.height());
  }
  Title(QPointF(centred ? p.center().x() : p.left(), y), text, centred ? 1 : 0, 0);
}

// The mirror of KitGraphXTitle in the top margin, avoiding numbers drawn above the axis.
void KitGraphXTitleAlt(const std::string& text, const std::string& options) {
  const QRectF p = PlotPixels(), a = AreaPixels();
  const bool centred =
      options.find('C') != std::string::npos || options.find('c') != std::string::npos;
  double y = p.top() - Gr().xFraction * (p.top() - a.top());
  if (std::isfinite(Gr().xNumbersAbove)) {
    const QFontMetricsF fm(CurrentFont());
    const double clear = Gr().xNumbersAbove - 0.3 * fm.height() - 0.5 * fm.height();
    y = std::max(std::min(y, clear), a.top() + 0.5 * fm.height());
  }
  Title(QPointF(centred ? p.center().x() : p.left(), y), text, centred ? 1 : 0, 0);
}

// Option 9 turns the title 90 degrees. Only a turned title moves clear of left y numbers; an
// upright one is always centred on the plot's middle height.
void KitGraphYTitle(const std::string& text, const std::string& options) {
  const QRectF p = PlotPixels(), a = AreaPixels();
  const bool turned = options.find('9') != std::string::npos;
  const bool centred =
      options.find('C') != std::string::npos || options.find('c') != std::string::npos;
  double x = p.left() - Gr().yFraction * (p.left() - a.left());
  if (turned && std::isfinite(Gr().yNumbersLeft)) {
    // A turned title drawn after the axis numbers stays clear of them.
    const QFontMetricsF fm(CurrentFont());
    const double clear = Gr().yNumbersLeft - 0.5 * fm.averageCharWidth() - 0.5 * fm.height();
    x = std::max(std::min(x, clear), a.left() + 0.5 * fm.height());
  }
  if (turned) {
    Title(QPointF(x, centred ? p.center().y() : p.bottom()), text, centred ? 1 : 0, 90);
  } else {
    Title(QPointF(x, p.center().y()), text, 1, 0);
  }
}

// Placed by sizeFraction of the top margin, without regard to any numbers above the axis.
void KitGraphExtraAxisTitle(const std::string& text, const std::string& options) {
  const QRectF p = PlotPixels(), a = AreaPixels();
  const bool centred =
      options.find('C') != std::string::npos || options.find('c') != std::string::npos;
  const double y = p.top() - Gr().sizeFraction * (p.top() - a.top());
  Title(QPointF(centred ? p.center().x() : p.left(), y), text, centred ? 1 : 0, 0);
}

// Always a solid line, in the current colour and thickness.
void KitGraphFrame() {
  const QRectF p = PlotPixels();
  const std::vector<QPointF> pts = {p.bottomLeft(), p.topLeft(), p.topRight(), p.bottomRight(),
                                    p.bottomLeft()};
  Stroke(pts, ColourOf(G().colour), 0, G().thickness);
}

void KitGraphAxisOptionA(int kind, double value) { Gr().axisA = AxisPlace{kind, value, true}; }
void KitGraphAxisOptionB(int kind, double value) { Gr().axisB = AxisPlace{kind, value, true}; }
// A zero or non-finite factor falls back to 1, so axis numbers never all come out as zero or NaN.
void KitGraphXValue(double factor) {
  Gr().xFactor = std::isfinite(factor) && factor != 0 ? factor : 1;
}
void KitGraphYValue(double factor) {
  Gr().yFactor = std::isfinite(factor) && factor != 0 ? factor : 1;
}
void KitGraphDecimals(int n) { Gr().decimals = n; }
void KitGraphXTicks(const std::vector<double>& positions) { Gr().xTicks = positions; }
void KitGraphYTicks(const std::vector<double>& positions) { Gr().yTicks = positions; }
void KitGraphXAngle(double, double) {}
void KitGraphYAngle(double, double) {}
void KitGraphXTickLength(double f) { Gr().xTickLength = f; }
void KitGraphYTickLength(double f) { Gr().yTickLength = f; }
void KitGraphXNumbers(const std::string& options) { Gr().xNumbers = options; }
void KitGraphYNumbers(const std::string& options) { Gr().yNumbers = options; }
void KitGraphExtraAxisNumbers(const std::string& options) { Gr().xNumbers = options; }

// The axis runs across the whole x range at axisA's value (else ymin). Ticks come from
// KitGraphXTicks, or from AutoTicks when none were given. Tick length is a fraction of a line
// height, at least 2 px.
void KitGraphXAxis(int) {
  Graph& g = Gr();
  const double yAt = g.axisA.set ? g.axisA.value : g.ymin;
  const bool above = g.axisA.kind == 2;
  const QColor c = ColourOf(G().colour);
  const QPointF a = DataToPixel(g.xmin, yAt), b = DataToPixel(g.xmax, yAt);
  Stroke({a, b}, c, 0, 1);
  double step = 1;
  std::vector<double> ticks = g.xTicks.empty() ? AutoTicks(g.xmin, g.xmax, step) : g.xTicks;
  const QFont font = CurrentFont();
  const QFontMetricsF fm(font);
  const double len = std::max(2.0, g.xTickLength * fm.height());
  // Ticks point into the plot area, numbers stand outside it.
  const double inward = above ? 1 : -1;
  const bool numbers =
      g.xNumbers.find('N') != std::string::npos || g.xNumbers.find('n') != std::string::npos;
  const int decimals = AxisDecimals(ticks, g.xFactor, g.decimals);
  for (double t : ticks) {
    const QPointF p = DataToPixel(t, yAt);
    Stroke({p, QPointF(p.x(), p.y() + inward * len)}, c, 0, 1);
  }
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  // The near edge of a number's line stands 0.7 of a line from the axis:
  // clear of the half line of a y number centred on the same axis line at
  // the origin, however a printer widens either of them.
  const double gap = kGraphXNumberGap * fm.height() + fm.height() / 2;
  for (double t : ticks) {
    const QPointF p = DataToPixel(t, yAt);
    if (numbers) {
      const QPointF at(p.x(), p.y() - inward * gap);
      DrawTextPx(pt.p, at, Number(t * g.xFactor, decimals), 1, 0, font, c, false);
      // The far edge of the number's line from the axis: its centre plus or minus half a line.
      const double outer = at.y() - inward * fm.height() / 2;
      // Keeps the outermost edge over all ticks (largest y below, smallest above), which the title
      // functions then stay clear of.
      double& edge = above ? g.xNumbersAbove : g.xNumbersBelow;
      if (!std::isfinite(edge)) edge = outer;
      edge = above ? std::min(edge, outer) : std::max(edge, outer);
    }
  }
}

// Width of the widest y number plus the 0.6-character gap KitGraphYAxis leaves, as a fraction of
// the area's width, so a caller can size the left margin. It uses the decimals given, not the
// graph's own; 0 when the area has no width.
double KitGraphYNumbersWidth(int decimals) {
  Graph& g = Gr();
  const QRectF a = AreaPixels();
  if (!(a.width() > 0)) return 0;
  double step = 1;
  const std::vector<double> ticks = g.yTicks.empty() ? AutoTicks(g.ymin, g.ymax, step) : g.yTicks;
  const int d = AxisDecimals(ticks, g.yFactor, decimals);
  const QFontMetricsF fm(CurrentFont());
  double widest = 0;
  for (double t : ticks) widest = std::max(widest, fm.horizontalAdvance(Number(t * g.yFactor, d)));
  return (widest + 0.6 * fm.averageCharWidth()) / a.width();
}

// One line of the current font as a fraction of the area's width; 0 for an area with no width.
double KitGraphLineAcross() {
  const QRectF a = AreaPixels();
  if (!(a.width() > 0)) return 0;
  return QFontMetricsF(CurrentFont()).height() / a.width();
}

// One line of the current font as a fraction of the area's height; 0 for an area with no height.
double KitGraphLineDown() {
  const QRectF a = AreaPixels();
  if (!(a.height() > 0)) return 0;
  return QFontMetricsF(CurrentFont()).height() / a.height();
}

// The axis stands at axisB's value (else xmin). With kind 2, ticks point left and numbers start
// right of the axis; otherwise numbers end left of it. Tick length is a fraction of an average
// character width.
void KitGraphYAxis(int) {
  Graph& g = Gr();
  const double xAt = g.axisB.set ? g.axisB.value : g.xmin;
  const bool right = g.axisB.kind == 2;
  const QColor c = ColourOf(G().colour);
  const QPointF a = DataToPixel(xAt, g.ymin), b = DataToPixel(xAt, g.ymax);
  Stroke({a, b}, c, 0, 1);
  double step = 1;
  std::vector<double> ticks = g.yTicks.empty() ? AutoTicks(g.ymin, g.ymax, step) : g.yTicks;
  const QFont font = CurrentFont();
  const QFontMetricsF fm(font);
  const double len = std::max(2.0, g.yTickLength * fm.averageCharWidth());
  const double inward = right ? -1 : 1;
  const bool numbers =
      g.yNumbers.find('N') != std::string::npos || g.yNumbers.find('n') != std::string::npos;
  const int decimals = AxisDecimals(ticks, g.yFactor, g.decimals);
  for (double t : ticks) {
    const QPointF p = DataToPixel(xAt, t);
    Stroke({p, QPointF(p.x() + inward * len, p.y())}, c, 0, 1);
  }
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  for (double t : ticks) {
    const QPointF p = DataToPixel(xAt, t);
    if (numbers) {
      const double gap = 0.6 * fm.averageCharWidth();
      const QString number = Number(t * g.yFactor, decimals);
      DrawTextPx(pt.p, QPointF(p.x() - inward * gap, p.y()), number, right ? 0 : 2, 0, font, c,
                 false);
      if (!right) {
        // Numbers are right-justified at the anchor, so the left edge is the anchor less the
        // text's width. Example: axis at 100, gap 4, number 30 wide, gives 66. Only left numbers
        // are recorded.
        const double left = p.x() - gap - fm.horizontalAdvance(number);
        g.yNumbersLeft = std::isfinite(g.yNumbersLeft) ? std::min(g.yNumbersLeft, left) : left;
      }
    }
  }
}

// Each call draws the next set in order, with that set's style. Null arrays or a count below 1
// still use up the set number. Set numbers beyond the sets given fall back to set 1's style.
void KitGraphPlotPairs(const double* x, const double* y, std::optional<int> n) {
  Graph& g = Gr();
  const int set = g.nextSet++;
  const SetStyle& s = Style(set);
  const int count = n ? *n : g.points;
  if (!x || !y || count < 1) return;
  std::vector<QPointF> pts;
  for (int i = 0; i < count; ++i) pts.push_back(DataToPixel(x[i], y[i]));
  // Data stay inside the plot area: the curve is cut at its frame and
  // points outside get no marker.
  const QRectF plot = PlotPixels().adjusted(-0.5, -0.5, 0.5, 0.5);
  const bool inside =
      std::all_of(pts.begin(), pts.end(), [&](QPointF p) { return plot.contains(p); });
  // A polyline wholly inside is stroked in one piece, keeping its dash pattern continuous;
  // otherwise each segment is clipped on its own and segments with a non-finite end are skipped.
  if (inside) {
    Stroke(pts, ColourOf(s.lineColour), s.lineType, s.thickness);
  } else {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
      QPointF a = pts[i], b = pts[i + 1];
      if (Finite(a) && Finite(b) && ClipSegment(a, b, plot))
        Stroke({a, b}, ColourOf(s.lineColour), s.lineType, s.thickness);
    }
  }
  if (s.markerKind != 0) {
    Painter pt(TargetImage());
    if (!pt.ok()) return;
    const double size = MarkerSizePx();
    for (const QPointF& p : pts) {
      if (plot.contains(p)) DrawMarkerPx(pt.p, p, s.symbol, ColourOf(s.markerColour), size);
    }
  }
}

// Fractions of the graphics area, corners in either order; unlike KitGraphArea they are not held
// within 0..1.
void KitGraphKeyArea(double x1, double y1, double x2, double y2) {
  Graph& g = Gr();
  g.kx1 = std::min(x1, x2);
  g.kx2 = std::max(x1, x2);
  g.ky1 = std::min(y1, y2);
  g.ky2 = std::max(y1, y2);
}

// The second argument is ignored. The count is n, capped at the number of labels; nothing is drawn
// for fewer than one.
void KitGraphKey(const std::vector<std::string>& labels, const std::string&, std::optional<int> n) {
  Graph& g = Gr();
  const int count =
      std::min(n ? *n : static_cast<int>(labels.size()), static_cast<int>(labels.size()));
  if (count < 1) return;
  const QRectF a = AreaPixels();
  const QRectF key(QPointF(a.left() + g.kx1 * a.width(), a.bottom() - g.ky2 * a.height()),
                   QPointF(a.left() + g.kx2 * a.width(), a.bottom() - g.ky1 * a.height()));
  const QFont font = CurrentFont();
  const QFontMetricsF fm(font);
  // Entries stacked from the top of the key area at a readable pitch; more
  // than one column holds go into further columns to the right. When more
  // than the whole area holds, the last row says how many are shown
  // instead. The key stands on a box of the background's colour, framed,
  // so that no curve runs through its rows.
  const double pitch = 1.4 * fm.height();
  const double sample = std::min(key.width() * 0.25, 6.0 * fm.averageCharWidth());
  const double gap = fm.averageCharWidth();
  double widest = 0;
  for (int k = 1; k <= count; ++k) {
    const QString text = QString::fromStdString(labels[static_cast<std::size_t>(k - 1)]).trimmed();
    widest = std::max(widest, fm.horizontalAdvance(text));
  }
  // Sample line, gap, text, then two gaps of spacing before the next column.
  const double columnWidth = sample + gap + widest + 2 * gap;
  const int rows = std::max(1, static_cast<int>(key.height() / pitch));
  // The added two gaps allow for the last column needing no trailing spacing.
  const int columns = std::max(1, static_cast<int>((key.width() + 2 * gap) / columnWidth));
  const bool all = count <= rows * columns;
  // Example: key 100 px high, pitch 14, gives 7 rows. With one column and 10 entries, 6 rows hold
  // entries and the note reads "6 of 10 shown".
  const int entryRows = all ? rows : rows - 1;
  const int drawn = all ? count : entryRows * columns;
  const QString note = all ? QString() : QStringLiteral("%1 of %2 shown").arg(drawn).arg(count);
  // Columns used: drawn divided by entryRows, rounded up. When entryRows is 0, drawn is 0 too, so
  // only the note is shown and the guard avoids dividing by zero.
  const int usedColumns = drawn > 0 ? (drawn + entryRows - 1) / std::max(entryRows, 1) : 0;
  const int usedRows = std::min(drawn, entryRows) + (all ? 0 : 1);
  // Columns used, less the last column's trailing spacing, but never narrower than the note.
  const double inner = std::max(usedColumns * columnWidth - 2 * gap,
                                note.isEmpty() ? 0.0 : fm.horizontalAdvance(note));
  const QRectF box(QPointF(key.left() - gap, key.top()),
                   QPointF(key.left() + inner + gap, key.top() + usedRows * pitch));
  const QColor textColour = ColourOf(G().colour);
  {
    Painter pt(TargetImage());
    if (!pt.ok()) return;
    // When the image keeps a drawing record, the area is covered there and the same fill is added,
    // so the record holds the box the image received.
    const QRectF fill = box.toAlignedRect();
    const QColor background = Background();
    pt.p.fillRect(fill, background);
    if (DrawingRecord* r = RecordOf(pt.image)) {
      r->Cover(fill, pt.image->rect());
      r->Add([fill, background](QPainter& p) { p.fillRect(fill, background); }, fill);
    }
  }
  const QRectF edge = box.toAlignedRect();
  Stroke({edge.topLeft(), edge.topRight(), edge.bottomRight(), edge.bottomLeft(), edge.topLeft()},
         textColour, 0, 1);
  const double size = MarkerSizePx();
  auto placeOf = [&](int k) {
    const int column = (k - 1) / entryRows, row = (k - 1) % entryRows;
    // Row centres are rounded to whole pixels.
    return QPointF(key.left() + column * columnWidth, std::round(key.top() + (row + 0.5) * pitch));
  };
  for (int k = 1; k <= drawn; ++k) {
    // Entry k uses set k's style, the same order in which KitGraphPlotPairs takes its sets.
    const SetStyle& s = Style(k);
    const QPointF at = placeOf(k);
    const QPointF l(at.x(), at.y()), r(at.x() + sample, at.y());
    Stroke({l, r}, ColourOf(s.lineColour), s.lineType, s.thickness);
    Painter pt(TargetImage());
    // If a painter cannot be opened, the remaining entries and the note are left undrawn.
    if (!pt.ok()) return;
    if (s.markerKind != 0)
      DrawMarkerPx(pt.p, QPointF((l.x() + r.x()) / 2, at.y()), s.symbol, ColourOf(s.markerColour),
                   size);
    // Each text on the key's background, as the box it stands in.
    DrawTextPx(pt.p, QPointF(r.x() + gap, at.y()),
               QString::fromStdString(labels[static_cast<std::size_t>(k - 1)]).trimmed(), 0, 0,
               font, textColour, true);
  }
  if (!all) {
    Painter pt(TargetImage());
    if (!pt.ok()) return;
    DrawTextPx(pt.p, QPointF(key.left(), std::round(key.top() + (entryRows + 0.5) * pitch)), note,
               0, 0, font, textColour, true);
  }
}

}  // namespace kit
