// Drawing operations on the current graphics target.
#include "kit/graphics.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "base/core/point_in_polygon.h"
#include "base/core/text.h"
#include "kit/format.h"
#include "kit/graphics_detail.h"
#include "kit/kit_detail.h"

namespace kit::detail {

namespace {
// Builds the default 256-entry palette. Entry 16*g + j comes from band g and step j. Each entry
// packs red in the low byte, green in the middle byte and blue in the high byte, the layout Rgb()
// reads back. For example, g = 1, j = 0 gives only r = 195, so the entry is 195; entry 0 is 255 in
// all three channels, which Background() then returns.
std::array<int, 256> DefaultPalette() {
  // 16 bands of 16 entries, 4 units a step.
  std::array<int, 256> pal{};
  for (int g = 0; g < 16; ++g) {
    for (int j = 0; j < 16; ++j) {
      // Both ramps rise 4 per step, so j = 15 reaches hi = 255 and lo = 191.
      const int hi = 195 + 4 * j, lo = 131 + 4 * j;
      int r = 0, gr = 0, b = 0;
      switch (g) {
        case 0:
          // This grey band falls from 255 at j = 0 to 195 at j = 15.
          r = gr = b = 255 - 4 * j;
          break;
        case 1:
          r = hi;
          break;
        case 2:
          r = lo;
          break;
        case 3:
          r = gr = hi;
          break;
        case 4:
          r = gr = lo;
          break;
        case 5:
          gr = hi;
          break;
        case 6:
          gr = lo;
          break;
        case 7:
          gr = b = hi;
          break;
        case 8:
          gr = b = lo;
          break;
        case 9:
          b = hi;
          break;
        case 10:
          b = lo;
          break;
        case 11:
          r = b = hi;
          break;
        case 12:
          r = b = lo;
          break;
        case 13:
          // This band falls from 60 to 0 at j = 15, so no entry goes negative.
          r = gr = b = 60 - 4 * j;
          break;
        case 14:
          r = gr = b = 124 - 4 * j;
          break;
        // Only g = 15 reaches this branch, because the loop stops at 16 bands.
        default:
          r = gr = b = 191 - 4 * j;
          break;
      }
      // The channels are packed as r + 256*g + 65536*b. For example, r = 195 with g = b = 0 stores
      // 195.
      pal[static_cast<std::size_t>(16 * g + j)] = r + 256 * gr + 65536 * b;
    }
  }
  return pal;
}

// Holds the grab of a window that is not a drawing surface, so TargetImage can hand out a pointer
// that outlives the call. Each such call overwrites the grab, and drawing on it changes only this
// copy.
QImage& ScratchImage() {
  static QImage img;
  return img;
}

// Checked before any rounding or integer cast, so NaN or infinity never reaches a pixel
// coordinate.
bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
}  // namespace

// The single drawing state that every function here reads and writes. It is built on first use
// with the default palette.
GraphicsState& G() {
  static GraphicsState g = [] {
    GraphicsState s;
    s.palette = DefaultPalette();
    return s;
  }();
  return g;
}

// Replaces the whole state, including the selected target, the area, colours and fonts, and then
// resets the graph module's state too.
void ResetDrawingState() {
  GraphicsState fresh;
  fresh.palette = DefaultPalette();
  G() = fresh;
  ResetGraphState();
}

// Picks the image by target kind: 1 is a canvas, 2 is a bitmap slot and 4 is a grabbed widget. Any
// other kind, or a missing object, gives null, and callers skip drawing then.
QImage* TargetImage() {
  GraphicsState& g = G();
  switch (g.kind) {
    case 1:
      if (!g.canvas) return nullptr;
      // Whoever asks for the picture may draw on it: the screen is brought
      // up to date at the next pass of the event loop (repeated requests
      // make one repaint).
      g.canvas->update();
      return &g.canvas->Image();
    case 2: {
      // A bitmap id that no longer has a slot yields null rather than a stale image.
      BitmapSlot* b = Bitmap(g.bitmap);
      return b ? &b->image : nullptr;
    }
    case 4:
      if (!g.widget) return nullptr;
      // A window that is not a drawing surface itself (the picture pane
      // holding two panes): its picture is what it shows.
      ScratchImage() = g.widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
      return &ScratchImage();
    default:
      return nullptr;
  }
}

// Units live on the target itself, so each canvas and bitmap keeps its own across IGrSelect. Kind
// 4 and missing targets share the static fallback, so writes made there affect every such target.
Units& TargetUnits() {
  static Units none;
  GraphicsState& g = G();
  if (g.kind == 1 && g.canvas) return g.canvas->units;
  if (g.kind == 2) {
    if (BitmapSlot* b = Bitmap(g.bitmap)) return b->units;
  }
  return none;
}

// An empty record stands again for a picture starting from blank, so it is marked whole.
void DrawingRecord::Clear() {
  steps_.clear();
  whole_ = true;
}

void DrawingRecord::Add(Step step) {
  // A picture drawn over and over without ever being cleared whole would
  // grow without bound; past this many steps only its pixels are kept.
  constexpr std::size_t kMostSteps = 200000;
  // Once the record stops being whole, every later step is dropped until Clear. Empty steps are
  // ignored.
  if (!whole_ || !step) return;
  if (steps_.size() >= kMostSteps) {
    // The steps are dropped rather than trimmed, because a partial list could not rebuild the
    // picture.
    steps_.clear();
    whole_ = false;
    return;
  }
  steps_.push_back(std::move(step));
}

// Each step runs between save and restore, so one step's pen, brush or transform never leaks into
// the next.
void DrawingRecord::Replay(QPainter& p) const {
  for (const Step& step : steps_) {
    p.save();
    step(p);
    p.restore();
  }
}

// Only the current target's own image has a record. Drawing on any other device, such as the
// scratch grab, is not recorded.
DrawingRecord* RecordOf(const QPaintDevice* device) {
  GraphicsState& g = G();
  if (!device) return nullptr;
  if (g.kind == 1 && g.canvas && g.canvas->Holds(device)) return &g.canvas->record;
  if (g.kind == 2) {
    BitmapSlot* b = Bitmap(g.bitmap);
    if (b && device == &b->image) return &b->record;
  }
  return nullptr;
}

// Rebuilds the target from its recorded steps on a white ground. It returns false whenever a
// record is missing or no longer whole, so the caller must then fall back to the pixels.
bool RedrawTarget(QPainter& p) {
  GraphicsState& g = G();
  if (g.kind == 1 || g.kind == 2) {
    QImage* img = TargetImage();
    const DrawingRecord* r = RecordOf(img);
    if (!r || !r->whole()) return false;
    p.fillRect(img->rect(), Qt::white);
    r->Replay(p);
    return true;
  }
  if (g.kind != 4 || !g.widget) return false;
  // A divided pane: each of its surfaces where the pane shows it.
  std::vector<Canvas*> parts;
  // (A surface declares no meta-object of its own, so it is told by its type.)
  for (QWidget* w : g.widget->findChildren<QWidget*>()) {
    auto* c = dynamic_cast<Canvas*>(w);
    if (!c || !c->isVisibleTo(g.widget)) continue;
    if (!c->record.whole()) return false;
    parts.push_back(c);
  }
  if (parts.empty()) return false;
  p.fillRect(QRect(QPoint(0, 0), g.widget->size()), Qt::white);
  for (Canvas* c : parts) {
    p.save();
    // mapTo gives the surface's offset inside the pane. The clip keeps each replay inside its own
    // surface.
    p.translate(c->mapTo(g.widget.data(), QPoint(0, 0)));
    p.setClipRect(QRect(QPoint(0, 0), c->size()), Qt::IntersectClip);
    c->record.Replay(p);
    p.restore();
  }
  return true;
}

// The area in whole pixels, cut to the image. The rect is empty when there is no target.
QRect AreaRect() {
  QImage* img = TargetImage();
  if (!img) return QRect();
  const QRectF a = AreaPixels();
  return QRect(QPoint(static_cast<int>(std::lround(a.left())),
                      static_cast<int>(std::lround(a.top()))),
               QPoint(static_cast<int>(std::lround(a.right())),
                      static_cast<int>(std::lround(a.bottom()))))
      .intersected(img->rect());
}

// Shifts the area's top-left corner to the origin and then scales. For example, scale 2 with the
// area starting at (10,20) puts that pixel at (0,0) at double size. The clip limits the replay to
// the area.
bool RedrawArea(QPainter& p, const QRect& area, double scale) {
  p.save();
  p.scale(scale, scale);
  p.translate(-area.topLeft());
  p.setClipRect(area, Qt::IntersectClip);
  const bool drawn = RedrawTarget(p);
  p.restore();
  return drawn;
}

QRectF AreaPixels() {
  GraphicsState& g = G();
  QImage* img = TargetImage();
  // With no target the size is taken as 1, so every fraction maps to pixel 0.
  const double w = img ? img->width() : 1, h = img ? img->height() : 1;
  // Pixel centres 0 .. w-1: an area of fractions 0..1 reaches the last
  // pixel on each side, so a frame at the units' extremes is visible.
  const double x1 = g.ax1 * (w - 1), x2 = g.ax2 * (w - 1);
  // The y fractions count from the bottom while pixels count from the top. For example, h = 51
  // with ay1 = 0 and ay2 = 1 gives top 0 and bottom 50.
  const double yTop = (1 - g.ay2) * (h - 1), yBottom = (1 - g.ay1) * (h - 1);
  return QRectF(QPointF(x1, yTop), QPointF(x2, yBottom));
}

// Maps data units linearly onto the area. For example, units 0..10 across an area of x pixels
// 20..80 send x = 5 to 50. A reversed range (left > right or bottom > top) flips the direction by
// itself, and a zero range maps every value to the left or bottom edge.
QPointF ToPixelOn(const Units& u, double x, double y) {
  const QRectF a = AreaPixels();
  const double dx = u.right - u.left, dy = u.top - u.bottom;
  const double fx = dx != 0 ? (x - u.left) / dx : 0;
  const double fy = dy != 0 ? (y - u.bottom) / dy : 0;
  return QPointF(a.left() + fx * a.width(), a.bottom() - fy * a.height());
}

QPointF ToPixel(double x, double y) { return ToPixelOn(TargetUnits(), x, y); }

// The inverse of ToPixelOn. A zero-size area returns the left or bottom unit.
QPointF FromPixel(QPointF p) {
  const Units& u = TargetUnits();
  const QRectF a = AreaPixels();
  const double fx = a.width() != 0 ? (p.x() - a.left()) / a.width() : 0;
  const double fy = a.height() != 0 ? (a.bottom() - p.y()) / a.height() : 0;
  return QPointF(u.left + fx * (u.right - u.left), u.bottom + fy * (u.top - u.bottom));
}

// Pixels per data unit across. It stays positive for a reversed x range and is 0 for a zero range,
// which makes circles vanish and text widths read 0.
double XScale() {
  const Units& u = TargetUnits();
  const double dx = u.right - u.left;
  return dx != 0 ? AreaPixels().width() / std::fabs(dx) : 0;
}

// Unpacks red from the low byte, green from the middle byte and blue from the high byte, the same
// layout KitRgb packs.
QColor Rgb(int rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

QColor Background() { return Rgb(G().palette[0]); }

// In mode 8 the colour is a palette index wrapped into 0..255 (-1 gives 255, 257 gives 1). In any
// other mode it is a packed RGB value.
QColor ColourOf(int colour) {
  GraphicsState& g = G();
  if (g.colourMode == 8)
    return Rgb(g.palette[static_cast<std::size_t>(((colour % 256) + 256) % 256)]);
  return Rgb(colour);
}

// The painter only starts on a real image. Antialiasing stays off so filled edges and text are
// hard pixels like those of the line stepper.
Painter::Painter(QImage* img) : image(img) {
  if (image) {
    p.begin(image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
  }
}

namespace {
// Types outside 0..7 fall back to solid (pattern 0, which is empty).
const std::vector<int>& DashPattern(int type) {
  // on, off runs in pixels
  static const std::vector<std::vector<int>> patterns = {{},
                                                         {1, 4},
                                                         {8, 6},
                                                         {1, 4, 8, 4},
                                                         {1, 4, 1, 4, 8, 4},
                                                         {8, 4, 4, 4},
                                                         {4, 4},
                                                         {8, 4, 4, 4, 4, 4}};
  return patterns[static_cast<std::size_t>(type >= 0 && type <= 7 ? type : 0)];
}

// Tells whether the pixel at `phase` along a line is drawn. For example, type 2 has runs {8,6} and
// a period of 14: phase 10 lands 2 pixels into the off run, so it is off. Negative phases wrap
// into the period.
bool DashOn(int type, int phase) {
  const std::vector<int>& pat = DashPattern(type);
  if (pat.empty()) return true;
  int period = 0;
  for (int v : pat) period += v;
  int pos = ((phase % period) + period) % period;
  for (std::size_t i = 0; i < pat.size(); ++i) {
    if (pos < pat[i]) return i % 2 == 0;
    pos -= pat[i];
  }
  return true;
}

// Paints a t×t square at the pixel. Odd sizes are centred (t = 3 covers x-1..x+1), while t = 2
// covers x..x+1. Pixels off the image are skipped.
void Stamp(QImage& img, int x, int y, QRgb c, int thickness) {
  const int t = std::max(1, thickness);
  const int x0 = x - (t - 1) / 2, y0 = y - (t - 1) / 2;
  for (int yy = y0; yy < y0 + t; ++yy) {
    if (yy < 0 || yy >= img.height()) continue;
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(yy));
    for (int xx = x0; xx < x0 + t; ++xx) {
      if (xx >= 0 && xx < img.width()) line[xx] = c;
    }
  }
}

}  // namespace

namespace {
// Bits: 1 left of the rectangle, 2 right of it, 4 above it (smaller y), 8 below it.
int OutCode(QPointF p, const QRectF& r) {
  int code = 0;
  if (p.x() < r.left()) code |= 1;
  if (p.x() > r.right()) code |= 2;
  if (p.y() < r.top()) code |= 4;
  if (p.y() > r.bottom()) code |= 8;
  return code;
}

}  // namespace

// Each cut point is computed from the other end, which is the one nearer
// the rectangle when a value has run off to 1e300.
bool ClipSegment(QPointF& p, QPointF& q, const QRectF& r) {
  // Cohen–Sutherland clipping. Both ends inside accepts, and a shared outside bit rejects.
  // Otherwise one outside end moves onto a border per pass. The pass limit of 8 and the finiteness
  // check turn runaway cases into a rejection.
  for (int guard = 0; guard < 8; ++guard) {
    const int cp = OutCode(p, r), cq = OutCode(q, r);
    if (!(cp | cq)) return true;
    if (cp & cq) return false;
    QPointF& out = cp ? p : q;
    const QPointF other = cp ? q : p;
    const int code = cp ? cp : cq;
    const double dx = out.x() - other.x(), dy = out.y() - other.y();
    if (code & 1) {
      out = QPointF(r.left(), other.y() + (r.left() - other.x()) * (dy / dx));
    } else if (code & 2) {
      out = QPointF(r.right(), other.y() + (r.right() - other.x()) * (dy / dx));
    } else if (code & 4) {
      out = QPointF(other.x() + (r.top() - other.y()) * (dx / dy), r.top());
    } else {
      out = QPointF(other.x() + (r.bottom() - other.y()) * (dx / dy), r.bottom());
    }
    if (!Finite(out)) return false;
  }
  return false;
}

// Steps pixel by pixel max(|dx|,|dy|) times. `phase` carries the dash position from one segment to
// the next, so a polyline's dashes run on across vertices. skipFirst leaves out a start pixel that
// the previous segment already drew.
void StrokeLinePx(QImage& img, QPointF a, QPointF b, QColor c, int lineType, int thickness,
                  int& phase, bool skipFirst) {
  if (!Finite(a) || !Finite(b)) return;
  // Every dash period divides this, so the phase can wrap without a jump.
  constexpr double kPeriods = 52360;
  auto steps = [](QPointF u, QPointF v) {
    return std::max(std::fabs(v.x() - u.x()), std::fabs(v.y() - u.y()));
  };
  // The end phase comes from the unclipped length, so clipping never shifts the pattern of the
  // following segment. For example, phase 5 plus a 20-pixel segment gives 25.
  const int endPhase = static_cast<int>(std::fmod(phase + std::round(steps(a, b)), kPeriods));
  // The clip box reaches past the image by the thickness, so a thick stamp centred just outside
  // can still paint the edge.
  const double margin = thickness + 2;
  QPointF ca = a, cb = b;
  if (!ClipSegment(ca, cb,
                   QRectF(QPointF(-margin, -margin),
                          QPointF(img.width() + margin, img.height() + margin)))) {
    phase = endPhase;
    return;
  }
  // Only the part on the image is stepped; the pattern phase counts the
  // pixels that fell outside too.
  const bool cutStart = ca != a;
  const double ax = std::round(ca.x()), ay = std::round(ca.y());
  const double bx = std::round(cb.x()), by = std::round(cb.y());
  // The start phase adds the pixels cut off before the visible start, keeping dashes aligned with
  // the unclipped line.
  const int startPhase = static_cast<int>(std::fmod(phase + std::round(steps(a, ca)), kPeriods));
  const long n = static_cast<long>(std::max(std::fabs(bx - ax), std::fabs(by - ay)));
  const QRgb rgb = c.rgb();
  for (long i = 0; i <= n; ++i) {
    // A cut start is not the shared vertex, so its first pixel is still drawn.
    if (i == 0 && skipFirst && !cutStart) continue;
    const double f = n > 0 ? static_cast<double>(i) / static_cast<double>(n) : 0;
    const int x = static_cast<int>(std::lround(ax + f * (bx - ax)));
    const int y = static_cast<int>(std::lround(ay + f * (by - ay)));
    if (DashOn(lineType, startPhase + static_cast<int>(i))) Stamp(img, x, y, rgb, thickness);
  }
  phase = endPhase;
}

namespace {
// A polyline as it is drawn again: through the centres of the pixels the
// line steps through, cut to the picture, one path so that its dashes run
// on across the vertices.
DrawingRecord::Step PolylineStep(const QImage& img, const QPointF* pts, int n, bool closed,
                                 QColor c, int lineType, int thickness) {
  const double margin = thickness + 2;
  const QRectF box(QPointF(-margin, -margin), QPointF(img.width() + margin, img.height() + margin));
  // A single point becomes the same t×t square that Stamp paints.
  if (n == 1) {
    if (!Finite(pts[0]) || !box.contains(pts[0])) return {};
    const int t = std::max(1, thickness);
    const QRectF dot(
        QPointF(std::round(pts[0].x()) - (t - 1) / 2, std::round(pts[0].y()) - (t - 1) / 2),
        QSizeF(t, t));
    return [dot, c](QPainter& p) { p.fillRect(dot, c); };
  }
  // Pixel (x,y) covers x..x+1 for the painter, so the path runs through pixel centres to hit the
  // same pixels as the stepper.
  auto centre = [](QPointF q) { return QPointF(std::round(q.x()) + 0.5, std::round(q.y()) + 0.5); };
  QPainterPath path;
  bool joined = false;  // the next segment starts where the path ends
  // The closing edge is added only for closed outlines of three or more points, as in
  // StrokePolylinePx.
  const int segments = closed && n > 2 ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const QPointF from = pts[i], to = pts[(i + 1) % n];
    QPointF a = from, b = to;
    if (!Finite(a) || !Finite(b) || !ClipSegment(a, b, box)) {
      joined = false;
      continue;
    }
    // A new subpath starts after a gap or a cut start. Otherwise the path continues, so the dash
    // pattern flows on.
    if (!joined || a != from) path.moveTo(centre(a));
    path.lineTo(centre(b));
    // The next segment joins only if this one reached its true end point uncut.
    joined = b == to;
  }
  if (path.isEmpty()) return {};
  QPen pen = CurrentPen(c, lineType, thickness);
  // A solid line covers its end pixels, as the pixel path does.
  if (DashPattern(lineType).empty()) pen.setCapStyle(Qt::SquareCap);
  return [path, pen](QPainter& p) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
  };
}
}  // namespace

