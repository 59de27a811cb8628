// Markers: the symbols that mark the points of a curve.
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "kit/graphics.h"
#include "kit/graphics_detail.h"

namespace kit::detail {

// The marker size follows the current font: three quarters of its pixel size, rounded, and never
// below 5. A font sized in points reports a pixel size of -1, so it gets the 5-pixel floor.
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
  // The shape for each symbol from 0 to 40.
  static const Shape byNumber[41] = {
      FCircle,  Dot,      Plus,     Plus,     Cross,    Star,    OCircle, OSquare, OTri,
      ODiamond, OInvTri,  FSquare,  FTri,     OCircle,  FCircle, OSquare, FSquare, OTri,
      FTri,     ODiamond, FDiamond, ODiamond, OInvTri,  FInvTri, Plus,    Cross,   Star,
      OCircle,  OSquare,  OTri,     ODiamond, FDiamond, OInvTri, FInvTri, FTri,    FSquare,
      Plus,     Cross,    Star,     OCircle,  FCircle};
  // Numbers outside 0 to 40 wrap into 1 to 40: 41 gives index 2, and -1 gives index 40. Index 0 is
  // reached only by symbol 0 itself.
  const int idx = symbol >= 0 && symbol <= 40 ? symbol : ((symbol % 40) + 40) % 40 + 1;
  // 3 is an open square in the key of curves, 13 open circle, 14 filled.
  Shape s = byNumber[idx];
  // These exact symbol numbers override whatever the table holds at their index. A wrapped number
  // takes the table's shape alone, so 43 reaches index 4 and gets Cross, not the Plus that 4
  // itself gets.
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
  // The half-size is in whole pixels, so a size of 5 gives r = 2 and a plus 5 pixels across. The
  // centre is rounded and antialiasing is turned off so that the shapes sit on the pixel grid.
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
      // The dot is always 3 by 3 pixels, whatever the size.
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
  // A point that is not finite, or lies more than 1e6 pixels out, is skipped before anything is
  // painted.
  if (!Finite(at) || std::fabs(at.x()) > 1e6 || std::fabs(at.y()) > 1e6) return;
  PaintMarkerPx(p, at, symbol, colour, sizePx);
  // The marker is recorded only when the painter's device is the current surface or bitmap. The
  // step repeats the paint with the same captured arguments, and its bounds reach sizePx + 2
  // beyond the point on each side.
  if (DrawingRecord* r = RecordOf(p.device()))
    r->Add([=](QPainter& q) { PaintMarkerPx(q, at, symbol, colour, sizePx); },
           QRectF(at, at).adjusted(-sizePx - 2, -sizePx - 2, sizePx + 2, sizePx + 2));
}

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

void KitMarker(double x, double y, int symbol) {
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  DrawMarkerPx(pt.p, ToPixel(x, y), symbol, DrawColour(), MarkerSizePx());
}

}  // namespace kit
