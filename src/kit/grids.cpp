// Grid controls of dialogs.
#include "kit/grids.h"

#include "kit/kit_detail.h"

namespace kit::detail {
QWidget* CreateGrid(QWidget* parent, int, int, const QJsonObject&) { return new QWidget(parent); }
}  // namespace kit::detail

namespace kit {
void WGridRows(int, int) { }
void WGridColumns(int, int, const std::vector<int>&, const std::vector<int>&) { }
void WGridLabelColumn(int, int, const std::string&) { }
void WGridLabelRow(int, int, const std::string&) { }
void WGridColourLines(int, int) { }
void WGridColourRow(int, int, int, int) { }
void WGridColourColumn(int, int, int, int) { }
void WGridColourCell(int, int, int, int, int) { }
void WGridStateCell(int, int, int, int) { }
void WGridPutCellDouble(int, int, int, double, const std::string&) { }
void WGridGetCellDouble(int, int, int, double&) { }
void WGridPutCellInteger(int, int, int, int) { }
void WGridGetCellInteger(int, int, int, int&) { }
void WGridPutCellString(int, int, int, const std::string&) { }
void WGridGetCellString(int, int, int, std::string&) { }
void WGridPutCellOption(int, int, int, int) { }
void WGridGetCellOption(int, int, int, int&) { }
void WGridPutCellCheckBox(int, int, int, int) { }
void WGridGetCellCheckBox(int, int, int, int&) { }
void WGridPutMenu(int, int, const std::vector<std::string>&, int) { }
int WInfoGrid(int, int) { return 0; }
void WGridDeleteRows(int, int, int) { }
void WGridSort(int, int) { }
}  // namespace kit
