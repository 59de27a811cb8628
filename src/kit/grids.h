#pragma once
// Grid controls of dialogs: rows and columns of typed cells (real, integer,
// text, check box, combo), with the columns copied from a template dialog.
// Grids are addressed by control id in the current dialog; columns and rows
// count from 1, column 0 is the row-label column. Cells outside the grid
// are ignored.
//
// Resource keys of a "grid" control: "template" the template dialog's id;
// "rows" the row maximum; "columns" how many columns it shows at first
// (default: one per template column; beyond the template the last template
// column repeats); "widths" column widths in dialog units; "initialRows"
// the rows shown at first (default: the maximum).
// The template dialog's controls, in order, are template columns 1, 2, ...:
// "kind" real, integer, text, check or combo gives the cell kind, "text"
// the heading, "format" the edit descriptor of numbers, "entries" the
// options of a combo column (a first entry that repeats the heading is the
// list's title and not an option), "readonly" a column the user cannot
// type into, and the width of "rect" the column width.
#include <string>
#include <vector>

namespace kit {

// Column kinds of a grid template.
enum GridCellKind { GridReal = 1, GridInteger = 2, GridText = 3, GridCheckBox = 4, GridCombo = 5 };

// n rows, at most the grid's declared maximum; n < 1 is ignored.
void WGridRows(int grid, int n);
// n columns, column k a copy of template column templateColumns[k-1] (kind,
// heading, format, options), widths in dialog units (0 keeps the template's).
void WGridColumns(int grid, int n, const std::vector<int>& templateColumns,
                  const std::vector<int>& widths = {});
void WGridLabelColumn(int grid, int column, const std::string& text);
void WGridLabelRow(int grid, int row, const std::string& text);
void WGridColourLines(int grid, int rgb);
// textColour -1 keeps the text colour; background -1 keeps the background.
void WGridColourRow(int grid, int row, int textColour, int background);
void WGridColourColumn(int grid, int column, int textColour, int background);
void WGridColourCell(int grid, int column, int row, int textColour, int background);
// State of a cell: 0 disabled, 1 enabled, 2 read-only, 3 hidden.
void WGridStateCell(int grid, int column, int row, int state);

// Without a format: the column's format from the template, else (F10.3).
void WGridPutCellDouble(int grid, int column, int row, double value,
                        const std::string& format = "");
// False, with `value` left as it was, when the cell holds no number (text
// typed that is not one, or nothing).
bool WGridGetCellDouble(int grid, int column, int row, double& value);
void WGridPutCellInteger(int grid, int column, int row, int value);
void WGridGetCellInteger(int grid, int column, int row, int& value);
void WGridPutCellString(int grid, int column, int row, const std::string& text);
void WGridGetCellString(int grid, int column, int row, std::string& text);
// Selects option k (1-based) of a combo cell.
void WGridPutCellOption(int grid, int column, int row, int option);
void WGridGetCellOption(int grid, int column, int row, int& option);
// 1 on, 0 off.
void WGridPutCellCheckBox(int grid, int column, int row, int state);
void WGridGetCellCheckBox(int grid, int column, int row, int& state);
// The option list of a combo column (its first n entries).
void WGridPutMenu(int grid, int column, const std::vector<std::string>& options, int n);

// code 5: the current row (0 when none); 1: rows; 2: columns.
int WInfoGrid(int grid, int code);
// Deletes `count` rows from `first`; the rows below move up.
void WGridDeleteRows(int grid, int first, int count);
// Sorts all rows on the values of `column` (numbers by value, texts by
// text, combo cells by option), ascending.
void WGridSort(int grid, int column);

// --- tables of thousands of rows, filled in one pass -------------------------
// No change events and one repaint per call, where the cell-by-cell calls
// above cost a model update each.
// The grid gets labels.size() rows (none: an empty grid; at most its
// maximum), labelled with these texts.
void KitGridSetRows(int grid, const std::vector<std::string>& labels);
// Rows 1..values.size() of a column: numbers in `format` (empty: the
// column's), a value that is not a finite number leaving its cell empty.
void KitGridPutColumnDouble(int grid, int column, const std::vector<double>& values,
                            const std::string& format = "");
void KitGridPutColumnInteger(int grid, int column, const std::vector<int>& values);

}  // namespace kit

namespace kit::test {
// What a grid shows, and what a user does to it. `dialogId` above 0: grid
// control `grid` of that dialog; 0: the grid editor of child window `grid`.
std::string GridCellText(int dialogId, int grid, int column, int row);
int GridCellBackground(int dialogId, int grid, int column, int row);  // -1: none set
int GridCellForeground(int dialogId, int grid, int column, int row);  // -1: none set
int GridCellState(int dialogId, int grid, int column, int row);       // -1: no such cell
std::string GridHeading(int dialogId, int grid, int column);
// Whether a column's heading (every line of it, in the heading row's
// height) and a cell's text are shown whole, not cut at the column's edges.
bool GridHeadingShownWhole(int dialogId, int grid, int column);
bool GridCellShownWhole(int dialogId, int grid, int column, int row);
std::string GridRowLabel(int dialogId, int grid, int row);
int GridRowCount(int dialogId, int grid);
int GridColumnCount(int dialogId, int grid);
int GridLineColour(int dialogId, int grid);
void SetGridCurrentCell(int dialogId, int grid, int column, int row);
// As a user: tick or untick a check-box cell, choose option k of a combo
// cell, type into a cell. Cells that do not take input are left alone.
void UserToggleGridCheckBox(int dialogId, int grid, int column, int row);
void UserChooseGridOption(int dialogId, int grid, int column, int row, int option);
void UserTypeGridCell(int dialogId, int grid, int column, int row, const std::string& text);
}  // namespace kit::test
