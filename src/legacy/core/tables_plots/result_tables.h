#pragma once
// What the four grid-editor result tables show, apart from any window: the
// columns with their headings, widths, formats and values, the row labels
// and row colours, and where each window goes. The drawing side only hands
// these to the grid editor.
#include <limits>
#include <string>
#include <vector>

#include "lateral/core/lateral_input.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

// Which dialog a table window is placed beside.
enum class TablePlacement {
  RightOfQwDialog,        // x = left + width of the q-w dialog, y = its top
  CentredOnCapacityPlot,  // x = left + width / 2 - 320 of the capacity plot page, y = its top
};

struct TableColumn {
  int templateColumn = 1;  // column of the source grid's template
  int width = 0;           // dialog units
  std::string heading;
  std::string format;          // edit descriptor; empty: the template column's own
  std::vector<double> values;  // kNoTableValue: none, the cell stays empty
};

// A cell of the summary that has no value.
inline constexpr double kNoTableValue = std::numeric_limits<double>::quiet_NaN();

// Where the columns come from: the two-column grid that the curve tables
// share, or the capacity grid of the summary.
enum class TableSource { CurveGrid, SummaryGrid };

struct ResultTable {
  TableSource source = TableSource::CurveGrid;
  int rows = 0;  // the count asked of the grid, which cuts and refuses as grids do
  std::string title;
  int height = 600;  // the window is 640 pixels wide
  TablePlacement placement = TablePlacement::RightOfQwDialog;
  std::vector<TableColumn> columns;
  // Summary only: the row-label heading, the labels, the background of every
  // cell before the rows take theirs, and the row colours (-1: none).
  std::string rowHeading;
  std::vector<std::string> rowLabels;
  int columnBackground = -1;
  std::vector<int> rowColours;
};

inline constexpr int kTableWindowWidth = 640;
// Rows the lateral table can take from its arrays: the zero row and one per
// load step.
inline constexpr int kMostLateralTableSteps = kMaxLateralSteps - 1;

// "(F7.3)" while the largest signed value is at most 9999 (no values count as
// none above), else "(ES11.3)" for the whole column.
std::string SettlementColumnFormat(const std::vector<double>& values);

// Window position from the reference dialog's left edge, top edge and width
// in pixels.
void TableWindowPosition(TablePlacement placement, int left, int top, int width, int& x, int& y);

// The load-settlement pairs at the pile head: settlement in mm (SI) or as
// stored in inches, then the load. LoadSettleNo outside the stored points is
// cut to them.
ResultTable LoadSettlementTable(const SettlementResults& s, int unitSystem);
// The 51 points of the q-w curve at the toe, in the project's units.
ResultTable QwCurveTable(const SettlementResults& s, int unitSystem);
// Capacity by pile length: one row per capacity node, labelled with the pile
// length and coloured by the soil layer that holds that pile's toe (below
// the ground: the pile top's depth plus the length); the design columns by
// the design code's own rule.
ResultTable ResultsSummaryTable(const ProjectDataSet& p, const CapacityResults& c);
// The pile-top response of the lateral load steps: a row of zeros, then one
// row per step (step s in element s); the step count is held to what the
// arrays can give.
ResultTable LateralLoadDeflectionTable(const LateralStepResults& steps, const PileHeadLoads& loads);

