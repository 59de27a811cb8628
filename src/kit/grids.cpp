// Grid controls: typed cells in rows and columns copied from a template
// dialog's controls.
#include "kit/grids.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QJsonArray>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "kit/events.h"
#include "kit/format.h"
#include "kit/grids_detail.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/test_seam.h"

namespace kit::detail {

namespace {
constexpr int kValueRole = Qt::UserRole;      // the number put, or the option chosen
// SetState keeps this in step with the item's flags.
constexpr int kStateRole = Qt::UserRole + 1;  // 0 disabled, 1 enabled, 2 read-only, 3 hidden
// SetState moves the text here when a cell is hidden and back when it is shown again. Readers of a
// hidden cell take its text from here.
constexpr int kShownRole = Qt::UserRole + 2;  // the text a hidden cell keeps

// Any unknown or missing kind becomes a text column, and "list" is treated as a combo.
int KindOf(const QString& kind) {
  if (kind == QLatin1String("real")) return GridReal;
  if (kind == QLatin1String("integer")) return GridInteger;
  if (kind == QLatin1String("check")) return GridCheckBox;
  if (kind == QLatin1String("combo") || kind == QLatin1String("list")) return GridCombo;
  return GridText;
}

// The low byte is red, the next green and the third blue, so 0x0000FF is pure red and 0x808080 mid
// grey.
QColor ColourOfRgb(int rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

// Combo cells are edited in a drop-down of their column's options.
class ComboDelegate : public QStyledItemDelegate {
 public:
  // The grid is the Qt parent, so the grid owns the delegate.
  ComboDelegate(GridControl* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  // Model columns count from 0 and grid columns from 1, hence the + 1. Columns that are not combos
  // get the default editor.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    const GridColumn* col = grid_->Column(index.column() + 1);
    if (!col || col->kind != GridCombo)
      return QStyledItemDelegate::createEditor(parent, option, index);
    auto* box = new QComboBox(parent);
    box->addItems(col->options);
    return box;
  }
  // Options are stored from 1 and combo indexes count from 0. A cell with no stored option reads
  // as 0 and opens with index -1, which means no selection.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      box->setCurrentIndex(index.data(kValueRole).toInt() - 1);
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  // The value is written while filling is set, so OnItemChanged skips it. Only the text change
  // reaches it, and that raises one field-changed event. With both writes unfenced the user's
  // single choice would post two events.
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      // One change for one choice: the option quietly, then its text.
      grid_->filling = true;
      model->setData(index, box->currentIndex() + 1, kValueRole);
      grid_->filling = false;
      model->setData(index, box->currentText(), Qt::DisplayRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

 private:
  GridControl* grid_;
};
}  // namespace

// Each control of the template dialog's resource becomes one column, in resource order. A missing
// field keeps the GridColumn default.
std::vector<GridColumn> TemplateColumns(int templateDialog) {
  std::vector<GridColumn> cols;
  const QJsonObject res = DialogResource(templateDialog);
  for (const QJsonValue& v : res.value(QStringLiteral("controls")).toArray()) {
    const QJsonObject c = v.toObject();
    GridColumn col;
    col.kind = KindOf(c.value(QStringLiteral("kind")).toString());
    col.heading = c.value(QStringLiteral("text")).toString();
    col.format = c.value(QStringLiteral("format")).toString();
    for (const QJsonValue& e : c.value(QStringLiteral("entries")).toArray())
      col.options << e.toString();
    // Option lists of grid templates may open with a line repeating the
    // column heading, as a title of the list rather than a choice.
    if (col.options.size() > 1 && col.options.front().trimmed() == col.heading.trimmed())
      col.options.removeFirst();
    // The width is the third entry of a four-entry rect. Any other shape keeps the default width.
    const QJsonArray rect = c.value(QStringLiteral("rect")).toArray();
    if (rect.size() == 4) col.widthDu = rect[2].toInt();
    col.readOnly = c.value(QStringLiteral("readonly")).toBool();
    // Every column is at least 4 dialog units wide, so ApplyColumn never computes zero.
    col.widthDu = std::max(col.widthDu, 4);
    cols.push_back(col);
  }
  return cols;
}

// Columns are set before rows, so the cells SetRows makes already take their column's kind. The
// change handler is connected last, so building the grid sends it nothing.
GridControl::GridControl(QWidget* parent, int dialogId, int controlId, const QJsonObject& desc)
    : QTableWidget(parent), dialogId_(dialogId), controlId_(controlId) {
  templates_ = TemplateColumns(desc.value(QStringLiteral("template")).toInt());
  // A missing rows entry gives 100, and anything below 1 becomes 1.
  maxRows_ = std::max(1, desc.value(QStringLiteral("rows")).toInt(100));
  setItemDelegate(new ComboDelegate(this));
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setSelectionMode(QAbstractItemView::SingleSelection);
  verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 4);
  horizontalHeader()->setHighlightSections(false);
  verticalHeader()->setHighlightSections(false);
  SetLineColour(0x808080);

  // The grid shows as many columns as its resource says, which may be more
  // than its template declares: the later ones repeat the last template.
  const int n = desc.value(QStringLiteral("columns")).toInt(static_cast<int>(templates_.size()));
  const QJsonArray widths = desc.value(QStringLiteral("widths")).toArray();
  std::vector<GridColumn> cols;
  for (int k = 0; k < n; ++k) {
    GridColumn c = templates_.empty() ? GridColumn{}
                                      : templates_[static_cast<std::size_t>(std::min<int>(
                                            k, static_cast<int>(templates_.size()) - 1))];
    // A positive width in the resource replaces the template's width for that column only.
    if (k < widths.size() && widths[k].toInt() > 0) c.widthDu = widths[k].toInt();
    cols.push_back(c);
  }
  SetColumns(cols);
  // With no initialRows entry the grid opens at its maximum, and any value is held to 1..maxRows.
  SetRows(std::clamp(desc.value(QStringLiteral("initialRows")).toInt(maxRows_), 1, maxRows_));
  connect(this, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem* item) { OnItemChanged(item); });
}

// The corner button is taken to be the first button among the table's children. The property marks
// it so the filter is installed once however often the text changes. The vertical header is
// widened to the text plus 12 pixels, or released when the text is empty.
void GridControl::SetCornerText(const QString& text) {
  cornerText_ = text;
  auto* corner = findChild<QAbstractButton*>();
  if (corner && !corner->property("kitCornerWatched").toBool()) {
    corner->installEventFilter(this);
    corner->setProperty("kitCornerWatched", true);
  }
  const int wanted = QFontMetrics(verticalHeader()->font()).horizontalAdvance(text) + 12;
  verticalHeader()->setMinimumWidth(text.isEmpty() ? 0 : wanted);
  if (corner) corner->update();
}

// Only paint events of the corner with a text are taken over. Returning true stops the corner's
// own painting, which would paint over the heading.
bool GridControl::eventFilter(QObject* watched, QEvent* event) {
  auto* corner = qobject_cast<QAbstractButton*>(watched);
  if (!corner || event->type() != QEvent::Paint || cornerText_.isEmpty())
    return QTableWidget::eventFilter(watched, event);
  // The corner drawn as one more header section, with the heading in it.
  QStyleOptionHeader opt;
  opt.initFrom(corner);
  opt.rect = corner->rect();
  opt.text = cornerText_;
  opt.textAlignment = Qt::AlignCenter;
  opt.position = QStyleOptionHeader::OnlyOneSection;
  opt.orientation = Qt::Horizontal;
  QPainter painter(corner);
  corner->style()->drawControl(QStyle::CE_Header, &opt, &painter, corner);
  return true;
}

// At least 1, so widths never collapse for a font with a zero average width.
int GridControl::PixelsPerDu() const {
  return std::max(1, QFontMetrics(font()).averageCharWidth());
}

// New rows get number labels and a cell in every column; shrinking simply drops rows. filling
// keeps the creation of cells from reaching OnItemChanged.
void GridControl::SetRows(int n) {
  filling = true;
  const int old = rowCount();
  setRowCount(std::clamp(n, 1, maxRows_));
  for (int r = old; r < rowCount(); ++r) {
    setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
    for (int c = 0; c < columnCount(); ++c) Cell(c + 1, r + 1);
  }
  filling = false;
}

// Every cell of every column is deleted and made again, so values, colours and states are lost
// even for columns that keep their kind.
void GridControl::SetColumns(const std::vector<GridColumn>& columns) {
  filling = true;
  columns_ = columns;
  setColumnCount(static_cast<int>(columns_.size()));
  for (int c = 0; c < columnCount(); ++c) {
    // A changed column type starts with fresh cells.
    for (int r = 0; r < rowCount(); ++r) delete takeItem(r, c);
    ApplyColumn(c);
    for (int r = 0; r < rowCount(); ++r) Cell(c + 1, r + 1);
  }
  filling = false;
}

// With widthDu 40 and an average character width of 7 pixels, the column is 40 * 7 / 4 = 70
// pixels; never below 8.
void GridControl::ApplyColumn(int c) {
  const GridColumn& col = columns_[static_cast<std::size_t>(c)];
  // Dialog units: a quarter of the average character width.
  setColumnWidth(c, std::max(8, col.widthDu * PixelsPerDu() / 4));
  ShowHeading(c);
}

// Columns only widen here, never narrow. length * maxWidth is an upper bound on the text's width,
// so passing that test proves the text fits without measuring it.
void GridControl::WidenFor(int c, const QString& text) {
  const int width = columnWidth(c);
  const QFontMetrics fm(font());
  constexpr int kPadding = 10;
  // Most texts are short enough to fit by their length alone.
  if (text.size() * fm.maxWidth() + kPadding <= width) return;
  const int need = fm.horizontalAdvance(text) + kPadding;
  if (need > width) setColumnWidth(c, need);
}

// Words are wrapped into lines that fit the column, and newlines in the heading always start a
// line. room grows to the widest single word, so a word is never split, and the column widens to
// that word plus the margin. A wrapped heading shows its full text as a tooltip.
void GridControl::ShowHeading(int c) {
  if (c < 0 || c >= static_cast<int>(columns_.size())) return;
  const QString& heading = columns_[static_cast<std::size_t>(c)].heading;
  const QFontMetrics fm(horizontalHeader()->font());
  const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 4;
  int room = columnWidth(c) - margin;
  QStringList lines;
  for (const QString& given : heading.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& word : given.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      room = std::max(room, fm.horizontalAdvance(word));
      const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
      if (!line.isEmpty() && fm.horizontalAdvance(longer) > room) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  if (room + margin > columnWidth(c)) setColumnWidth(c, room + margin);
  auto* item = new QTableWidgetItem(lines.join(QLatin1Char('\n')));
  if (lines.size() > 1) item->setToolTip(heading);
  setHorizontalHeaderItem(c, item);
}

// Columns count from 1; anything outside gives nullptr.
const GridColumn* GridControl::Column(int column) const {
  if (column < 1 || column > static_cast<int>(columns_.size())) return nullptr;
  return &columns_[static_cast<std::size_t>(column - 1)];
}

GridColumn* GridControl::Column(int column) {
  if (column < 1 || column > static_cast<int>(columns_.size())) return nullptr;
  return &columns_[static_cast<std::size_t>(column - 1)];
}

// Check cells are checkable but never editable as text. Other cells are editable unless their
// column is read-only. Numeric cells align right. The starting state is 2 for read-only columns
// and 1 otherwise.
QTableWidgetItem* GridControl::NewCell(const GridColumn& col) const {
  auto* it = new QTableWidgetItem();
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (col.kind == GridCheckBox) {
    flags |= Qt::ItemIsUserCheckable;
    it->setCheckState(Qt::Unchecked);
  } else if (!col.readOnly) {
    flags |= Qt::ItemIsEditable;
  }
  if (col.kind == GridReal || col.kind == GridInteger)
    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  it->setFlags(flags);
  it->setData(kStateRole, col.readOnly ? 2 : 1);
  return it;
}

// Makes a missing cell on demand, so callers may treat any in-range cell as present. filling is
// restored rather than cleared, so a caller that already set it keeps it.
QTableWidgetItem* GridControl::Cell(int column, int row) {
  const GridColumn* col = Column(column);
  if (!col || row < 1 || row > rowCount()) return nullptr;
  QTableWidgetItem* it = item(row - 1, column - 1);
  if (!it) {
    const bool was = filling;
    filling = true;
    it = NewCell(*col);
    setItem(row - 1, column - 1, it);
    filling = was;
  }
  return it;
}

// Rows past the grid's end are ignored. values must hold at least as many entries as texts does up
// to that point. Signals are blocked and painting paused, so OnItemChanged hears nothing and the
// view redraws once.
void GridControl::PutColumn(int column, const std::vector<QString>& texts,
                            const std::vector<QVariant>& values) {
  const GridColumn* col = Column(column);
  if (!col) return;
  const int n = std::min(static_cast<int>(texts.size()), rowCount());
  filling = true;
  setUpdatesEnabled(false);
  const bool wasBlocked = blockSignals(true);
  for (int r = 0; r < n; ++r) {
    const QString& text = texts[static_cast<std::size_t>(r)];
    const QVariant& value = values[static_cast<std::size_t>(r)];
    if (QTableWidgetItem* it = item(r, column - 1)) {
      // A cell that exists keeps its colours and state.
      it->setData(kValueRole, value);
      // A hidden cell (state 3) takes the text into its kept slot and still shows nothing.
      it->setData(it->data(kStateRole).toInt() == 3 ? kShownRole : Qt::DisplayRole, text);
    } else {
      // Complete before it joins the grid: one model update a cell.
      it = NewCell(*col);
      it->setData(kValueRole, value);
      it->setText(text);
      setItem(r, column - 1, it);
    }
    WidenFor(column - 1, text);
  }
  blockSignals(wasBlocked);
  setUpdatesEnabled(true);
  filling = false;
}

// Dropping every row first deletes all old items. The new rows hold no cells until Cell makes
// them, and labels past maxRows are dropped.
void GridControl::SetLabelledRows(const QStringList& labels) {
  filling = true;
  setUpdatesEnabled(false);
  const bool wasBlocked = blockSignals(true);
  const int n = std::min(static_cast<int>(labels.size()), maxRows_);
  // Old cells do not stay behind in rows that come back.
  setRowCount(0);
  setRowCount(n);
  for (int r = 0; r < n; ++r) setVerticalHeaderItem(r, new QTableWidgetItem(labels[r]));
  blockSignals(wasBlocked);
  setUpdatesEnabled(true);
  filling = false;
}

// A non-numeric put clears the stored number, so later reads fall back to parsing the text.
void GridControl::PutText(int column, int row, const QString& text, double value, bool numeric) {
  QTableWidgetItem* it = Cell(column, row);
  if (!it) return;
  filling = true;
  it->setData(kValueRole, numeric ? QVariant(value) : QVariant());
  if (it->data(kStateRole).toInt() == 3) {
    it->setData(kShownRole, text);
  } else {
    it->setText(text);
  }
  WidenFor(column - 1, text);
  filling = false;
}

// An option outside 1..count is still stored as the value, but the cell shows empty text.
void GridControl::PutOption(int column, int row, int option) {
  const GridColumn* col = Column(column);
  QTableWidgetItem* it = Cell(column, row);
  if (!it || !col) return;
  filling = true;
  const QString text =
      option >= 1 && option <= col->options.size() ? col->options[option - 1] : QString();
  it->setData(kValueRole, option);
  it->setText(text);
  filling = false;
}

void GridControl::PutCheck(int column, int row, bool on) {
  QTableWidgetItem* it = Cell(column, row);
  if (!it) return;
  filling = true;
  it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  filling = false;
}

// States outside 0..3 are refused. State 0 leaves the cell only selectable; 2 enables it without
// editing; 3 enables it, blanks its text and keeps that text; 1 also allows checking or, in
// editable columns, typing. Leaving 3 brings the kept text back.
void GridControl::SetState(int column, int row, int state) {
  QTableWidgetItem* it = Cell(column, row);
  const GridColumn* col = Column(column);
  if (!it || !col || state < 0 || state > 3) return;
  filling = true;
  const int old = it->data(kStateRole).toInt();
  if (old == 3 && state != 3) it->setText(it->data(kShownRole).toString());
  if (state == 3 && old != 3) {
    it->setData(kShownRole, it->text());
    it->setText(QString());
  }
  Qt::ItemFlags flags = Qt::ItemIsSelectable;
  if (state != 0) flags |= Qt::ItemIsEnabled;
  if (state == 1 && col->kind == GridCheckBox) flags |= Qt::ItemIsUserCheckable;
  if (state == 1 && col->kind != GridCheckBox && !col->readOnly) flags |= Qt::ItemIsEditable;
  it->setFlags(flags);
  it->setData(kStateRole, state);
  filling = false;
}

// The whole style sheet is replaced. The test GridLineColour reads the colour back from the '#' in
// it.
void GridControl::SetLineColour(int rgb) {
  setStyleSheet(
      QStringLiteral("QTableWidget { gridline-color: %1; }").arg(ColourOfRgb(rgb).name()));
}

// Every item and row label is taken out of the grid, the rows are sorted, and the items are put
// back. Keys are the text for text columns, 1 or 0 for check cells, and otherwise the stored value
// or, failing that, the parsed text. Text that does not parse sorts as 0, and a missing cell as
// empty text or 0.
void GridControl::SortOn(int column) {
  const GridColumn* col = Column(column);
  if (!col) return;
  // Rows move whole, compared on the column's value: numbers by value,
  // combo cells by option, texts by text; a stable sort keeps ties in order.
  struct Row {
    std::vector<QTableWidgetItem*> items;
    QTableWidgetItem* header;
    QVariant key;
  };
  filling = true;
  std::vector<Row> rows;
  for (int r = 0; r < rowCount(); ++r) {
    Row row;
    for (int c = 0; c < columnCount(); ++c) row.items.push_back(takeItem(r, c));
    row.header = takeVerticalHeaderItem(r);
    QTableWidgetItem* k = row.items[static_cast<std::size_t>(column - 1)];
    if (col->kind == GridText) {
      row.key = k ? k->text() : QString();
    } else if (col->kind == GridCheckBox) {
      row.key = k && k->checkState() == Qt::Checked ? 1 : 0;
    } else {
      row.key = k ? (k->data(kValueRole).isValid() ? k->data(kValueRole).toDouble()
                                                   : k->text().toDouble())
                  : 0.0;
    }
    rows.push_back(row);
  }
  // Keys compare as text only for text columns; every other kind compares numerically, ascending.
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    if (col->kind == GridText) return a.key.toString() < b.key.toString();
    return a.key.toDouble() < b.key.toDouble();
  });
  for (int r = 0; r < rowCount(); ++r) {
    Row& row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < columnCount(); ++c) setItem(r, c, row.items[static_cast<std::size_t>(c)]);
    // Row labels stay with their places, not with the moved rows.
    delete row.header;
    setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
  }
  filling = false;
}

