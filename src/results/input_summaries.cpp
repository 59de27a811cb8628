// The pile and soil input summaries of the Define menu as grids.
#include <algorithm>
#include <vector>

#include "base/core/text.h"
#include "base/window_ids.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/grids.h"
#include "results/core/input_summary_texts.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"

namespace {

constexpr int kSummaryGrid = 1115;
constexpr int kPileSummaryIcon = 2038;
constexpr int kSoilSummaryIcon = 2037;
// Colours are packed as red + 256 * green + 65536 * blue: mid grey for the grid lines, and a pale
// tint behind the values column.
constexpr int kGridLineColour = 128 + 256 * 128 + 65536 * 128;
constexpr int kValueColumnColour = 224 + 256 * 244 + 65536 * 246;

}  // namespace

void ShowPileInputSummary() {
  // Labels follow the unit system, and values come from the project's pile and options, one text
  // per row counted from 1.
  PileSummaryTexts labels, values;
  PileSummaryLabels(gProject.Options.UnitSystem, labels);
  FormatPileSummaryColumn(gProject.Pile, gProject.Options, values);

  kit::WDialogLoad(kPileSummaryDialog);
  kit::WDialogSelect(kPileSummaryDialog);
  kit::WDialogTitle(kPileSummaryIcon);
  kit::WGridRows(kSummaryGrid, kPileSummaryRows);
  kit::WGridColourLines(kSummaryGrid, kGridLineColour);
  // Three columns: a narrow number column with template 1, then label and value columns 120 wide
  // with template 2.
  kit::WGridColumns(kSummaryGrid, 3, {1, 2, 2}, {30, 120, 120});
  kit::WGridLabelColumn(kSummaryGrid, 1, "No");
  kit::WGridLabelColumn(kSummaryGrid, 2, "Pile Parameters");
  kit::WGridLabelColumn(kSummaryGrid, 3, "Values");
  kit::WGridColourColumn(kSummaryGrid, 3, -1, kValueColumnColour);
  for (int row = 1; row <= kPileSummaryRows; ++row) {
    kit::WGridPutCellInteger(kSummaryGrid, 1, row, row);
    kit::WGridPutCellString(kSummaryGrid, 2, row, SummaryCell(labels[row]));
    kit::WGridPutCellString(kSummaryGrid, 3, row, SummaryCell(values[row]));
  }
}

// --- soil summary -----------------------------------------------------------------

void ShowSoilLayerInputSummary() {
  // A layer count outside 0..kMaxLayers is clamped, so no column indexes past the layer tables;
  // with zero layers only the number and label columns remain.
  const int layers = std::clamp(gProject.Soil.LayerNo, 0, kMaxLayers);
  const int columns = layers + 2;
  // Every column starts as template 2 and 120 wide; the number column then becomes template 1 and
  // 30 wide, and the label column 185 wide. With 3 layers that gives 5 columns.
  std::vector<int> templates(static_cast<std::size_t>(columns), 2);
  std::vector<int> widths(static_cast<std::size_t>(columns), 120);
  templates[0] = 1;
  widths[0] = 30;
  widths[1] = 185;

  kit::WDialogLoad(kSoilSummaryDialog);
  kit::WDialogSelect(kSoilSummaryDialog);
  kit::WDialogTitle(kSoilSummaryIcon);
  kit::WGridRows(kSummaryGrid, kSoilSummaryRows);
  kit::WGridColourLines(kSummaryGrid, kGridLineColour);
  kit::WGridColumns(kSummaryGrid, columns, templates, widths);
  kit::WGridLabelColumn(kSummaryGrid, 1, "No");
  kit::WGridLabelColumn(kSummaryGrid, 2, "Layer Parameters");
  for (int k = 1; k <= layers; ++k) {
    std::string number;
    // Each layer column is headed with its number and shaded in that layer's own colour.
    kit::IntegerToString(k, number, "(I2)");
    kit::WGridLabelColumn(kSummaryGrid, k + 2, "Layer No" + number);
    kit::WGridColourColumn(kSummaryGrid, k + 2, -1, gProject.Soil.LayerColour[k]);
  }

  SoilSummaryTexts labels;
  SoilSummaryLabels(gProject.Options.UnitSystem, labels);
  for (int row = 1; row <= kSoilSummaryRows; ++row) {
    kit::WGridPutCellInteger(kSummaryGrid, 1, row, row);
    kit::WGridPutCellString(kSummaryGrid, 2, row, labels[row]);
  }
  // Each layer fills its own column, k + 2, from a fresh set of texts that are trimmed of padding
  // before they go in.
  for (int k = 1; k <= layers; ++k) {
    SoilSummaryTexts texts;
    FormatSoilSummaryColumn(texts, gProject.Soil, k);
    for (int row = 1; row <= kSoilSummaryRows; ++row)
      kit::WGridPutCellString(kSummaryGrid, k + 2, row, Trim(texts[row]));
  }
}
