// Makes the user manual: every *.md of the manual folder, in file-name
// order, each a chapter read as Markdown by Qt's text document and laid
// out on A4 pages of its own, behind a title page and a contents page, and
// written as a PDF. A heading goes to the page of the text it heads; a
// table row goes whole to the next page rather than part at a page's foot
// (a table parted so repeats its heading row), unless it is taller than a
// page; a table ends on the page of its last row, so that its heading row
// is not drawn again on the next page over the text that follows.
//
//   make_manual --source DIR --figures DIR --output FILE
//
// Images named "figures/<name>" are taken from the figures folder (the
// build makes them from the program); any other image name is taken
// relative to the source folder. The title page names the program's
// version as the program states it. The manual is a build product: whatever
// keeps it from being made whole (no source, a named image that is not
// there, a source with no text, a paragraph the layout did not put on a
// page, a line across a page's foot, a table row parted though it fits on
// a page, a table that reaches onto a page none of its rows stands on, a
// contents entry that does not give its heading's page, a PDF
// that did not come out) ends this program with status 1 and leaves no
// manual behind, so the build fails.
#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/core/program_version.h"
#include "page_geometry.h"

namespace {

constexpr int kDpi = 300;
// Text sizes in points: a body size that reads well on paper and a
// heading scale that keeps chapters apart from sections at a glance.
constexpr double kBodyPt = 10.5;
constexpr double kCodePt = 9.0;
constexpr double kHeadingPt[] = {0, 20, 15, 12.5, 11, 10.5, 10.5};
const char* const kBodyFamily = "Liberation Serif";
const char* const kHeadingFamily = "Liberation Sans";
const char* const kCodeFamily = "DejaVu Sans Mono";
// Lengths in text formats (margins, borders, padding, tab stops, image
// sizes) are in pixels of a 96 dpi screen; the layout scales them to the
// device. One point in those units:
constexpr double kFormatPt = 96.0 / 72.0;
// The largest share of the text area's height one figure may take.
constexpr double kFigureHeightShare = 0.55;

struct Failure {
  QString text;
};

[[noreturn]] void Fail(const QString& text) { throw Failure{text}; }

struct Options {
  QString source, figures, output;
};

Options ReadOptions(const QStringList& args) {
  Options o;
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    auto next = [&]() -> QString {
      if (i + 1 >= args.size()) Fail(a + " needs a value");
      return args[++i];
    };
    if (a == "--source")
      o.source = next();
    else if (a == "--figures")
      o.figures = next();
    else if (a == "--output")
      o.output = next();
    else
      Fail("unknown argument \"" + a + "\"");
  }
  if (o.source.isEmpty() || o.output.isEmpty())
    Fail("usage: make_manual --source DIR --figures DIR --output FILE");
  return o;
}

struct SourceFile {
  QString path;
  QString text;
};

// Every *.md directly in the folder, by file name compared byte by byte,
// so the order does not depend on the machine's locale.
std::vector<SourceFile> ReadSources(const QString& folder) {
  const QDir dir(folder);
  if (!dir.exists()) Fail("the manual source folder \"" + folder + "\" does not exist");
  QStringList names = dir.entryList({"*.md"}, QDir::Files);
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
  if (names.isEmpty()) Fail("the manual source folder \"" + folder + "\" holds no *.md file");
  std::vector<SourceFile> files;
  for (const QString& name : names) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) Fail("cannot read \"" + f.fileName() + "\"");
    files.push_back({f.fileName(), QString::fromUtf8(f.readAll())});
  }
  return files;
}

// Where an image the text names is read from.
QString ImagePath(const QString& name, const Options& o) {
  const QString path = QUrl(name).path();
  if (path.startsWith("figures/")) return QDir(o.figures).filePath(path.mid(8));
  return QDir(o.source).filePath(path);
}

// The source files that name an image, for a message the writer can act on.
QString FilesNaming(const QString& name, const std::vector<SourceFile>& files) {
  QStringList found;
  for (const SourceFile& f : files)
    if (f.text.contains(name)) found << QFileInfo(f.path).fileName();
  return found.join(", ");
}

// One pass over the text's fragments; `visit` may change the fragment's
// format through the cursor that selects it.
template <typename Visit>
void ForEachFragment(QTextDocument& doc, Visit visit) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid()) continue;
      QTextCursor c(&doc);
      c.setPosition(frag.position());
      c.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
      visit(b, frag, c);
    }
  }
}

