// Lines drawn pixel by pixel: dash patterns, clipping, polylines and
// curves, and the line type and thickness in force.
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/graphics.h"
#include "kit/graphics_detail.h"

namespace kit::detail {

namespace {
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

// Whether each pixel of one period of a dash pattern is on (empty: solid).
std::vector<bool> DashMask(int type) {
  std::vector<bool> mask;
  const std::vector<int>& pat = DashPattern(type);
  for (std::size_t i = 0; i < pat.size(); ++i) mask.insert(mask.end(), pat[i], i % 2 == 0);
  return mask;
}

// The pixels of one image a line is stamped on, reached without a call per
// pixel.
struct PixelRows {
  uchar* bits;
  qsizetype stride;
  int width, height;
  explicit PixelRows(QImage& img)
      : bits(img.bits()), stride(img.bytesPerLine()), width(img.width()), height(img.height()) {}
  void Stamp(int x, int y, QRgb c, int thickness) const {
    if (thickness <= 1) {
      if (x >= 0 && x < width && y >= 0 && y < height)
        reinterpret_cast<QRgb*>(bits + y * stride)[x] = c;
      return;
    }
    const int t = thickness;
    const int x0 = x - (t - 1) / 2, y0 = y - (t - 1) / 2;
    for (int yy = std::max(y0, 0); yy < std::min(y0 + t, height); ++yy) {
      QRgb* line = reinterpret_cast<QRgb*>(bits + yy * stride);
      for (int xx = std::max(x0, 0); xx < std::min(x0 + t, width); ++xx) line[xx] = c;
    }
  }
};

int OutCode(QPointF p, const QRectF& r) {
  int code = 0;
  if (p.x() < r.left()) code |= 1;
  if (p.x() > r.right()) code |= 2;
  if (p.y() < r.top()) code |= 4;
  if (p.y() > r.bottom()) code |= 8;
  return code;
}
// The pixel of step i of n from (ax, ay) to (bx, by), whole-pixel ends:
// each coordinate at the fraction i / n of the way, rounded half away from
// zero. Along a coordinate that does not change, or that changes by one
// each step, that is exact without the rounding: the fraction's error is
// far below half a pixel.
struct LineSteps {
  double ax, ay, bx, by;
  long n;
  static int At(double a, double b, long i, long n) {
    if (b == a) return static_cast<int>(a);
    if (b - a == static_cast<double>(n)) return static_cast<int>(a) + static_cast<int>(i);
    if (a - b == static_cast<double>(n)) return static_cast<int>(a) - static_cast<int>(i);
    const double f = n > 0 ? static_cast<double>(i) / static_cast<double>(n) : 0;
    return static_cast<int>(std::lround(a + f * (b - a)));
  }
  int x(long i) const { return At(ax, bx, i, n); }
  int y(long i) const { return At(ay, by, i, n); }
};
}  // namespace

// Each cut point is computed from the other end, which is the one nearer
// the rectangle when a value has run off to 1e300.
bool ClipSegment(QPointF& p, QPointF& q, const QRectF& r) {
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

void StrokeLinePx(QImage& img, QPointF a, QPointF b, QColor c, int lineType, int thickness,
                  int& phase, bool skipFirst) {
  if (!Finite(a) || !Finite(b)) return;
  // Every dash period divides this, so the phase can wrap without a jump.
  constexpr double kPeriods = 52360;
  auto steps = [](QPointF u, QPointF v) {
    return std::max(std::fabs(v.x() - u.x()), std::fabs(v.y() - u.y()));
  };
  const int endPhase = static_cast<int>(std::fmod(phase + std::round(steps(a, b)), kPeriods));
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
  const int startPhase = static_cast<int>(std::fmod(phase + std::round(steps(a, ca)), kPeriods));
  const long n = static_cast<long>(std::max(std::fabs(bx - ax), std::fabs(by - ay)));
  const QRgb rgb = c.rgb();
  const PixelRows rows(img);
  const LineSteps along{ax, ay, bx, by, n};
  const std::vector<bool> mask = DashMask(lineType);
  const long period = static_cast<long>(mask.size());
  // Where the pattern stands at the first pixel; it steps on by one a pixel.
  long at = period > 0 ? ((startPhase % period) + period) % period : 0;
  for (long i = 0; i <= n; ++i) {
    const bool on = period == 0 || mask[static_cast<std::size_t>(at)];
    if (period > 0 && ++at == period) at = 0;
    if (i == 0 && skipFirst && !cutStart) continue;
    if (!on) continue;
    rows.Stamp(along.x(i), along.y(i), rgb, thickness);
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
  if (n == 1) {
    if (!Finite(pts[0]) || !box.contains(pts[0])) return {};
    const int t = std::max(1, thickness);
    const QRectF dot(
        QPointF(std::round(pts[0].x()) - (t - 1) / 2, std::round(pts[0].y()) - (t - 1) / 2),
        QSizeF(t, t));
    return [dot, c](QPainter& p) { p.fillRect(dot, c); };
  }
  auto centre = [](QPointF q) { return QPointF(std::round(q.x()) + 0.5, std::round(q.y()) + 0.5); };
  QPainterPath path;
  bool joined = false;  // the next segment starts where the path ends
  const int segments = closed && n > 2 ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const QPointF from = pts[i], to = pts[(i + 1) % n];
    QPointF a = from, b = to;
    if (!Finite(a) || !Finite(b) || !ClipSegment(a, b, box)) {
      joined = false;
      continue;
    }
    if (!joined || a != from) path.moveTo(centre(a));
    path.lineTo(centre(b));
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

void StrokePolylinePx(QImage& img, const QPointF* pts, int n, bool closed, QColor c, int lineType,
                      int thickness) {
  if (n < 1) return;
  if (DrawingRecord* r = RecordOf(&img)) {
    DrawingRecord::Line line;
    for (int i = 0; i < n; ++i)
      if (Finite(pts[i])) line.points.push_back(pts[i]);
    line.colour = c;
    line.thickness = thickness;
    line.closed = closed;
    r->Add(PolylineStep(img, pts, n, closed, c, lineType, thickness),
           LineBounds(line.points, thickness));
    r->AddLine(std::move(line));
  }
  int phase = 0;
  if (n == 1) {
    StrokeLinePx(img, pts[0], pts[0], c, lineType, thickness, phase, false);
    return;
  }
  for (int i = 0; i + 1 < n; ++i) {
    StrokeLinePx(img, pts[i], pts[i + 1], c, lineType, thickness, phase, i > 0);
  }
  if (closed && n > 2) StrokeLinePx(img, pts[n - 1], pts[0], c, lineType, thickness, phase, true);
}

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

void StrokeUser(const std::vector<QPointF>& pts, bool closed) {
  QImage* img = TargetImage();
  if (!img || pts.empty()) return;
  StrokePolylinePx(*img, pts.data(), static_cast<int>(pts.size()), closed, DrawColour(),
                   G().lineType, G().thickness);
}

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

void KitLineType(int type) { G().lineType = type >= 0 && type <= 7 ? type : 0; }
void KitLineThickness(int pixels) { G().thickness = std::clamp(pixels, 1, 50); }

void KitMoveTo(double x, double y) {
  G().curX = x;
  G().curY = y;
}

void KitLineTo(double x, double y) {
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
  if (x && y && n > 0) KitMoveTo(x[n - 1], y[n - 1]);
}

void KitPolyline(const float* x, const float* y, int n) {
  const auto xs = Widen(x, n), ys = Widen(y, n);
  KitPolyline(xs.data(), ys.data(), static_cast<int>(std::min(xs.size(), ys.size())));
}

void KitPoint(double x, double y) { StrokeUser({ToPixel(x, y)}, false); }

void KitInterpolatedCurve(const double* x, const double* y, int n, std::optional<int> points) {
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
    const double t = static_cast<double>(k) * (n - 1) / (m - 1);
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

}  // namespace kit
