// Drawing surfaces that keep their pictures, and what tests read of them.
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSplitter>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "kit/events.h"
#include "kit/graphics_detail.h"
#include "kit/kit_detail.h"
#include "kit/test_seam.h"

namespace kit::detail {

Canvas::Canvas(QWidget* parent, int windowNumber, int dialogId, int controlId)
    : QWidget(parent), windowNumber_(windowNumber), dialogId_(dialogId), controlId_(controlId) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& Canvas::Image() {
  const QSize want(std::max(1, width()), std::max(1, height()));
  if (image_.size() != want) {
    // Keep what was drawn at the top-left; the rest starts white, except on
    // the main window's own surface, which shows the window's background
    // colour while no project is open and nothing is drawn there.
    QImage grown(want, QImage::Format_RGB32);
    const bool mainWindow = windowNumber_ == 0 && dialogId_ <= 0;
    grown.fill(mainWindow ? palette().color(QPalette::Window) : QColor(Qt::white));
    if (!image_.isNull()) {
      QPainter p(&grown);
      p.drawImage(0, 0, image_);
    }
    image_ = grown;
  }
  return image_;
}

void Canvas::AskRepaint() {
  if (repaintAsked_) return;
  update();
  // A surface that is hidden, or whose updates are held, gets no paint
  // from the request: it is painted whole when it shows again.
  repaintAsked_ = isVisible() && updatesEnabled();
}

void Canvas::paintEvent(QPaintEvent*) {
  ++paints_;
  repaintAsked_ = false;
  QPainter p(this);
  p.drawImage(0, 0, Image());
}

void Canvas::PostSurfaceEvent(int type) {
  Event e;
  e.type = type;
  e.win = dialogId_ > 0 ? dialogId_ : windowNumber_;
  e.value1 = dialogId_ > 0 ? controlId_ : -1;
  PostEvent(e);
}

void Canvas::resizeEvent(QResizeEvent*) {
  // The new size first, so the program draws at the right size. The first
  // sizing of a surface is part of its first show, which asks for a redraw
  // of its own.
  const bool sized = !image_.isNull();
  const QSize old = image_.size();
  Image();
  if (sized && old != image_.size()) PostSurfaceEvent(ControlResizedEvent);
}

void Canvas::hideEvent(QHideEvent*) { repaintAsked_ = false; }

void Canvas::showEvent(QShowEvent* e) {
  Image();
  if (!e->spontaneous()) PostSurfaceEvent(RedrawControlEvent);
}

void PostMouse(Canvas* c, QPointF pixel, int button, bool doubleClick) {
  // Mouse positions are reported in the window's user units, the mapping
  // last set on this surface over its whole area.
  const QImage& img = c->Image();
  const Units& u = c->units;
  const double w = std::max(1, img.width() - 1), h = std::max(1, img.height() - 1);
  Event e;
  e.type = doubleClick ? DoubleClickEvent : MouseDownEvent;
  e.win = c->dialogId_ > 0 ? c->dialogId_ : c->windowNumber_;
  e.value1 = button;
  e.x = u.left + pixel.x() / w * (u.right - u.left);
  e.y = u.top - pixel.y() / h * (u.top - u.bottom);
  PostEvent(e);
}

namespace {
int ButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 3;
    default:
      return 1;
  }
}
}  // namespace

void Canvas::mousePressEvent(QMouseEvent* e) {
  if (dialogId_ <= 0) PostMouse(this, e->position(), ButtonCode(e->button()), false);
}

void Canvas::mouseDoubleClickEvent(QMouseEvent* e) {
  if (dialogId_ <= 0) PostMouse(this, e->position(), ButtonCode(e->button()), true);
}

namespace {
std::map<int, QPointer<Canvas>>& PaneCanvases() {
  static std::map<int, QPointer<Canvas>> panes;
  return panes;
}
}  // namespace

QWidget* CreateCanvas(QWidget* parent, int windowNumber, int dialogId, int controlId) {
  auto* c = new Canvas(parent, windowNumber, dialogId, controlId);
  if (dialogId <= 0 && windowNumber > 0) PaneCanvases()[windowNumber] = c;
  return c;
}

QWidget* DividedPaneWidget(int windowNumber) {
  // A pane divided in two shows the split of its two panes where its own
  // surface was; its picture is what that split shows.
  auto it = PaneCanvases().find(windowNumber);
  if (it == PaneCanvases().end() || !it->second || !it->second->parentWidget()) return nullptr;
  for (QSplitter* s : it->second->parentWidget()->findChildren<QSplitter*>(
           QString(), Qt::FindDirectChildrenOnly)) {
    if (!s->isHidden()) return s;
  }
  return nullptr;
}

namespace {
int& CurrentWindowSlot() {
  static int n = 0;
  return n;
}
int& CommonAnswerSlot() {
  static int a = 0;
  return a;
}
}  // namespace

void NoteCurrentWindow(int windowNumber) { CurrentWindowSlot() = windowNumber; }
int CurrentWindowNumber() { return CurrentWindowSlot(); }
void NoteCommonDialogAnswer(int confirmed) { CommonAnswerSlot() = confirmed; }
int CommonDialogAnswer() { return CommonAnswerSlot(); }

