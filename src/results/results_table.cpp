#include "results/results_table.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/window_ids.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/grids.h"
#include "project/core/result_data.h"
#include "project/core/value_rules.h"
#include "results/result_dialogs.h"
#include "results/results_ids.h"
#include "views/core/design_resistances.h"
#include "views/core/unit_shaft_depths.h"
#include "views/views_ids.h"

namespace {

constexpr int kResultsGrid = kResultsTableGrid;
constexpr int kColumnWidth = 70;
constexpr int kGridLineColour = 242 + 256 * 242 + 65536 * 242;
constexpr int kEvenRowColour = 243 + 256 * 243 + 65536 * 243;
constexpr int kWhite = 255 + 256 * 255 + 65536 * 255;

// Design quantity shown in columns 2 .. 11 (column 1 is the pile length):
// the unit shaft resistance, the three ultimate or characteristic values,
// the three design compression values, then the uplift values. The
// combined plots have no column of their own.
constexpr std::array<int, 12> kQuantityOfColumn = {0, 0, 1, 2, 3, 4, 6, 7, 8, 10, 11, 12};

using Labels = std::array<const char*, 12>;  // entries 2 .. 11 used

const Labels kWorkingLoadLabels = {nullptr, nullptr, "fs", "Qs",     "Qb",   "Qult",
                                   "Qa1",   "Qa2",   "Qa", "Qt-ult", "Qt-a", nullptr};
const Labels kAashtoLabels = {nullptr,        nullptr,        "qs", "Rsn", "Rbn", "Rn",
                              "Factored Rsn", "Factored Rbn", "Rr", "Rup", "Rrt", nullptr};
const Labels kAs2159Labels = {nullptr,       nullptr,       "fs",   "Qs",     "Qb",    "Rd,ug",
                              "Factored Qs", "Factored Qb", "Rd,g", "Rdt,ug", "Rdt,g", nullptr};
const Labels kEc7UkLabels = {nullptr,     nullptr,     "qsk",    "Rsk", "Rbk",    "Rk",
                             "DA1-C1 Rd", "DA1-C2 Rd", "DA1 Rd", "Rtk", "Rtd-C1", "Rtd-C2"};
const Labels kEc7Labels = {nullptr, nullptr, "qsk",    "Rsk", "Rbk", "Rk",
                           "Rsd",   "Rbd",   "DA1 Rd", "Rtk", "Rtd", nullptr};

const Labels* LabelsOf(int designCode) {
  switch (designCode) {
    case kWorkingLoad:
      return &kWorkingLoadLabels;
    case kAashto:
      return &kAashtoLabels;
    case kEc7UkAnnex:
      return &kEc7UkLabels;
    case kEc7Others:
    case kEc7Singapore:
    case kEc7Malaysia:
      return &kEc7Labels;
    case kAs2159:
      return &kAs2159Labels;
    default:
      return nullptr;
  }
}

}  // namespace

int ResultsTableColumnCount(int designCode) { return designCode == kEc7UkAnnex ? 11 : 10; }

std::string ResultsTableHeading(int designCode, int column, int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  if (column == 1) return si ? "Pile Length (m)" : "Pile Length (ft)";
  if (column < 2 || column > ResultsTableColumnCount(designCode)) return {};
  const Labels* labels = LabelsOf(designCode);
  const char* label = labels ? (*labels)[static_cast<std::size_t>(column)] : nullptr;
  std::string text = label ? label : "";
  return text + " " + UnitText(column == 2 ? UnitFamily::Stress : UnitFamily::Force, unitSystem);
}

double ResultsTableValue(const DesignSettings& design, int column, double length,
                         const PileResistances& pile) {
  if (column == 1) return length;
  if (column < 2 || column > ResultsTableColumnCount(design.DesignCode)) return 0.0;
  return DesignQuantity(design, kQuantityOfColumn[static_cast<std::size_t>(column)], pile);
}

void FillResultsTable() {
  const ProjectDataSet& p = gProject;
  const CapacityResults& r = gResults.Capacity;
  const int code = p.Design.DesignCode;
  const int columns = ResultsTableColumnCount(code);
  // The result arrays hold nodes 1 .. 301; a count outside what a run can
  // produce never reads beyond them, and no increments means one row at the
  // pile head rather than a division by zero.
  const int n = std::clamp(p.Options.NumIncrements, 0, kMaxIncrements);
  const int rows = n + 1;

  kit::WDialogLoad(kAnalysisResultsDialog);
  kit::WDialogSelect(kResultsTablePage);
  kit::WGridRows(kResultsGrid, rows);
  kit::WGridColourLines(kResultsGrid, kGridLineColour);
  kit::WGridColumns(kResultsGrid, columns, std::vector<int>(static_cast<std::size_t>(columns), 1),
                    std::vector<int>(static_cast<std::size_t>(columns), kColumnWidth));
  for (int i = 1; i <= rows; ++i)
    kit::WGridColourRow(kResultsGrid, i, -1, i % 2 == 1 ? kWhite : kEvenRowColour);
  kit::WGridLabelColumn(kResultsGrid, 0, "No");

  for (int i = 1; i <= rows; ++i) {
    std::string label;
    kit::IntegerToString(i, label, "(I4)");
    kit::WGridLabelRow(kResultsGrid, i, label);
    const double length =
        n > 0 ? static_cast<double>(i - 1) * p.Options.PL / static_cast<double>(n) : 0.0;
    kit::WGridPutCellDouble(kResultsGrid, 1, i, length, "(F13.3)");
    // The unit shaft resistance at the depth of this pile's toe, where the
    // settlement analysis gives one; below its pile the cell stays empty.
    const std::optional<double> fs = UnitShaftAtDepth(p, r, length);
    for (int c = 2; c <= columns; ++c) {
      if (c == 2 && !fs) {
        kit::WGridPutCellString(kResultsGrid, c, i, "");
        continue;
      }
      PileResistances pile = PileResistancesAtNode(r, i);
      pile.fs = fs.value_or(0.0);
      const double v = ResultsTableValue(p.Design, c, length, pile);
      kit::WGridPutCellDouble(kResultsGrid, c, i, v, "(F13.2)");
    }
  }
  for (int c = 1; c <= columns; ++c)
    kit::WGridLabelColumn(kResultsGrid, c, ResultsTableHeading(code, c, p.Options.UnitSystem));
}