// Loads every image the text names into the document, scaled to the text
// area; a name with no readable image behind it stops the manual.
void PlaceImages(QTextDocument& doc, const Options& o, const std::vector<SourceFile>& files,
                 double textWidth_px, double textHeight_px) {
  std::map<QString, QImage> images;
  QStringList missing;
  ForEachFragment(doc, [&](const QTextBlock& block, const QTextFragment& frag, QTextCursor& c) {
    const QTextCharFormat cf = frag.charFormat();
    if (!cf.isImageFormat()) return;
    QTextImageFormat img = cf.toImageFormat();
    const QString name = img.name();
    if (!images.count(name)) {
      QImage image(ImagePath(name, o));
      if (image.isNull()) {
        missing << "\"" + name + "\" (named in " + FilesNaming(name, files) + "; looked for " +
                       ImagePath(name, o) + ")";
        images[name] = QImage();
        return;
      }
      doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
      images[name] = image;
    }
    const QImage& image = images[name];
    if (image.isNull()) return;
    // Image sizes in a text document are in pixels of a 96 dpi screen; the
    // layout scales them to the device.
    const double scale = 96.0 / kDpi;
    const double maxW = textWidth_px * scale, maxH = textHeight_px * kFigureHeightShare * scale;
    double w = image.width(), h = image.height();
    const double shrink = std::min({1.0, maxW / w, maxH / h});
    img.setWidth(w * shrink);
    img.setHeight(h * shrink);
    c.setCharFormat(img);
    // A figure alone in its paragraph stands centred.
    if (block.text().trimmed() == QString(QChar::ObjectReplacementCharacter)) {
      QTextBlockFormat bf = block.blockFormat();
      bf.setAlignment(Qt::AlignHCenter);
      bf.setTopMargin(6 * kFormatPt);
      bf.setBottomMargin(6 * kFormatPt);
      c.setBlockFormat(bf);
    }
  });
  if (!missing.isEmpty()) Fail("the manual names images that are not there: " + missing.join("; "));
}

bool IsCode(const QTextBlock& b) {
  const QTextBlockFormat bf = b.blockFormat();
  return bf.hasProperty(QTextFormat::BlockCodeFence) ||
         bf.hasProperty(QTextFormat::BlockCodeLanguage) || bf.nonBreakableLines();
}

// Fonts and spacing for paper: the importer marks headings, code and
// tables, and gives them sizes made for a screen.
void StyleText(QTextDocument& doc) {
  const double pt = kFormatPt;
  bool first = true;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    QTextBlockFormat bf = b.blockFormat();
    const int level = bf.headingLevel();
    if (level > 0) {
      // The importer sizes headings by an adjustment of the default size,
      // which would win over a size set beside it: it goes.
      auto heading = [&](QTextCharFormat cf) {
        cf.clearProperty(QTextFormat::FontSizeAdjustment);
        cf.setFontFamilies(QStringList{kHeadingFamily});
        cf.setFontPointSize(kHeadingPt[std::min(level, 6)]);
        cf.setFontWeight(QFont::Bold);
        return cf;
      };
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        QTextCursor f(&doc);
        f.setPosition(frag.position());
        f.setPosition(frag.position() + frag.length(), QTextCursor::KeepAnchor);
        f.setCharFormat(heading(frag.charFormat()));
      }
      c.setBlockCharFormat(heading(b.charFormat()));
      bf.setTopMargin((level == 1 ? 0 : level == 2 ? 12 : 8) * pt);
      bf.setBottomMargin((level == 1 ? 12 : 5) * pt);
      // Each chapter opens a page.
      if (level == 1 && !first) bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      c.setBlockFormat(bf);
    } else if (IsCode(b)) {
      bf.setBackground(QColor(242, 242, 242));
      bf.setLeftMargin(8 * pt);
      c.setBlockFormat(bf);
    } else if (c.currentTable()) {
      bf.setTopMargin(0);
      bf.setBottomMargin(0);
      c.setBlockFormat(bf);
    } else {
      bf.setBottomMargin(std::max(bf.bottomMargin(), 4 * pt));
      bf.setLineHeight(112, QTextBlockFormat::ProportionalHeight);
      c.setBlockFormat(bf);
    }
    if (!b.text().trimmed().isEmpty()) first = false;
  }
  // Code, inline or in blocks, in the fixed-pitch face.
  ForEachFragment(doc, [&](const QTextBlock& b, const QTextFragment& frag, QTextCursor& c) {
    const QTextCharFormat cf = frag.charFormat();
    if (cf.isImageFormat() || !(cf.fontFixedPitch() || IsCode(b))) return;
    QTextCharFormat code;
    code.setFontFamilies({kCodeFamily});
    code.setFontPointSize(kCodePt);
    code.setFontFixedPitch(true);
    c.mergeCharFormat(code);
  });
  // Tables: thin ruled cells across the text width, the heading row again
  // on every page the table runs onto.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    if (QTextTable* t = c.currentTable()) {
      QTextTableFormat tf = t->format();
      if (tf.borderStyle() == QTextFrameFormat::BorderStyle_Solid && tf.headerRowCount() == 1)
        continue;  // already styled
      tf.setBorder(0.75 * pt);
      tf.setBorderBrush(QColor(150, 150, 150));
      tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
      tf.setBorderCollapse(true);
      tf.setCellSpacing(0);
      tf.setCellPadding(2.5 * pt);
      tf.setHeaderRowCount(1);
      tf.setTopMargin(4 * pt);
      tf.setBottomMargin(8 * pt);
      t->setFormat(tf);
      for (int col = 0; col < t->columns(); ++col) {
        QTextTableCell cell = t->cellAt(0, col);
        QTextCharFormat cf = cell.format();
        cf.setBackground(QColor(235, 235, 235));
        cell.setFormat(cf);
      }
    }
  }
}