// Records a vector version for later redraws first, and then paints the pixels. Both follow the
// same points, closing rule and style.
void StrokePolylinePx(QImage& img, const QPointF* pts, int n, bool closed, QColor c, int lineType,
                      int thickness) {
  if (n < 1) return;
  if (DrawingRecord* r = RecordOf(&img))
    r->Add(PolylineStep(img, pts, n, closed, c, lineType, thickness));
  int phase = 0;
  if (n == 1) {
    // A single point is drawn as a zero-length segment, which stamps one pixel square.
    StrokeLinePx(img, pts[0], pts[0], c, lineType, thickness, phase, false);
    return;
  }
  for (int i = 0; i + 1 < n; ++i) {
    StrokeLinePx(img, pts[i], pts[i + 1], c, lineType, thickness, phase, i > 0);
  }
  if (closed && n > 2) StrokeLinePx(img, pts[n - 1], pts[0], c, lineType, thickness, phase, true);
}

// Qt measures dash lengths in pen widths, so the pixel runs are divided by the thickness. For
// example, {8,6} at thickness 2 becomes {4,3}, which is still 8 and 6 pixels.
QPen CurrentPen(QColor c, int lineType, int thickness) {
  QPen pen(c);
  pen.setWidth(std::max(1, thickness));
  pen.setCapStyle(Qt::FlatCap);
  const std::vector<int>& pat = DashPattern(lineType);
  if (!pat.empty()) {
    QList<qreal> dashes;
    for (int v : pat) dashes << static_cast<qreal>(v) / std::max(1, thickness);
    pen.setDashPattern(dashes);
  }
  return pen;
}