// Runs only for changes the user makes. For numeric cells the typed text becomes the stored
// number, or an empty value when it does not parse, so WGridGetCellDouble parses or refuses the
// text itself. Check and combo changes post a field-changed event only when the grid sits in a
// dialog.
void GridControl::OnItemChanged(QTableWidgetItem* item) {
  if (filling || ProgramIsFilling()) return;
  const GridColumn* col = Column(item->column() + 1);
  if (!col) return;
  if (col->kind == GridReal || col->kind == GridInteger) {
    // What the user typed is the cell's value from now on.
    bool ok = false;
    const double v = item->text().trimmed().toDouble(&ok);
    filling = true;
    item->setData(kValueRole, ok ? QVariant(v) : QVariant());
    filling = false;
  }
  // A new choice in a selection cell acts at once, as for selection fields.
  if (col->kind == GridCheckBox || col->kind == GridCombo) {
    if (dialogId_ > 0) PostEvent(Event{FieldChangedEvent, dialogId_, controlId_, controlId_, 0, 0});
  }
}

// Grid 0 means the editor grid of the current window; any other number is a control of the current
// dialog. Failure is recorded under the operation's name and gives nullptr.
GridControl* FindGrid(int grid, const char* operation) {
  GridControl* g = nullptr;
  if (grid == 0) {
    g = EditorGrid(CurrentWindow());
  } else {
    g = dynamic_cast<GridControl*>(DialogControl(CurrentDialogId(), grid));
  }
  if (!g)
    RecordError(kErrNoControl,
                QStringLiteral("%1: no grid %2").arg(QLatin1String(operation)).arg(grid));
  return g;
}