struct Heading {
  int level;
  QString text;
  int page;  // 0-based page of the body
};

// The page a point of the laid-out text stands on.
int PageAt(double y, double pageHeight) { return static_cast<int>(std::floor(y / pageHeight)); }

// The body page a block starts on.
int PageOf(QTextDocument& doc, const QTextBlock& b, double pageHeight) {
  return PageAt(doc.documentLayout()->blockBoundingRect(b).top(), pageHeight);
}

// Lays the whole text out afresh, from its first block, and to its end. A
// format changed in a laid-out text lays out again only from the changed
// block on, and that incremental layout leaves some later blocks with no
// lines at all: they would print as blank bands, their headings still
// listed in the contents. Every change to a laid-out text ends here.
void LayOutAfresh(QTextDocument& doc) {
  doc.setPageSize(doc.pageSize());  // a new page size lays out everything
  doc.pageCount();                  // and this finishes the layout
}

// The lines of a laid-out block, each as the band of the page it covers:
// from the line's top to its bottom, in the text's own coordinates.
struct Band {
  double top, bottom;
};

std::vector<Band> LineBands(QTextDocument& doc, const QTextBlock& b) {
  std::vector<Band> bands;
  const QTextLayout* layout = b.layout();
  if (!layout) return bands;
  // The rect starts where the block's layout stands; a line moved to the
  // next page stands below that by its own offset.
  const double origin = doc.documentLayout()->blockBoundingRect(b).top();
  for (int i = 0; i < layout->lineCount(); ++i) {
    const QTextLine line = layout->lineAt(i);
    bands.push_back({origin + line.y(), origin + line.y() + line.height()});
  }
  return bands;
}

// A table row as laid out: the band from its highest line to its lowest,
// and the height of its tallest cell's lines standing together.
struct Row {
  QTextTable* table = nullptr;
  int row = 0;
  Band lines;
  double height = 0;
  QString first;  // its first cell's text, to name it by
};

std::vector<Row> TableRows(QTextDocument& doc) {
  constexpr double kNone = std::numeric_limits<double>::max();  // no line yet
  std::vector<Row> rows;
  std::map<std::pair<QTextTable*, int>, std::size_t> index;
  std::map<std::pair<QTextTable*, int>, double> cells;  // by the cell's first position
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextTable* t = QTextCursor(b).currentTable();
    if (!t) continue;
    const QTextTableCell cell = t->cellAt(b.position());
    const auto key = std::make_pair(t, cell.row());
    auto [at, added] = index.emplace(key, rows.size());
    if (added) rows.push_back(Row{t, cell.row(), {kNone, -kNone}, 0, QString()});
    Row& row = rows[at->second];
    if (cell.column() == 0 && row.first.isEmpty()) row.first = b.text().simplified();
    double& stacked = cells[{t, cell.firstPosition()}];
    for (const Band& line : LineBands(doc, b)) {
      row.lines.top = std::min(row.lines.top, line.top);
      row.lines.bottom = std::max(row.lines.bottom, line.bottom);
      stacked += line.bottom - line.top;
    }
    row.height = std::max(row.height, stacked);
  }
  return rows;
}

// What stands at the top of a table: the table itself, or the headings
// right before it, which go to a page with it.
struct Lead {
  QTextBlock heading;  // the first of those headings; invalid for none
  QTextTable* table;
  QTextBlock before;  // the text before the lead
};

Lead LeadOf(QTextDocument& doc, QTextTable* t) {
  Lead lead{QTextBlock(), t, doc.findBlock(t->firstPosition()).previous()};
  while (lead.before.isValid() && lead.before.blockFormat().headingLevel() > 0) {
    lead.heading = lead.before;
    lead.before = lead.before.previous();
  }
  return lead;
}

// Whether the lead starts its page already: moving it on would win no room.
bool StartsPage(QTextDocument& doc, const Lead& lead, int page, double pageHeight) {
  const auto breaks = [](const QTextFormat& f) {
    return (f.intProperty(QTextFormat::PageBreakPolicy) & QTextFormat::PageBreak_AlwaysBefore) != 0;
  };
  if (lead.heading.isValid() ? breaks(lead.heading.blockFormat()) : breaks(lead.table->format()))
    return true;
  // The text before it, read back past the empty lines the layout tucks
  // into a table's edge.
  QTextBlock before = lead.before;
  while (before.isValid() && before.text().trimmed().isEmpty() &&
         !QTextCursor(before).currentTable())
    before = before.previous();
  if (!before.isValid()) return true;
  const std::vector<Band> lines = LineBands(doc, before);
  return lines.empty() || PageAt(lines.back().top, pageHeight) < page;
}

// A table row the layout parts at a page's foot though the row would stand
// whole at the top of the next page: it fits under the heading rows there,
// and it is not the first row on its page, or its table (with the headings
// before it) does not start the page. A row taller than a page's room
// parts where the layout breaks it, between two lines.
struct Parted {
  Row row;
  bool wholeTable;  // the first row under the heading row: the table goes on
};

