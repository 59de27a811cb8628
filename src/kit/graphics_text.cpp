// Text: faces and sizes relative to the graphics area, justified and
// turned text, numbers written by edit descriptors, and text broken into
// the lines of a box.
#include <QFontMetricsF>
#include <QHash>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "base/core/text.h"
#include "kit/format.h"
#include "kit/graphics.h"
#include "kit/graphics_detail.h"

namespace kit::detail {

namespace {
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

QString ToQ(const std::string& text) {
  QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  const QString utf = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  if (!utf.contains(QChar::ReplacementCharacter)) s = utf;
  if (G().font == 104) s = SymbolText(s);
  return s;
}
}  // namespace

QFont CurrentFont(double sizeFactor) {
  GraphicsState& g = G();
  const QRectF a = AreaPixels();
  // The character height is the height of a text line; the character
  // width the average advance, which sets how wide the face is drawn.
  double lineHeight = std::max(1.0, g.charHeight * (a.height() + 1) * sizeFactor);
  double charWidth = std::max(1.0, g.charWidth * (a.width() + 1) * sizeFactor);
  // Sized by a small picture, the text would be a few pixels high and its
  // digits misread (a 6 for an 8); it keeps the smallest legible size, and
  // its width grows with it. A drawing without room for its texts at that
  // size leaves some out rather than shrink them.
  const double floor = kSmallestTextPixels * 1.15;
  if (lineHeight < floor) {
    charWidth *= floor / lineHeight;
    lineHeight = floor;
  }
  const int px = std::max(1, static_cast<int>(std::lround(lineHeight / 1.15)));
  // The width widens or narrows the face a little; beyond that the text
  // would stop reading as the face it is.
  const double natural = 0.55 * px;
  const int stretch = std::clamp(static_cast<int>(std::lround(100 * charWidth / natural)), 80, 125);
  // A picture asks for the same few faces again and again: each is made
  // once. (Kept to the end of the process, as the application is.)
  struct Made {
    int font, px, stretch, style;
    std::string face;
    QFont made;
  };
  static auto* made = new std::vector<Made>;
  const int style = g.fontStyle & 7;
  for (const Made& m : *made)
    if (m.font == g.font && m.px == px && m.stretch == stretch && m.style == style &&
        m.face == g.face)
      return m.made;
  QFont f(FaceFor(g.font, g.face));
  f.setPixelSize(px);
  f.setStretch(stretch);
  f.setBold((style & 1) != 0);
  f.setItalic((style & 2) != 0);
  f.setUnderline((style & 4) != 0);
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  constexpr std::size_t kMostFaces = 64;
  if (made->size() >= kMostFaces) made->erase(made->begin());
  made->push_back({g.font, px, stretch, style, g.face, f});
  return f;
}

// What a face measures on a device: its line and the advance of each text
// measured in it. The same labels are measured again and again, for the
// room of every drawing and again to draw them; each is shaped once.
// (Kept to the end of the process, as the application is.)
struct Measured {
  QFont font;
  int dpi = 0;
  double ascent = 0, descent = 0, height = 0;
  QHash<QString, double> advances;
};

namespace {
std::shared_ptr<Measured> MeasuredFace(const QFont& font, const QPaintDevice* device) {
  static auto* faces = new std::vector<std::shared_ptr<Measured>>;
  // A face's metrics on a device depend on the device's resolution only.
  const int dpi = device ? device->logicalDpiY() : 0;
  for (const auto& m : *faces)
    if (m->dpi == dpi && m->font == font) return m;
  constexpr std::size_t kMostFaces = 64;
  if (faces->size() >= kMostFaces) faces->erase(faces->begin());
  auto m = std::make_shared<Measured>();
  const QFontMetricsF fm(font, device);
  m->font = font;
  m->dpi = dpi;
  m->ascent = fm.ascent();
  m->descent = fm.descent();
  m->height = fm.height();
  faces->push_back(m);
  return m;
}
}  // namespace

FaceMetrics::FaceMetrics(const QFont& font, const QPaintDevice* device)
    : device_(device), face_(MeasuredFace(font, device)) {}

double FaceMetrics::ascent() const { return face_->ascent; }
double FaceMetrics::descent() const { return face_->descent; }
double FaceMetrics::height() const { return face_->height; }

double FaceMetrics::horizontalAdvance(const QString& text) const {
  QHash<QString, double>& advances = face_->advances;
  const auto it = advances.constFind(text);
  if (it != advances.constEnd()) return *it;
  const double advance = QFontMetricsF(face_->font, device_).horizontalAdvance(text);
  constexpr qsizetype kMostTexts = 20000;
  if (advances.size() >= kMostTexts) advances.clear();
  advances.insert(text, advance);
  return advance;
}

namespace {
// Where a text stands against its anchor, before the turn: the left end of
// its line, its advance and its baseline (the anchor at half the glyphs'
// height, justified left, centred or right).
struct TextPlace {
  double x = 0, width = 0, baseline = 0;
  QRectF Line(const FaceMetrics& fm) const {
    return QRectF(x, baseline - fm.ascent(), width, fm.height());
  }
};

TextPlace PlaceText(const FaceMetrics& fm, const QString& text, int justification) {
  TextPlace t;
  t.width = fm.horizontalAdvance(text);
  if (justification == 1) t.x = -t.width / 2;
  if (justification == 2) t.x = -t.width;
  t.baseline = (fm.ascent() - fm.descent()) / 2;
  return t;
}

// `backing`, when valid, fills the text's box first.
void PaintTextPx(QPainter& p, QPointF anchor, const QString& text, int justification, double angle,
                 const QFont& font, QColor colour, QColor backing) {
  const FaceMetrics fm(font, p.device());
  const TextPlace place = PlaceText(fm, text, justification);
  p.save();
  p.translate(std::round(anchor.x()), std::round(anchor.y()));
  p.rotate(-angle);
  if (backing.isValid()) p.fillRect(place.Line(fm), backing);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QPointF(std::round(place.x), std::round(place.baseline)), text);
  p.restore();
}

// The box a text drawn as PaintTextPx draws it covers, in the device's
// pixels: its advance across by its line height, turned with it.
QRectF TextBoxPx(const QPainter& p, QPointF anchor, const QString& text, int justification,
                 double angle, const QFont& font) {
  const FaceMetrics fm(font, p.device());
  QTransform t;
  t.translate(std::round(anchor.x()), std::round(anchor.y()));
  t.rotate(-angle);
  return t.mapRect(PlaceText(fm, text, justification).Line(fm));
}
}  // namespace

