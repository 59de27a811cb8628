#pragma once
// Shared state of the drawing operations (graphics, bitmaps, graph, print).
// Included only by src/kit/.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kit::detail {

// User units of a target: (left, bottom) .. (right, top).
struct Units {
  double left = 0, bottom = 0, right = 1, top = 1;
};

// What was drawn on a surface or a bitmap since it was last cleared whole,
// step by step in its own pixels, so that the picture can be drawn again at
// any resolution (a printer's) as lines, fills and text rather than as the
// pixels of the screen.
class DrawingRecord {
 public:
  using Step = std::function<void(QPainter&)>;
  void Clear();
  // A step and the pixels it may touch (an empty box: anywhere).
  void Add(Step step, const QRectF& bounds = QRectF());
  // Something opaque was painted over `box` of a picture whose pixels are
  // `picture`: every step, text and line whose visible part lies wholly
  // under it is hidden for good and forgotten, so that a picture drawn
  // again and again over the same place (a plot redrawn, a bitmap put
  // anew) holds only what shows, however often it was drawn before. Only
  // what lies within the picture can show: a step of unknown extent may
  // show anywhere in it, one reaching beyond its edges shows within them.
  // So a paint of the whole picture forgets all drawn before it, what was
  // no longer kept included.
  void Cover(const QRectF& box, const QRectF& picture);
  // False once the picture holds more steps than are kept: it can then be
  // had only as its pixels until it is cleared whole again.
  bool whole() const { return whole_; }
  // The steps on `p`, which maps the record's pixels where they belong.
  void Replay(QPainter& p) const;
  // The texts drawn, each with the box it covers in the record's pixels,
  // so that what a picture says and where can be read back.
  // Each keeps where and how it was drawn too, so that where another
  // device's face would place it can be worked out (anchor NaN: unknown).
  struct Text {
    QString text;
    QRectF box;
    double size = 0;  // the face's pixel size
    QPointF anchor{std::nan(""), std::nan("")};
    int justification = 0;
    double angle = 0;
    QFont font;
    bool opaque = false;  // on a box of the background, hiding what lies under it
    int order = 0;        // when it was drawn among the texts and lines
  };
  void AddText(const QString& text, const QRectF& box, double size = 0);
  void AddText(const Text& text);
  const std::vector<Text>& texts() const { return texts_; }
  // The lines drawn (polylines, and the outlines of filled shapes), in the
  // record's pixels, so that what a line runs through can be read back.
  struct Line {
    std::vector<QPointF> points;
    QColor colour;
    int thickness = 1;
    bool closed = false;
    bool filled = false;  // the edge of a filled shape that has no outline
    int order = 0;        // when it was drawn among the texts and lines
  };
  void AddLine(Line line);
  const std::vector<Line>& lines() const { return lines_; }
  // How many steps are kept (what a print draws again).
  std::size_t size() const { return steps_.size(); }

 private:
  struct Bounded {
    Step step;
    QRectF bounds;
  };
  std::vector<Bounded> steps_;
  std::vector<Text> texts_;
  std::vector<Line> lines_;
  int drawn_ = 0;  // texts and lines drawn so far
  bool whole_ = true;
};

// A drawing surface that keeps its picture in an image. The image follows
// the widget's size (kept content at the top-left, new parts white); paint
// only copies it.
class Canvas : public QWidget {
 public:
  Canvas(QWidget* parent, int windowNumber, int dialogId, int controlId);
  // The picture, sized to the widget first.
  QImage& Image();
  Units units;
  int windowNumber() const { return windowNumber_; }
  int paintCount() const { return paints_; }
  // Whether `device` is this surface's picture.
  bool Holds(const QPaintDevice* device) const { return device == &image_; }
  // The picture changed: the screen shows it at the next pass of the event
  // loop. One request stands for all made before the paint it asks for.
  void AskRepaint();
  DrawingRecord record;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;
  void hideEvent(QHideEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent*) override;

 private:
  friend void PostMouse(Canvas*, QPointF, int, bool);
  void PostSurfaceEvent(int type);
  int windowNumber_;
  int dialogId_;
  int controlId_;
  QImage image_;
  int paints_ = 0;
  bool repaintAsked_ = false;
};
void PostMouse(Canvas* c, QPointF pixel, int button, bool doubleClick);
// Off-screen surfaces made by tests (window numbers above 1000).
Canvas* TestSurface(int windowNumber);
// The split shown in place of a divided pane's surface, nullptr when the
// pane is not divided.
QWidget* DividedPaneWidget(int windowNumber);

struct BitmapSlot {
  QImage image;
  Units units;
  DrawingRecord record;
};
BitmapSlot* Bitmap(int handle);  // nullptr for a free or unknown slot

// The current graphics target and the drawing state.
struct GraphicsState {
  int kind = 0;  // 0 none, 1 window/control canvas, 2 bitmap, 4 a widget that is not a canvas
  QPointer<Canvas> canvas;
  QPointer<QWidget> widget;
  int bitmap = -1;
  double ax1 = 0, ay1 = 0, ax2 = 1, ay2 = 1;  // area fractions, y from the bottom