std::optional<Parted> MovableRow(QTextDocument& doc, double pageHeight) {
  // What a page's room loses besides the lines: the cells' padding and
  // rules of the row and the heading row, and the table's top margin.
  constexpr double kFrames = 16.0 * kDpi / 72;
  const std::vector<Row> rows = TableRows(doc);
  double headingRows = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    const int heading = r.table->format().headerRowCount();
    if (r.row == 0) headingRows = 0;
    if (r.row < heading) headingRows += r.height;
    if (r.row < heading || r.lines.top > r.lines.bottom) continue;
    const int page = PageAt(r.lines.top, pageHeight);
    if (PageAt(r.lines.bottom, pageHeight) == page) continue;
    if (headingRows + r.height + kFrames > pageHeight) continue;
    if (r.row == heading) {
      if (!StartsPage(doc, LeadOf(doc, r.table), page, pageHeight)) return Parted{r, true};
    } else if (i > 0 && PageAt(rows[i - 1].lines.bottom, pageHeight) == page) {
      return Parted{r, false};
    }
  }
  return std::nullopt;
}

// Both parts of a parted table keep the columns the whole had: each
// column as wide as laid out, the last taking what is left of the width.
void FixColumns(QTextDocument& doc, QTextTable* t) {
  QTextTableFormat format = t->format();
  if (format.columnWidthConstraints().size() == t->columns()) return;
  QAbstractTextDocumentLayout& layout = *doc.documentLayout();
  auto left = [&](int column) {
    return layout.blockBoundingRect(doc.findBlock(t->cellAt(0, column).firstPosition())).left();
  };
  QList<QTextLength> widths;
  for (int c = 0; c + 1 < t->columns(); ++c)
    // In the units of formats; a pixel more, so that no text the column
    // held on a line wraps for a rounding.
    widths << QTextLength(QTextLength::FixedLength, (left(c + 1) - left(c) + 1) * 96.0 / kDpi);
  widths << QTextLength();
  format.setColumnWidthConstraints(widths);
  t->setFormat(format);
}

// The rows of a table from `from` on go to a table of their own, with the
// heading rows again, which starts a page: the table is parted between
// two rows, each part closed by its rule.
void PartTable(QTextDocument& doc, QTextTable* t, int from) {
  // One edit: a change to a laid-out text lays it out again from the
  // change on, cell by cell, where the caller lays it out afresh once.
  QTextCursor edit(&doc);
  edit.beginEditBlock();
  FixColumns(doc, t);
  const int rows = t->rows(), columns = t->columns();
  const int heading = t->format().headerRowCount();
  // An empty line between the two, as the text has after every table.
  QTextCursor at(&doc);
  at.setPosition(t->lastPosition() + 1);
  at.insertBlock();
  QTextTableFormat format = t->format();
  format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextTable* rest = at.insertTable(heading + rows - from, columns, format);
  for (int r = 0; r < heading + rows - from; ++r) {
    for (int c = 0; c < columns; ++c) {
      const QTextTableCell source = t->cellAt(r < heading ? r : from + r - heading, c);
      QTextCursor text = source.firstCursorPosition();
      text.setPosition(source.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      QTextTableCell target = rest->cellAt(r, c);
      target.setFormat(source.format());
      QTextCursor put = target.firstCursorPosition();
      put.setBlockFormat(source.firstCursorPosition().blockFormat());
      put.setBlockCharFormat(source.firstCursorPosition().blockCharFormat());
      put.insertFragment(text.selection());
    }
  }
  t->removeRows(from, rows - from);
  edit.endEditBlock();
}

// The block starts a page.
void BreakBefore(const QTextBlock& b) {
  QTextBlockFormat bf = b.blockFormat();
  bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextCursor(b).setBlockFormat(bf);
}

// A heading must not stand alone at the foot of a page: where the text
// that follows it starts on a later page, the heading moves there too.
bool MoveLoneHeading(QTextDocument& doc, double pageHeight) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 0) continue;
    if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) continue;
    const QTextBlock next = b.next();
    if (!next.isValid()) continue;
    if (PageOf(doc, next, pageHeight) > PageOf(doc, b, pageHeight)) {
      BreakBefore(b);
      return true;
    }
  }
  return false;
}

// A table row that fits on a page is not parted across two: its table
// parts before it, or the table goes whole to the next page.
bool KeepRowWhole(QTextDocument& doc, double pageHeight) {
  const std::optional<Parted> parted = MovableRow(doc, pageHeight);
  if (!parted) return false;
  if (!parted->wholeTable) {
    PartTable(doc, parted->row.table, parted->row.row);
    return true;
  }
  const Lead lead = LeadOf(doc, parted->row.table);
  if (lead.heading.isValid()) {
    BreakBefore(lead.heading);
  } else {
    QTextTableFormat tf = lead.table->format();
    tf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    lead.table->setFormat(tf);
  }
  return true;
}

