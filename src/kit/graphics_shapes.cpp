// Filled shapes: polygons, rectangles, triangles, circles and arcs, the
// fill style in force, and whether a point lies in a polygon.
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "base/core/point_in_polygon.h"
#include "kit/graphics.h"
#include "kit/graphics_detail.h"

namespace kit {
using namespace kit::detail;

namespace {
// Builds one square tile of a hatch brush. The brush repeats the tile, so a line lit along a tile
// edge or diagonal runs on across tiles, with the lines s pixels apart.
QImage HatchTile(QColor c, int style, int density, int angle) {
  // Hatch spacing by density, 1 sparse .. 5 dense.
  const int d = std::clamp(density, 1, 5);
  // Density 1 gives a 12-pixel tile, and density 5 a 4-pixel one.
  const int s = 14 - 2 * d;
  QImage tile(s, s, QImage::Format_ARGB32);
  tile.fill(Qt::transparent);
  const QRgb rgb = c.rgb();
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) {
      // (x + y) % s is zero at x + y = 0 and at x + y = s: two pieces of one rising diagonal that
      // join up when the tiles repeat.
      const bool rising = (x + y) % s == 0;  // "/" on screen
      const bool falling = x == y;           // "\"
      const bool horizontal = y == 0;
      const bool vertical = x == 0;
      bool on = false;
      // Angle 2 hatches falling lines, 3 horizontal, 4 vertical, and any other value rising ones.
      // Style 2 adds the crossing line, making a cross-hatch.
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
  // The size of the fill style picks the fill: 0 none, 4 solid, 3 half-tone, and the rest hatched.
  // Its sign decides only the outline: a negative style draws none.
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
      // A solid fill over the whole picture (all but the edge pixels, which
      // its outline paints) hides all that came before.
      const QRectF picture = pt.image->rect();
      const QRectF inner = picture.adjusted(1, 1, -1, -1);
      // Cover runs before the fill is added, so it drops what was recorded earlier and the fill
      // itself is kept. On a 100 by 80 image, the path must contain the rectangle from (1, 1) to
      // (99, 79).
      if (style == 4 && path.boundingRect().contains(inner) && path.contains(inner))
        r->Cover(picture, picture);
      r->Add(
          [path, brush](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(brush);
            p.drawPath(path);
          },
          LineBounds(outline, 1));
      // A fill drawn with no outline still records its outline as a line.
      if (g.fillStyle < 0) r->AddLine({outline, c, 1, true, true});
    }
  }
  if (g.fillStyle >= 0) {
    if (outlineAsPath) {
      const QPen pen = CurrentPen(c, g.lineType, g.thickness);
      pt.p.setBrush(Qt::NoBrush);
      pt.p.setPen(pen);
      pt.p.drawPath(path);
      if (DrawingRecord* r = RecordOf(pt.image)) {
        r->Add(
            [path, pen](QPainter& p) {
              p.setBrush(Qt::NoBrush);
              p.setPen(pen);
              p.drawPath(path);
            },
            LineBounds(outline, g.thickness));
        r->AddLine({outline, c, g.thickness, true, false});
      }
    } else {
      // The painter is ended first so that its fill is finished before the outline is written
      // straight into the image's pixels. The stroke records itself, so nothing is added to the
      // record here.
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
  // One pass per edge: 0 left (x >= lo), 1 right, 2 top (y >= lo), 3 bottom. An empty result ends
  // the passes early.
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
    // cut is called only when exactly one of the two points is inside, so their coordinates across
    // the edge differ and the division never divides by zero.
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
      // Each vertex is taken with the one before it, wrapping to the last, so the closing edge is
      // clipped too.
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

void Polygon(const double* x, const double* y, int n, Qt::FillRule rule) {
  std::vector<QPointF> pts = ToPixels(x, y, n);
  if (pts.size() < 2) return;
  for (const QPointF& p : pts) {
    // A single non-finite vertex drops the whole polygon.
    if (!Finite(p)) return;
  }
  // The outline is clipped to ±100000 pixels, then rounded to whole pixels, so the fill and the
  // stamped outline share their vertices.
  pts = ClipPolygon(pts, -100000, 100000);
  if (pts.size() < 2) return;
  for (QPointF& p : pts) p = QPointF(std::round(p.x()), std::round(p.y()));
  QPainterPath path;
  path.setFillRule(rule);
  path.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
  path.closeSubpath();
  FillShape(path, pts, false);
}
}  // namespace

void KitFillStyle(int style, std::optional<int> density, std::optional<int> angle) {
  GraphicsState& g = G();
  // A style outside -4 to 4 is ignored and the old one kept. Density and angle are stored as
  // given; HatchTile clamps the density and treats any unknown angle as rising.
  if (style >= -4 && style <= 4) g.fillStyle = style;
  if (density) g.fillDensity = *density;
  if (angle) g.fillAngle = *angle;
}

void KitPolygon(const double* x, const double* y, int n) { Polygon(x, y, n, Qt::WindingFill); }

void KitPolygon(const float* x, const float* y, int n) {
  const auto xs = Widen(x, n), ys = Widen(y, n);
  KitPolygon(xs.data(), ys.data(), static_cast<int>(std::min(xs.size(), ys.size())));
}

// With odd-even fill, the parts a self-crossing outline covers twice stay unfilled, where
// KitPolygon's winding fill fills them.
void KitPolygonComplex(const double* x, const double* y, int n) {
  Polygon(x, y, n, Qt::OddEvenFill);
}

void KitPolygonComplex(const float* x, const float* y, int n) {
  const auto xs = Widen(x, n), ys = Widen(y, n);
  KitPolygonComplex(xs.data(), ys.data(), static_cast<int>(std::min(xs.size(), ys.size())));
}

void IGrRectangle(double x1, double y1, double x2, double y2) {
  // Any two opposite corners serve, since the four points run around the rectangle in order.
  const double xs[4] = {x1, x2, x2, x1}, ys[4] = {y1, y1, y2, y2};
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
  // About one segment per 2 pixels of arc: a full circle of radius 50 gives ceil(157.08) = 158
  // segments and 159 points. The count is kept between 8 and 20000.
  const int n = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / 360.0 * 2 * M_PI * r / 2)),
                           8, 20000);
  for (int i = 0; i <= n; ++i) {
    const double a = (startDeg + sweep * i / n) * M_PI / 180;
    // Angles are in degrees; subtracting the sine, with y growing downward, makes them turn
    // counter-clockwise on screen from the positive x axis.
    pts.emplace_back(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
  }
  return pts;
}
}  // namespace

