// Project properties, pile-top position, downdrag, Fleming's parameters and
// the display options of the main view.
#include <string>
#include <vector>

#include "base/core/text.h"
#include "base/view_state.h"
#include "input/core/design_factors.h"
#include "input/core/options_rules.h"
#include "input/input_dialogs.h"
#include "input/input_ids.h"
#include "input/pile_fields.h"
#include "input/ruled_fields.h"
#include "kit/dialogs.h"
#include "kit/files.h"
#include "kit/grids.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

namespace {

// True when the project uses English units; the labels below then name feet, pounds per square
// inch and so on.
bool English() { return gProject.Options.UnitSystem == kUnitsEnglish; }

// --- project properties ------------------------------------------------------
struct TextField {
  int field;
  // A member pointer, so one table drives both filling and reading and the two stay in the same
  // field order.
  FixedText<64> ProjectInfo::*text;
};
constexpr TextField kProjectTexts[] = {
    {1153, &ProjectInfo::ProjectTitle},   {1154, &ProjectInfo::JobNumber},
    {1072, &ProjectInfo::DesignEngineer}, {1155, &ProjectInfo::ClientName},
    {1073, &ProjectInfo::ProjectDate},    {1156, &ProjectInfo::ProjectDescription}};

// --- pile top, Fleming ---------------------------------------------------------
constexpr int kPileTopLabel = 1385, kPileTopField = kPileTopDepthField,
              kPileTopApply = kPileTopApplyButton;
// Only the Eb label changes with the unit system; Ms and Ke carry no unit text here.
constexpr int kMsField = kFlemingMsField, kKeField = kFlemingKeField, kEbField = kFlemingEbField,
              kEbLabel = 1017;
constexpr int kFlemingApply = kFlemingApplyButton;

// --- downdrag --------------------------------------------------------------------
constexpr int kDowndragGrid = kDowndragGridControl;
// Columns of the downdrag grid, counted from 1; the force column number 6 matches the entry of the
// column template in RuledFields.
constexpr int kTickColumn = 1, kNumberColumn = 2, kNameColumn = 3, kThicknessColumn = 4,
              kNsfColumn = 5, kForceColumn = 6;

// --- display options ---------------------------------------------------------------
constexpr int kGroundLevelLabel = 1178, kGroundLevelField = kGroundSurfaceLevelField;
constexpr int kResultsFrame = 1388, kResultsCombo = 1177;
struct DisplayCheck {
  int field;
  // The flag is held as 1 for on and 0 for off; the dialog check box is mapped to it both ways.
  int DisplayOptionFlags::*flag;
  const char* traceLabel;
};
// In the order the trace lists them.
constexpr DisplayCheck kDisplayChecks[] = {
    {1399, &DisplayOptionFlags::SoilLayerInfo, "SoilLayerInfo = "},
    {1393, &DisplayOptionFlags::WaterTableInfo, "WaterTableInfo = "},
    {1400, &DisplayOptionFlags::PileLengthInfo, "PileLengthInfo = "},
    {1394, &DisplayOptionFlags::LevelInfo, "LevelInfo = "},
    {1391, &DisplayOptionFlags::PileSectionInfo, "PileSectionInfo = "},
    {1395, &DisplayOptionFlags::LayerThickInfo, "LayerThickInfo = "},
    {1392, &DisplayOptionFlags::LoadingInfo, "LoadingInfo = "},
    {1401, &DisplayOptionFlags::PileToeInfo, "PileToeInfo = "},
    {1405, &DisplayOptionFlags::SoilStrengthInfo, "SoilStrengthInfo = "},
    {1406, &DisplayOptionFlags::MaterialModeInfo, "MaterialModeInfo = "}};

}  // namespace

void FillProjectPropertiesDialog() {
  kit::WDialogLoad(kProjectPropertiesDialog);
  kit::WDialogSelect(kProjectPropertiesDialog);
  kit::WDialogTitle(2010);
  for (const TextField& t : kProjectTexts)
    kit::WDialogPutString(t.field, (gProject.Info.*t.text).str());
  // The current directory and the stored project file path are shown only;
  // ReadProjectPropertiesDialog reads neither back.
  std::string dir;
  kit::IOsDirName(dir);
  kit::WDialogPutString(1118, dir);
  kit::WDialogPutString(1098, gProject.Info.ProjectFilePath);
}

void ReadProjectPropertiesDialog() {
  kit::WDialogSelect(kProjectPropertiesDialog);
  for (const TextField& t : kProjectTexts) {
    std::string text;
    kit::WDialogGetString(t.field, text);
    gProject.Info.*t.text = text;  // the stored field keeps 64 characters
  }
}

