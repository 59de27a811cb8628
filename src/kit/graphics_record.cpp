// What was drawn on a surface or a bitmap, kept step by step so that the
// picture can be drawn again at another resolution (printing, copying).
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "kit/graphics_detail.h"

namespace kit::detail {

void DrawingRecord::Clear() {
  steps_.clear();
  texts_.clear();
  lines_.clear();
  drawn_ = 0;
  whole_ = true;
}

QRectF LineBounds(const std::vector<QPointF>& points, int thickness) {
  if (points.empty()) return QRectF();
  double left = points.front().x(), right = left, top = points.front().y(), bottom = top;
  for (const QPointF& q : points) {
    left = std::min(left, q.x()), right = std::max(right, q.x());
    top = std::min(top, q.y()), bottom = std::max(bottom, q.y());
  }
  // A line is stamped `thickness` pixels wide about its path, and drawn
  // again through the centres of its pixels.
  const double margin = std::max(1, thickness) + 2;
  return QRectF(QPointF(left, top), QPointF(right, bottom))
      .adjusted(-margin, -margin, margin, margin);
}

void DrawingRecord::Cover(const QRectF& box, const QRectF& picture) {
  // What of `bounds` can show (an empty box: anywhere), and whether the
  // cover hides all of it.
  const auto hidden = [&](const QRectF& bounds) {
    const QRectF shown = bounds.isNull() ? picture : bounds.intersected(picture);
    return shown.isEmpty() || box.contains(shown);
  };
  std::erase_if(steps_, [&](const Bounded& s) { return hidden(s.bounds); });
  std::erase_if(texts_, [&](const Text& t) { return hidden(t.box); });
  std::erase_if(lines_, [&](const Line& l) { return hidden(LineBounds(l.points, l.thickness)); });
  // The steps no longer kept lay within the picture too: hidden with it,
  // the record holds the whole picture again.
  if (box.contains(picture)) whole_ = true;
  if (texts_.empty() && lines_.empty()) drawn_ = 0;
}

void DrawingRecord::AddLine(Line line) {
  constexpr std::size_t kMostLines = 200000;
  if (!whole_ || lines_.size() >= kMostLines || line.points.empty()) return;
  line.order = ++drawn_;
  lines_.push_back(std::move(line));
}

void DrawingRecord::AddText(const QString& text, const QRectF& box, double size) {
  Text t;
  t.text = text;
  t.box = box;
  t.size = size;
  AddText(t);
}

void DrawingRecord::AddText(const Text& text) {
  constexpr std::size_t kMostTexts = 20000;
  if (!whole_ || texts_.size() >= kMostTexts) return;
  texts_.push_back(text);
  texts_.back().order = ++drawn_;
}

void DrawingRecord::Add(Step step, const QRectF& bounds) {
  // A picture drawn over and over without ever being covered would grow
  // without bound; past this many steps only its pixels are kept.
  constexpr std::size_t kMostSteps = 200000;
  if (!whole_ || !step) return;
  if (steps_.size() >= kMostSteps) {
    steps_.clear();
    texts_.clear();
    lines_.clear();
    whole_ = false;
    return;
  }
  steps_.push_back({std::move(step), bounds});
}

void DrawingRecord::Replay(QPainter& p) const {
  for (const Bounded& s : steps_) {
    p.save();
    s.step(p);
    p.restore();
  }
}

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
    p.translate(c->mapTo(g.widget.data(), QPoint(0, 0)));
    p.setClipRect(QRect(QPoint(0, 0), c->size()), Qt::IntersectClip);
    c->record.Replay(p);
    p.restore();
  }
  return true;
}

bool RedrawArea(QPainter& p, const QRect& area, double scale) {
  p.save();
  p.scale(scale, scale);
  p.translate(-area.topLeft());
  p.setClipRect(area, Qt::IntersectClip);
  const bool drawn = RedrawTarget(p);
  p.restore();
  return drawn;
}
}  // namespace kit::detail
