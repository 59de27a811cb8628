// Dialog 154: the pile page built from one-row grids.
#include "kit/dialogs.h"
#include "kit/graphics.h"
#include "kit/grids.h"
#include "lateral/lateral_ids.h"
#include "lateral/lateral_services.h"
#include "lateral/pages/page_fields.h"
#include "project/core/project_data.h"

using namespace lateral_page_ids;
using namespace lateral_pages;

// Loads dialog 154 and puts the project's pile type and section type into the two one-row grids.
// Row 1 holds the label and row 2 the option. When the dialog cannot be made current it returns
// before writing, so no other dialog's grid is touched.
void FillGridPilePage() {
  kit::WDialogLoad(kGridPilePage);
  if (!SelectLoadedPage(kGridPilePage)) return;
  const PileData& pile = gProject.Pile;
  kit::WGridPutCellString(kPileTypeGrid, 1, 1, "Pile Type");
  // Option 1 is a driven pile; every other pile type shows option 2.
  kit::WGridPutCellOption(kPileTypeGrid, 2, 1, pile.PileType == kDrivenPile ? 1 : 2);
  const int blue = kit::KitRgb(0, 0, 255), white = kit::KitRgb(255, 255, 255);
  // The label cells of both grids get the same two colours.
  kit::WGridColourCell(kPileTypeGrid, 1, 1, blue, white);
  kit::WGridColourCell(kSectionTypeGrid, 1, 1, blue, white);
  kit::WGridPutCellString(kSectionTypeGrid, 1, 1, "Section Type");
  // A section type outside the six options selects none.
  const int section = pile.SectionType >= kCircular && pile.SectionType <= kUserDefinedSection
                          ? pile.SectionType
                          : 0;
  kit::WGridPutCellOption(kSectionTypeGrid, 2, 1, section);
}
