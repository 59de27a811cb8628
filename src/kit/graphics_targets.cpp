// Graphics targets (a window, a dialog's graphics control, a memory
// bitmap), the graphics area and its user units, and the drawing state.
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/graphics.h"
#include "kit/graphics_detail.h"
#include "kit/kit_detail.h"

namespace kit::detail {

namespace {
// Holds the snapshot returned for a widget target. Each TargetImage call on such a target
// overwrites it, so a pointer taken earlier then shows the newer snapshot.
QImage& ScratchImage() {
  static QImage img;
  return img;
}
}  // namespace

// The one drawing state of the process. It is built with the default palette on the first call,
// and every function below reads or changes it.
GraphicsState& G() {
  static GraphicsState g = [] {
    GraphicsState s;
    s.palette = DefaultPalette();
    return s;
  }();
  return g;
}

// The whole state is replaced, target included, so nothing stays selected until IGrSelect is
// called again.
void ResetDrawingState() {
  GraphicsState fresh;
  fresh.palette = DefaultPalette();
  G() = fresh;
  ResetGraphState();
}

// Gives the image drawing goes to. Kind 1 is a canvas, kind 2 a bitmap slot and kind 4 a fresh
// copy of a widget's pixels. Any other kind, or a target that has gone, gives nullptr.
QImage* TargetImage() {
  GraphicsState& g = G();
  switch (g.kind) {
    case 1:
      if (!g.canvas) return nullptr;
      // Whoever asks for the picture may draw on it: the screen is brought
      // up to date at the next pass of the event loop (repeated requests
      // make one repaint).
      g.canvas->AskRepaint();
      return &g.canvas->Image();
    case 2: {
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

// Gives the units of a canvas or bitmap target. Any other target gets one shared static set, so
// units given to a widget target land there and are shared by all such targets.
Units& TargetUnits() {
  static Units none;
  GraphicsState& g = G();
  if (g.kind == 1 && g.canvas) return g.canvas->units;
  if (g.kind == 2) {
    if (BitmapSlot* b = Bitmap(g.bitmap)) return b->units;
  }
  return none;
}

// Gives an empty rectangle when there is no target; otherwise the area's rounded corners, clipped
// to the image.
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

// Fractions are flipped vertically because fraction y rises upwards. With a 101x101 image, ax
// 0.25..0.75 and ay 0..0.5, the result is x 25..75 and y 50..100. Without an image, w - 1 = 0, so
// the rectangle collapses to the origin.
QRectF AreaPixels() {
  GraphicsState& g = G();
  QImage* img = TargetImage();
  const double w = img ? img->width() : 1, h = img ? img->height() : 1;
  // Pixel centres 0 .. w-1: an area of fractions 0..1 reaches the last
  // pixel on each side, so a frame at the units' extremes is visible.
  const double x1 = g.ax1 * (w - 1), x2 = g.ax2 * (w - 1);
  const double yTop = (1 - g.ay2) * (h - 1), yBottom = (1 - g.ay1) * (h - 1);
  return QRectF(QPointF(x1, yTop), QPointF(x2, yBottom));
}

QPointF ToPixelOn(const Units& u, double x, double y) {
  const QRectF a = AreaPixels();
  const double dx = u.right - u.left, dy = u.top - u.bottom;
  const double fx = dx != 0 ? (x - u.left) / dx : 0;
  const double fy = dy != 0 ? (y - u.bottom) / dy : 0;
  return QPointF(a.left() + fx * a.width(), a.bottom() - fy * a.height());
}

QPointF ToPixel(double x, double y) { return ToPixelOn(TargetUnits(), x, y); }

// Undoes ToPixelOn on the current units. A zero-sized area gives the left or bottom unit.
QPointF FromPixel(QPointF p) {
  const Units& u = TargetUnits();
  const QRectF a = AreaPixels();
  const double fx = a.width() != 0 ? (p.x() - a.left()) / a.width() : 0;
  const double fy = a.height() != 0 ? (a.bottom() - p.y()) / a.height() : 0;
  return QPointF(u.left + fx * (u.right - u.left), u.bottom + fy * (u.top - u.bottom));
}

// Gives pixels per user unit across, or 0 for a zero span. Callers divide by this to turn pixel
// widths into units.
double XScale() {
  const Units& u = TargetUnits();
  const double dx = u.right - u.left;
  return dx != 0 ? AreaPixels().width() / std::fabs(dx) : 0;
}

// Painting begins only on a non-null image, and antialiasing is off so edges stay unblended.
Painter::Painter(QImage* img) : image(img) {
  if (image) {
    p.begin(image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
  }
}

// Gives an empty vector for null arrays or a count of zero or less.
std::vector<QPointF> ToPixels(const double* x, const double* y, int n) {
  std::vector<QPointF> pts;
  if (!x || !y || n <= 0) return pts;
  pts.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) pts.push_back(ToPixel(x[i], y[i]));
  return pts;
}

std::vector<double> Widen(const float* v, int n) {
  std::vector<double> out;
  if (!v || n <= 0) return out;
  out.assign(v, v + n);
  return out;
}

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

// If the target cannot be found, the state is left untouched. A window number is tried as a test
// surface, then a window surface, then a divided pane. A control is looked up in the current
// dialog. A widget that is a Canvas becomes kind 1, any other widget kind 4. A new target always
// starts with the whole area.
void IGrSelect(int type, std::optional<int> id) {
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
    g.kind = g.canvas ? 1 : 4;
    g.bitmap = -1;
  } else {
    return;
  }
  g.ax1 = g.ay1 = 0;
  g.ax2 = g.ay2 = 1;
}

// Corners may come in either order. Each fraction is clamped to 0..1 and a non-finite one becomes
// 0, so (0.8, 1.5, 0.2, -1) gives x 0.2..0.8 and y 0..1.
void IGrArea(double x1, double y1, double x2, double y2) {
  GraphicsState& g = G();
  auto f = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; };
  g.ax1 = f(std::min(x1, x2));
  g.ax2 = f(std::max(x1, x2));
  g.ay1 = f(std::min(y1, y2));
  g.ay2 = f(std::max(y1, y2));
}

void IGrUnits(double left, double bottom, double right, double top) {
  Units& u = TargetUnits();
  u.left = left;
  u.bottom = bottom;
  u.right = right;
  u.top = top;
}

// Only codes 4 (width) and 5 (height) give a value; everything else gives 0.
int KitGraphicsInfo(int code) {
  QImage* img = TargetImage();
  if (!img) return 0;
  if (code == 4) return img->width();
  if (code == 5) return img->height();
  return 0;
}

// The recorded fill goes in after the record is told the rectangle is covered, so a replay
// repaints the cleared area with the same background colour.
void KitClearArea() {
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  const QRectF a = AreaPixels();
  const QRect r(
      QPoint(static_cast<int>(std::lround(a.left())), static_cast<int>(std::lround(a.top()))),
      QPoint(static_cast<int>(std::lround(a.right())), static_cast<int>(std::lround(a.bottom()))));
  const QColor background = Background();
  pt.p.fillRect(r, background);
  if (DrawingRecord* record = RecordOf(pt.image)) {
    record->Cover(r, pt.image->rect());
    record->Add([r, background](QPainter& p) { p.fillRect(r, background); }, r);
  }
}

}  // namespace kit