// A table whose frame (its rows, its closing rule and its bottom margin)
// reaches onto a page that holds none of its rows. The layout takes such a
// table to go on there and draws its heading row again at that page's top,
// over the text that follows the table; a frame that ends on a page's
// foot exactly counts as reaching the next page, as the layout counts it.
struct RunningOn {
  QTextTable* table;
  int page;     // the page of its last row
  double over;  // how far its frame reaches past that page's foot
};

std::optional<RunningOn> TableRunningOn(QTextDocument& doc, double pageHeight) {
  std::vector<std::pair<QTextTable*, double>> last;  // each table's lowest line, in text order
  for (const Row& r : TableRows(doc)) {
    if (r.lines.top > r.lines.bottom) continue;  // no line
    if (last.empty() || last.back().first != r.table) last.push_back({r.table, r.lines.bottom});
    last.back().second = std::max(last.back().second, r.lines.bottom);
  }
  for (const auto& [table, bottom] : last) {
    // The layout places lines to a 64th of a pixel.
    const int page = PageAt(bottom - 1.0 / 64, pageHeight);
    const double end = doc.documentLayout()->frameBoundingRect(table).bottom();
    if (PageAt(end, pageHeight) > page)
      return RunningOn{table, page, end - (page + 1) * pageHeight};
  }
  return std::nullopt;
}

// A table ends on the page of its last row: its bottom margin gives way
// by what the frame reaches over, and a pixel more; where the margin is
// not so much (the last row's own padding and rule reach over the page's
// foot), the last row goes on to the next page under the heading row, or,
// with no other row to leave behind, the table goes there whole.
bool KeepTableEndOnItsPage(QTextDocument& doc, double pageHeight) {
  const std::optional<RunningOn> running = TableRunningOn(doc, pageHeight);
  if (!running) return false;
  QTextTable* t = running->table;
  QTextTableFormat tf = t->format();
  // Format lengths are pixels of a 96 dpi screen.
  const double margin = tf.bottomMargin() * kDpi / 96.0;
  const double cut = std::max(running->over, 0.0) + 1.0;
  if (cut <= margin) {
    tf.setBottomMargin((margin - cut) * 96.0 / kDpi);
    t->setFormat(tf);
  } else if (t->rows() - 1 > tf.headerRowCount()) {
    PartTable(doc, t, t->rows() - 1);
  } else {
    const Lead lead = LeadOf(doc, t);
    if (lead.heading.isValid()) {
      BreakBefore(lead.heading);
    } else {
      tf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      t->setFormat(tf);
    }
  }
  return true;
}

// Where the text goes onto the pages: the layout's own page breaks, then
// the moves above, one at a time from the top, each laid out afresh (a
// move changes the pages of all that follows it). Each heading moves once
// at most, each row once, each table once.
void Paginate(QTextDocument& doc, double pageHeight) {
  const int most = doc.blockCount() + 1;
  for (int pass = 0; pass < most; ++pass) {
    if (!MoveLoneHeading(doc, pageHeight) && !KeepRowWhole(doc, pageHeight) &&
        !KeepTableEndOnItsPage(doc, pageHeight))
      return;
    LayOutAfresh(doc);
  }
  Fail("the text's pages do not settle: headings and table rows keep moving");
}

// Where each block of a laid-out text stands: its lines and its page.
struct Placed {
  int lines;
  int page;
  double top, height;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> Placement(QTextDocument& doc, double pageHeight) {
  std::vector<Placed> placed;
  // The lines first: asking for a block's place lays it out where it was
  // not, which would hide what the layout left out.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    placed.push_back({b.layout() ? b.layout()->lineCount() : 0, 0, 0, 0});
  std::size_t i = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++i) {
    const QRectF r = doc.documentLayout()->blockBoundingRect(b);
    placed[i].top = r.top();
    placed[i].height = r.height();
    placed[i].page = PageAt(r.top(), pageHeight);
  }
  return placed;
}

// The text as it will be drawn is whole: every block has lines and a
// height on a page, and a fresh layout of the whole text puts every block
// where it stands (so the pages the contents give are the pages the
// headings are drawn on). What is not ends the manual.
void CheckLaidOut(QTextDocument& doc, double pageHeight, const QString& what) {
  const std::vector<Placed> drawn = Placement(doc, pageHeight);
  const int pages = doc.pageCount();
  QStringList lost;
  int count = 0;
  std::size_t i = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++i) {
    const Placed& p = drawn[i];
    if (p.lines > 0 && p.height > 0 && p.page >= 0 && p.page < pages) continue;
    if (++count <= 8)
      lost << (b.text().trimmed().isEmpty() ? QString("an empty line")
                                            : "\"" + b.text().left(50).simplified() + "\"") +
                  " (page " + QString::number(p.page + 1) + " of the " + what + ")";
  }
  if (count > 0)
    Fail(QString::number(count) + " paragraphs of the " + what +
         " were laid out on no page and would print as blank space: " + lost.join(", "));
  LayOutAfresh(doc);
  const std::vector<Placed> fresh = Placement(doc, pageHeight);
  i = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next(), ++i)
    if (!(drawn[i] == fresh[i]))
      Fail("the " + what + "'s layout differs from a fresh layout at \"" +
           b.text().left(50).simplified() + "\" (page " + QString::number(drawn[i].page + 1) +
           ", afresh " + QString::number(fresh[i].page + 1) + ")");
}