std::map<int, std::unique_ptr<Canvas>>& TestSurfaces() {
  // Kept to the end of the process, as the tests' application object is: a
  // surface that was shown holds a window of the platform, which must not
  // be destroyed while the process tears Qt's own statics down.
  static auto* s = new std::map<int, std::unique_ptr<Canvas>>;
  return *s;
}

Canvas* TestSurface(int windowNumber) {
  auto it = TestSurfaces().find(windowNumber);
  return it == TestSurfaces().end() ? nullptr : it->second.get();
}

}  // namespace kit::detail

namespace kit::test {
using namespace kit::detail;

namespace {
Picture ToPicture(const QImage& src) {
  Picture pic;
  if (src.isNull()) return pic;
  const QImage img = src.convertToFormat(QImage::Format_RGB32);
  pic.width = img.width();
  pic.height = img.height();
  pic.rgb.reserve(static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height));
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      pic.rgb.push_back(qRed(line[x]) + 256 * qGreen(line[x]) + 65536 * qBlue(line[x]));
    }
  }
  return pic;
}
}  // namespace

Picture CurrentPicture() {
  QImage* img = TargetImage();
  return img ? ToPicture(*img) : Picture{};
}

std::vector<DrawnText> CurrentTexts() {
  std::vector<DrawnText> out;
  const DrawingRecord* r = RecordOf(TargetImage());
  if (!r) return out;
  for (const DrawingRecord::Text& t : r->texts()) {
    out.push_back({t.text.toStdString(), t.box.left(), t.box.top(), t.box.right(), t.box.bottom(),
                   t.size, t.opaque, t.order});
  }
  return out;
}

std::vector<DrawnLine> CurrentLines() {
  std::vector<DrawnLine> out;
  const DrawingRecord* r = RecordOf(TargetImage());
  if (!r) return out;
  for (const DrawingRecord::Line& l : r->lines()) {
    DrawnLine d;
    for (const QPointF& q : l.points) d.points.push_back({q.x(), q.y()});
    const QColor c = l.colour;
    d.rgb = c.red() + 256 * c.green() + 65536 * c.blue();
    d.thickness = l.thickness;
    d.closed = l.closed;
    d.filled = l.filled;
    d.order = l.order;
    out.push_back(std::move(d));
  }
  return out;
}

int RecordedSteps() {
  const DrawingRecord* r = RecordOf(TargetImage());
  return r ? static_cast<int>(r->size()) : -1;
}

Picture RedrawnPicture(double scale) {
  const QRect area = AreaRect();
  if (area.isEmpty() || !(scale > 0) || scale > 16) return Picture{};
  QImage img(static_cast<int>(std::ceil(area.width() * scale)),
             static_cast<int>(std::ceil(area.height() * scale)), QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  if (!RedrawArea(p, area, scale)) return Picture{};
  p.end();
  return ToPicture(img);
}

Picture BitmapPicture(int handle) {
  BitmapSlot* b = Bitmap(handle);
  return b ? ToPicture(b->image) : Picture{};
}

std::vector<std::string> BitmapTexts(int handle) {
  BitmapSlot* b = Bitmap(handle);
  std::vector<std::string> texts;
  if (b) {
    for (const auto& t : b->record.texts()) texts.push_back(t.text.toStdString());
  }
  return texts;
}

void UserToPixel(double x, double y, int& px, int& py) {
  const QPointF p = ToPixel(x, y);
  px = static_cast<int>(std::lround(p.x()));
  py = static_cast<int>(std::lround(p.y()));
}

bool SavePicture(const std::string& path) {
  QImage* img = TargetImage();
  return img && img->save(QString::fromStdString(path), "PNG");
}

int MakeTestSurface(int width, int height) {
  static int next = 1001;
  const int n = next++;
  auto c = std::make_unique<Canvas>(nullptr, n, 0, -1);
  c->resize(width, height);
  TestSurfaces()[n] = std::move(c);
  return n;
}

int TestSurfacePaintCount(int windowNumber) {
  Canvas* c = TestSurface(windowNumber);
  return c ? c->paintCount() : -1;
}

void ShowTestSurface(int windowNumber) {
  if (Canvas* c = TestSurface(windowNumber)) c->show();
}

void ResizeTestSurface(int windowNumber, int width, int height) {
  if (Canvas* c = TestSurface(windowNumber)) {
    c->resize(width, height);
    if (!c->isVisible()) {
      // A hidden widget gets its resize event only when shown; a pane of a
      // shown window gets it at once, which is what tests stand in for.
      QResizeEvent ev(c->size(), c->size());
      QApplication::sendEvent(c, &ev);
    }
  }
}

void ClickTestSurface(int windowNumber, int px, int py, int button, bool doubleClick) {
  if (Canvas* c = TestSurface(windowNumber)) PostMouse(c, QPointF(px, py), button, doubleClick);
}

void ResetGraphics() { kit::detail::ResetGraphics(); }

Picture ClipboardPicture() { return ToPicture(QApplication::clipboard()->image()); }

}  // namespace kit::test