namespace {
// Font 100 with a non-empty face uses that face. Otherwise the font number picks one, with Arial
// for anything unlisted. The name is then mapped to an installed family: for example, "Courier
// New" becomes Liberation Mono, and any unknown face becomes Liberation Sans.
QString FaceFor(int font, const std::string& face) {
  std::string named = face;
  if (font != 100 || named.empty()) {
    switch (font) {
      case 101:
        named = "Courier New";
        break;
      case 103:
        named = "Times New Roman";
        break;
      case 104:
        named = "Symbol";
        break;
      default:
        named = "Arial";
        break;
    }
  }
  // The program names Windows faces; these are their metric twins here.
  const QString n = QString::fromStdString(named).trimmed().toLower();
  if (n.startsWith("courier")) return "Liberation Mono";
  if (n.startsWith("times")) return "Liberation Serif";
  if (n == "symbol") return "DejaVu Sans";
  return "Liberation Sans";
}

// Letters of the Symbol face stand for Greek letters.
QString SymbolText(const QString& s) {
  static const char16_t lower[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                     u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                     u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
  QString out;
  for (QChar ch : s) {
    const char16_t u = ch.unicode();
    if (u >= 'a' && u <= 'z') {
      out += QChar(lower[u - 'a']);
    } else if (u >= 'A' && u <= 'Z') {
      out += QChar(lower[u - 'A']).toUpper();
    } else {
      out += ch;
    }
  }
  return out;
}

// The text is read as UTF-8 when it decodes without replacement characters, and as Latin-1
// otherwise. A lone accented Latin-1 byte therefore still shows as that letter.
QString ToQ(const std::string& text) {
  QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  const QString utf = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (!utf.contains(QChar::ReplacementCharacter)) s = utf;
  if (G().font == 104) s = SymbolText(s);
  return s;
}
}  // namespace

// charHeight and charWidth are fractions of the area. The +1 counts pixels, since AreaPixels spans
// w-1. For example, a 199-pixel-high area with charHeight 0.1 gives lineHeight 20 and px =
// round(20/1.15) = 17.
QFont CurrentFont(double sizeFactor) {
  GraphicsState& g = G();
  const QRectF a = AreaPixels();
  // The character height is the height of a text line; the character
  // width the average advance, which sets how wide the face is drawn.
  const double lineHeight = std::max(1.0, g.charHeight * (a.height() + 1) * sizeFactor);
  const double charWidth = std::max(1.0, g.charWidth * (a.width() + 1) * sizeFactor);
  QFont f(FaceFor(g.font, g.face));
  const int px = std::max(1, static_cast<int>(std::lround(lineHeight / 1.15)));
  f.setPixelSize(px);
  // The width widens or narrows the face a little; beyond that the text
  // would stop reading as the face it is.
  const double natural = 0.55 * px;
  // The stretch is the width asked for against 0.55 of the pixel size. For example, charWidth 10
  // px against 9.35 gives 107, and the result is kept to 80..125.
  f.setStretch(std::clamp(static_cast<int>(std::lround(100 * charWidth / natural)), 80, 125));
  // fontStyle bits: 1 bold, 2 italic, 4 underline. Bit 8 is read by callers as opaque text.
  f.setBold((g.fontStyle & 1) != 0);
  f.setItalic((g.fontStyle & 2) != 0);
  f.setUnderline((g.fontStyle & 4) != 0);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

namespace {
// `backing`, when valid, fills the text's box first.
void PaintTextPx(QPainter& p, QPointF anchor, const QString& text, int justification, double angle,
                 const QFont& font, QColor colour, QColor backing) {
  // Justification 0 puts the anchor at the text's left, 1 at its middle and 2 at its right. The
  // baseline offset centres the ascent-minus-descent band on the anchor vertically.
  const QFontMetricsF fm(font, p.device());
  const double w = fm.horizontalAdvance(text);
  double x = 0;
  if (justification == 1) x = -w / 2;
  if (justification == 2) x = -w;
  const double baseline = (fm.ascent() - fm.descent()) / 2;
  p.save();
  p.translate(std::round(anchor.x()), std::round(anchor.y()));
  // Pixel y runs downward, so the angle is negated to turn a positive angle counter-clockwise on
  // screen.
  p.rotate(-angle);
  if (backing.isValid()) p.fillRect(QRectF(x, baseline - fm.ascent(), w, fm.height()), backing);
  p.setFont(font);
  p.setPen(colour);
  // The text position is rounded to a whole pixel so unantialiased glyphs land on whole pixels.
  p.drawText(QPointF(std::round(x), std::round(baseline)), text);
  p.restore();
}
}  // namespace

void DrawTextPx(QPainter& p, QPointF anchor, const QString& text, int justification, double angle,
                const QFont& font, QColor colour, bool opaque) {
  // Anchors beyond a million pixels are skipped to keep huge coordinates away from the painter and
  // the text layout.
  if (!Finite(anchor) || std::fabs(anchor.x()) > 1e6 || std::fabs(anchor.y()) > 1e6 ||
      text.isEmpty())
    return;
  const QColor backing = opaque ? Background() : QColor();
  PaintTextPx(p, anchor, text, justification, angle, font, colour, backing);
  if (DrawingRecord* r = RecordOf(p.device())) {
    // The replay captures copies of every value, so it draws the same text even after the state
    // changes.
    r->Add([=](QPainter& q) {
      PaintTextPx(q, anchor, text, justification, angle, font, colour, backing);
    });
  }
}

// Three quarters of the font's pixel size, at least 5. For example, px 17 gives round(12.75) = 13.
double MarkerSizePx() {
  const QFont f = CurrentFont();
  return std::max(5.0, std::round(0.75 * f.pixelSize()));
}

namespace {
void PaintMarkerPx(QPainter& p, QPointF at, int symbol, QColor colour, double sizePx) {
  // Our own set of shapes; the numbers the plots use get distinct ones.
  enum Shape {
    Dot,
    Plus,
    Cross,
    Star,
    OCircle,
    FCircle,
    OSquare,
    FSquare,
    OTri,
    FTri,
    ODiamond,
    FDiamond,
    OInvTri,
    FInvTri
  };
  static const Shape byNumber[41] = {
      FCircle,  Dot,      Plus,     Plus,     Cross,    Star,    OCircle, OSquare, OTri,
      ODiamond, OInvTri,  FSquare,  FTri,     OCircle,  FCircle, OSquare, FSquare, OTri,
      FTri,     ODiamond, FDiamond, ODiamond, OInvTri,  FInvTri, Plus,    Cross,   Star,
      OCircle,  OSquare,  OTri,     ODiamond, FDiamond, OInvTri, FInvTri, FTri,    FSquare,
      Plus,     Cross,    Star,     OCircle,  FCircle};
  // Symbols outside 0..40 wrap into 1..40. For example, 41 gives 2 and -1 gives 40.
  const int idx = symbol >= 0 && symbol <= 40 ? symbol : ((symbol % 40) + 40) % 40 + 1;
  // 3 is an open square in the key of curves, 13 open circle, 14 filled.
  Shape s = byNumber[idx];
  // These fixed numbers override the table lookup, which they always win over.
  if (symbol == 3) s = OSquare;
  if (symbol == 4) s = Plus;
  if (symbol == 5) s = Cross;
  if (symbol == 13) s = OCircle;
  if (symbol == 14) s = FCircle;
  if (symbol == 15) s = OTri;
  if (symbol == 16) s = FSquare;
  if (symbol == 17) s = ODiamond;
  if (symbol == 18) s = FTri;
  if (symbol == 21) s = Star;
  if (symbol == 31) s = OInvTri;
  if (symbol == 32) s = FDiamond;
  if (symbol == 33) s = FInvTri;
  // The half size is floored, so a 13-pixel size gives r = 6 and shapes 13 pixels across. Dot
  // ignores the size and is always 3×3.
  const double r = std::floor(sizePx / 2);
  const QPointF c(std::round(at.x()), std::round(at.y()));
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(colour);
  pen.setWidth(1);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const bool filled = s == FCircle || s == FSquare || s == FTri || s == FDiamond || s == FInvTri;
  if (filled) p.setBrush(colour);
  QPolygonF poly;
  switch (s) {
    case Dot:
      p.fillRect(QRectF(c.x() - 1, c.y() - 1, 3, 3), colour);
      break;
    case Plus:
      p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
      p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
      break;
    case Cross:
      p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
      p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
      break;
    case Star:
      p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
      p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
      p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
      p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
      break;
    case OCircle:
    case FCircle:
      p.drawEllipse(c, r, r);
      break;
    case OSquare:
    case FSquare:
      p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
      break;
    case OTri:
    case FTri:
      poly << QPointF(c.x(), c.y() - r) << QPointF(c.x() + r, c.y() + r)
           << QPointF(c.x() - r, c.y() + r);
      p.drawPolygon(poly);
      break;
    case OInvTri:
    case FInvTri:
      poly << QPointF(c.x(), c.y() + r) << QPointF(c.x() + r, c.y() - r)
           << QPointF(c.x() - r, c.y() - r);
      p.drawPolygon(poly);
      break;
    case ODiamond:
    case FDiamond:
      poly << QPointF(c.x(), c.y() - r) << QPointF(c.x() + r, c.y()) << QPointF(c.x(), c.y() + r)
           << QPointF(c.x() - r, c.y());
      p.drawPolygon(poly);
      break;
  }
  p.restore();
}
}  // namespace

void DrawMarkerPx(QPainter& p, QPointF at, int symbol, QColor colour, double sizePx) {
  if (!Finite(at) || std::fabs(at.x()) > 1e6 || std::fabs(at.y()) > 1e6) return;
  PaintMarkerPx(p, at, symbol, colour, sizePx);
  if (DrawingRecord* r = RecordOf(p.device()))
    r->Add([=](QPainter& q) { PaintMarkerPx(q, at, symbol, colour, sizePx); });
}

// An empty or all-blank format prints the value with %g (0.5 gives "0.5"). Any other format goes
// through FormatEditDescriptor.
std::string FormatReal(double value, const std::string& format) {
  if (format.find_first_not_of(" ") == std::string::npos) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
  }
  return FormatEditDescriptor(value, format);
}

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

namespace {
QColor DrawColour() { return ColourOf(G().colour); }

// Null arrays or a non-positive count give no points, so callers draw nothing.
std::vector<QPointF> ToPixels(const double* x, const double* y, int n) {
  std::vector<QPointF> pts;
  if (!x || !y || n <= 0) return pts;
  pts.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) pts.push_back(ToPixel(x[i], y[i]));
  return pts;
}

// Copies float coordinates to doubles. A null array or non-positive count gives an empty vector,
// and callers then pass a count of 0.
std::vector<double> Widen(const float* v, int n) {
  std::vector<double> out;
  if (!v || n <= 0) return out;
  out.assign(v, v + n);
  return out;
}

// The tile side shrinks with density: 12 pixels at density 1, 4 at density 5. Each line meets
// itself at the tile edges, so repeated tiles give unbroken hatching. Angle 2 gives falling lines,
// 3 horizontal, 4 vertical and anything else rising; style 2 adds the crossing set.
QImage HatchTile(QColor c, int style, int density, int angle) {
  // Hatch spacing by density, 1 sparse .. 5 dense.
  const int d = std::clamp(density, 1, 5);
  const int s = 14 - 2 * d;
  QImage tile(s, s, QImage::Format_ARGB32);
  tile.fill(Qt::transparent);
  const QRgb rgb = c.rgb();
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      const bool rising = (x + y) % s == 0;  // "/" on screen
      const bool falling = x == y;           // "\"
      const bool horizontal = y == 0;
      const bool vertical = x == 0;
      bool on = false;
      switch (angle) {
        case 2:
          on = falling || (style == 2 && rising);
          break;
        case 3:
          on = horizontal || (style == 2 && vertical);
          break;
        case 4:
          on = vertical || (style == 2 && horizontal);
          break;
        default:
          on = rising || (style == 2 && falling);
          break;
      }
      if (on) tile.setPixel(x, y, rgb);
    }
  }
  return tile;
}