QWidget* CreateGrid(QWidget* parent, int dialogId, int controlId, const QJsonObject& desc) {
  return new GridControl(parent, dialogId, controlId, desc);
}

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

namespace {
// A real in a column's format: a column the user edits shows it whole.
QString FormatCell(const GridColumn& c, double value, const QString& format) {
  return FormatNumber(value, format.isEmpty() ? QStringLiteral("(F10.3)") : format, !c.readOnly);
}

// An integer in its column's I format, where it has one.
QString IntegerCellText(const GridColumn& c, int value) {
  // A format is used only when it holds an I, in either case, so an integer put in an F-formatted
  // column shows as plain decimal.
  if (!c.format.isEmpty() && c.format.contains(QLatin1Char('I'), Qt::CaseInsensitive))
    return FormatNumber(value, c.format, !c.readOnly);
  return QString::number(value);
}
}  // namespace

void WGridRows(int grid, int n) {
  GridControl* g = FindGrid(grid, "WGridRows");
  if (!g) return;
  // A count below one is refused and the grid keeps its rows; a count above
  // the maximum is cut to it. Either is reported.
  if (n < 1) {
    RecordError(kErrBadArgument, QStringLiteral("WGridRows: %1 rows").arg(n));
    return;
  }
  if (n > g->maxRows())
    RecordError(kErrBadArgument,
                QStringLiteral("WGridRows: %1 rows cut to %2").arg(n).arg(g->maxRows()));
  g->SetRows(std::min(n, g->maxRows()));
}

