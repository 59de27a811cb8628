#pragma once
// The grid control behind the WGrid* operations. Included only by
// src/kit/.
#include <QJsonObject>
#include <QStringList>
#include <QTableWidget>
#include <vector>

namespace kit::detail {

struct GridColumn {
  int kind = 3;  // GridCellKind
  QString heading;
  QString format;
  QStringList options;
  int widthDu = 40;
  bool readOnly = false;
};

class GridControl : public QTableWidget {
 public:
  // dialogId 0 for a grid editor window (events then carry `window`).
  GridControl(QWidget* parent, int dialogId, int controlId, const QJsonObject& desc);

  int maxRows() const { return maxRows_; }
  void SetRows(int n);
  // Columns copied from the template's columns (1-based numbers or
  // control ids of the template dialog).
  void SetColumns(const std::vector<GridColumn>& columns);
  const std::vector<GridColumn>& templates() const { return templates_; }
  const GridColumn* Column(int column) const;
  GridColumn* Column(int column);
  // The cell item (created when missing); nullptr outside the grid.
  QTableWidgetItem* Cell(int column, int row);
  void PutText(int column, int row, const QString& text, double value, bool numeric);
  // Rows 1..texts.size() of a column at once; an invalid value marks a cell
  // that holds no number.
  void PutColumn(int column, const std::vector<QString>& texts,
                 const std::vector<QVariant>& values);
  // n rows (0 allowed) with these labels, cells made when first used.
  void SetLabelledRows(const QStringList& labels);
  void PutOption(int column, int row, int option);
  void PutCheck(int column, int row, bool on);
  void SetState(int column, int row, int state);
  void SetLineColour(int rgb);
  void SortOn(int column);
  int PixelsPerDu() const;
  // Shows a column's heading: broken at blanks into lines that fit the
  // column (the heading row grows to hold them), the column widened only
  // for a word longer than it, the whole heading as its tooltip.
  void ShowHeading(int c);
  // Widens column c (0-based) to show a text the program put in it whole.
  void WidenFor(int c, const QString& text);
  // Heading of the row-label column, drawn in the corner above the row
  // labels, which widen to hold it.
  void SetCornerText(const QString& text);
  const QString& cornerText() const { return cornerText_; }
  // The program is filling: user-change events are not raised.
  bool filling = false;

 private:
  void ApplyColumn(int c);
  // A cell of the column's kind, flags and state, not yet in the grid.
  QTableWidgetItem* NewCell(const GridColumn& col) const;
  void OnItemChanged(QTableWidgetItem* item);
  bool eventFilter(QObject* watched, QEvent* event) override;
  int dialogId_;
  int controlId_;
  QString cornerText_;
  int maxRows_;
  std::vector<GridColumn> templates_;
  std::vector<GridColumn> columns_;
};

// The grid `grid` of the current dialog; grid 0: the grid editor of the
// current window. nullptr when there is none (recorded as an error).
GridControl* FindGrid(int grid, const char* operation);
// Template columns read from a dialog resource's controls, in order.
std::vector<GridColumn> TemplateColumns(int templateDialog);
// The grid editor of window `window`, nullptr when it has none.
GridControl* EditorGrid(int window);

}  // namespace kit::detail