void FillPileTopPositionDialog() {
  kit::WDialogLoad(kPileTopDialog);
  kit::WDialogSelect(kPileTopDialog);
  // The depth field is limited to its rule before the stored depth is put, so the value shown sits
  // under the range in the project's units.
  LimitRuledFields(kPileTopDialog);
  kit::WDialogPutDouble(kPileTopField, gProject.Pile.DBGS);
  kit::WDialogPutString(kPileTopLabel,
                        English() ? "Depth of the pile top below the existing ground surface (ft)"
                                  : "Depth of the pile top below the existing ground surface (m)");
  kit::WDialogPutImage(kPileTopApply, 2034, 2);
  kit::WDialogTooltip(kPileTopApply, "Apply the changes");
}

void ReadPileTopPositionDialog() {
  kit::WDialogSelect(kPileTopDialog);
  // An empty or non-numeric field keeps the stored depth.
  KeepOrReadDouble(kPileTopField, gProject.Pile.DBGS);
}

void FillFlemingDialog() {
  const AnalysisOptions& o = gProject.Options;
  kit::WDialogLoad(kFlemingDialog);
  kit::WDialogSelect(kFlemingDialog);
  // Limits come first, then values, as on the pile-top dialog.
  LimitRuledFields(kFlemingDialog);
  kit::WDialogPutDouble(kMsField, o.FlemingMs);
  kit::WDialogPutDouble(kKeField, o.FlemingKe);
  kit::WDialogPutDouble(kEbField, o.FlemingEb);
  kit::WDialogPutString(kEbLabel, English() ? "Soil stiffness at pile base, Eb (lbs/in^2)"
                                            : "Soil stiffness at pile base, Eb (kPa)");
  kit::WDialogPutImage(kFlemingApply, 2034, 2);
  kit::WDialogTooltip(kFlemingApply, "Apply the changes");
}

// Each field is limited to its rule (FillFlemingDialog): a value outside
// it, a base stiffness of zero among them, is refused where typed and the
// stored one kept.
void ReadFlemingDialog() {
  AnalysisOptions& o = gProject.Options;
  kit::WDialogLoad(kFlemingDialog);
  kit::WDialogSelect(kFlemingDialog);
  KeepOrReadDouble(kMsField, o.FlemingMs);
  KeepOrReadDouble(kKeField, o.FlemingKe);
  KeepOrReadDouble(kEbField, o.FlemingEb);
}

void FillDowndragDialog() {
  const SoilLayerTable& s = gProject.Soil;
  // At most kMaxLayers rows are shown, and rows 1..n map straight to layers 1..n.
  const int n = s.LayerNo < kMaxLayers ? s.LayerNo : kMaxLayers;
  kit::WDialogSelect(kDowndragDialog);
  kit::WGridRows(kDowndragGrid, n);
  kit::WGridLabelColumn(kDowndragGrid, kThicknessColumn,
                        English() ? "Thickness (ft)" : "Thickness (m)");
  kit::WGridLabelColumn(kDowndragGrid, kForceColumn, DowndragHeading(gProject.Options.UnitSystem));
  for (int i = 1; i <= n; ++i) {
    kit::KitDebugInteger("ICheck = ", s.NSFFlag[i]);
    const bool on = s.NSFFlag[i] == 1;
    kit::WGridPutCellCheckBox(kDowndragGrid, kTickColumn, i, on ? 1 : 0);
    kit::WGridPutCellInteger(kDowndragGrid, kNumberColumn, i, i);
    kit::WGridPutCellString(kDowndragGrid, kNameColumn, i, s.LayerName[i].str());
    kit::WGridPutCellDouble(kDowndragGrid, kThicknessColumn, i, s.LayerThk[i]);
    kit::WGridPutCellString(kDowndragGrid, kNsfColumn, i, on ? "  Yes" : "  No");
    // An unticked layer's force cell is read-only and shows 0, not its stored force, which
    // ReadDowndragDialog leaves as stored.
    kit::WGridStateCell(kDowndragGrid, kForceColumn, i, on ? kit::kEnabled : kit::kReadOnly);
    kit::WGridPutCellDouble(kDowndragGrid, kForceColumn, i, on ? s.DowndragForce[i] : 0.0);
    for (int column : {kNumberColumn, kNameColumn, kThicknessColumn})
      kit::WGridColourCell(kDowndragGrid, column, i, -1, s.LayerColour[i]);
  }
}