// Template numbers count from 1. Columns past the given list use template 1, and a number outside
// the templates gives a default column. A count below 1 is ignored without an error.
void WGridColumns(int grid, int n, const std::vector<int>& templateColumns,
                  const std::vector<int>& widths) {
  GridControl* g = FindGrid(grid, "WGridColumns");
  if (!g || n < 1) return;
  const auto& tpl = g->templates();
  std::vector<GridColumn> cols;
  for (int k = 0; k < n; ++k) {
    GridColumn c;
    const int t = k < static_cast<int>(templateColumns.size())
                      ? templateColumns[static_cast<std::size_t>(k)]
                      : 1;
    if (t >= 1 && t <= static_cast<int>(tpl.size())) c = tpl[static_cast<std::size_t>(t - 1)];
    if (k < static_cast<int>(widths.size()) && widths[static_cast<std::size_t>(k)] > 0) {
      c.widthDu = widths[static_cast<std::size_t>(k)];
    }
    cols.push_back(c);
  }
  g->SetColumns(cols);
}

void WGridLabelColumn(int grid, int column, const std::string& text) {
  GridControl* g = FindGrid(grid, "WGridLabelColumn");
  if (!g) return;
  // Column 0 is the corner above the row labels.
  if (column == 0) {
    g->SetCornerText(QString::fromStdString(text));
    return;
  }
  if (GridColumn* c = g->Column(column)) {
    c->heading = QString::fromStdString(text);
    g->ShowHeading(column - 1);
  }
}

