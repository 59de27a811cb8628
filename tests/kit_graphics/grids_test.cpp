// Grid controls: columns from their template dialog, typed cells written
// and read back, colours, states, user changes, deleting and sorting rows.
#include "kit/grids.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialog_resources.h"
#include "graphics_fixture.h"
#include "kit/editor.h"
#include "kit/test_seam.h"
#include "kit/windows.h"

using namespace kit;
using namespace kitgfx_test;

namespace {

std::string Text(int column, int row) {
  return test::GridCellText(kGridDialog, kGrid, column, row);
}

TEST(Grid, ColumnsComeFromTheTemplateAndTheResourceMayAskForMore) {
  // Result tables would show wrong headings or miss columns if the template
  // columns were not copied, or a grid wider than its template were cut.
  LoadGridDialog();
  EXPECT_EQ(test::GridColumnCount(kGridDialog, kGrid), 6);
  EXPECT_EQ(test::GridHeading(kGridDialog, kGrid, 1), "NSF");
  EXPECT_EQ(test::GridHeading(kGridDialog, kGrid, 4), "Thickness (m)");
  EXPECT_EQ(test::GridHeading(kGridDialog, kGrid, 6), "Node");  // the last template column again
  WGridLabelColumn(kGrid, 4, "Thickness (ft)");
  EXPECT_EQ(test::GridHeading(kGridDialog, kGrid, 4), "Thickness (ft)");
  WGridLabelColumn(kGrid, 0, "Layer");
  EXPECT_EQ(test::GridHeading(kGridDialog, kGrid, 0), "Layer");
  WGridLabelRow(kGrid, 2, "  2");
  EXPECT_EQ(test::GridRowLabel(kGridDialog, kGrid, 2), "  2");
}

TEST(Grid, RowsAreCappedAtTheMaximumAndZeroIsRefused) {
  // Filling a grid with more rows than it holds would write past it; a count
  // of zero would empty a grid the program then reads.
  LoadGridDialog();
  WGridRows(kGrid, 3);
  EXPECT_EQ(test::GridRowCount(kGridDialog, kGrid), 3);
  WGridRows(kGrid, 80);
  EXPECT_EQ(test::GridRowCount(kGridDialog, kGrid), kMaxRows);
  WGridRows(kGrid, 0);
  EXPECT_EQ(test::GridRowCount(kGridDialog, kGrid), kMaxRows);
  EXPECT_EQ(WInfoGrid(kGrid, 1), kMaxRows);
}

TEST(Grid, CellsOfEveryKindReadBackWhatWasPut) {
  // The downdrag grid and the t-z node selection would read back other
  // values than they were filled with.
  LoadGridDialog();
  WGridRows(kGrid, 4);
  WGridPutCellCheckBox(kGrid, 1, 2, 1);
  WGridPutCellInteger(kGrid, 2, 2, 7);
  WGridPutCellString(kGrid, 3, 2, "  Yes");
  WGridPutCellDouble(kGrid, 4, 2, 12.345);            // the column's (F8.2)
  WGridPutCellDouble(kGrid, 4, 3, 12.345, "(F8.3)");  // a format of its own
  WGridPutCellDouble(kGrid, 3, 4, 1.5);               // text column: the default format
  WGridPutCellOption(kGrid, 5, 2, 3);
  int check = -1, integer = -1, option = -1;
  double real = 0;
  std::string text;
  WGridGetCellCheckBox(kGrid, 1, 2, check);
  WGridGetCellInteger(kGrid, 2, 2, integer);
  WGridGetCellString(kGrid, 3, 2, text);
  WGridGetCellDouble(kGrid, 4, 2, real);
  WGridGetCellOption(kGrid, 5, 2, option);
  EXPECT_EQ(check, 1);
  EXPECT_EQ(integer, 7);
  EXPECT_EQ(text, "  Yes");
  EXPECT_DOUBLE_EQ(real, 12.345);
  EXPECT_EQ(option, 3);
  EXPECT_EQ(Text(4, 2), "12.35");
  EXPECT_EQ(Text(4, 3), "12.345");
  EXPECT_EQ(Text(3, 4), "1.500");
  EXPECT_EQ(Text(5, 2), "three");
  WGridGetCellCheckBox(kGrid, 1, 3, check);
  EXPECT_EQ(check, 0);
}

TEST(Grid, ColoursOfRowsColumnsCellsAndLines) {
  // Result grids lose their banding and the layer colours their rows if
  // colouring misses cells or overwrites the text colour with -1.
  LoadGridDialog();
  WGridRows(kGrid, 3);
  WGridColourLines(kGrid, KitRgb(128, 128, 128));
  WGridColourRow(kGrid, 2, KitRgb(255, 0, 0), KitRgb(243, 243, 243));
  WGridColourColumn(kGrid, 3, -1, KitRgb(97, 245, 139));
  WGridColourCell(kGrid, 1, 1, -1, KitRgb(1, 2, 3));
  EXPECT_EQ(test::GridLineColour(kGridDialog, kGrid), KitRgb(128, 128, 128));
  for (int c : {1, 2, 4, 5, 6})
    EXPECT_EQ(test::GridCellBackground(kGridDialog, kGrid, c, 2), KitRgb(243, 243, 243)) << c;
  EXPECT_EQ(test::GridCellForeground(kGridDialog, kGrid, 3, 2),
            KitRgb(255, 0, 0));  // -1 kept the red
  EXPECT_EQ(test::GridCellBackground(kGridDialog, kGrid, 3, 2), KitRgb(97, 245, 139));
  EXPECT_EQ(test::GridCellBackground(kGridDialog, kGrid, 1, 1), KitRgb(1, 2, 3));
  EXPECT_EQ(test::GridCellBackground(kGridDialog, kGrid, 2, 3), -1);
}

TEST(Grid, CellStatesGovernWhatTheUserCanChange) {
  // A read-only downdrag cell could be typed into, or a hidden cell would
  // lose its value, if cell states were ignored.
  LoadGridDialog();
  WGridRows(kGrid, 2);
  WGridPutCellDouble(kGrid, 4, 1, 5.0);
  WGridStateCell(kGrid, 4, 1, 2);
  test::UserTypeGridCell(kGridDialog, kGrid, 4, 1, "9.0");
  EXPECT_EQ(Text(4, 1), "5.00");
  EXPECT_EQ(test::GridCellState(kGridDialog, kGrid, 4, 1), 2);
  WGridStateCell(kGrid, 4, 1, 1);
  test::UserTypeGridCell(kGridDialog, kGrid, 4, 1, "9.5");
  double v = 0;
  WGridGetCellDouble(kGrid, 4, 1, v);
  EXPECT_DOUBLE_EQ(v, 9.5);
  WGridPutCellString(kGrid, 3, 1, "hidden text");
  WGridStateCell(kGrid, 3, 1, 3);
  EXPECT_EQ(Text(3, 1), "");
  std::string s;
  WGridGetCellString(kGrid, 3, 1, s);
  EXPECT_EQ(s, "hidden text");
  WGridStateCell(kGrid, 3, 1, 1);
  EXPECT_EQ(Text(3, 1), "hidden text");
  // The template's read-only column takes no typing at all.
  WGridPutCellInteger(kGrid, 2, 1, 4);
  test::UserTypeGridCell(kGridDialog, kGrid, 2, 1, "8");
  EXPECT_EQ(Text(2, 1), "4");
}

TEST(Grid, UserChoicesInSelectionCellsRaiseFieldChangesProgramFillsDoNot) {
  // The downdrag grid would not react to a ticked layer, or would react to
  // its own filling, if these events were wrong.
  LoadGridDialog();
  WGridRows(kGrid, 2);
  KitEnableEvent(FieldChangedEvent, 1);
  DrainEvents();
  WGridPutCellCheckBox(kGrid, 1, 1, 1);
  WGridPutCellOption(kGrid, 5, 1, 2);
  WGridPutCellDouble(kGrid, 4, 1, 1.0);
  EXPECT_TRUE(DrainEvents().empty());
  test::UserToggleGridCheckBox(kGridDialog, kGrid, 1, 1);
  test::UserChooseGridOption(kGridDialog, kGrid, 5, 2, 1);
  test::UserTypeGridCell(kGridDialog, kGrid, 4, 2, "3");  // an edit field: read later, no event
  const auto events = DrainEvents();
  ASSERT_EQ(events.size(), 2u);
  for (const auto& e : events) {
    EXPECT_EQ(e.type, FieldChangedEvent);
    EXPECT_EQ(e.win, kGridDialog);
    EXPECT_EQ(e.value2, kGrid);
  }
  int check = -1, option = -1;
  WGridGetCellCheckBox(kGrid, 1, 1, check);
  WGridGetCellOption(kGrid, 5, 2, option);
  EXPECT_EQ(check, 0);
  EXPECT_EQ(option, 1);
}

TEST(Grid, CurrentRowDeleteAndSort) {
  // Deleting the selected distributed-load row would delete another one,
  // or the sort by node would scramble the rows' values.
  LoadGridDialog();
  WGridRows(kGrid, 4);
  const int nodes[] = {3, 1, 4, 2};
  for (int r = 1; r <= 4; ++r) {
    WGridPutCellInteger(kGrid, 2, r, nodes[r - 1]);
    WGridPutCellDouble(kGrid, 4, r, 10.0 * nodes[r - 1]);
  }
  EXPECT_EQ(WInfoGrid(kGrid, 5), 0);
  test::SetGridCurrentCell(kGridDialog, kGrid, 4, 2);
  EXPECT_EQ(WInfoGrid(kGrid, 5), 2);
  WGridDeleteRows(kGrid, WInfoGrid(kGrid, 5), 1);
  EXPECT_EQ(test::GridRowCount(kGridDialog, kGrid), 3);
  EXPECT_EQ(Text(2, 2), "4");  // the rows below moved up
  WGridSort(kGrid, 2);
  const char* want[] = {"2", "3", "4"};
  const char* values[] = {"20.00", "30.00", "40.00"};
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(Text(2, r), want[r - 1]);
    EXPECT_EQ(Text(4, r), values[r - 1]);  // each row moved whole
    EXPECT_EQ(test::GridRowLabel(kGridDialog, kGrid, r), std::to_string(r));
  }
}