// Fills (by the fill style in force) and outlines a closed pixel outline.
void FillShape(const QPainterPath& path, const std::vector<QPointF>& outline, bool outlineAsPath) {
  GraphicsState& g = G();
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  const QColor c = DrawColour();
  const int style = std::abs(g.fillStyle);
  if (style != 0) {
    QBrush brush;
    if (style == 4) {
      brush = QBrush(c);
    } else if (style == 3) {
      // Half-tone: the colour and the background in a pixel checker.
      QImage tile(2, 2, QImage::Format_RGB32);
      const QRgb bg = Background().rgb();
      tile.setPixel(0, 0, c.rgb());
      tile.setPixel(1, 1, c.rgb());
      tile.setPixel(1, 0, bg);
      tile.setPixel(0, 1, bg);
      brush = QBrush(tile);
    } else {
      brush = QBrush(HatchTile(c, style, g.fillDensity, g.fillAngle));
    }
    pt.p.setPen(Qt::NoPen);
    pt.p.setBrush(brush);
    pt.p.drawPath(path);
    if (DrawingRecord* r = RecordOf(pt.image)) {
      // A solid fill over the whole picture hides all that came before.
      const QRectF inner = QRectF(pt.image->rect()).adjusted(1, 1, -1, -1);
      // Clearing the record first keeps a picture that is repainted solid over and over from
      // growing toward its step limit.
      if (style == 4 && path.boundingRect().contains(inner) && path.contains(inner)) r->Clear();
      r->Add([path, brush](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
        p.drawPath(path);
      });
    }
  }
  if (g.fillStyle >= 0) {
    if (outlineAsPath) {
      const QPen pen = CurrentPen(c, g.lineType, g.thickness);
      pt.p.setBrush(Qt::NoBrush);
      pt.p.setPen(pen);
      pt.p.drawPath(path);
      if (DrawingRecord* r = RecordOf(pt.image)) {
        r->Add([path, pen](QPainter& p) {
          p.setBrush(Qt::NoBrush);
          p.setPen(pen);
          p.drawPath(path);
        });
      }
    } else {
      // The painter is ended before StrokePolylinePx writes pixels straight into the image's scan
      // lines.
      pt.p.end();
      StrokePolylinePx(*pt.image, outline.data(), static_cast<int>(outline.size()), true, c,
                       g.lineType, g.thickness);
    }
  }
}