void IGrCircle(double x, double y, double radius) {
  const QPointF c = ToPixel(x, y);
  // The radius is scaled by the x scale only, so the circle stays round in pixels.
  const double r = std::fabs(radius) * XScale();
  if (!Finite(c) || !std::isfinite(r) || r > 1e6) return;
  const QPointF centre(std::round(c.x()), std::round(c.y()));
  QPainterPath path;
  path.addEllipse(centre, r, r);
  std::vector<QPointF> outline = ArcPoints(centre, r, 0, 360);
  // For a full sweep the last point repeats the first, and the outline is closed anyway.
  outline.pop_back();
  FillShape(path, outline, false);
}

void IGrArc(double x, double y, double radius, double startAngle, double sweepAngle) {
  const QPointF c = ToPixel(x, y);
  const double r = std::fabs(radius) * XScale();
  if (!Finite(c) || !std::isfinite(r) || r > 1e6 || !std::isfinite(startAngle) ||
      !std::isfinite(sweepAngle))
    return;
  // An arc is only stroked, as an open line with the current line type and thickness; nothing is
  // filled.
  StrokeUser(ArcPoints(QPointF(std::round(c.x()), std::round(c.y())), r, startAngle, sweepAngle),
             false);
}

bool KitPointInPolygon(const double* xp, const double* yp, int n, double x, double y) {
  return ::PointInPolygon(xp, yp, n, x, y);
}

bool KitPointInPolygon(const float* xp, const float* yp, int n, float x, float y) {
  // The shorter of the two widened arrays sets the vertex count.
  const auto xs = Widen(xp, n), ys = Widen(yp, n);
  return KitPointInPolygon(xs.data(), ys.data(), static_cast<int>(std::min(xs.size(), ys.size())),
                           x, y);
}

}  // namespace kit