// The pages are cut out of the laid-out text, each by a clip: every line
// stands whole on one page (a line across a page's foot would print as
// part of a line on each page, or as none), and no table row that fits
// on a page is parted across two. What is not ends the manual.
void CheckPages(QTextDocument& doc, double pageHeight, const QString& what) {
  // The layout places lines to a 64th of a pixel.
  constexpr double kExact = 1.0 / 64;
  QStringList cut;
  int count = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    if (b.text().trimmed().isEmpty()) continue;  // prints nothing
    for (const Band& line : LineBands(doc, b)) {
      const int page = PageAt(line.top + kExact, pageHeight);
      if (line.bottom <= (page + 1) * pageHeight + kExact) continue;
      if (++count <= 8)
        cut << "\"" + b.text().left(50).simplified() + "\" (page " + QString::number(page + 1) +
                   " of the " + what + ")";
      break;
    }
  }
  if (count > 0)
    Fail(QString::number(count) + " paragraphs of the " + what +
         " have a line across a page's foot, which would print cut: " + cut.join(", "));
  if (const std::optional<Parted> parted = MovableRow(doc, pageHeight))
    Fail("a table row of the " + what + " is parted at the foot of page " +
         QString::number(PageAt(parted->row.lines.top, pageHeight) + 1) +
         " though it would stand whole on the next: the row of \"" + parted->row.first.left(50) +
         "\"");
  if (const std::optional<RunningOn> running = TableRunningOn(doc, pageHeight))
    Fail("a table of the " + what + " ends on page " + QString::number(running->page + 1) +
         " and its frame reaches onto the next, where its heading row would be drawn over the "
         "text that follows it: the table of \"" +
         running->table->cellAt(0, 0).firstCursorPosition().block().text().left(50) + "\"");
}

// The chapters and sections of a text whose first page is body page
// `firstPage`.
std::vector<Heading> Headings(QTextDocument& doc, double pageHeight, int firstPage) {
  std::vector<Heading> list;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const int level = b.blockFormat().headingLevel();
    if (level == 1 || level == 2)
      list.push_back({level, b.text().trimmed(), firstPage + PageOf(doc, b, pageHeight)});
  }
  return list;
}

// Lays a document out on pages of the text area at the writer's resolution.
void LayOut(QTextDocument& doc, QPdfWriter& writer, const QSizeF& page) {
  doc.documentLayout()->setPaintDevice(&writer);
  doc.setDocumentMargin(0);
  doc.setPageSize(page);
}

// The contents: chapters and their sections with the printed page number.
void FillContents(QTextDocument& contents, const std::vector<Heading>& headings, int firstBodyPage,
                  double textWidth) {
  contents.clear();
  const double pt = kFormatPt;
  QTextCursor c(&contents);
  QTextBlockFormat titleFormat;
  titleFormat.setBottomMargin(14 * pt);
  QTextCharFormat titleChars;
  titleChars.setFontFamilies({kHeadingFamily});
  titleChars.setFontPointSize(kHeadingPt[1]);
  titleChars.setFontWeight(QFont::Bold);
  c.setBlockFormat(titleFormat);
  c.insertText("Contents", titleChars);
  for (const Heading& h : headings) {
    QTextBlockFormat bf;
    const double indent = h.level == 1 ? 0 : 14 * pt;
    // The page number flush with the right edge of the text.
    bf.setTabPositions(
        {QTextOption::Tab(textWidth * 96.0 / kDpi - indent - 1, QTextOption::RightTab)});
    bf.setLeftMargin(indent);
    bf.setTopMargin(h.level == 1 ? 7 * pt : 1 * pt);
    QTextCharFormat cf;
    cf.setFontFamilies({h.level == 1 ? kHeadingFamily : kBodyFamily});
    cf.setFontPointSize(h.level == 1 ? 11.5 : kBodyPt);
    if (h.level == 1) cf.setFontWeight(QFont::Bold);
    c.insertBlock(bf, cf);
    c.insertText(h.text + "\t" + QString::number(firstBodyPage + h.page + 1), cf);
  }
}

// The layout draws every line that touches its clip, so a clip of the
// whole page would also draw the first line of the page after on this
// page's foot: cut away on paper, but still text that a reader's search
// finds twice. Every line stands whole on one page, so a clip short of each
// edge by less than any line's height leaves it out.
constexpr double kPageEdge = 0.5;

// Where a paragraph runs onto a page from the one before, the layout also
// draws the paragraph's line before the page's first, above the page's
// top: the same hidden text. Such a paragraph is left to this page's own
// lines, drawn one by one.
std::vector<QTextBlock> RunningOnto(QTextDocument& doc, const QRectF& view) {
  std::vector<QTextBlock> running;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const std::vector<Band> lines = LineBands(doc, b);
    if (lines.size() > 1 && lines.front().top < view.top() && lines.back().bottom > view.top())
      running.push_back(b);
  }
  return running;
}