// Cuts a closed outline to a box far around the image (Sutherland-Hodgman),
// so that a vertex run off to a huge value keeps its edges' slopes on the
// image and the rasteriser only sees sane numbers.
std::vector<QPointF> ClipPolygon(std::vector<QPointF> pts, double lo, double hi) {
  for (int edge = 0; edge < 4 && !pts.empty(); ++edge) {
    auto inside = [&](QPointF p) {
      switch (edge) {
        case 0:
          return p.x() >= lo;
        case 1:
          return p.x() <= hi;
        case 2:
          return p.y() >= lo;
        default:
          return p.y() <= hi;
      }
    };
    auto cut = [&](QPointF a, QPointF b) {
      const double bound = edge == 0 || edge == 2 ? lo : hi;
      if (edge < 2) {
        const double t = (bound - a.x()) / (b.x() - a.x());
        return QPointF(bound, a.y() + t * (b.y() - a.y()));
      }
      const double t = (bound - a.y()) / (b.y() - a.y());
      return QPointF(a.x() + t * (b.x() - a.x()), bound);
    };
    std::vector<QPointF> out;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const QPointF cur = pts[i], prev = pts[(i + pts.size() - 1) % pts.size()];
      if (inside(cur)) {
        if (!inside(prev)) out.push_back(cut(prev, cur));
        out.push_back(cur);
      } else if (inside(prev)) {
        out.push_back(cut(prev, cur));
      }
    }
    pts = out;
  }
  return pts;
}

