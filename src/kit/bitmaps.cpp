// Memory bitmaps in a table of 50 slots.
#include "kit/bitmaps.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "kit/graphics_detail.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"

namespace kit::detail {
namespace {
std::array<BitmapSlot, kBitmapSlots>& Slots() {
  static std::array<BitmapSlot, kBitmapSlots> table;
  return table;
}
int& GraphicsError() {
  static int code = 0;
  return code;
}
}  // namespace

BitmapSlot* Bitmap(int handle) {
  if (handle < 1 || handle > kBitmapSlots) return nullptr;
  BitmapSlot& s = Slots()[static_cast<std::size_t>(handle - 1)];
  return s.image.isNull() ? nullptr : &s;
}

void ResetGraphics() {
  for (BitmapSlot& slot : Slots()) slot = BitmapSlot{};
  GraphicsError() = 0;
  ResetDrawingState();
}

int TakeGraphicsError() {
  const int code = GraphicsError();
  GraphicsError() = 0;
  return code;
}

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

void WBitmapCreate(int& handle, int width, int height) {
  handle = -1;
  // A picture bitmap is at most a screen or two; larger requests are
  // failures of the caller's arithmetic, not pictures.
  constexpr long long kMaxPixels = 40'000'000;
  if (width < 1 || height < 1 || static_cast<long long>(width) * height > kMaxPixels) {
    GraphicsError() = kErrBitmap;
    RecordError(
        kErrBitmap,
        QStringLiteral("WBitmapCreate: no bitmap of %1 x %2 pixels").arg(width).arg(height));
    return;
  }
  for (int k = 1; k <= kBitmapSlots; ++k) {
    BitmapSlot& s = Slots()[static_cast<std::size_t>(k - 1)];
    if (!s.image.isNull()) continue;
    s.image = QImage(width, height, QImage::Format_RGB32);
    if (s.image.isNull()) break;
    s.image.fill(Qt::white);
    s.units = Units{};
    s.record.Clear();
    handle = k;
    return;
  }
  GraphicsError() = kErrBitmap;
  RecordError(kErrBitmap, QStringLiteral("WBitmapCreate: all %1 bitmaps in use").arg(kBitmapSlots));
}

void WBitmapDestroy(int handle) {
  if (!Bitmap(handle)) return;
  BitmapSlot& s = Slots()[static_cast<std::size_t>(handle - 1)];
  s.image = QImage();
  s.record.Clear();
  GraphicsState& g = G();
  if (g.kind == 2 && g.bitmap == handle) {
    g.kind = 0;
    g.bitmap = -1;
  }
}

void WBitmapPut(int handle, int, int) {
  BitmapSlot* b = Bitmap(handle);
  if (!b) return;
  const QImage src = b->image;  // the target may be this very bitmap
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  const QRectF a = AreaPixels();
  const QPoint at(static_cast<int>(std::lround(a.left())), static_cast<int>(std::lround(a.top())));
  pt.p.drawImage(at, src);
  if (DrawingRecord* r = RecordOf(pt.image)) {
    // The bitmap's own record where it has one, so the put picture is drawn
    // again as finely as the rest; its pixels otherwise.
    const QRect box(at, src.size());
    // The bitmap is opaque: what it is put over is hidden.
    r->Cover(box, pt.image->rect());
    if (b->record.whole()) {
      auto steps = std::make_shared<const DrawingRecord>(b->record);
      r->Add(
          [steps, box](QPainter& p) {
            p.setClipRect(box, Qt::IntersectClip);
            p.fillRect(box, Qt::white);
            p.translate(box.topLeft());
            steps->Replay(p);
          },
          box);
    } else {
      r->Add([src, at](QPainter& p) { p.drawImage(at, src); }, box);
    }
    // The bitmap's texts and lines, in the order they were drawn there.
    const auto& texts = b->record.texts();
    const auto& lines = b->record.lines();
    std::size_t t = 0, l = 0;
    while (t < texts.size() || l < lines.size()) {
      if (l == lines.size() || (t < texts.size() && texts[t].order < lines[l].order)) {
        DrawingRecord::Text text = texts[t++];
        text.box.translate(at);
        text.anchor += at;
        r->AddText(text);
      } else {
        DrawingRecord::Line line = lines[l++];
        for (QPointF& q : line.points) q += at;
        r->AddLine(std::move(line));
      }
    }
  }
}

int KitBitmapInfo(int handle, int code) {
  BitmapSlot* b = Bitmap(handle);
  if (!b) return 0;
  if (code == 1) return b->image.width();
  if (code == 2) return b->image.height();
  return 0;
}

}  // namespace kit
