// The main window's picture: the ground profile with its layers, water
// table, pile and texts, and after a run the results view with the selected
// quantity against depth.
#include "views/profile_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/core/axis_numbers.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "kit/graphics.h"
#include "kit/trace.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "views/core/design_resistances.h"
#include "views/core/profile_geometry.h"
#include "views/core/text_room.h"
#include "views/curve_drawing.h"
#include "views/main_view.h"
#include "views/profile_texts.h"
#include "views/summary_strip.h"

namespace {

// The lines of a text block (split at carriage returns).
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\r', start);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

bool Blank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// One pixel of the current target in the picture's units, across and up
// (0 without a target).
struct Pixel {
  double x = 0, y = 0;
};
Pixel OnePixel(const ProfileFrame& f) {
  const int w = kit::KitGraphicsInfo(4), h = kit::KitGraphicsInfo(5);
  if (w < 2 || h < 2) return {};
  return {(f.Xmax - f.Xmin) / (w - 1), (f.Ymax - f.Ymin) / (h - 1)};
}

// The room of one drawing of the main picture: every text inside the
// picture and clear of every other, so that no text is drawn over another,
// nor over or under another's background.
TextRoom PictureRoom(const ProfileFrame& f) {
  TextRoom room;
  room.KeepInside({f.Xmin, f.Ymin, f.Xmax, f.Ymax});
  return room;
}

// The box of a line of text that KitDrawText draws at (x, y) in the
// current font: `justification` 0 from x rightward, 1 centred, 2 ending
// at x; the line centred on y. As wide as a print may set it, a twentieth
// wider than the screen, so that texts apart on the screen stay apart on
// paper.
RoomBox LineBox(double x, double y, const std::string& text, int justification) {
  const double w = kPrintWidening * kit::KitTextWidth(text), h = kit::KitTextHeight();
  const double left = x - 0.5 * w * justification;
  return {left, y - 0.5 * h, left + w, y + 0.5 * h};
}

// A line of text drawn where it keeps clear of every text placed before
// it, and left out whole where it would not. True when drawn.
bool PlaceText(TextRoom& room, double x, double y, const std::string& text, int justification) {
  if (Blank(text) || !room.TakeIfFree(LineBox(x, y, text, justification))) return false;
  kit::KitTextAttributes(justification, 0.0);
  kit::KitDrawText(x, y, text);
  return true;
}

// The box of a text that KitTextBetween draws left-justified down from
// `top` in the column from `left` to `right`: as wide as its line, or the
// whole column where it breaks into more; a twentieth wider, as a print
// may set it.
RoomBox BlockBox(double left, double right, double top, const std::string& text) {
  const int lines = kit::KitTextBetweenLines(left, right, text);
  const double width = kPrintWidening * (lines <= 1 ? kit::KitTextWidth(text) : right - left);
  return {left, top - lines * kit::KitTextHeight(), left + width, top};
}

// Where the columns of a block of labels and values stand: the labels from
// `labelsLeft`, the values from `valuesLeft` to `valuesRight`. Where the
// labels need more than their column, as they do in a small picture, each
// value follows its label on one line from `narrowLeft`, so that the rows
// use the whole width rather than break every value into words.
struct TextColumns {
  double labelsLeft = 0, valuesLeft = 0, valuesRight = 0, narrowLeft = 0;
};

// The rows of a block of labels and values as they stand in their
// columns: each row's text (the label and its value on one line where
// the labels need more than their column) and how many lines it takes.
struct TextRow {
  std::string label, value;
  int lines = 1;
};
struct TextRows {
  bool oneColumn = false;
  std::vector<TextRow> rows;
  int lines = 0;  // all rows' lines
  // Where each column's lines break: short of its right edge by what a
  // print's wider face takes, so that the lines of a broken row stay in
  // their column on paper too.
  double labelsRight = 0, valuesRight = 0, narrowRight = 0;
};
// `oneColumn` 1 or 0 lays them so whatever the labels' widths (-1: as
// the widest label needs).
TextRows LayTextRows(const std::string& labels, const std::string& values, TextColumns c,
                     int oneColumn = -1) {
  TextRows out;
  if (labels.empty()) return out;
  const std::vector<std::string> l = Lines(labels), v = Lines(values);
  double widest = 0;
  for (const std::string& label : l)
    widest = std::max(widest, kit::KitTextWidth(label.substr(0, label.find_last_not_of(' ') + 1)));
  // Measured with room to spare for a print's wider face.
  out.oneColumn =
      oneColumn >= 0 ? oneColumn == 1 : kPrintWidening * widest > c.valuesLeft - c.labelsLeft;
  out.labelsRight = c.labelsLeft + (c.valuesLeft - c.labelsLeft) / kPrintWidening;
  out.valuesRight = c.valuesLeft + (c.valuesRight - c.valuesLeft) / kPrintWidening;
  out.narrowRight = c.narrowLeft + (c.valuesRight - c.narrowLeft) / kPrintWidening;
  for (std::size_t r = 0; r < l.size(); ++r) {
    TextRow row{l[r], r < v.size() ? v[r] : std::string()};
    if (out.oneColumn) {
      if (!row.label.empty() && row.label.back() != ' ') row.label += ' ';
      row.label += row.value;
      row.value.clear();
      row.lines = kit::KitTextBetweenLines(c.narrowLeft, out.narrowRight, row.label);
    } else {
      row.lines = std::max(kit::KitTextBetweenLines(c.labelsLeft, out.labelsRight, row.label),
                           kit::KitTextBetweenLines(c.valuesLeft, out.valuesRight, row.value));
    }
    row.lines = std::max(row.lines, 1);
    out.lines += row.lines;
    out.rows.push_back(std::move(row));
  }
  return out;
}

// Labels and values row by row, each value beside its label however many
// lines either breaks into, down from `top` while the rows fit in `height`
// and keep clear of the texts placed before and of the boxes in `keepClear`
// (texts placed later that must not give way to them): the rows stop where
// the room does (the pile-section block, which carries the design code,
// gets the room of all its rows from the picture's frame).
// A row that does not fit as its columns lay it, for want of height or for
// a text in its way, breaks its values again in the room it has: as far
// right as `widestRight` (no further than its columns where that is less),
// short of the first text in its way, where that leaves its values half
// their column or more. It is left out only where no such breaking holds it.
// Returns the height the rows drawn take.
double DrawTextRows(TextRoom& room, const std::string& labels, const std::string& values,
                    TextColumns c, double top, double height, double widestRight = -1e300,
                    const std::vector<RoomBox>& keepClear = {}) {
  const TextRows laid = LayTextRows(labels, values, c);
  const double line = kit::KitTextHeight();
  // The boxes each row takes, laid as `at` lays it: its label and, where
  // it has one, its value.
  auto boxes = [&](const TextRow& row, double rowTop, const TextRows& at) {
    std::vector<RoomBox> b;
    if (at.oneColumn) {
      b.push_back(BlockBox(c.narrowLeft, at.narrowRight, rowTop, row.label));
    } else {
      b.push_back(BlockBox(c.labelsLeft, at.labelsRight, rowTop, row.label));
      if (!Blank(row.value)) b.push_back(BlockBox(c.valuesLeft, at.valuesRight, rowTop, row.value));
    }
    return b;
  };
  auto free = [&](const std::vector<RoomBox>& b) {
    for (const RoomBox& x : b) {
      if (!room.Free(x)) return false;
      for (const RoomBox& k : keepClear)
        if (BoxesMeet(k, x)) return false;
    }
    return true;
  };
  const double from = laid.oneColumn ? c.narrowLeft : c.valuesLeft;
  const double widest = std::max(c.valuesRight, widestRight);
  const double shortest = from + 0.5 * (c.valuesRight - from);
  double used = 0;
  for (const TextRow& whole : laid.rows) {
    const double rowTop = top - used;
    auto fits = [&](const TextRow& row) { return used + row.lines * line <= height; };
    // The row as its columns lay it, or broken again short of what is in
    // its way, from the widest room it may take leftward.
    TextRow row = whole;
    TextRows at = laid;
    std::vector<RoomBox> b = boxes(row, rowTop, at);
    bool placed = fits(row) && free(b);
    double right = widest;
    for (int attempt = 0; !placed && attempt < 8 && right >= shortest; ++attempt) {
      TextColumns narrower = c;
      narrower.valuesRight = right;
      at = LayTextRows(whole.label, whole.value, narrower, laid.oneColumn ? 1 : 0);
      if (at.rows.size() != 1) break;
      row = at.rows.front();
      b = boxes(row, rowTop, at);
      if (!fits(row)) break;  // narrower, it takes more lines still
      if (free(b)) {
        placed = true;
        break;
      }
      // Short of the leftmost text in its way that starts within it.
      double limit = right;
      bool movable = true;
      for (const RoomBox& x : b) {
        auto consider = [&](const RoomBox& t) {
          if (!BoxesMeet(t, x)) return;
          if (t.left > x.left) {
            limit = std::min(limit, t.left - 1e-6 * std::fabs(c.valuesRight - c.narrowLeft));
          } else {
            movable = false;
          }
        };
        for (const RoomBox& t : room.Taken()) consider(t);
        for (const RoomBox& t : keepClear) consider(t);
      }
      if (!movable || !(limit < right)) break;
      right = limit;
    }
    if (!placed) break;
    const double rowHeight = row.lines * line;
    for (const RoomBox& x : b) room.Take(x);
    if (at.oneColumn) {
      kit::KitTextBetween(c.narrowLeft, rowTop - rowHeight, at.narrowRight, rowTop, row.label, 1.0,
                          2);
    } else {
      kit::KitTextBetween(c.labelsLeft, rowTop - rowHeight, at.labelsRight, rowTop, row.label, 1.0,
                          2);
      kit::KitTextBetween(c.valuesLeft, rowTop - rowHeight, at.valuesRight, rowTop, row.value, 1.0,
                          2);
    }
    used += rowHeight;
  }
  return used;
}

constexpr int kDarkGrey = 208;   // palette (60, 60, 60): lines and texts
constexpr int kNavy = 160;       // palette (0, 0, 131): pile outline
constexpr int kWaterBlue = 155;  // palette (0, 0, 239): water table
constexpr int kDashes = 2;
constexpr int kPileDashes = 4;

int White() { return kit::KitRgb(255, 255, 255); }
int Black() { return kit::KitRgb(0, 0, 0); }

void Direct(int rgb) {
  kit::KitColourMode(24);
  kit::IGrColourN(rgb);
}
void Palette(int index) {
  kit::KitColourMode(8);
  kit::IGrColourN(index);
}

void ProfileFont(double size = 1.0) {
  kit::KitTextOption(3, 3);
  kit::WGrTextFont(102, 0, 0.0102 * size, 0.0170025 * size);
}

// The words of `text` in lines no wider than `width` in the current font,
// broken at blanks; a word wider than that stands on a line of its own.
std::vector<std::string> WrappedLines(const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && kit::KitTextWidth(longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    at = end;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

// The value axis's title of the results view of quantity k (none for 0),
// in lines no wider than the picture holds beside the elevation scale.
constexpr double kAxisTitleLeft = -43.5, kAxisTitleRight = 49.0;
std::vector<std::string> ResultAxisTitleLines(const ProjectDataSet& p, int k) {
  if (k <= 0) return {};
  ProfileFont();
  kit::WGrTextFont(102, 8);
  std::vector<std::string> lines =
      WrappedLines(gView.PlotTitle[k].trimmed() + QuantityUnitText(k, p.Options.UnitSystem),
                   (kAxisTitleRight - kAxisTitleLeft) / kPrintWidening);
  kit::WGrTextFont(102, 0);
  return lines;
}

// Where the numbers of the elevation scale may stand: a little inside the
// picture's left edge, short of the ticks.
double ScaleNumbersLeft(const ProfileFrame& f) { return f.Xmin + 1.1; }
constexpr double kScaleNumbersRight = -45.75;
// The elevation scale's line.
constexpr double kScaleLine = -44.0;

// A tick 1.5 long to the right of (x, y).
void Tick(double x, double y) { kit::KitLine(x, y, x + 1.5, y); }

void VerticalText(double x, double y, const std::string& text) {
  kit::KitTextAttributes(1, 90.0);
  kit::KitDrawText(x, y, text);
}

// The height of a line of text in the current font turned upright: how
// much of the picture's width it takes, in its x units.
double LineAcross(const ProfileFrame& f) {
  const Pixel px = OnePixel(f);
  if (px.x <= 0 || px.y <= 0) return 0;
  return kit::KitTextHeight() / px.y * px.x;
}

// Upright text centred in the span from `low` to `high` (y), drawn only when
// the span holds it with a little room at both ends, so that the numbers of
// thin layers neither run into each other nor leave their layer, and only
// where it keeps clear of the texts placed before it.
void VerticalTextWithin(TextRoom& room, double x, double low, double high, const std::string& text,
                        const ProfileFrame& f) {
  const Pixel px = OnePixel(f);
  if (px.x <= 0 || px.y <= 0) return;
  // The text's advance runs along y: from x units to pixels to y units.
  const double length = kit::KitTextWidth(text) / px.x * px.y;
  const double ends = 0.3 * kit::KitTextHeight();
  if (length + 2 * ends > std::fabs(high - low)) return;
  const double mid = (low + high) / 2, across = LineAcross(f);
  if (!room.TakeIfFree(
          {x - 0.5 * across, mid - 0.5 * length, x + 0.5 * across, mid + 0.5 * length}))
    return;
  VerticalText(x, mid, text);
}

// A dimension's number turned along its line, standing on the line on its
// own background (the line broken by it, as a drawing's dimensions are),
// within the span it measures.
void DimensionText(TextRoom& room, double x, double low, double high, const std::string& text,
                   const ProfileFrame& f) {
  kit::WGrTextFont(102, 8);
  VerticalTextWithin(room, x, low, high, text, f);
  kit::WGrTextFont(102, 0);
}

// The pile top's depth below the ground surface is stated nowhere else in
// the picture, so its number always stands: upright on its dimension line
// where the span from the ground to the pile top holds it, otherwise level
// beside the line, left of its ticks, centred on the span. It takes its
// room before the texts that repeat what other pages show.
struct PileTopDepthNumber {
  bool shown = false, upright = false;
  double x = 0, y = 0;
  std::string text;
};
constexpr double kPileTopDimension = 27.5;
PileTopDepthNumber PlacePileTopDepth(TextRoom& room, const ProjectDataSet& p,
                                     const ProfileFrame& f) {
  PileTopDepthNumber n;
  if (!(p.Pile.DBGS > 0)) return n;
  ProfileFont();
  kit::WGrTextFont(102, 8);
  n.text = FormattedNumber(p.Pile.DBGS, "(F5.1)");
  const double high = f.T, low = f.T - p.Pile.DBGS, mid = 0.5 * (high + low);
  const Pixel px = OnePixel(f);
  if (px.x > 0 && px.y > 0) {
    const double length = kit::KitTextWidth(n.text) / px.x * px.y;
    const double ends = 0.3 * kit::KitTextHeight(), across = LineAcross(f);
    const RoomBox upright{kPileTopDimension - 0.5 * across, mid - 0.5 * length,
                          kPileTopDimension + 0.5 * across, mid + 0.5 * length};
    if (length + 2 * ends <= high - low && room.TakeIfFree(upright)) {
      n.shown = n.upright = true;
      n.x = kPileTopDimension, n.y = mid;
    }
  }
  if (!n.shown) {
    // Within the span where it holds a line, so that the curves of the
    // results view below the pile top keep clear of it.
    const double line = kit::KitTextHeight();
    double y = mid;
    if (high - low >= line) y = std::clamp(mid, low + 0.5 * line, high - 0.5 * line);
    n.x = kPileTopDimension - 1.0, n.y = y;
    room.Take(LineBox(n.x, n.y, n.text, 2));
    n.shown = true;
  }
  kit::WGrTextFont(102, 0);
  return n;
}

// Layer colour as drawn: null material is white, and stays white in the
// project.
int BandColour(int layer) {
  SoilLayerTable& s = gProject.Soil;
  if (s.LayerType[layer] == kNullMaterial) s.LayerColour[layer] = White();
  return s.LayerColour[layer];
}

// The axial-force arrow stands on the pile's axis this far to each side,
// the force's text from here rightward.
constexpr double kArrowHalfWidth = 0.3375;
constexpr double kForceTextLeft = -7.5;
// The rightmost edge a layer's rows may reach: a little short of the pile.
constexpr double kLayerRowsWidestRight = -kPileHalfWidth - 0.875;
// The water-table sign: its triangle reaches kWaterSignHeight of the
// picture's height above the water level, its lowest line this share
// below it.
constexpr double kWaterSignDepth = 0.01;

// Right edge of the elevation scale's title "Elevation" (in the profile's
// font), centred over the scale or as near as the picture's left edge
// lets it, as wide as a print sets it.
double ElevationTitleX(const ProfileFrame& f) {
  return std::max(-45.5, ScaleNumbersLeft(f) + 0.5 * kit::KitTextWidth("Elevation"));
}
double ElevationTitleRight(const ProfileFrame& f) {
  return ElevationTitleX(f) + 0.5 * kPrintWidening * kit::KitTextWidth("Elevation");
}

// How the elevation scale writes its numbers: one decimal, or none where
// that is too wide for their room and the numbered ticks fall on whole
// numbers, drawn smaller (down to the smallest legible size) where even
// that is too wide; the widest of them as drawn.
struct ElevationNumbers {
  std::string format;
  double shrink = 1.0;
  double widest = 0;  // in the picture's units, at `shrink`
  double room = 0;    // from ScaleNumbersLeft to kScaleNumbersRight
};
ElevationNumbers LayElevationNumbers(const ProfileFrame& f) {
  ElevationNumbers n;
  const std::vector<double> majors = ElevationTicks(f, 10 * ElevationMinorStep(f));
  const bool whole = 10 * ElevationMinorStep(f) >= 1;
  n.room = kScaleNumbersRight - ScaleNumbersLeft(f);
  ProfileFont();
  auto widestOf = [&](const std::string& format) {
    double widest = 0;
    // The longest numbers are those at the ends of the scale.
    if (majors.empty()) return widest;
    for (double y : {majors.front(), majors.back()})
      widest = std::max(widest, kit::KitTextWidth(AxisNumberText(y, format)));
    return widest;
  };
  n.format = "(F8.1)";
  double widest = widestOf(n.format);
  if (widest > n.room && whole) n.format = "(F8.0)", widest = widestOf(n.format);
  n.shrink = widest > n.room ? std::max(0.7, n.room / widest) : 1.0;
  ProfileFont(n.shrink);
  for (double y : majors)
    n.widest = std::max(n.widest, kit::KitTextWidth(AxisNumberText(y, n.format)));
  ProfileFont();
  return n;
}

// Where the pile-section block stands and how it is laid out: right of
// the elevation scale's title where that reaches into it, its last lines
// coming down beside the title; or, where that column is so narrow that
// the block would take three lines more than it does from the picture's
// left edge, above the title from there. Its values end short of the
// axial force beside them, or at `valuesRight` where that is given (see
// SectionValuesRight). No lines when the block is not shown.
struct PileSectionPlace {
  TextColumns columns;
  PileSectionShape shape;
};
PileSectionPlace PlacePileSection(const ProjectDataSet& p, const ProfileFrame& f,
                                  double valuesRight = std::nan("")) {
  const DisplayOptionFlags& o = gView.DisplayOptions;
  PileSectionPlace place;
  if (o.PileSectionInfo != 1) return place;
  ProfileFont();
  std::string labels, values;
  PileSectionBlock(p, labels, values);
  if (std::isnan(valuesRight)) valuesRight = o.LoadingInfo == 1 ? -8.0 : -5.0;
  const double shift =
      o.LevelInfo == 1 ? std::max(0.0, ElevationTitleRight(f) + 0.75 - kColumnLeft) : 0.0;
  place.columns = {kColumnLeft + shift, -32.5 + shift, valuesRight, kColumnLeft + shift};
  place.shape.lines = LayTextRows(labels, values, place.columns).lines;
  if (o.LevelInfo != 1) return place;
  const double left = ScaleNumbersLeft(f);
  const TextColumns above{left, -32.5, valuesRight, left};
  const int aboveLines = LayTextRows(labels, values, above).lines;
  if (aboveLines + 3 <= place.shape.lines) place = {above, {aboveLines, true}};
  return place;
}

// Where the pile-section block's values end on the current target, whose
// units are those of `f`: short of the axial force's text beside them;
// or, in a picture too low to hold the block so (a block of many rows, an
// H section's or a pipe's, its rows broken into many lines), as little
// further right as makes room for it whole: up to where the results'
// legend stands beside it (`results`), or near the picture's right edge.
// The block then stands over the force's text, which gives way to it.
double SectionValuesRight(const ProjectDataSet& p, const ProfileFrame& f, bool results) {
  const DisplayOptionFlags& o = gView.DisplayOptions;
  const double standard = o.LoadingInfo == 1 ? -8.0 : -5.0;
  if (o.PileSectionInfo != 1) return standard;
  ProfileFont();
  const Pixel px = OnePixel(f);
  if (!(px.y > 0)) return standard;
  const double linePixels = kit::KitTextHeight() / px.y;
  const int height = kit::KitGraphicsInfo(5);
  const int k = DefinedResultPlot(p.Design.DesignCode, gView.SelectedResultPlot);
  const int titleLines =
      results ? std::max(static_cast<int>(ResultAxisTitleLines(p, k).size()), 1) : 0;
  constexpr double W = 50;
  const double widest = results ? 0.2 * W - 1.0 : f.Xmax - 1.0;
  for (double right = standard; right <= widest; right += 1.0)
    if (PileSectionHeld(linePixels, height, PlacePileSection(p, f, right).shape, titleLines))
      return right;
  return standard;
}
PileSectionPlace PileSectionAt(const ProjectDataSet& p, const ProfileFrame& f, bool results) {
  return PlacePileSection(p, f, SectionValuesRight(p, f, results));
}

// Where the results view's legend stands: one row per curve, a pitch
// apart (a line at least however small the picture); its line from 0.2 W
// and its text from 0.35 W, all moved left by `shift` where the widest text
// would pass the picture's right edge. A name too wide for the picture even
// then breaks into lines at its blanks: every drawn curve keeps its name
// whole, its row taking as many lines as it needs (its sample line beside
// the first).
// Its rows stand from 0.03 H above the ground surface up, right of the
// axial-force arrow, where they keep clear of the arrow, of the force's
// text and of the picture's top edge there; otherwise the legend stands in
// a band of its own at the picture's top, above every text of the profile,
// which the picture's frame makes room for (MainPictureFrame); in a picture
// too low for that band, at the top right of the pile-section block.
struct LegendPlace {
  int rows = 0;
  double shift = 0, pitch = 0;
  double firstRow = 0;                              // the level of the first curve's row
  bool overArrow = false;                           // it reaches across the arrow's axis
  bool besideArrow = false;                         // it stands above the ground right of it
  double left = 0, right = 0, bottom = 0, top = 0;  // the box the legend covers
  double line = 0;                                  // the height of a row's text
  double textLeft = 0;                              // where the rows' texts start
  LegendShape shape;
  LegendShape bandShape;  // as it would stand in a band of its own
  // Each row's lines, and the level of its first line.
  std::vector<std::string> text[3];
  double rowY[3] = {0, 0, 0};
};
LegendPlace ResultLegendPlace(const ProjectDataSet& p, const ProfileFrame& f, int plot) {
  LegendPlace l;
  const int k = DefinedResultPlot(p.Design.DesignCode, plot);
  if (k == 0) return l;
  const CurveMembers members = ResultCurveMembers(k);
  constexpr double W = 50;
  constexpr double kMostShift = 1.2 * W;
  // The texts end short of the picture's right edge by this much.
  const double rightEdge = std::min(0.95 * W, f.Xmax - 0.01 * W);
  l.rows = std::min(members.count, 3);
  ProfileFont();
  const double line = kit::KitTextHeight();
  l.line = line;
  l.pitch = ResultLegendPitch(f, line);
  // Row c's first line (beside its sample) stands `top[c]` above the
  // legend's lowest line, its further lines down from there a line apart,
  // the next row a pitch above it.
  double top[3] = {0, 0, 0};
  double height = 0;
  auto lay = [&](double mostShift) {
    ProfileFont();
    kit::WGrTextFont(102, 8);
    double widest = 0;
    for (int c = 0; c < l.rows; ++c) {
      l.text[c] = WrappedLines(gView.PlotTitle[members.legend[c]].str() +
                                   QuantityUnitText(k == 1 ? 1 : 2, p.Options.UnitSystem),
                               (rightEdge - (0.35 * W - mostShift)) / kPrintWidening);
      for (const std::string& text : l.text[c])
        widest = std::max(widest, kPrintWidening * kit::KitTextWidth(text));
    }
    kit::WGrTextFont(102, 0);
    ProfileFont();
    l.shift = std::clamp(0.35 * W + widest - rightEdge, 0.0, mostShift);
    l.left = 0.2 * W - l.shift;
    l.textLeft = 0.35 * W - l.shift;
    l.right = l.textLeft + widest;
    l.shape = {l.rows, 0};
    for (int c = 0; c < l.rows; ++c) {
      l.shape.lines += static_cast<int>(l.text[c].size());
      const double below = (static_cast<double>(l.text[c].size()) - 1) * line;
      top[c] = (c == 0 ? 0.0 : top[c - 1] + l.pitch) + below;
    }
    height = ResultLegendHeight(f, line, l.shape);
  };
  lay(kMostShift);
  l.bandShape = l.shape;
  // Beside the arrow: its lowest line clear of the water-table sign on the
  // ground surface, its highest half a line and a little below the
  // picture's top edge, inside the part that printing takes.
  const double lowestBeside = f.T + std::max(0.03 * f.H, kWaterSignHeight * f.H + 0.6 * line);
  l.overArrow = l.left < kArrowHalfWidth + 1.0;
  const RoomBox beside{l.left, lowestBeside - 0.5 * line, l.right,
                       lowestBeside + height + 0.5 * line};
  TextRoom room;
  room.KeepInside({f.Xmin, f.Ymin, f.Xmax, f.Ymax - 0.015 * f.H});
  if (gView.DisplayOptions.LoadingInfo == 1) {
    ProfileFont();
    const double Pt = p.Pile.GroundSurfaceLevel - p.Pile.DBGS;
    room.Take(LineBox(kForceTextLeft, Pt + kTopTextsShare * f.H, AxialForceText(p), 0));
  }
  l.besideArrow = !f.legendBand && !l.overArrow && room.Free(beside);
  // At the picture's top within the profile, the legend stands beside the
  // pile-section block, right of its values, and its names break into more
  // lines there: the block is read whole beside it.
  const PileSectionPlace section = PileSectionAt(p, f, true);
  if (!f.legendBand && !l.besideArrow && section.shape.lines > 0)
    lay(std::clamp(0.2 * W - (section.columns.valuesRight + 1.0), 0.0, kMostShift));
  // Otherwise at the picture's top, its rows down from there. Only in a
  // picture too low to make room for it there does it reach into the
  // profile, whose lines its texts then hide.
  const double lowest = l.besideArrow ? lowestBeside : LegendTopLowestRow(f, line, l.shape);
  for (int c = 0; c < l.rows; ++c) l.rowY[c] = lowest + top[c];
  l.firstRow = l.rowY[0];
  l.bottom = lowest - 0.5 * line;
  l.top = lowest + height + 0.5 * line;
  return l;
}

// The frame of the main picture on the selected target: the profile's,
// and with the results view the room below for its value axis's texts and,
// where its legend has no room beside the axial-force arrow, a band at the
// top for the legend; a line of text in pixels decides them. The drawing,
// the room its texts take, the print and the hit test all take it from
// here. Leaves the target in its units.
ProfileFrame MainPictureFrame(const ProjectDataSet& p, bool results) {
  ProfileFrame f = ComputeProfileFrame(p);
  kit::IGrArea(0, 0, 1, 1);
  kit::IGrUnits(f.Xmin, f.Ymin, f.Xmax, f.Ymax);
  auto use = [&](ProfileFrame g) {
    kit::IGrUnits(g.Xmin, g.Ymin, g.Xmax, g.Ymax);
    return g;
  };
  ProfileFont();
  const Pixel px = OnePixel(f);
  if (!(px.y > 0)) return f;
  const double linePixels = kit::KitTextHeight() / px.y;
  const int height = kit::KitGraphicsInfo(5);
  const PileSectionShape section = PileSectionAt(p, f, results).shape;
  if (!results) return use(ComputeProfileViewFrame(p, linePixels, height, section));
  const int k = DefinedResultPlot(p.Design.DesignCode, gView.SelectedResultPlot);
  const int titleLines = std::max(static_cast<int>(ResultAxisTitleLines(p, k).size()), 1);
  ProfileFont();
  f = use(ComputeResultsViewFrame(p, linePixels, height, titleLines, {}, section));
  const LegendPlace legend = ResultLegendPlace(p, f, gView.SelectedResultPlot);
  if (legend.rows > 0 && !legend.besideArrow)
    f = use(ComputeResultsViewFrame(p, linePixels, height, titleLines, legend.bandShape, section));
  return f;
}

// The ground profile, shared by the profile and the results view; only the
// colour of the border differs. False, with nothing drawn, when there is no
// profile view (no project window): the picture must not land on whatever
// target happens to be selected.
// Its texts take their room in `room`, each left out whole where it would
// meet a text placed before it.
bool DrawGroundProfile(int highlight, bool resultsBorder, TextRoom& room,
                       const LegendPlace* legend = nullptr) {
  ProjectDataSet& p = gProject;
  const DisplayOptionFlags& o = gView.DisplayOptions;

  // Surface.
  kit::KitSelectWindow(kProfileView);
  if (kit::KitCurrentWindow() != kProfileView) return false;
  kit::IGrSelect(kit::TargetWindow);
  const ProfileFrame f = MainPictureFrame(p, resultsBorder);
  const double T = f.T, B = f.B, H = f.H;
  kit::KitDefineColour(0, White());
  kit::KitClearArea();

  // Border.
  if (resultsBorder) {
    Palette(kDarkGrey);
  } else {
    Direct(kit::KitRgb(128, 128, 128));
  }
  kit::KitLineThickness(1);
  kit::KitLineType(0);
  kit::KitMoveTo(f.Xmin, f.Ymax);
  kit::KitLineTo(f.Xmin, f.Ymin);
  kit::KitLineTo(f.Xmax, f.Ymin);
  kit::KitLineTo(f.Xmax, f.Ymax);
  kit::KitLineTo(f.Xmin, f.Ymax);

  // Layers. Their numbers stand right of the thickness numbers turned
  // upright on the dimension line at 32.5, however small the picture.
  ProfileFont();
  const double numberLeft =
      o.LayerThickInfo == 1 ? std::max(33.75, 32.5 + 0.6 * LineAcross(f) + 0.25) : 33.75;
  const int n = ProfileLayerCount(p);
  int waterLayer = 0;  // the layer whose top holds the water table, 0: none shown
  for (int i = 1; i <= n && o.WaterTableInfo == 1 && waterLayer == 0; ++i)
    if (p.Soil.LayerWaterState[i] == 1) waterLayer = i;
  // The water-table sign, drawn later over the layers, keeps the texts of
  // the layer above it off its triangle.
  if (waterLayer > 0) {
    const double Yw = LayerBandEdges(p, f, waterLayer).top;
    room.Take({-18.9625, Yw - kWaterSignDepth * H, -16.0375, Yw + kWaterSignHeight * H});
  }
  // The toe's level is read by the results beside it: it takes its room
  // before the layers' texts, standing on the toe's level left of the pile
  // (clear of the value axis's first number under it), on its own
  // background, so that neither a layer boundary nor the column's bottom
  // at the toe runs through it.
  const double toeLevel = ComputePileOutline(p).toe;
  const std::string toeText = FormattedNumber(toeLevel, "(F6.1)");
  const double toeX = std::min(-3.25, -1.2 - 0.5 * kit::KitTextWidth(toeText));
  const double toeY = toeLevel + 0.6 * kit::KitTextHeight();
  const bool toeShown =
      o.PileToeInfo == 1 && !Blank(toeText) && room.TakeIfFree(LineBox(toeX, toeY, toeText, 1));
  const PileTopDepthNumber topDepth = PlacePileTopDepth(room, p, f);
  // A layer's row that its band would not hold, or that meets a text, may
  // break its values again as far right as the pile, short of the axial
  // force's text (placed later, where nothing else stands).
  std::vector<RoomBox> forceBox;
  if (o.LoadingInfo == 1) {
    ProfileFont();
    forceBox.push_back(LineBox(kForceTextLeft, ComputePileOutline(p).top + kTopTextsShare * H,
                               AxialForceText(p), 0));
  }
  // The layers' numbers keep clear of the thickness dimension's line, its
  // circles, ticks and upright numbers.
  const double numberLeftmost = std::max(32.5 + 0.5 * LineAcross(f), 31.75 + 1.5);
  for (int i = 1; i <= n; ++i) {
    const BandEdges e = LayerBandEdges(p, f, i);
    float xs[4], ys[4];
    LayerBandPolygon(e, xs, ys);
    Direct(BandColour(i));
    kit::KitLineThickness(1);
    if (i == highlight) {
      kit::KitFillStyle(3, 5, 1);
    } else {
      kit::KitFillStyle(4, 4, 1);
    }
    kit::KitPolygonComplex(xs, ys, 4);

    Palette(kDarkGrey);
    ProfileFont();
    kit::KitTextAttributes(0, 0.0);
    std::string labels, values;
    LayerTextBlock(p, i, labels, values);
    const double boxTop = e.top - 0.005 * H;
    const double boxBottom = boxTop - 0.01 * H;
    // Texts stand inside their layer's band: they repeat what the layer's
    // page and the soil summary show, so a band too thin to hold them all
    // keeps the lines it has room for, in their order (the name first), so
    // no text overlaps the next layer's or leaves the frame. They start
    // below the water-table sign where it stands on this layer's top.
    const double rowsTop =
        i == waterLayer ? e.top - kWaterSignDepth * H - 0.3 * kit::KitTextHeight() : boxTop;
    Direct(kit::KitRgb(0, 0, 255));
    DrawTextRows(room, labels, values, {-37.5, -27.5, -7.5, -41.5}, rowsTop, rowsTop - e.bottom,
                 kLayerRowsWidestRight, forceBox);
    if (o.SoilLayerInfo == 1) {
      // On one line: from its own place, or further left, short of the
      // thickness dimension, where the column's edge would break it. Broken
      // at its blank only where even that is too narrow.
      const std::string number = LayerNumberLabel(i);
      const double line = kit::KitTextHeight();
      // Measured as a print may set it, a twentieth wider, so that on
      // paper too it ends short of the column's edge.
      const double width = kPrintWidening * kit::KitTextWidth(number);
      const double x = std::min(numberLeft, kColumnRight - width);
      const RoomBox one{x, boxTop - line, x + width, boxTop};
      const double brokenRight = numberLeft + (kColumnRight - numberLeft) / kPrintWidening;
      const RoomBox broken = BlockBox(numberLeft, brokenRight, boxTop, number);
      kit::KitTextAttributes(0, 0.0);
      if (x >= numberLeftmost && one.bottom >= e.bottom && room.TakeIfFree(one)) {
        kit::KitDrawText(x, boxTop - 0.5 * line, number);
      } else if (x < numberLeftmost && broken.bottom >= e.bottom && room.TakeIfFree(broken)) {
        kit::KitTextBetween(numberLeft, boxBottom, brokenRight, boxTop, number, 1.0, 2);
      }
    }
    Palette(kDarkGrey);
    kit::KitLine(kColumnLeft, e.top, kColumnRight, e.top);
  }

  // Column outline, in the colour in force: the soil's, down to the last
  // layer's bottom (a pile below it stands out of the column).
  const double soilBottom = f.soilBottom;
  kit::KitMoveTo(kColumnLeft, T);
  kit::KitLineTo(kColumnLeft, soilBottom);
  kit::KitLineTo(kColumnRight, soilBottom);
  kit::KitLineTo(kColumnRight, T);
  kit::KitLineTo(kColumnLeft, T);

  // Tick steps of the elevation scale.
  const double h = ElevationMinorStep(f);
  const double medium = 5 * h;

  if (o.LevelInfo == 1) {
    Palette(kDarkGrey);
    kit::KitLineThickness(1);
    const ElevationNumbers numbers = LayElevationNumbers(f);
    // In a picture too narrow for the numbers at the smallest legible size
    // they reach over the ticks' place: the ticks then start right of
    // them, shorter, so that no tick runs through a number.
    // (They stand right-justified: a print's wider face reaches left.)
    const double numbersRight = std::max(kScaleNumbersRight, ScaleNumbersLeft(f) + numbers.widest);
    auto tick = [&](double from, double y) {
      const double start = std::max(from, numbersRight + 0.25);
      if (start < kScaleLine) kit::KitLine(start, y, kScaleLine, y);
    };
    for (double y : ElevationTicks(f, h)) tick(-44.75, y);
    for (double y : ElevationTicks(f, medium)) tick(-45.125, y);
    // Every major tick is drawn; its number only where the numbers stand a
    // line apart or more, so that a tall profile's numbers do not run into
    // each other. They stand between the ticks and the part of the picture
    // that printing leaves out. The major ticks fall on whole numbers (their
    // step is 1 or more), so numbers too wide for that room go without
    // their decimal before they are drawn smaller.
    const std::vector<double> majors = ElevationTicks(f, 10 * h);
    const std::string& format = numbers.format;
    const double shrink = numbers.shrink;
    ProfileFont();
    const double every = ElevationLabelEvery(10 * h, shrink * kit::KitTextHeight());
    // Numbers wider than their room stand where the ticks would, on their
    // own background, rather than leave the picture; the ticks give way.
    const double right = numbersRight;
    const bool overTicks = right > kScaleNumbersRight + 1e-9;
    // The scale's line before its numbers: those that stand over it hide
    // it rather than it running through them.
    kit::KitLine(kScaleLine, T, kScaleLine, B);
    for (double y : majors) {
      tick(-45.5, y);
      if (std::fmod(std::abs(std::round(y / (10 * h))), every) < 0.5) {
        ProfileFont(shrink);
        if (overTicks) kit::WGrTextFont(102, 8);
        std::string number = AxisNumberText(y, format);
        if (!number.empty() && number.back() == '.') number.pop_back();
        PlaceText(room, right, y, number, 2);
      }
    }
    // The scale's title stands a line or more above the top number, however
    // fine the ticks of a deep profile are.
    ProfileFont();
    kit::KitTextAttributes(1, 0.0, 0, 1);
    const ElevationTitleLevels levels = ComputeElevationTitleLevels(f, kit::KitTextHeight());
    const double unitY = levels.unit, titleY = levels.title;
    // Centred over the scale, or as near as the picture's left edge lets it.
    const double titleX = ElevationTitleX(f);
    // The title and its unit stand together or give way together (to the
    // results' legend in a narrow picture).
    const std::string unit = p.Options.UnitSystem == kUnitsSI ? "(m)" : "(ft)";
    const RoomBox titleBox = LineBox(titleX, titleY, "Elevation", 1);
    const RoomBox unitBox = LineBox(titleX, unitY, unit, 1);
    if (room.Free(titleBox) && room.Free(unitBox)) {
      room.Take(titleBox);
      room.Take(unitBox);
      kit::KitDrawText(titleX, titleY, "Elevation");
      kit::KitDrawText(titleX, unitY, unit);
    }
  }

  // Pile.
  const PileOutline pile = ComputePileOutline(p);
  const double Pt = pile.top, Pb = pile.toe, PL = p.Options.PL;
  kit::KitLineType(0);
  if (highlight == -1) {
    Direct(kit::KitRgb(255, 166, 166));
    kit::KitFillStyle(3, 3, 1);
  } else {
    Direct(kit::KitRgb(214, 214, 214));
    kit::KitFillStyle(4, 3);
  }
  kit::KitLineThickness(1);
  kit::IGrRectangle(-kPileHalfWidth, Pb, kPileHalfWidth, Pt);
  Palette(kNavy);
  kit::KitLineThickness(1);
  kit::KitLineType(kPileDashes);
  kit::KitMoveTo(-kPileHalfWidth, Pb);
  kit::KitLineBy(0, PL);
  kit::KitLineBy(2 * kPileHalfWidth, 0);
  kit::KitLineBy(0, -PL);
  kit::KitLineBy(-2 * kPileHalfWidth, 0);

  // Ground surface: hatching at the top of the first layer that is not null
  // material.
  double C = 0;
  for (int i = 1; i <= n; ++i) {
    C += p.Soil.LayerThk[i];
    if (p.Soil.LayerType[i] == kNullMaterial) continue;
    const double Yg = p.Pile.GroundSurfaceLevel + p.Soil.LayerThk[i] - C;
    Palette(kDarkGrey);
    kit::KitLineType(0);
    kit::KitLineThickness(1);
    kit::KitFillStyle(-2, 4, 1);
    kit::IGrRectangle(kColumnLeft, Yg, -kPileHalfWidth, Yg - 0.0075 * H);
    kit::IGrRectangle(kPileHalfWidth, Yg, kColumnRight, Yg - 0.0075 * H);
    break;
  }

  if (o.WaterTableInfo == 1) {
    C = 0;
    for (int i = 1; i <= n; ++i) {
      C += p.Soil.LayerThk[i];
      if (p.Soil.LayerWaterState[i] != 1) continue;
      const double Yw = p.Pile.GroundSurfaceLevel + p.Soil.LayerThk[i] - C;
      Palette(kWaterBlue);
      kit::KitLineType(kDashes);
      kit::KitLineThickness(2);
      kit::KitLine(kColumnLeft, Yw, kColumnRight, Yw);
      kit::KitLineThickness(1);
      kit::KitLineType(0);
      kit::KitFillStyle(0);
      kit::IGrTriangle(-17.5, Yw, -18.2125, Yw + kWaterSignHeight * H, -16.7875,
                       Yw + kWaterSignHeight * H);
      kit::KitLine(-18.9625, Yw - 0.005 * H, -16.0375, Yw - 0.005 * H);
      kit::KitLine(-18.25, Yw - kWaterSignDepth * H, -16.75, Yw - kWaterSignDepth * H);
      break;
    }
  }
  // The texts from here on stand over the lines drawn so far, or on their
  // own background where they lie on a line (the dimensions).
  ProfileFont();
  kit::KitTextAttributes(1, 0.0);

  if (toeShown) {
    Palette(kNavy);
    kit::WGrTextFont(102, 8);
    kit::KitTextAttributes(1, 0.0);
    kit::KitDrawText(toeX, toeY, toeText);
    kit::WGrTextFont(102, 0);
  }

  const double r = 0.125;  // dimension circles
  if (o.PileLengthInfo == 1) {
    Direct(Black());
    kit::KitLineThickness(1);
    kit::KitLineType(0);
    Tick(26.75, Pb);
    Tick(26.75, Pt);
    kit::KitMoveTo(27.5, Pb);
    kit::KitLineBy(0, PL);
    kit::IGrCircle(27.5, Pb, r);
    kit::IGrCircle(27.5, Pt, r);
    DimensionText(room, 27.5, Pb, Pt, PileLengthText(p), f);
  }

  if (o.LayerThickInfo == 1) {
    // The chain from the ground surface down to the pile toe, or to the
    // last layer's bottom where the toe stands below it: each layer above
    // the toe by its own thickness, the layer that holds the toe by its
    // part above the toe; nothing below the soil.
    const double Z = p.Pile.GroundSurfaceLevel - PL - p.Pile.DBGS;
    const double chainBottom = n >= 1 ? std::max(Pb, soilBottom) : Pb;
    if (n >= 1) {
      Direct(Black());
      kit::KitLineThickness(1);
      kit::KitLineType(0);
      kit::KitMoveTo(32.5, chainBottom);
      kit::KitLineTo(32.5, T);
      kit::IGrCircle(32.5, chainBottom, r);
      kit::IGrCircle(32.5, T, r);
    }
    double C = 0;
    for (int i = 1; i <= n; ++i) {
      const double thk = p.Soil.LayerThk[i];
      C += thk;
      const BandEdges e = LayerBandEdges(p, f, i);
      Direct(Black());
      ProfileFont();
      if (e.bottom >= Z) {
        kit::IGrCircle(32.5, e.bottom, r);
        DimensionText(room, 32.5, e.bottom, e.top, FormattedNumber(thk, "(F5.1)"), f);
        Tick(31.75, e.bottom);
      } else if (Z <= e.top) {
        // The pile toe inside the layer: the part of the layer above it.
        DimensionText(room, 32.5, Z, e.top, FormattedNumber(PL + p.Pile.DBGS + thk - C, "(F5.1)"),
                      f);
        Tick(31.75, e.top);
      }
      if (i == 1) Tick(31.75, e.top);
    }
    Tick(31.75, chainBottom);
  }

  if (p.Pile.DBGS > 0) {
    const double dbgs = p.Pile.DBGS;
    kit::IGrCircle(27.5, T, r);
    kit::IGrCircle(27.5, Pt, r);
    Tick(26.75, T);
    Tick(26.75, Pt);
    kit::KitMoveTo(27.5, Pt);
    kit::KitLineBy(0, dbgs);
    if (topDepth.shown) {
      ProfileFont();
      kit::WGrTextFont(102, 8);
      if (topDepth.upright) {
        VerticalText(topDepth.x, topDepth.y, topDepth.text);
      } else {
        kit::KitTextAttributes(2, 0.0);
        kit::KitDrawText(topDepth.x, topDepth.y, topDepth.text);
      }
      kit::WGrTextFont(102, 0);
    }
  }

  // The pile-section block before the load's text, which gives way to it
  // where a low picture widens it (the force is shown on the input page
  // too; the block is read whole at every size).
  double sectionBottom = HUGE_VAL;  // where the block reaches across the arrow
  if (o.PileSectionInfo == 1) {
    p.Pile.PileDiameter = p.Pile.SectionDim[1];
    Direct(Black());
    ProfileFont();
    kit::KitTextAttributes(0, 0.0);
    std::string labels, values;
    PileSectionBlock(p, labels, values);
    // It stands above the ground surface, as high as its lines need, which
    // the frame makes room for: every line of it at every size.
    const double line = kit::KitTextHeight();
    const PileSectionPlace place = PileSectionAt(p, f, resultsBorder);
    const double top = PileSectionTop(f, line, place.shape);
    const double floorY = PileSectionFloor(f, line, place.shape.aboveElevationTitle) - 1e-9 * H;
    const double used = DrawTextRows(room, labels, values, place.columns, top, top - floorY);
    // Widened in a low picture, it may reach across the load's arrow.
    if (used > 0 && place.columns.valuesRight > -kArrowHalfWidth - 1.0) sectionBottom = top - used;
  }

  if (o.LoadingInfo == 1) {
    Direct(Black());
    kit::KitLineThickness(1);
    kit::KitLineType(0);
    ProfileFont();
    const double line = kit::KitTextHeight();
    // The arrow stops short of a legend or a block that reaches across it;
    // too short to carry its head, it is left out.
    const double base = Pt + 0.01 * H, head = 0.02 * H;
    double tip = Pt + 0.11 * H;
    if (legend && legend->rows > 0 && legend->overArrow && legend->bottom < tip + 0.2 * line)
      tip = std::min(tip, legend->bottom - 0.2 * line);
    if (sectionBottom < tip + 0.2 * line) tip = std::min(tip, sectionBottom - 0.2 * line);
    const bool arrow = tip - base >= 1.5 * head;
    if (arrow) {
      kit::KitMoveTo(0, base);
      kit::KitLineTo(0, tip);
      if (p.Loads.LoadingType == kCompression) {
        kit::IGrTriangle(0, base, -kArrowHalfWidth, base + head, kArrowHalfWidth, base + head);
      } else {
        kit::IGrTriangle(0, tip, -kArrowHalfWidth, tip - head, kArrowHalfWidth, tip - head);
      }
    }
    kit::KitTextAttributes(0, 0.0);
    // A text in its way on its right (the pile top's depth, a dimension's
    // number) moves it left, short of that text; where the results' legend
    // or another text leaves it no room, the force (shown in the input page
    // too) gives way.
    const std::string force = AxialForceText(p);
    const double forceY = Pt + kTopTextsShare * H;
    if (!PlaceText(room, kForceTextLeft, forceY, force, 0)) {
      const RoomBox at = LineBox(kForceTextLeft, forceY, force, 0);
      double limit = HUGE_VAL;
      bool movable = true;
      for (const RoomBox& t : room.Taken()) {
        if (!BoxesMeet(t, at)) continue;
        if (t.left > at.left) {
          limit = std::min(limit, t.left);
        } else {
          movable = false;
        }
      }
      if (movable && std::isfinite(limit))
        PlaceText(room, kForceTextLeft - (at.right - limit) - 1e-6, forceY, force, 0);
    }
  }

  kit::KitLineType(0);
  return true;
}

// The value axis's ticks: every other multiple of the tick step from 0 to
// the axis maximum A, none beyond the axis's end (0.5 W); where that leaves
// the axis with one tick only (A under two steps) its end carries one too,
// so that the scale is always read from two numbers. Each with its value
// and where it stands along the axis.
struct AxisTick {
  double value = 0, x = 0;
};
std::vector<AxisTick> ResultAxisTicks(float A) {
  constexpr double W = 50;
  std::vector<AxisTick> ticks;
  if (!UsableAxisMaximum(A)) return ticks;
  const double s = ResultAxisTickStep(A);
  for (int j = 0; j <= 10; j += 2) {
    if (j * s > A * (1 + 1e-9)) break;
    ticks.push_back({j * s, 0.5 * W * s * j / A});
  }
  if (ticks.size() < 2) ticks.push_back({A, 0.5 * W});
  return ticks;
}

// The value axis's numbers and title under the pile toe, each with where
// it stands (centred on x, y).
struct AxisText {
  double x = 0, y = 0;
  std::string text;
};
std::vector<AxisText> ResultAxisTexts(const ProjectDataSet& p, const ProfileFrame& f, float A,
                                      int k) {
  constexpr double W = 50;
  std::vector<AxisText> texts;
  ProfileFont();
  kit::WGrTextFont(102, 8);
  const double Pb = ComputePileOutline(p).toe;
  // The numbers a line below the pile toe's level written beside the axis,
  // and the title a line below them, however small the picture: the
  // picture's frame has room for them below the toe.
  const std::vector<std::string> title = ResultAxisTitleLines(p, k);
  ProfileFont();
  kit::WGrTextFont(102, 8);
  const double line = kit::KitTextHeight();
  const ResultAxisLevels levels =
      ComputeResultAxisLevels(f, Pb, line, std::max(static_cast<int>(title.size()), 1));
  const std::vector<AxisTick> ticks = ResultAxisTicks(A);
  if (!ticks.empty()) {
    // The numbers of every tick, every other one, or only the first and
    // the last, where they would run into each other.
    double widest = 0;
    for (const AxisTick& t : ticks)
      widest = std::max(widest, kit::KitTextWidth(AxisNumberText(t.value, "(F11.1)")));
    const double pitch = ticks.size() > 1 ? ticks[1].x - ticks[0].x : 0.5 * W;
    std::size_t every = 0;  // 0: the first and the last only
    for (std::size_t candidate : {std::size_t{1}, std::size_t{2}}) {
      if (1.25 * widest <= pitch * static_cast<double>(candidate)) {
        every = candidate;
        break;
      }
    }
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const bool numbered = every == 0 ? i == 0 || i + 1 == ticks.size() : i % every == 0;
      if (numbered)
        texts.push_back({ticks[i].x, levels.numbers, AxisNumberText(ticks[i].value, "(F11.1)")});
    }
  }
  // The title centred under the axis, or as near as the picture's edges
  // let it, each of its lines.
  for (std::size_t i = 0; i < title.size(); ++i) {
    const double half = 0.5 * kPrintWidening * kit::KitTextWidth(title[i]);
    const double titleX =
        std::max(std::min(0.25 * W, kAxisTitleRight - half), kAxisTitleLeft + half);
    texts.push_back({titleX, levels.title - static_cast<double>(i) * line, title[i]});
  }
  kit::WGrTextFont(102, 0);
  return texts;
}

void FinishMainPicture() {
  kit::KitSelectWindow(kPicturePane);
  WriteResultsSummary();
}

}  // namespace

void ScaleProfileView() {
  kit::KitSelectWindow(kProfileView);
  // Before a project is open there is no profile view; the units must not
  // be set on another target instead.
  if (kit::KitCurrentWindow() != kProfileView) return;
  kit::IGrSelect(kit::TargetWindow);
  // In the units of the picture the main view draws, so that a click
  // before the next drawing lands where it would after it.
  MainPictureFrame(gProject, gResults.Capacity.ResultsShown == 1);
}

void HitTestProfile(double x, double y, int& hit) {
  const ProjectDataSet& p = gProject;
  const ProfileFrame f = ComputeProfileFrame(p);
  const PileOutline o = ComputePileOutline(p);
  kit::KitDebugReal("DX = ", static_cast<float>(x));
  kit::KitDebugReal("DY = ", static_cast<float>(y));
  kit::KitDebugReal("XX(1) = ", static_cast<float>(-kPileHalfWidth));
  kit::KitDebugReal("XX(2) = ", static_cast<float>(kPileHalfWidth));
  kit::KitDebugReal("YY(2) = ", static_cast<float>(o.top));
  kit::KitDebugReal("YY(3) = ", static_cast<float>(o.toe));
  kit::KitDebugReal("YMaxGr = ", static_cast<float>(f.T + (f.T - f.B) * 0.16 / 0.8));
  HitTestTrace trace;
  hit = HitTestProfileAt(p, x, y, &trace);
  for (std::size_t i = 0; i < trace.insideLayer.size(); ++i) {
    kit::KitDebugLogical("InSideLayer = ", trace.insideLayer[i]);
    kit::KitDebugLogical("InsidePile = ", trace.insidePile);
    const bool ended = trace.insideLayer[i] && !trace.insidePile;
    if (!ended) kit::KitDebugInteger("LN", trace.insidePile ? -1 : 0);
  }
}

void DrawProfile(int highlight) {
  ScaleProfileView();
  kit::KitSelectWindow(kProfileView);
  if (kit::KitCurrentWindow() != kProfileView) return;
  kit::IGrSelect(kit::TargetWindow);
  // The room of the picture as its frame makes it: above the profile's
  // own frame where its texts need more.
  TextRoom room = PictureRoom(MainPictureFrame(gProject, false));
  if (!DrawGroundProfile(highlight, false, room)) return;
  FinishMainPicture();
}

void SetResultPlotTitles(int designCode) {
  const int count = DesignQuantityCount(designCode);
  for (int k = 1; k <= count && k <= kResultPlotCount; ++k) {
    gView.PlotTitle[k] = DesignQuantityTitle(designCode, k, TitleTable::ResultsView);
  }
}

void DrawResultDepthCurve(ResultsViewFrame& frame, int plot) {
  const ProjectDataSet& p = gProject;
  const CapacityResults& r = gResults.Capacity;
  const int k = DefinedResultPlot(p.Design.DesignCode, plot);
  if (k == 0) return;
  frame.A = static_cast<float>(ResultAxisMaximum(p, r, k));
  const bool scaled = UsableAxisMaximum(frame.A);
  const int nodes = ResultCurveNodeCount(p, k);
  const CurveMembers members = ResultCurveMembers(k);
  std::vector<float>* xs[3] = {&frame.X1, &frame.X2, &frame.X3};
  const int colours[3] = {kit::KitRgb(255, 0, 0), kit::KitRgb(0, 0, 255), kit::KitRgb(0, 191, 0)};

  frame.Y.assign(static_cast<std::size_t>(nodes), 0.0f);
  for (int i = 1; i <= nodes; ++i) {
    frame.Y[static_cast<std::size_t>(i - 1)] =
        static_cast<float>(frame.Pt - ResultCurveNodeDepth(p, k, i));
  }
  // The legend where the picture's frame has room for it.
  const LegendPlace legend = ResultLegendPlace(p, MainPictureFrame(p, true), plot);
  // The curves within the value axis's length, from the pile head down to
  // the toe, where the axis runs.
  const PlotBox axes{0, ComputePileOutline(p).toe, 0.5 * frame.W, frame.Pt};
  const float shift = static_cast<float>(legend.shift);
  bool drawn[3] = {false, false, false};
  kit::KitTextAttributes(0, 0.0);
  for (int c = 0; c < members.count; ++c) {
    std::vector<float>& x = *xs[c];
    x.assign(static_cast<std::size_t>(nodes), 0.0f);
    bool finite = scaled;
    for (int i = 1; i <= nodes && scaled; ++i) {
      const float v = PlotQuantityAtNode(p.Design, r, members.quantity[c], i);
      const float xi = 0.5f * frame.W * v / frame.A;
      finite = finite && std::isfinite(xi);
      x[static_cast<std::size_t>(i - 1)] = xi;
    }
    kit::IGrColourN(colours[c]);
    kit::KitLineThickness(1);
    drawn[c] = finite && nodes > 0;
    if (drawn[c]) DrawCurveWithin(axes, x.data(), frame.Y.data(), nodes);
  }
  if (members.count == 3 && drawn[0]) {
    kit::IGrColourN(colours[0]);
    kit::KitLineType(kGoverningLineType);
    kit::KitLineThickness(kGoverningThickness);
    DrawCurveWithin(axes, frame.X1.data(), frame.Y.data(), nodes);
    kit::KitLineType(0);
    kit::KitLineThickness(1);
  }

  // The legend over the curves, its texts on their own background: in a
  // small picture it reaches into the profile, whose lines it then hides.
  for (int c = 0; c < legend.rows; ++c) {
    const float yL = static_cast<float>(legend.rowY[c]);
    kit::IGrColourN(colours[c]);
    kit::KitLineThickness(3);
    kit::KitLine(0.2 * frame.W - shift, yL, 0.3 * frame.W - shift, yL);
    frame.legendX = 0.2f * frame.W - shift, frame.legendY = yL;
    kit::KitLineThickness(1);
    kit::IGrColourN(Black());
    kit::KitTextAttributes(0, 0.0);
    frame.textX = 0.35f * frame.W - shift, frame.textY = yL;
    kit::WGrTextFont(102, 8);
    for (std::size_t i = 0; i < legend.text[c].size(); ++i)
      kit::KitDrawText(frame.textX, yL - static_cast<double>(i) * legend.line, legend.text[c][i]);
    kit::WGrTextFont(102, 0);
  }
}

void DrawProfileWithResults(int highlight) {
  ProjectDataSet& p = gProject;
  ResultsViewFrame frame;
  frame.n = p.Options.NumIncrements;
  frame.W = 50;
  frame.T = static_cast<float>(p.Pile.GroundSurfaceLevel);
  frame.Pt = static_cast<float>(p.Pile.GroundSurfaceLevel - p.Pile.DBGS);

  // The titles first: the legend they make, and the value axis's numbers
  // and title, take their room before the profile's texts, which give way
  // to them; measured on the profile view itself.
  SetResultPlotTitles(p.Design.DesignCode);
  kit::KitSelectWindow(kProfileView);
  if (kit::KitCurrentWindow() != kProfileView) return;
  kit::IGrSelect(kit::TargetWindow);
  const ProfileFrame f = MainPictureFrame(p, true);
  TextRoom room = PictureRoom(f);
  const LegendPlace legend = ResultLegendPlace(p, f, gView.SelectedResultPlot);
  // The legend and the axis's texts are what the curve is read by: they
  // take their room whatever else would stand there.
  for (int c = 0; c < legend.rows; ++c) {
    const double y = legend.rowY[c];
    room.Take({legend.left, y - 0.5 * legend.line, legend.textLeft, y + 0.5 * legend.line});
    for (std::size_t i = 0; i < legend.text[c].size(); ++i)
      room.Take(
          LineBox(legend.textLeft, y - static_cast<double>(i) * legend.line, legend.text[c][i], 0));
  }
  const int k = DefinedResultPlot(p.Design.DesignCode, gView.SelectedResultPlot);
  // The axis maximum the curve will scale by (without a quantity, that of
  // the ultimate total).
  const float A = static_cast<float>(k > 0 ? ResultAxisMaximum(p, gResults.Capacity, k)
                                           : UltimateTotalMaximum(p, gResults.Capacity));
  std::vector<AxisText> axisTexts;
  for (AxisText& t : ResultAxisTexts(p, f, A, k))
    if (room.TakeIfFree(LineBox(t.x, t.y, t.text, 1))) axisTexts.push_back(std::move(t));
  if (!DrawGroundProfile(highlight, true, room, &legend)) return;
  frame.Ymax = static_cast<float>(f.Ymax);
  frame.Ymin = static_cast<float>(f.Ymin);

  kit::KitLineType(0);
  frame.A = static_cast<float>(UltimateTotalMaximum(p, gResults.Capacity));

  kit::KitColourMode(24);
  kit::KitLineThickness(1);
  kit::KitLineType(0);
  DrawResultDepthCurve(frame, gView.SelectedResultPlot);

  // Value axis along the pile toe level.
  kit::KitLineThickness(1);
  const double Pb = ComputePileOutline(p).toe;
  kit::KitColourMode(24);
  kit::IGrColourN(0);
  kit::KitLineType(0);
  kit::KitLine(0, Pb, 0.5 * frame.W, Pb);
  for (const AxisTick& t : ResultAxisTicks(frame.A)) kit::KitLine(t.x, Pb, t.x, Pb + 0.05 * f.M);
  // The numbers and the title stand in the soil column below the toe, on
  // their own background over its lines.
  ProfileFont();
  kit::WGrTextFont(102, 8);
  kit::KitTextAttributes(1, 0.0);
  for (const AxisText& t : axisTexts) kit::KitDrawText(t.x, t.y, t.text);
  kit::WGrTextFont(102, 0);
  FinishMainPicture();
}