// One non-finite vertex drops the whole polygon. The clipped vertices are rounded to whole pixels
// so the fill and the stepped outline meet the same pixels.
void Polygon(const double* x, const double* y, int n, Qt::FillRule rule) {
  std::vector<QPointF> pts = ToPixels(x, y, n);
  if (pts.size() < 2) return;
  for (const QPointF& p : pts) {
    if (!Finite(p)) return;
  }
  pts = ClipPolygon(pts, -100000, 100000);
  if (pts.size() < 2) return;
  for (QPointF& p : pts) p = QPointF(std::round(p.x()), std::round(p.y()));
  QPainterPath path;
  path.setFillRule(rule);
  path.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
  path.closeSubpath();
  FillShape(path, pts, false);
}

// Strokes pixel points in the current colour, line type and thickness. It does nothing without a
// target or points.
void StrokeUser(const std::vector<QPointF>& pts, bool closed) {
  QImage* img = TargetImage();
  if (!img || pts.empty()) return;
  StrokePolylinePx(*img, pts.data(), static_cast<int>(pts.size()), closed, DrawColour(),
                   G().lineType, G().thickness);
}
}  // namespace

// --- targets -----------------------------------------------------------------

void IGrSelect(int type, std::optional<int> id) {
  // A failed selection (unknown bitmap, no widget, missing control id, other type) leaves the
  // previous target and area unchanged.
  GraphicsState& g = G();
  if (type == TargetBitmap) {
    if (!id || !Bitmap(*id)) return;
    g.kind = 2;
    g.bitmap = *id;
    g.canvas = nullptr;
    g.widget = nullptr;
  } else if (type == TargetWindow || type == TargetControl) {
    QWidget* w = nullptr;
    if (type == TargetWindow) {
      const int n = id ? *id : CurrentWindowNumber();
      // Windows are looked up as a test surface, then a window surface, then a divided pane,
      // taking the first one found.
      w = TestSurface(n);
      if (!w) w = WindowSurface(n);
      if (!w) w = DividedPaneWidget(n);
    } else {
      if (!id) return;
      w = DialogControl(CurrentDialogId(), *id);
    }
    if (!w) return;
    g.widget = w;
    g.canvas = dynamic_cast<Canvas*>(w);
    // A widget that is a Canvas draws directly (kind 1). Any other widget is grabbed on each
    // drawing call (kind 4).
    g.kind = g.canvas ? 1 : 4;
    g.bitmap = -1;
  } else {
    return;
  }
  // Each successful selection resets the area to the whole target.
  g.ax1 = g.ay1 = 0;
  g.ax2 = g.ay2 = 1;
}

void IGrArea(double x1, double y1, double x2, double y2) {
  GraphicsState& g = G();
  // The corners may come in either order and are clamped to 0..1, with NaN or infinity becoming 0.
  // For example, (0.8, 1.2, 0.1, 0.3) gives x 0.1..0.8 and y 0.3..1.
  auto f = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; };
  g.ax1 = f(std::min(x1, x2));
  g.ax2 = f(std::max(x1, x2));
  g.ay1 = f(std::min(y1, y2));
  g.ay2 = f(std::max(y1, y2));
}

// The units are stored on the current target. Reversed ranges are kept, and they flip the axis in
// ToPixelOn.
void IGrUnits(double left, double bottom, double right, double top) {
  Units& u = TargetUnits();
  u.left = left;
  u.bottom = bottom;
  u.right = right;
  u.top = top;
}

// Code 4 gives the target's width in pixels and code 5 its height. Every other code, or no target,
// gives 0.
int KitGraphicsInfo(int code) {
  QImage* img = TargetImage();
  if (!img) return 0;
  if (code == 4) return img->width();
  if (code == 5) return img->height();
  return 0;
}

void KitClearArea() {
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  const QRectF a = AreaPixels();
  // The area is rounded to whole pixels. The full area 0..1 gives (0,0)-(w-1,h-1), which covers
  // the image rect, so the record restarts.
  const QRect r(
      QPoint(static_cast<int>(std::lround(a.left())), static_cast<int>(std::lround(a.top()))),
      QPoint(static_cast<int>(std::lround(a.right())), static_cast<int>(std::lround(a.bottom()))));
  const QColor background = Background();
  pt.p.fillRect(r, background);
  if (DrawingRecord* record = RecordOf(pt.image)) {
    if (r.contains(pt.image->rect())) record->Clear();
    record->Add([r, background](QPainter& p) { p.fillRect(r, background); });
  }
}

// --- colours -----------------------------------------------------------------

