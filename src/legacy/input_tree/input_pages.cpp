#include "legacy/input_tree/input_pages.h"

#include <functional>
#include <string>

#include "input/core/section_rules.h"
#include "input/pile_fields.h"
#include "input/ruled_fields.h"
#include "kit/dialogs.h"
#include "kit/kit.h"
#include "kit/messages.h"
#include "lateral/core/lateral_input.h"
#include "legacy/core/input_tree/page_rules.h"
#include "legacy/input_tree/input_tree_ids.h"
#include "legacy/legacy_ids.h"
#include "legacy/legacy_services.h"
#include "project/core/project_data.h"
#include "shell/shell_dialogs.h"

using namespace input_tree_ids;

namespace {

// A number field of a page.
struct PageNumber {
  int field;
  const char* name;
  const char* format;  // as the field shows it ("" for a plain number)
};

// Reads one field of the current page into `stored`. A field left as it
// was filled reads back the stored value in full (the kit keeps it) and is
// not judged again; anything the field may not hold keeps the stored
// value, puts it back into the field and adds a line to `problems`.
void ReadPageNumber(const PageNumber& f, double& stored, std::string& problems) {
  kit::KitErrorInfo(1);  // forget any earlier error
  double value = 0.0;
  const bool read = kit::WDialogGetDouble(f.field, value);
  if (read && value == stored) return;
  // The kit refuses a number outside the range and gives the value the
  // field held; only a field that held no number reads nothing then.
  const bool outside = kit::KitErrorInfo(1) == kit::kErrRefused;
  const char* problem = nullptr;
  if (!read) problem = outside ? " is out of range" : " is empty or not a number";
  if (problem == nullptr) {
    stored = value;
    return;
  }
  kit::WDialogPutDouble(f.field, stored, f.format);
  problems += std::string(f.name) + problem + "; the previous value is kept.\r\n";
}

void ReportPageProblems(const std::string& problems, const char* title) {
  if (problems.empty()) return;
  kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1, problems, title);
}

constexpr PageNumber kPileLength = {kPileLengthField, "Pile Length, L", ""};
constexpr PageNumber kPileTopLevel = {kGroundSurfaceField, "Pile Top Level", ""};
constexpr PageNumber kRotationalSpring = {kRotationalSpringField, "Rotational Spring", ""};
constexpr PageNumber kAxialForce = {kAxialLoadField, "Axial force", "(F12.2)"};
constexpr PageNumber kShearForce = {kShearForceField, "Shear force", ""};
constexpr PageNumber kHeadMoment = {kHeadMomentField, "Bending Moment", ""};

}  // namespace

bool LoadAndSelect(int id) {
  kit::WDialogLoad(id);
  kit::WDialogSelect(id);
  return kit::WDialogCurrent() == id;
}

bool FillPileLengthPage() {
  DrawPileLengthSketch();
  if (!LoadAndSelect(kPileLengthDialog)) return false;
  // The length and the level are the analysis options' maximum pile length
  // and the display options' ground level: each takes what its rule takes,
  // on this page as on every other path.
  LimitFieldToRule(kPileLengthField, kMaxPileLengthRule);
  LimitFieldToRule(kGroundSurfaceField, kGroundLevelRule);
  kit::WDialogPutDouble(kPileLengthField, gProject.Options.PL);
  kit::WDialogPutDouble(kGroundSurfaceField, gProject.Pile.GroundSurfaceLevel);
  return true;
}

void ReadPileLengthDialog() {
  if (!LoadAndSelect(kPileLengthDialog)) return;
  std::string problems;
  ReadPageNumber(kPileLength, gProject.Options.PL, problems);
  ReadPageNumber(kPileTopLevel, gProject.Pile.GroundSurfaceLevel, problems);
  ReportPageProblems(problems, "Pile Length");
}

bool FillTopConnectionPage() {
  if (!LoadAndSelect(kTopConnectionDialog)) return false;
  const int position = TopConnectionPosition(gLateral.HeadCondition);
  if (position == 0) return true;  // a condition the page has no button for
  kit::WDialogPutRadioButton(kFreeHeadRadio, position);
  if (gLateral.HeadCondition == kPartiallyRestrainedHead) {
    kit::WDialogFieldState(kRotationalSpringLabel, kit::kEnabled);
    kit::WDialogFieldState(kRotationalSpringField, kit::kEnabled);
    kit::WDialogPutDouble(kRotationalSpringField, gLateral.RotationalSpring);
  } else {
    kit::WDialogFieldState(kRotationalSpringLabel, kit::kHidden);
    kit::WDialogFieldState(kRotationalSpringField, kit::kHidden);
  }
  return true;
}

void ReadTopConnectionDialog() {
  if (!LoadAndSelect(kTopConnectionDialog)) return;
  int position = 0;
  kit::WDialogGetRadioButton(kFreeHeadRadio, position);
  double spring = gLateral.RotationalSpring;
  if (position == 3) {
    std::string problems;
    ReadPageNumber(kRotationalSpring, spring, problems);
    if (!problems.empty()) {
      // Without a spring it can take, the head keeps its condition too.
      ReportPageProblems(problems + "The pile top connection is not changed.",
                         "Pile Top Connection");
      return;
    }
  }
  TopConnectionOfPosition(position, spring, gLateral.HeadCondition, gLateral.RotationalSpring);
}

bool FillPileHeadLoadPage() {
  if (!LoadAndSelect(kPileHeadLoadDialog)) return false;
  // The radio buttons follow the project, so that closing the page keeps an
  // uplift project an uplift one.
  kit::WDialogPutRadioButton(kCompressionRadio, LoadingRadioPosition(gProject.Loads.LoadingType));
  DrawPileHeadLoadSketch(gProject.Loads.LoadingType);
  kit::WDialogSelect(kPileHeadLoadDialog);
  // The same rule as the axial force of the pile input page.
  LimitFieldToRule(kAxialLoadField, kAxialLoadRule);
  kit::WDialogPutDouble(kAxialLoadField, gProject.Loads.AxialLoad);
  kit::WDialogPutDouble(kShearForceField, gProject.Loads.ShearForce);
  kit::WDialogPutDouble(kHeadMomentField, gProject.Loads.HeadMoment);
  return true;
}

void ReadPileHeadLoadFields() {
  if (!LoadAndSelect(kPileHeadLoadDialog)) return;
  std::string problems;
  ReadPageNumber(kAxialForce, gProject.Loads.AxialLoad, problems);
  ReadPageNumber(kShearForce, gProject.Loads.ShearForce, problems);
  ReadPageNumber(kHeadMoment, gProject.Loads.HeadMoment, problems);
  ReportPageProblems(problems, "Pile Head Load Input");
}

void ReadPileHeadLoadingType() {
  if (!LoadAndSelect(kPileHeadLoadDialog)) return;
  int position = 0;
  kit::WDialogGetRadioButton(kCompressionRadio, position);
  gProject.Loads.LoadingType = LoadingTypeOfEntry(position, gProject.Loads.LoadingType);
}

bool ReadAllOrNothing(const std::function<void()>& read) {
  const ProjectDataSet project = gProject;
  const LateralInput lateral = gLateral;
  ForgetRefusals();
  read();
  if (!SelectRefusedField()) return true;
  gProject = project;
  gLateral = lateral;
  return false;
}