void WGridLabelRow(int grid, int row, const std::string& text) {
  GridControl* g = FindGrid(grid, "WGridLabelRow");
  // Rows outside the grid are ignored.
  if (!g || row < 1 || row > g->rowCount()) return;
  g->setVerticalHeaderItem(row - 1, new QTableWidgetItem(QString::fromStdString(text)));
}

void WGridColourLines(int grid, int rgb) {
  if (GridControl* g = FindGrid(grid, "WGridColourLines")) g->SetLineColour(rgb);
}

// A negative colour leaves that colour as it is. A missing cell is made first, so colouring an
// empty cell works.
void WGridColourCell(int grid, int column, int row, int textColour, int background) {
  GridControl* g = FindGrid(grid, "WGridColourCell");
  if (!g) return;
  if (QTableWidgetItem* it = g->Cell(column, row)) {
    g->filling = true;
    if (textColour >= 0) it->setForeground(ColourOfRgb(textColour));
    if (background >= 0) it->setBackground(ColourOfRgb(background));
    g->filling = false;
  }
}

void WGridColourRow(int grid, int row, int textColour, int background) {
  GridControl* g = FindGrid(grid, "WGridColourRow");
  if (!g) return;
  // Each cell goes through WGridColourCell, which looks the grid up again for every column.
  for (int c = 1; c <= g->columnCount(); ++c) WGridColourCell(grid, c, row, textColour, background);
}

void WGridColourColumn(int grid, int column, int textColour, int background) {
  GridControl* g = FindGrid(grid, "WGridColourColumn");
  if (!g || !g->Column(column)) return;
  g->filling = true;
  g->setUpdatesEnabled(false);
  const bool wasBlocked = g->blockSignals(true);
  // The column was checked and every row is in range, so Cell always gives an item here.
  for (int r = 1; r <= g->rowCount(); ++r) {
    QTableWidgetItem* it = g->Cell(column, r);
    if (textColour >= 0) it->setForeground(ColourOfRgb(textColour));
    if (background >= 0) it->setBackground(ColourOfRgb(background));
  }
  g->blockSignals(wasBlocked);
  g->setUpdatesEnabled(true);
  g->filling = false;
}