int KitRgb(int red, int green, int blue) {
  // Each channel is clamped to 0..255 before packing. For example, (300, -5, 16) gives 255 +
  // 16*65536 = 1048831.
  auto c = [](int v) { return std::clamp(v, 0, 255); };
  return c(red) + 256 * c(green) + 65536 * c(blue);
}

void KitColourMode(int mode) {
  // Other modes are ignored, so the colour mode is always 8 (palette) or 24 (direct RGB).
  if (mode == 8 || mode == 24) G().colourMode = mode;
}

void IGrColourN(int colour) { G().colour = colour; }

void KitDefineColour(int index, int rgb) {
  // Only the low 24 bits are kept, and indices outside 0..255 are ignored.
  if (index >= 0 && index < 256) G().palette[static_cast<std::size_t>(index)] = rgb & 0xffffff;
}

int KitPaletteColour(int index) {
  return index >= 0 && index < 256 ? G().palette[static_cast<std::size_t>(index)] : 0;
}

// --- lines, fills, shapes ------------------------------------------------

void KitLineType(int type) { G().lineType = type >= 0 && type <= 7 ? type : 0; }
// Thickness is kept to 1..50 pixels, which also bounds the stepper's stamp size.
void KitLineThickness(int pixels) { G().thickness = std::clamp(pixels, 1, 50); }

void KitFillStyle(int style, std::optional<int> density, std::optional<int> angle) {
  GraphicsState& g = G();
  // A style outside -4..4 is ignored. Density and angle are stored as given, and HatchTile later
  // clamps the density.
  if (style >= -4 && style <= 4) g.fillStyle = style;
  if (density) g.fillDensity = *density;
  if (angle) g.fillAngle = *angle;
}

void KitMoveTo(double x, double y) {
  G().curX = x;
  G().curY = y;
}

void KitLineTo(double x, double y) {
  // Draws from the current position and then makes the end point current, so repeated calls chain
  // segments.
  StrokeUser({ToPixel(G().curX, G().curY), ToPixel(x, y)}, false);
  KitMoveTo(x, y);
}

void KitLineBy(double dx, double dy) { KitLineTo(G().curX + dx, G().curY + dy); }

void KitLine(double x1, double y1, double x2, double y2) {
  KitMoveTo(x1, y1);
  KitLineTo(x2, y2);
}

void KitPolyline(const double* x, const double* y, int n) {
  StrokeUser(ToPixels(x, y, n), false);
  // The last vertex becomes the current position, as with KitLineTo.
  if (x && y && n > 0) KitMoveTo(x[n - 1], y[n - 1]);
}

void KitPolyline(const float* x, const float* y, int n) {
  const auto xs = Widen(x, n), ys = Widen(y, n);
  // Both arrays widen to n values, or to none if either is null, so the smaller size is safe to
  // pass.
  KitPolyline(xs.data(), ys.data(), static_cast<int>(std::min(xs.size(), ys.size())));
}

void KitPolygon(const double* x, const double* y, int n) { Polygon(x, y, n, Qt::WindingFill); }

void KitPolygon(const float* x, const float* y, int n) {
  const auto xs = Widen(x, n), ys = Widen(y, n);
  KitPolygon(xs.data(), ys.data(), static_cast<int>(std::min(xs.size(), ys.size())));
}

void KitPolygonComplex(const double* x, const double* y, int n) {
  Polygon(x, y, n, Qt::OddEvenFill);
}

void KitPolygonComplex(const float* x, const float* y, int n) {
  const auto xs = Widen(x, n), ys = Widen(y, n);
  KitPolygonComplex(xs.data(), ys.data(), static_cast<int>(std::min(xs.size(), ys.size())));
}

void IGrRectangle(double x1, double y1, double x2, double y2) {
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
  // Built as a four-corner polygon, so a rectangle follows the fill style and outline rule like
  // any polygon.
  KitPolygon(xs, ys, 4);
}

void IGrTriangle(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
  KitPolygon(xs, ys, 3);
}

namespace {
// Points of a circular arc in pixels, close enough for a crisp outline.
std::vector<QPointF> ArcPoints(QPointF c, double r, double startDeg, double sweepDeg) {
  std::vector<QPointF> pts;
  const double sweep = std::clamp(sweepDeg, -360.0, 360.0);
  // About one point per 2 pixels of arc, kept to 8..20000. For example, a full circle of radius
  // 100 gives ceil(628.3/2) = 315 steps and 316 points.
  const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / 360.0 * 2 * M_PI * r / 2)),
                           8, 20000);
  for (int i = 0; i <= n; ++i) {
    const double a = (startDeg + sweep * i / n) * M_PI / 180;
    // Pixel y grows downward, so the sine is subtracted to make positive angles turn
    // counter-clockwise.
    pts.emplace_back(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
  }
  return pts;
}
}  // namespace

void IGrCircle(double x, double y, double radius) {
  const QPointF c = ToPixel(x, y);
  // The radius is scaled by the x scale alone, so the circle stays round even when the two axes
  // have different scales.
  const double r = std::fabs(radius) * XScale();
  if (!Finite(c) || !std::isfinite(r) || r > 1e6) return;
  const QPointF centre(std::round(c.x()), std::round(c.y()));
  QPainterPath path;
  path.addEllipse(centre, r, r);
  std::vector<QPointF> outline = ArcPoints(centre, r, 0, 360);
  // The last arc point repeats the first, and the closed outline adds that edge itself.
  outline.pop_back();
  FillShape(path, outline, false);
}

void IGrArc(double x, double y, double radius, double startAngle, double sweepAngle) {
  const QPointF c = ToPixel(x, y);
  const double r = std::fabs(radius) * XScale();
  if (!Finite(c) || !std::isfinite(r) || r > 1e6 || !std::isfinite(startAngle) ||
      !std::isfinite(sweepAngle))
    return;
  StrokeUser(ArcPoints(QPointF(std::round(c.x()), std::round(c.y())), r, startAngle, sweepAngle),
             false);
}

void KitPoint(double x, double y) { StrokeUser({ToPixel(x, y)}, false); }

void KitMarker(double x, double y, int symbol) {
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  DrawMarkerPx(pt.p, ToPixel(x, y), symbol, DrawColour(), MarkerSizePx());
}

void KitInterpolatedCurve(const double* x, const double* y, int n, std::optional<int> points) {
  // The sample count persists across calls: it defaults to 100, is clamped to 2..100000, and is
  // replaced only when given.
  static int lastPoints = 100;
  if (points) lastPoints = std::clamp(*points, 2, 100000);
  if (!x || !y || n < 2) return;
  if (n == 2) {
    KitPolyline(x, y, 2);
    return;
  }
  // A Catmull-Rom spline through the points, sampled evenly in its
  // parameter (one unit a span).
  auto at = [&](int i) { return QPointF(x[std::clamp(i, 0, n - 1)], y[std::clamp(i, 0, n - 1)]); };
  std::vector<double> xs, ys;
  const int m = lastPoints;
  for (int k = 0; k < m; ++k) {
    // The m samples spread evenly over parameters 0..n-1. For example, n = 4 and m = 7 give t = 0,
    // 0.5, …, 3.
    const double t = static_cast<double>(k) * (n - 1) / (m - 1);
    // i is capped at n-2, so the last sample (t = n-1) uses u = 1 and lands exactly on the last
    // point.
    const int i = std::min(static_cast<int>(t), n - 2);
    const double u = t - i;
    const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    const double u2 = u * u, u3 = u2 * u;
    const QPointF q = 0.5 * ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u2 +
                             (-p0 + 3 * p1 - 3 * p2 + p3) * u3);
    xs.push_back(q.x());
    ys.push_back(q.y());
  }
  KitPolyline(xs.data(), ys.data(), m);
}