void DrawPage(QPainter& p, QTextDocument& doc, int index, const QSizeF& page) {
  p.save();
  const QRectF view(0, index * page.height(), page.width(), page.height());
  p.setClipRect(QRectF(0, 0, page.width(), page.height()));
  p.translate(0, -view.top());
  const QRectF clip = view.adjusted(0, kPageEdge, 0, -kPageEdge);
  // Those lines first: they start the page's text, for a reader's tools
  // too.
  const std::vector<QTextBlock> running = RunningOnto(doc, view);
  p.setPen(Qt::black);
  for (const QTextBlock& b : running) {
    const QTextLayout* layout = b.layout();
    // Lines are placed from the layout's own position, which the block's
    // rect starts at, in the text's coordinates.
    const QPointF at = doc.documentLayout()->blockBoundingRect(b).topLeft();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      // The layout places lines to a 64th of a pixel.
      if (PageAt(at.y() + line.y() + 1.0 / 64, page.height()) == index) line.draw(&p, at);
    }
  }
  // Hiding a block only keeps it from being drawn; its layout stays.
  for (QTextBlock b : running) b.setVisible(false);
  QAbstractTextDocumentLayout::PaintContext ctx;
  ctx.clip = clip;
  ctx.palette.setColor(QPalette::Text, Qt::black);
  doc.documentLayout()->draw(&p, ctx);
  for (QTextBlock b : running) b.setVisible(true);
  p.restore();
}

// The line under the text of every numbered page: the manual's name and
// the page number.
void DrawFooter(QPainter& p, int pageNumber, double width, double top, double height) {
  p.save();
  QFont f(kHeadingFamily);
  f.setPointSizeF(8.5);
  p.setFont(f);
  p.setPen(QPen(QColor(120, 120, 120), 0.5 * kDpi / 72.0));
  p.drawLine(QPointF(0, top), QPointF(width, top));
  p.setPen(QColor(80, 80, 80));
  const QRectF box(0, top, width, height);
  p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, "User Manual for Morvane");
  p.drawText(box, Qt::AlignRight | Qt::AlignVCenter, "Page " + QString::number(pageNumber));
  p.restore();
}

void DrawTitlePage(QPainter& p, double width, double height) {
  p.save();
  p.setPen(Qt::black);
  QFont big(kHeadingFamily);
  big.setPointSizeF(34);
  big.setBold(true);
  QFont mid(kHeadingFamily);
  mid.setPointSizeF(15);
  QFont small(kHeadingFamily);
  small.setPointSizeF(11);
  const double top = height * 0.28;
  p.setFont(big);
  p.drawText(QRectF(0, top, width, height * 0.08), Qt::AlignHCenter | Qt::AlignVCenter, "Morvane");
  p.setFont(mid);
  p.drawText(QRectF(0, top + height * 0.08, width, height * 0.05),
             Qt::AlignHCenter | Qt::AlignVCenter, "Analysis for Single Piles under Axial Loading");
  p.setPen(QPen(QColor(60, 60, 60), 1.5 * kDpi / 72.0));
  p.drawLine(QPointF(width * 0.2, top + height * 0.15), QPointF(width * 0.8, top + height * 0.15));
  p.setFont(mid);
  p.drawText(QRectF(0, top + height * 0.17, width, height * 0.05),
             Qt::AlignHCenter | Qt::AlignVCenter, "User Manual");
  p.setFont(small);
  p.drawText(QRectF(0, top + height * 0.22, width, height * 0.04),
             Qt::AlignHCenter | Qt::AlignVCenter, QString("Version ") + kProgramVersion);
  p.restore();
}