TEST(Grid, ColumnsRedefinedFromTemplateColumns) {
  // The t-z table of many nodes would show the wrong column kinds or
  // headings if WGridColumns did not copy the named template columns.
  LoadGridDialog();
  WGridColumns(kGrid, 4, {3, 4, 4, 4}, {20, 85, 85, 85});
  EXPECT_EQ(test::GridColumnCount(kGridDialog, kGrid), 4);
  EXPECT_EQ(test::GridHeading(kGridDialog, kGrid, 1), "Layer Name");
  EXPECT_EQ(test::GridHeading(kGridDialog, kGrid, 4), "Thickness (m)");
  WGridPutCellDouble(kGrid, 3, 1, 2.0);
  EXPECT_EQ(Text(3, 1), "2.00");
  const std::vector<std::string> labels = {"  1", "  2", "  3", "  4"};
  WGridColumns(kGrid, 2, {5, 4});
  WGridPutMenu(kGrid, 1, labels, 3);
  WGridPutCellOption(kGrid, 1, 1, 3);
  EXPECT_EQ(Text(1, 1), "  3");
  WGridPutCellOption(kGrid, 1, 2, 4);  // beyond the list: no text
  EXPECT_EQ(Text(1, 2), "");
}

TEST(GridEditor, AWindowTakesTheGridsShapeAndValues) {
  // The result tables in their own windows would show other columns, or
  // write past their rows, if the grid editor did not copy the dialog grid.
  LoadGridDialog();
  WGridRows(kGrid, 3);
  WGridColumns(kGrid, 2, {4, 4});
  WGridLabelColumn(kGrid, 1, "Settlement (mm)");
  int window = 0;
  WindowOpenChild(window, 167, -1, -1, 640, 600, "Axial Load Settlement Results");
  WGridEdit(kGrid, 3, 8397088);
  EXPECT_EQ(test::GridRowCount(0, window), 3);
  EXPECT_EQ(test::GridColumnCount(0, window), 2);
  EXPECT_EQ(test::GridHeading(0, window, 1), "Settlement (mm)");
  const double values[] = {1.0, 2.0, 3.0, 4.0, 5.0};
  WGridPutDouble(0, 2, values, 5);
  EXPECT_EQ(test::GridCellText(0, window, 2, 3), "3.00");
  EXPECT_EQ(test::GridRowCount(0, window), 3);
  WGridColourRow(0, 2, -1, KitRgb(243, 243, 243));
  EXPECT_EQ(test::GridCellBackground(0, window, 1, 2), KitRgb(243, 243, 243));
  WGridColourColumn(0, 1, -1, KitRgb(236, 232, 156));
  EXPECT_EQ(test::GridCellBackground(0, window, 1, 3), KitRgb(236, 232, 156));
  EXPECT_EQ(test::GridCellForeground(0, window, 1, 3), -1);
  WGridPutDouble(0, 1, values, 3, "(ES11.3)");
  EXPECT_EQ(test::GridCellText(0, window, 1, 2), "2.000E+00");
  WindowCloseChild(window);
}