bool KitPointInPolygon(const double* xp, const double* yp, int n, double x, double y) {
  // Delegates to the shared point-in-polygon routine with the same arguments.
  return ::PointInPolygon(xp, yp, n, x, y);
}

bool KitPointInPolygon(const float* xp, const float* yp, int n, float x, float y) {
  const auto xs = Widen(xp, n), ys = Widen(yp, n);
  return KitPointInPolygon(xs.data(), ys.data(), static_cast<int>(std::min(xs.size(), ys.size())),
                           x, y);
}

// --- text --------------------------------------------------------------------

void WGrTextFont(std::optional<int> font, std::optional<int> style, std::optional<double> width,
                 std::optional<double> height, const std::string& face) {
  GraphicsState& g = G();
  if (font) g.font = *font;
  if (style) g.fontStyle = *style;
  // A size that is not finite and positive keeps its previous value.
  if (width && std::isfinite(*width) && *width > 0) g.charWidth = *width;
  if (height && std::isfinite(*height) && *height > 0) g.charHeight = *height;
  // The face changes only together with a font number, so a style- or size-only call keeps the
  // face in use.
  if (font) g.face = face;
}

void KitTextAttributes(std::optional<int> justification, std::optional<double> angle,
                       std::optional<int> style, std::optional<int> numberJustification) {
  GraphicsState& g = G();
  // Justification is kept to 0 (left), 1 (centre) or 2 (right), the values PaintTextPx reads.
  if (justification) g.justification = std::clamp(*justification, 0, 2);
  if (angle && std::isfinite(*angle)) g.angle = *angle;
  if (style) g.textStyle = *style;
  if (numberJustification) g.numberJustification = *numberJustification;
}

void KitTextOption(int, int) {
  // Text is always sized relative to the graphics area here, which is the
  // rule the program asks for.
}

void KitDrawText(double x, double y, const std::string& text) {
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  GraphicsState& g = G();
  // fontStyle bit 8 draws the text over a background-coloured box.
  DrawTextPx(pt.p, ToPixel(x, y), ToQ(text), g.justification, g.angle, CurrentFont(), DrawColour(),
             (g.fontStyle & 8) != 0);
}

// The advance is converted from pixels to x units. No target or a zero x range gives 0.
double KitTextWidth(const std::string& text) {
  QImage* img = TargetImage();
  const double scale = XScale();
  if (!img || scale <= 0) return 0;
  const QFontMetricsF fm(CurrentFont(), img);
  return fm.horizontalAdvance(ToQ(text)) / scale;
}

// One text line's height in y units, positive even for a reversed y range. No target or a
// zero-height area gives 0.
double KitTextHeight() {
  QImage* img = TargetImage();
  const Units& u = TargetUnits();
  const double pixels = AreaPixels().height();
  if (!img || pixels <= 0) return 0;
  const QFontMetricsF fm(CurrentFont(), img);
  return fm.height() * std::fabs(u.top - u.bottom) / pixels;
}

void KitDrawReal(double x, double y, double value, const std::string& format) {
  // The field without its trailing blanks; its other blanks are placed by
  // the number justification (0 all after the digits, 1 shared, 2 all
  // before), so the field keeps its width when the text is justified.
  std::string s = TrimRight(FormatReal(value, format));
  const auto first = s.find_first_not_of(' ');
  // For example, "   1.5" becomes "1.5   " under justification 0. Under 1 it becomes one blank
  // before and two after. Under 2 it stays as it is.
  if (first != std::string::npos && first > 0) {
    const std::string digits = s.substr(first);
    const std::size_t blanks = first;
    switch (G().numberJustification) {
      case 0:
        s = digits + std::string(blanks, ' ');
        break;
      case 1:
        s = std::string(blanks / 2, ' ') + digits + std::string(blanks - blanks / 2, ' ');
        break;
      default:
        break;
    }
  }
  KitDrawText(x, y, s);
}

void KitTextBetween(double x1, double y1, double x2, double y2, const std::string& text,
                    double size, int) {
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  GraphicsState& g = G();
  // These are the box corners in pixels: the smaller x with the larger y maps to the top-left when
  // the units are not reversed. The min/max below still sorts them either way.
  const QPointF a = ToPixel(std::min(x1, x2), std::max(y1, y2));  // top-left in pixels
  const QPointF b = ToPixel(std::max(x1, x2), std::min(y1, y2));
  if (!Finite(a) || !Finite(b)) return;
  const double left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
  const double top = std::min(a.y(), b.y());
  // The size must be finite and positive to scale the font, and 1.0 is used otherwise.
  const QFont font = CurrentFont(std::isfinite(size) && size > 0 ? size : 1.0);
  const QFontMetricsF fm(font, pt.p.device());
  // Lines split at carriage returns; a line too wide for the box breaks at
  // its last blank that fits.
  std::vector<QString> lines;
  // Line feeds are dropped and carriage returns split lines, so both CR and CR-LF endings give one
  // break.
  for (const QString& raw : ToQ(text).remove(QChar('\n')).split(QChar('\r'))) {
    QString rest = raw;
    // The half-pixel allowance keeps a line that fits exactly from breaking on rounding.
    while (fm.horizontalAdvance(rest) > right - left + 0.5 && rest.contains(' ')) {
      int cut = -1;
      for (int i = static_cast<int>(rest.size()) - 1; i > 0; --i) {
        if (rest[i] == ' ' && fm.horizontalAdvance(rest.left(i)) <= right - left + 0.5) {
          cut = i;
          break;
        }
      }
      // When no blank fits, the line breaks at its first blank, so an overlong word stands alone
      // on its own line.
      if (cut < 0) cut = static_cast<int>(rest.indexOf(' '));
      // A leading blank gives 0, which stops the wrapping and keeps the rest as one line.
      if (cut <= 0) break;
      lines.push_back(rest.left(cut));
      rest = rest.mid(cut + 1);
    }
    lines.push_back(rest);
  }
  const double lineHeight = fm.height();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    double ax = left;
    if (g.justification == 1) ax = (left + right) / 2;
    if (g.justification == 2) ax = right;
    // Each anchor sits at the middle of its line's height, because PaintTextPx centres text
    // vertically on the anchor. The lines step down one font height at a time from the box's top.
    const double ay = top + (static_cast<double>(i) + 0.5) * lineHeight;
    DrawTextPx(pt.p, QPointF(ax, ay), lines[i], g.justification, 0, font, DrawColour(),
               (g.fontStyle & 8) != 0);
  }
}

}  // namespace kit