void DrawTextPx(QPainter& p, QPointF anchor, const QString& text, int justification, double angle,
                const QFont& font, QColor colour, bool opaque) {
  if (!Finite(anchor) || std::fabs(anchor.x()) > 1e6 || std::fabs(anchor.y()) > 1e6 ||
      text.isEmpty())
    return;
  const QColor backing = opaque ? Background() : QColor();
  PaintTextPx(p, anchor, text, justification, angle, font, colour, backing);
  if (DrawingRecord* r = RecordOf(p.device())) {
    const QRectF box = TextBoxPx(p, anchor, text, justification, angle, font);
    // A face may reach a little past its advance (italics, overhangs).
    const double overhang = 0.25 * font.pixelSize() + 2;
    r->Add(
        [=](QPainter& q) {
          PaintTextPx(q, anchor, text, justification, angle, font, colour, backing);
        },
        box.adjusted(-overhang, -overhang, overhang, overhang));
    r->AddText({text, box, static_cast<double>(font.pixelSize()), anchor, justification, angle,
                font, opaque});
  }
}

std::string FormatReal(double value, const std::string& format) {
  if (format.find_first_not_of(" ") == std::string::npos) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
  }
  return ShownNumber(value, format);
}

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

void WGrTextFont(std::optional<int> font, std::optional<int> style, std::optional<double> width,
                 std::optional<double> height, const std::string& face) {
  GraphicsState& g = G();
  if (font) g.font = *font;
  if (style) g.fontStyle = *style;
  if (width && std::isfinite(*width) && *width > 0) g.charWidth = *width;
  if (height && std::isfinite(*height) && *height > 0) g.charHeight = *height;
  if (font) g.face = face;
}