void WGridStateCell(int grid, int column, int row, int state) {
  if (GridControl* g = FindGrid(grid, "WGridStateCell")) g->SetState(column, row, state);
}

void WGridPutCellDouble(int grid, int column, int row, double value, const std::string& format) {
  GridControl* g = FindGrid(grid, "WGridPutCellDouble");
  if (!g) return;
  const GridColumn* c = g->Column(column);
  if (!c) return;
  // A format given to the call wins over the column's own format.
  const QString f = format.empty() ? c->format : QString::fromStdString(format);
  g->PutText(column, row, FormatCell(*c, value, f), value, true);
}

// The stored number comes first, then the typed text if it parses to a finite value. Otherwise an
// input error is recorded, false is returned and value keeps what it held.
bool WGridGetCellDouble(int grid, int column, int row, double& value) {
  GridControl* g = FindGrid(grid, "WGridGetCellDouble");
  if (!g) return false;
  QTableWidgetItem* it = g->Cell(column, row);
  if (!it) return false;
  const QVariant v = it->data(kValueRole);
  bool ok = false;
  const double typed = it->text().trimmed().toDouble(&ok);
  if (v.isValid()) {
    value = v.toDouble();
  } else if (ok && std::isfinite(typed)) {
    value = typed;
  } else {
    // The user's typing, which the caller refuses in its own words.
    RecordInputError(kErrNotANumber, QStringLiteral("Grid %1: cell %2, %3 holds no number: \"%4\"")
                                         .arg(grid)
                                         .arg(column)
                                         .arg(row)
                                         .arg(it->text()));
    return false;
  }
  return true;
}

void WGridPutCellInteger(int grid, int column, int row, int value) {
  GridControl* g = FindGrid(grid, "WGridPutCellInteger");
  if (!g) return;
  const GridColumn* c = g->Column(column);
  if (!c) return;
  g->PutText(column, row, IntegerCellText(*c, value), value, true);
}

void WGridGetCellInteger(int grid, int column, int row, int& value) {
  double v = value;
  if (!WGridGetCellDouble(grid, column, row, v)) v = 0;
  // The double is rounded to nearest, halves away from zero, so 2.5 gives 3. A failed read or a
  // magnitude of 2e9 or more gives 0.
  value = std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int>(std::lround(v)) : 0;
}

void WGridPutCellString(int grid, int column, int row, const std::string& text) {
  if (GridControl* g = FindGrid(grid, "WGridPutCellString")) {
    g->PutText(column, row, QString::fromStdString(text), 0, false);
  }
}

void WGridGetCellString(int grid, int column, int row, std::string& text) {
  GridControl* g = FindGrid(grid, "WGridGetCellString");
  if (!g) return;
  if (QTableWidgetItem* it = g->Cell(column, row)) {
    // A hidden cell gives its kept text. With no cell at all, text is left unchanged.
    text = (it->data(kStateRole).toInt() == 3 ? it->data(kShownRole).toString() : it->text())
               .toStdString();
  }
}

void WGridPutCellOption(int grid, int column, int row, int option) {
  if (GridControl* g = FindGrid(grid, "WGridPutCellOption")) g->PutOption(column, row, option);
}

void WGridGetCellOption(int grid, int column, int row, int& option) {
  GridControl* g = FindGrid(grid, "WGridGetCellOption");
  if (!g) return;
  // A cell that holds no option reads as 0.
  if (QTableWidgetItem* it = g->Cell(column, row)) option = it->data(kValueRole).toInt();
}

void WGridPutCellCheckBox(int grid, int column, int row, int state) {
  if (GridControl* g = FindGrid(grid, "WGridPutCellCheckBox")) g->PutCheck(column, row, state != 0);
}

void WGridGetCellCheckBox(int grid, int column, int row, int& state) {
  GridControl* g = FindGrid(grid, "WGridGetCellCheckBox");
  if (!g) return;
  if (QTableWidgetItem* it = g->Cell(column, row)) state = it->checkState() == Qt::Checked ? 1 : 0;
}

// The count is held to 0..options.size(), and the column becomes a combo whatever its kind was.
// Stored choices past the new list keep their number but show empty text.
void WGridPutMenu(int grid, int column, const std::vector<std::string>& options, int n) {
  GridControl* g = FindGrid(grid, "WGridPutMenu");
  if (!g) return;
  GridColumn* c = g->Column(column);
  if (!c) return;
  c->options.clear();
  const int count = std::clamp(n, 0, static_cast<int>(options.size()));
  for (int i = 0; i < count; ++i)
    c->options << QString::fromStdString(options[static_cast<std::size_t>(i)]);
  c->kind = GridCombo;
  // Cells already holding a choice show its new text.
  for (int r = 1; r <= g->rowCount(); ++r) {
    QTableWidgetItem* it = g->Cell(column, r);
    const int k = it ? it->data(kValueRole).toInt() : 0;
    if (k >= 1) g->PutOption(column, r, k);
  }
}