// The page count a PDF states for its page tree, read back from the file
// so that an empty or broken result is caught here and not by a reader.
int PdfPageCount(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = f.readAll();
  if (!bytes.startsWith("%PDF-")) return 0;
  const QRegularExpression pages("/Type\\s*/Pages\\b[^>]*?/Count\\s+(\\d+)");
  const QRegularExpressionMatch m = pages.match(QString::fromLatin1(bytes));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// One chapter: the text of one source file, laid out on pages of its own.
// Each chapter starts a page, so the pages of one never move those of
// another: a chapter is paginated alone, and a page break moved in it lays
// out that chapter again, not the whole manual.
struct Chapter {
  QString file;
  std::unique_ptr<QTextDocument> doc;
  int firstPage = 0;  // 0-based page of the body
  int pages = 0;
};

void MakeManual(const Options& o) {
  // A manual that could not be made must not stay from an earlier build.
  QFile::remove(o.output);
  const std::vector<SourceFile> files = ReadSources(o.source);
  QString all;
  for (const SourceFile& f : files) all += f.text;
  if (all.trimmed().isEmpty()) Fail("the manual source holds no text");

  for (const char* family : {kBodyFamily, kHeadingFamily, kCodeFamily})
    if (!QFontDatabase::families().contains(family))
      std::fprintf(stderr, "make_manual: font \"%s\" is not installed; another face stands in\n",
                   family);
  QFont body(kBodyFamily);
  body.setPointSizeF(kBodyPt);

  std::vector<Chapter> chapters;
  for (const SourceFile& f : files) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setMarkdown(f.text, QTextDocument::MarkdownDialectGitHub);
    if (doc->toPlainText().trimmed().isEmpty()) continue;  // prints nothing
    doc->setDefaultFont(body);
    chapters.push_back({QFileInfo(f.path).fileName(), std::move(doc), 0, 0});
  }
  if (chapters.empty()) Fail("the manual source holds no text");

  const QString partial = o.output + ".part";
  QFile::remove(partial);
  bool written = false;
  try {
    QPdfWriter writer(partial);
    writer.setResolution(kDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(manual_page::kLeft_mm, manual_page::kTop_mm,
                                               manual_page::kRight_mm, manual_page::kBottom_mm),
                                     QPageLayout::Millimeter));
    writer.setTitle("User Manual for Morvane");
    writer.setCreator("Morvane");
    const double width = writer.width(), height = writer.height();
    // The page-number line below the text.
    const double footer = manual_page::kFooter_mm / 25.4 * kDpi;
    // A whole number of pixels high: the layout places text in fixed
    // point, and a page height it holds exactly breaks the text where the
    // pages are cut, not a fraction of a pixel above (by a little more on
    // every page).
    const QSizeF page(width, std::floor(height - footer));

    std::vector<Heading> headings;
    int bodyPages = 0;
    for (Chapter& c : chapters) {
      QTextDocument& doc = *c.doc;
      const QString what = "text of " + c.file;
      // Formats first, layout after: every change to a laid-out text lays
      // the rest of it out again.
      StyleText(doc);
      PlaceImages(doc, o, files, page.width(), page.height());
      LayOut(doc, writer, page);
      Paginate(doc, page.height());
      CheckLaidOut(doc, page.height(), what);
      CheckPages(doc, page.height(), what);
      c.firstPage = bodyPages;
      c.pages = doc.pageCount();
      if (c.pages < 1) Fail("the " + what + " laid out on no page");
      bodyPages += c.pages;
      for (const Heading& h : Headings(doc, page.height(), c.firstPage)) headings.push_back(h);
    }

    // The contents pages come between the title page and the text; their
    // own count decides the page numbers they list.
    QTextDocument contents;
    contents.setDefaultFont(body);
    LayOut(contents, writer, page);
    int contentsPages = 1;
    for (int pass = 0; pass < 4; ++pass) {
      FillContents(contents, headings, 1 + contentsPages, page.width());
      if (contents.pageCount() == contentsPages) break;
      contentsPages = contents.pageCount();
    }
    CheckLaidOut(contents, page.height(), "contents");
    CheckPages(contents, page.height(), "contents");
    if (contents.pageCount() != contentsPages)
      Fail("the contents do not settle on a number of pages");

    QPainter p;
    if (!p.begin(&writer)) Fail("cannot write \"" + partial + "\"");
    p.setRenderHint(QPainter::Antialiasing);
    DrawTitlePage(p, width, height);
    int number = 1;
    for (int i = 0; i < contentsPages; ++i) {
      writer.newPage();
      DrawPage(p, contents, i, page);
      DrawFooter(p, ++number, width, height - footer * manual_page::kFooterShare,
                 footer * manual_page::kFooterShare);
    }
    for (const Chapter& c : chapters) {
      for (int i = 0; i < c.pages; ++i) {
        writer.newPage();
        DrawPage(p, *c.doc, i, page);
        DrawFooter(p, ++number, width, height - footer * manual_page::kFooterShare,
                   footer * manual_page::kFooterShare);
      }
    }
    written = p.end();
    // Drawing lays out nothing anew: the headings stand where the contents
    // say.
    std::vector<Heading> drawn;
    for (const Chapter& c : chapters)
      for (const Heading& h : Headings(*c.doc, page.height(), c.firstPage)) drawn.push_back(h);
    for (std::size_t i = 0; i < headings.size(); ++i)
      if (i >= drawn.size() || drawn[i].page != headings[i].page)
        Fail("the contents give \"" + headings[i].text + "\" page " +
             QString::number(1 + contentsPages + headings[i].page + 1) +
             " and it was drawn elsewhere");
  } catch (const Failure&) {
    // The writer is gone by now; what it left goes too.
    QFile::remove(partial);
    throw;
  }
  const int pages = PdfPageCount(partial);
  if (!written || pages < 3) {
    QFile::remove(partial);
    Fail("the PDF came out empty or broken (" + QString::number(pages) + " pages)");
  }
  if (!QFile::rename(partial, o.output)) {
    QFile::remove(partial);
    Fail("cannot put the manual at \"" + o.output + "\"");
  }
  std::printf("make_manual: %s, %d pages\n", qPrintable(o.output), pages);
}

}  // namespace

int main(int argc, char** argv) {
  // A build step needs no screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  try {
    MakeManual(ReadOptions(app.arguments()));
  } catch (const Failure& f) {
    std::fprintf(stderr, "make_manual: the manual cannot be made: %s\n", qPrintable(f.text));
    return 1;
  }
  return 0;
}