void ReadDowndragDialog() {
  SoilLayerTable& s = gProject.Soil;
  const int n = s.LayerNo < kMaxLayers ? s.LayerNo : kMaxLayers;
  kit::WDialogSelect(kDowndragDialog);
  // A force cell that holds no number, or a force outside its rule, is
  // refused: the layer keeps its force. A ticked layer's force left as a
  // file brought it, outside its rule, is refused as well, so that OK never
  // takes it back in silence. Each refused force is told for its own
  // layer: typed, or held as it was.
  const int units = gProject.Options.UnitSystem;
  const auto cellText = [](int row) {
    std::string text;
    kit::WGridGetCellString(kDowndragGrid, kForceColumn, row, text);
    return Trim(text);
  };
  std::vector<RefusedDowndrag> refused;
  for (int i = 1; i <= n; ++i) {
    int ticked = 0;
    kit::WGridGetCellCheckBox(kDowndragGrid, kTickColumn, i, ticked);
    double force = s.DowndragForce[i];
    const bool read = kit::WGridGetCellDouble(kDowndragGrid, kForceColumn, i, force);
    // The cell reads back the very force the fill put while untouched.
    const bool typed = !read || force != s.DowndragForce[i];
    // Only a force the user changed goes through TakenForRule; an untouched one is judged as
    // stored.
    if (read && typed) force = TakenForRule(kDowndragForceRule, force, units);
    // Only ticked layers are refused; for example, layer 3 ticked with "abc" typed fails to read,
    // so the stored force is put back in the cell and recorded as typed, with both texts.
    if (ticked == 1 && (!read || !WithinRule(kDowndragForceRule, force, units))) {
      const std::string entered = cellText(i);
      force = s.DowndragForce[i];
      kit::WGridPutCellDouble(kDowndragGrid, kForceColumn, i, force);
      refused.push_back({.layer = i,
                         .typed = typed,
                         .entered = entered,
                         .kept = cellText(i),
                         .keptOutside = !WithinRule(kDowndragForceRule, force, units)});
    } else if (!read) {
      // An unticked layer's cell is read-only and holds no force.
      force = s.DowndragForce[i];
    }
    // Every layer is stored, refused or not, with the tick read and the force decided above.
    StoreDowndrag(s, i, ticked, force, gProject.Options.UnitSystem);
  }
  // One note and one message box cover all refused layers, listed in order, for example "layer 2,
  // 5".
  if (!refused.empty()) {
    std::string layers;
    for (const RefusedDowndrag& r : refused)
      layers += (layers.empty() ? "" : ", ") + std::to_string(r.layer);
    kit::KitNoteRefusal(kDowndragDialog, kDowndragGrid,
                        "Refused in dialog " + std::to_string(kDowndragDialog) +
                            ": the downdrag of layer " + layers);
    kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1, DowndragRefusalText(refused, units),
                     "Downdrag");
  }
}

void FillDisplayOptionsDialog() {
  kit::WDialogLoad(kDisplayOptionsDialog);
  kit::WDialogSelect(kDisplayOptionsDialog);
  kit::WDialogTitle(2016);
  for (const DisplayCheck& c : kDisplayChecks)
    kit::WDialogPutCheckBox(c.field, gView.DisplayOptions.*c.flag == 1 ? 1 : 0);
  const std::vector<std::string> titles = ResultPlotTitles(gProject.Design.DesignCode);
  std::vector<std::string> entries;
  // Takes at most kResultPlotCount titles; gView.PlotTitle is updated from 1 as a side effect, so
  // the view's titles follow the current design code.
  for (std::size_t k = 0; k < titles.size() && k < static_cast<std::size_t>(kResultPlotCount);
       ++k) {
    gView.PlotTitle[static_cast<int>(k) + 1] = titles[k];
    entries.push_back(ResultPlotEntry(static_cast<int>(k) + 1, titles[k]));
  }
  kit::WDialogPutMenu(kResultsCombo, entries, static_cast<int>(entries.size()),
                      gView.SelectedResultPlot);
  // The result plot combo and its frame appear only once results are shown.
  const int state = gResults.Capacity.ResultsShown == 1 ? kit::kEnabled : kit::kHidden;
  kit::WDialogFieldState(kResultsCombo, state);
  kit::WDialogFieldState(kResultsFrame, state);
  // The level is held in the project's length unit, so its label says so.
  kit::WDialogPutString(kGroundLevelLabel,
                        English() ? "Ground Surface Level (ft)" : "Ground Surface Level (m)");
  // The ground level field is limited before its value is put, and the dialog is shown only after
  // everything is filled.
  LimitRuledFields(kDisplayOptionsDialog);
  kit::WDialogPutDouble(kGroundLevelField, gProject.Pile.GroundSurfaceLevel);
  kit::WDialogShow();
}

void ReadDisplayOptionsDialog() {
  kit::WDialogSelect(kDisplayOptionsDialog);
  for (const DisplayCheck& c : kDisplayChecks) {
    int on = 0;
    kit::WDialogGetCheckBox(c.field, on);
    // Any box state other than 1 is stored as 0.
    gView.DisplayOptions.*c.flag = on == 1 ? 1 : 0;
  }
  KeepOrReadDouble(kGroundLevelField, gProject.Pile.GroundSurfaceLevel);
  // The flags are traced after the ground level is read, in the table's order.
  for (const DisplayCheck& c : kDisplayChecks)
    kit::KitDebugInteger(c.traceLabel, gView.DisplayOptions.*c.flag);
  int entry = 0;
  kit::WDialogGetMenu(kResultsCombo, entry);
  // An entry below 1, meaning nothing was chosen, keeps the selected plot.
  if (entry >= 1) gView.SelectedResultPlot = entry;
}