TEST(GridEditor, RowLabelsTheirHeadingAndTheStatusBar) {
  // Without the row-label heading the summary's lengths stand unexplained;
  // the status bar is how the user finds a row in a long table.
  LoadGridDialog();
  WGridRows(kGrid, 4);
  WGridLabelColumn(kGrid, 0, "Length (m)");
  int window = 0;
  WindowOpenChild(window, 167, -1, -1, 640, 600, "Analysis Results Summary");
  WGridEdit(kGrid, 3, 8397088);
  EXPECT_EQ(test::GridHeading(0, window, 0), "Length (m)");
  WGridLabelColumn(0, 0, "Length (ft)");
  EXPECT_EQ(test::GridHeading(0, window, 0), "Length (ft)");
  WGridLabelRow(0, 3, "   0.50");
  EXPECT_EQ(test::GridRowLabel(0, window, 3), "   0.50");
  EXPECT_EQ(test::GridEditorStatusText(window), "");
  test::SetGridCurrentCell(0, window, 2, 3);
  EXPECT_EQ(test::GridEditorStatusText(window), "Row 3, Column 2");
  // The editor's rows are cut and refused as a dialog grid's are.
  WGridRows(0, 100000);
  EXPECT_EQ(test::GridRowCount(0, window), kMaxRows);
  WGridRows(0, 0);
  EXPECT_EQ(test::GridRowCount(0, window), kMaxRows);
  WindowCloseChild(window);
}