void KitTextAttributes(std::optional<int> justification, std::optional<double> angle,
                       std::optional<int> style, std::optional<int> numberJustification) {
  GraphicsState& g = G();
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
  DrawTextPx(pt.p, ToPixel(x, y), ToQ(text), g.justification, g.angle, CurrentFont(), DrawColour(),
             (g.fontStyle & 8) != 0);
}

double KitTextWidth(const std::string& text) {
  QImage* img = TargetImage();
  const double scale = XScale();
  if (!img || scale <= 0) return 0;
  const FaceMetrics fm(CurrentFont(), img);
  return fm.horizontalAdvance(ToQ(text)) / scale;
}

double KitTextHeight() {
  QImage* img = TargetImage();
  const Units& u = TargetUnits();
  const double pixels = AreaPixels().height();
  if (!img || pixels <= 0) return 0;
  const FaceMetrics fm(CurrentFont(), img);
  return fm.height() * std::fabs(u.top - u.bottom) / pixels;
}

void KitDrawReal(double x, double y, double value, const std::string& format) {
  // The field without its trailing blanks; its other blanks are placed by
  // the number justification (0 all after the digits, 1 shared, 2 all
  // before), so the field keeps its width when the text is justified.
  std::string s = TrimRight(FormatReal(value, format));
  const auto first = s.find_first_not_of(' ');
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

namespace {
// Lines split at carriage returns; a line too wide for the box breaks at
// its last blank that fits.
std::vector<QString> BoxLines(const FaceMetrics& fm, QString text, double width) {
  std::vector<QString> lines;
  for (const QString& raw : text.remove(QChar('\n')).split(QChar('\r'))) {
    QString rest = raw;
    while (fm.horizontalAdvance(rest) > width + 0.5 && rest.contains(' ')) {
      int cut = -1;
      for (int i = static_cast<int>(rest.size()) - 1; i > 0; --i) {
        if (rest[i] == ' ' && fm.horizontalAdvance(rest.left(i)) <= width + 0.5) {
          cut = i;
          break;
        }
      }
      if (cut < 0) cut = static_cast<int>(rest.indexOf(' '));
      if (cut <= 0) break;
      lines.push_back(rest.left(cut));
      rest = rest.mid(cut + 1);
    }
    lines.push_back(rest);
  }
  return lines;
}
}  // namespace

int KitTextBetweenLines(double x1, double x2, const std::string& text, double size) {
  QImage* img = TargetImage();
  if (!img) return 0;
  const double left = ToPixel(std::min(x1, x2), 0).x(), right = ToPixel(std::max(x1, x2), 0).x();
  if (!std::isfinite(left) || !std::isfinite(right)) return 0;
  const FaceMetrics fm(CurrentFont(std::isfinite(size) && size > 0 ? size : 1.0), img);
  return static_cast<int>(BoxLines(fm, ToQ(text), std::fabs(right - left)).size());
}

void KitTextBetween(double x1, double y1, double x2, double y2, const std::string& text,
                    double size, int) {
  Painter pt(TargetImage());
  if (!pt.ok()) return;
  GraphicsState& g = G();
  const QPointF a = ToPixel(std::min(x1, x2), std::max(y1, y2));  // top-left in pixels
  const QPointF b = ToPixel(std::max(x1, x2), std::min(y1, y2));
  if (!Finite(a) || !Finite(b)) return;
  const double left = std::min(a.x(), b.x()), right = std::max(a.x(), b.x());
  const double top = std::min(a.y(), b.y());
  const QFont font = CurrentFont(std::isfinite(size) && size > 0 ? size : 1.0);
  const FaceMetrics fm(font, pt.p.device());
  const std::vector<QString> lines = BoxLines(fm, ToQ(text), right - left);
  const double lineHeight = fm.height();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    double ax = left;
    if (g.justification == 1) ax = (left + right) / 2;
    if (g.justification == 2) ax = right;
    const double ay = top + (static_cast<double>(i) + 0.5) * lineHeight;
    DrawTextPx(pt.p, QPointF(ax, ay), lines[i], g.justification, 0, font, DrawColour(),
               (g.fontStyle & 8) != 0);
  }
}

}  // namespace kit