int WInfoGrid(int grid, int code) {
  GridControl* g = FindGrid(grid, "WInfoGrid");
  if (!g) return 0;
  // Code 1 gives the row count, 2 the column count and 5 the current row counted from 1, which is
  // 0 when there is none. Other codes give 0.
  switch (code) {
    case 1:
      return g->rowCount();
    case 2:
      return g->columnCount();
    case 5:
      return g->currentRow() + 1;
    default:
      return 0;
  }
}

// Rows are always removed at the same index, because each removal moves later rows up. With 10
// rows, first 8 and count 5, only 3 rows go. All remaining rows are then renumbered.
void WGridDeleteRows(int grid, int first, int count) {
  GridControl* g = FindGrid(grid, "WGridDeleteRows");
  if (!g || first < 1 || first > g->rowCount() || count < 1) return;
  g->filling = true;
  const int n = std::min(count, g->rowCount() - first + 1);
  for (int i = 0; i < n; ++i) g->removeRow(first - 1);
  for (int r = 0; r < g->rowCount(); ++r)
    g->setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
  g->filling = false;
}

void WGridSort(int grid, int column) {
  if (GridControl* g = FindGrid(grid, "WGridSort")) g->SortOn(column);
}

void KitGridSetRows(int grid, const std::vector<std::string>& labels) {
  GridControl* g = FindGrid(grid, "KitGridSetRows");
  if (!g) return;
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(labels.size()));
  for (const std::string& l : labels) texts << QString::fromStdString(l);
  g->SetLabelledRows(texts);
}

void KitGridPutColumnDouble(int grid, int column, const std::vector<double>& values,
                            const std::string& format) {
  GridControl* g = FindGrid(grid, "KitGridPutColumnDouble");
  if (!g) return;
  const GridColumn* c = g->Column(column);
  if (!c) return;
  const QString f = format.empty() ? c->format : QString::fromStdString(format);
  std::vector<QString> texts(values.size());
  std::vector<QVariant> numbers(values.size());
  for (std::size_t r = 0; r < values.size(); ++r) {
    // A non-finite value leaves the cell's text empty and its number invalid.
    if (!std::isfinite(values[r])) continue;
    texts[r] = FormatCell(*c, values[r], f);
    numbers[r] = values[r];
  }
  g->PutColumn(column, texts, numbers);
}

void KitGridPutColumnInteger(int grid, int column, const std::vector<int>& values) {
  GridControl* g = FindGrid(grid, "KitGridPutColumnInteger");
  if (!g) return;
  const GridColumn* c = g->Column(column);
  if (!c) return;
  std::vector<QString> texts(values.size());
  std::vector<QVariant> numbers(values.size());
  for (std::size_t r = 0; r < values.size(); ++r) {
    texts[r] = IntegerCellText(*c, values[r]);
    numbers[r] = values[r];
  }
  g->PutColumn(column, texts, numbers);
}

}  // namespace kit

namespace kit::test {
using namespace kit::detail;

namespace {
// With a dialog id above 0 the grid is a control of that dialog; otherwise grid is passed to
// EditorGrid.
GridControl* GridOf(int dialogId, int grid) {
  if (dialogId > 0) return dynamic_cast<GridControl*>(DialogControl(dialogId, grid));
  return EditorGrid(grid);
}
QTableWidgetItem* CellOf(int dialogId, int grid, int column, int row) {
  GridControl* g = GridOf(dialogId, grid);
  return g ? g->Cell(column, row) : nullptr;
}
// The reverse of ColourOfRgb: red + 256 * green + 65536 * blue, or -1 when no brush is set.
int ToRgb(const QBrush& b) {
  if (b.style() == Qt::NoBrush) return -1;
  const QColor c = b.color();
  return c.red() + 256 * c.green() + 65536 * c.blue();
}
}  // namespace

std::string GridCellText(int dialogId, int grid, int column, int row) {
  QTableWidgetItem* it = CellOf(dialogId, grid, column, row);
  return it ? it->text().toStdString() : std::string();
}

int GridCellBackground(int dialogId, int grid, int column, int row) {
  QTableWidgetItem* it = CellOf(dialogId, grid, column, row);
  return it ? ToRgb(it->background()) : -1;
}

int GridCellForeground(int dialogId, int grid, int column, int row) {
  QTableWidgetItem* it = CellOf(dialogId, grid, column, row);
  return it ? ToRgb(it->foreground()) : -1;
}

int GridCellState(int dialogId, int grid, int column, int row) {
  QTableWidgetItem* it = CellOf(dialogId, grid, column, row);
  return it ? it->data(Qt::UserRole + 1).toInt() : -1;
}

std::string GridHeading(int dialogId, int grid, int column) {
  GridControl* g = GridOf(dialogId, grid);
  if (g && column == 0) return g->cornerText().toStdString();
  const GridColumn* c = g ? g->Column(column) : nullptr;
  return c ? c->heading.toStdString() : std::string();
}

bool GridHeadingShownWhole(int dialogId, int grid, int column) {
  GridControl* g = GridOf(dialogId, grid);
  if (!g || column < 1 || column > g->columnCount()) return false;
  QTableWidgetItem* h = g->horizontalHeaderItem(column - 1);
  if (!h) return false;
  const QFontMetrics fm(g->horizontalHeader()->font());
  const QStringList lines = h->text().split(QLatin1Char('\n'));
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
  // This margin leaves out the 4 extra pixels ShowHeading adds, so a heading ShowHeading fitted
  // passes.
  const int margin = 2 * g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, g);
  return widest + margin <= g->columnWidth(column - 1) &&
         static_cast<int>(lines.size()) * fm.lineSpacing() <= g->horizontalHeader()->height();
}