TEST(Grid, WholeColumnsInOnePassReadBackAsCellByCell) {
  // The bulk fill of large tables must give the same cells as the puts one
  // by one: column formats, no number for a value that is not finite, a
  // cell's colour kept; rows emptied to none and capped at the maximum.
  LoadGridDialog();
  KitGridSetRows(kGrid, {"  1", "  2", "  3"});
  EXPECT_EQ(test::GridRowCount(kGridDialog, kGrid), 3);
  EXPECT_EQ(test::GridRowLabel(kGridDialog, kGrid, 3), "  3");
  WGridColourCell(kGrid, 4, 1, -1, 0x00ff00);
  KitGridPutColumnDouble(kGrid, 4, {12.345, std::nan(""), 5.0});
  KitGridPutColumnDouble(kGrid, 3, {1.5}, "(F6.1)");
  KitGridPutColumnInteger(kGrid, 2, {7, 8, 9});
  EXPECT_EQ(Text(4, 1), "12.35");
  EXPECT_EQ(Text(4, 2), "");
  EXPECT_EQ(Text(3, 1), "1.5");
  EXPECT_EQ(Text(2, 3), "9");
  EXPECT_EQ(test::GridCellBackground(kGridDialog, kGrid, 4, 1), 0x00ff00);
  double real = 0;
  WGridGetCellDouble(kGrid, 4, 3, real);
  EXPECT_DOUBLE_EQ(real, 5.0);
  int integer = 0;
  WGridGetCellInteger(kGrid, 2, 2, integer);
  EXPECT_EQ(integer, 8);

  KitGridSetRows(kGrid, std::vector<std::string>(kMaxRows + 10, "x"));
  EXPECT_EQ(test::GridRowCount(kGridDialog, kGrid), kMaxRows);
  EXPECT_EQ(Text(4, 1), "");  // rows set anew start empty
  KitGridSetRows(kGrid, {});
  EXPECT_EQ(test::GridRowCount(kGridDialog, kGrid), 0);
}

}  // namespace