  int colourMode = 8;
  int colour = 223;
  int lineType = 0;
  int thickness = 1;
  int fillStyle = 4, fillDensity = 4, fillAngle = 1;
  double curX = 0, curY = 0;

  int font = 102, fontStyle = 0;
  double charWidth = 0.01, charHeight = 0.025;
  std::string face;
  int justification = 0, textStyle = 0, numberJustification = 1;
  double angle = 0;
  std::array<int, 256> palette{};
};
GraphicsState& G();
// The drawing state and the presentation graph back to their defaults.
void ResetDrawingState();
void ResetGraphState();

// The image of the current target; nullptr when there is none (a widget
// that is not a canvas is read through a grab into a scratch image).
QImage* TargetImage();
Units& TargetUnits();
// The record of the picture `device` is when that is the current target's
// own (a surface or a bitmap); nullptr otherwise, so that drawing it again
// from its record records nothing.
DrawingRecord* RecordOf(const QPaintDevice* device);
// The current target (a surface, a bitmap, or a pane divided into surfaces)
// drawn again on `p` from its records, in its own pixels from its top-left
// corner, on white; false with nothing drawn when a part of it has no whole
// record.
bool RedrawTarget(QPainter& p);
// The graphics area of the current target in whole pixels, within its
// picture: what printing and copying take. Empty when there is no target.
QRect AreaRect();
// The part `area` of the current target drawn again from its records on
// `p`, `scale` device pixels to a picture pixel, from p's origin; false
// with nothing drawn when the picture has no whole record.
bool RedrawArea(QPainter& p, const QRect& area, double scale);
// The pixels a line through `points` may touch (empty: no points).
QRectF LineBounds(const std::vector<QPointF>& points, int thickness);
// Pixel rectangle of the graphics area (inclusive edges as doubles).
QRectF AreaPixels();
QPointF ToPixel(double x, double y);
QPointF ToPixelOn(const Units& u, double x, double y);
QPointF FromPixel(QPointF p);
// Pixels per user unit along x (for radii).
double XScale();
QColor ColourOf(int colour);  // in the current colour mode
QColor Rgb(int rgb);
// Palette entry 0 in either colour mode.
QColor Background();
// A painter on the current target, non-antialiased, clipped to nothing;
// nullptr when there is no target.
struct Painter {
  QImage* image = nullptr;
  QPainter p;
  explicit Painter(QImage* img);
  bool ok() const { return image != nullptr; }
};
// Lines drawn pixel by pixel: crisp, dash patterns in pixels that run on
// across the vertices of a polyline. `phase` carries the pattern position.
void StrokeLinePx(QImage& img, QPointF a, QPointF b, QColor c, int lineType, int thickness,
                  int& phase, bool skipFirst);
void StrokePolylinePx(QImage& img, const QPointF* pts, int n, bool closed, QColor c, int lineType,
                      int thickness);
QPen CurrentPen(QColor c, int lineType, int thickness);
// Cuts the segment pq to the rectangle (Cohen-Sutherland); false when
// nothing is left.
bool ClipSegment(QPointF& p, QPointF& q, const QRectF& r);
QFont CurrentFont(double sizeFactor = 1.0);
// What QFontMetricsF tells of a face on a device, kept for each face and
// device resolution: the same texts are measured over and over.
struct Measured;
class FaceMetrics {
 public:
  FaceMetrics(const QFont& font, const QPaintDevice* device);
  double ascent() const;
  double descent() const;
  double height() const;
  double horizontalAdvance(const QString& text) const;

 private:
  const QPaintDevice* device_;
  std::shared_ptr<Measured> face_;
};
// Draws text with its anchor at `anchor` (pixels), justified along the
// angle, vertically centred.
void DrawTextPx(QPainter& p, QPointF anchor, const QString& text, int justification, double angle,
                const QFont& font, QColor colour, bool opaque);
void DrawMarkerPx(QPainter& p, QPointF at, int symbol, QColor colour, double sizePx);
double MarkerSizePx();
std::string FormatReal(double value, const std::string& format);

// --- shared by the drawing operations (graphics_*.cpp) ---------------------
// The palette at start (graphics_colours.cpp).
std::array<int, 256> DefaultPalette();
// Whether both coordinates of a point are numbers.
inline bool Finite(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }
// The drawing colour in force.
QColor DrawColour();
// Points in user units as pixels of the current target (graphics_targets.cpp).
std::vector<QPointF> ToPixels(const double* x, const double* y, int n);
// Single-precision coordinates widened.
std::vector<double> Widen(const float* v, int n);
// A pixel polyline stroked in the drawing colour, line type and thickness
// in force (graphics_lines.cpp).
void StrokeUser(const std::vector<QPointF>& pts, bool closed);

}  // namespace kit::detail