bool GridCellShownWhole(int dialogId, int grid, int column, int row) {
  GridControl* g = GridOf(dialogId, grid);
  QTableWidgetItem* it = CellOf(dialogId, grid, column, row);
  if (!g || !it) return false;
  const QFontMetrics fm(g->font());
  // 6 pixels are allowed for the cell's own padding.
  return fm.horizontalAdvance(it->text()) + 6 <= g->columnWidth(column - 1);
}

// The horizontal bar is stepped through every value it can take, then put back. A column is
// reported, counted from 1, if no position shows it whole left of the vertical bar when that bar
// lies over the cells. Without a usable horizontal bar only the current position counts.
std::vector<int> GridColumnsOutOfReach(int dialogId, int grid) {
  GridControl* g = GridOf(dialogId, grid);
  if (!g) return {};
  QScrollBar* across = g->horizontalScrollBar();
  const QScrollBar* down = g->verticalScrollBar();
  // A scroll bar that the style lays over the cells hides what lies under it.
  const bool over = g->style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, g);
  const int clear = g->viewport()->width() - (over && down->isVisible() ? down->width() : 0);
  const bool scrolls =
      across->isVisible() && g->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
  const int kept = across->value();
  std::vector<int> out;
  for (int c = 0; c < g->columnCount(); ++c) {
    if (g->isColumnHidden(c)) continue;
    bool whole = false;
    // Each position the user can scroll to, from the left end on.
    for (int v = across->minimum(); v <= across->maximum() && !whole; ++v) {
      across->setValue(v);
      const int left = g->columnViewportPosition(c);
      whole = left >= 0 && left + g->columnWidth(c) <= clear;
      if (!scrolls) break;
    }
    if (!whole) out.push_back(c + 1);
  }
  across->setValue(kept);
  return out;
}

std::string GridRowLabel(int dialogId, int grid, int row) {
  GridControl* g = GridOf(dialogId, grid);
  QTableWidgetItem* h =
      g && row >= 1 && row <= g->rowCount() ? g->verticalHeaderItem(row - 1) : nullptr;
  return h ? h->text().toStdString() : std::string();
}

int GridRowCount(int dialogId, int grid) {
  GridControl* g = GridOf(dialogId, grid);
  return g ? g->rowCount() : 0;
}

int GridColumnCount(int dialogId, int grid) {
  GridControl* g = GridOf(dialogId, grid);
  return g ? g->columnCount() : 0;
}

int GridLineColour(int dialogId, int grid) {
  GridControl* g = GridOf(dialogId, grid);
  if (!g) return -1;
  const QString sheet = g->styleSheet();
  const int at = static_cast<int>(sheet.indexOf(QLatin1Char('#')));
  if (at < 0) return -1;
  // The seven characters from '#' are the colour name SetLineColour wrote.
  const QColor c(sheet.mid(at, 7));
  return c.red() + 256 * c.green() + 65536 * c.blue();
}

void SetGridCurrentCell(int dialogId, int grid, int column, int row) {
  if (GridControl* g = GridOf(dialogId, grid)) g->setCurrentCell(row - 1, column - 1);
}

// Acts only as a click could: on an enabled, checkable cell. The check change reaches
// OnItemChanged and posts the field-changed event.
void UserToggleGridCheckBox(int dialogId, int grid, int column, int row) {
  QTableWidgetItem* it = CellOf(dialogId, grid, column, row);
  if (!it || !(it->flags() & Qt::ItemIsUserCheckable) || !(it->flags() & Qt::ItemIsEnabled)) return;
  it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void UserChooseGridOption(int dialogId, int grid, int column, int row, int option) {
  GridControl* g = GridOf(dialogId, grid);
  QTableWidgetItem* it = CellOf(dialogId, grid, column, row);
  const GridColumn* c = g ? g->Column(column) : nullptr;
  // Refused unless the cell is editable and the option lies within 1..count, as the drop-down
  // would allow.
  if (!it || !c || !(it->flags() & Qt::ItemIsEditable) || option < 1 || option > c->options.size())
    return;
  // The delegate's order: the choice, then its text (which raises the change).
  g->filling = true;
  // Qt::UserRole is the value role the delegate writes.
  it->setData(Qt::UserRole, option);
  g->filling = false;
  it->setText(c->options[option - 1]);
}

void UserTypeGridCell(int dialogId, int grid, int column, int row, const std::string& text) {
  QTableWidgetItem* it = CellOf(dialogId, grid, column, row);
  if (!it || !(it->flags() & Qt::ItemIsEditable)) return;
  // Nothing is fenced, so OnItemChanged treats the text as the user's typing.
  it->setText(QString::fromStdString(text));
}

}  // namespace kit::test
