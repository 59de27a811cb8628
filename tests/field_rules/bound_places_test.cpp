// Every value the run judges is followed from its binding in the record walk
// to the field where the user edits it, through the real program: the
// place its messages name is opened by its menu command, the field is
// found on the named page by the label the messages name it by, a value
// typed there and accepted changes exactly that value of the record. The
// values come from the walk itself, over projects that together hold every
// analysis method (each strength input it takes, its default boxes ticked
// and cleared), every section type and every design code, so that a value
// the walk binds cannot be left out of the test by being left out of a
// list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "input/core/design_factors.h"
#include "input/core/section_rules.h"
#include "input/input_ids.h"
#include "input/soil_layer_ids.h"
#include "kit/dialogs.h"
#include "kit/test_seam.h"
#include "project/core/analysis_models.h"
#include "project/core/new_layer.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/project_record.h"
#include "project/core/project_values_check.h"
#include "project/core/result_data.h"
#include "project/core/value_rules.h"
#include "project_file_core/layout_builder.h"
#include "support/program_fixture.h"

namespace {

constexpr int kCloseBox = 2;

// A real the run judges, where the walk binds it, and the second place in
// memory that holds the same value (null: none).
struct Judged {
  double* at;
  FieldRule rule;
  double* mirror;
};

// Every real of the record, in walk order, and those the run judges.
class RecordReals : public RealsOnlyVisitor {
 public:
  void Real(double& value, const FieldRule& rule, double* mirror) {
    all.push_back(&value);
    if (mirror != nullptr) all.push_back(mirror);
    if (rule.value != nullptr && !rule.unread && !rule.restated)
      judged.push_back({&value, rule, mirror});
  }
  bool InputEnds() const { return false; }
  std::vector<double*> all;
  std::vector<Judged> judged;
};

RecordReals WalkOfTheProject() {
  RecordReals r;
  WalkProjectInput(r, gProject);
  return r;
}

std::vector<double> Values(const RecordReals& r) {
  std::vector<double> v;
  for (const double* p : r.all) v.push_back(*p);
  return v;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Typed(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%.6g", v);
  return b;
}

// The numeric fields of a dialog or page, as its resource lists them.
struct NumericField {
  int id;
  bool integer;
};
std::vector<NumericField> NumericFields(int dialog) {
  std::ifstream in(std::string(MORVANE_TESTS_DIR) + "/../resources/dialogs/" +
                   std::to_string(dialog) + ".json");
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  // Each control is an object holding no other; its id and kind are the
  // values after their keys.
  const auto after = [](const std::string& c, const std::string& key) {
    std::size_t at = c.find("\"" + key + "\"");
    if (at == std::string::npos) return std::string();
    at = c.find(':', at) + 1;
    while (at < c.size() && (c[at] == ' ' || c[at] == '"')) ++at;
    const std::size_t end = c.find_first_of("\",}", at);
    return c.substr(at, end - at);
  };
  std::vector<NumericField> out;
  std::size_t open = std::string::npos;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == '{') open = i;
    if (all[i] != '}' || open == std::string::npos) continue;
    const std::string c = all.substr(open, i - open + 1);
    open = std::string::npos;
    const std::string kind = after(c, "kind"), id = after(c, "id");
    if ((kind == "real" || kind == "integer") && !id.empty())
      out.push_back({std::stoi(id), kind == "integer"});
  }
  return out;
}

// The button that reads each dialog of the record's values back.
int OkButtonOf(int dialog) {
  switch (dialog) {
    case kOptionDialog:
      return kOptionOkButton;
    case kFlemingDialog:
      return kFlemingOkButton;
    case kPileTopDialog:
      return kPileTopOkButton;
    case kDisplayOptionsDialog:
      return kDisplayOptionsOkButton;
    case kDowndragDialog:
      return kDowndragOkButton;
    case kPileInputPage:
      return 1246;  // the pane's Apply
    case soil_ids::kDialog:
      return soil_ids::kOkButton;
    default:
      return 0;
  }
}

// A value within the rule, other than the value held and than every real of
// the record, so that a field bound to another value shows which.
double NewValue(double held, const ValueRule& rule, bool integer,
                const std::vector<double>& record) {
  const double span = std::isfinite(rule.hi - rule.lo) ? rule.hi - rule.lo : 100.0;
  std::vector<double> tries = {held * 0.9,
                               held * 1.1,
                               held + 1.25,
                               held - 1.25,
                               rule.lo + 0.37 * span,
                               rule.lo + 0.013 * span};
  for (int m = 1; m <= 40; ++m) {
    tries.push_back(held * (1.0 - 0.0123 * m));
    tries.push_back(held * (1.0 + 0.0117 * m) + 0.01 * m);
  }
  for (double t : tries) {
    double v = integer ? std::round(t) : std::stod(Typed(t));
    if (integer && v == held) v += 1;
    if (!WithinRule(rule, v, gProject.Options.UnitSystem)) continue;
    if (std::abs(v - held) <= 1e-6 * std::max(1.0, std::abs(held))) continue;
    if (std::find(record.begin(), record.end(), v) != record.end()) continue;
    return v;
  }
  ADD_FAILURE() << "no value to type within " << rule.name;
  return held;
}

// A row of a table and the share of its judged values one test follows. A
// value is followed on its project as opened or as the values before it
// left it alike (after a failure the project is opened afresh for the
// next), so a row's values part into shares: each share opens the project
// anew, and ctest runs the shares, and the rows, side by side.
struct Share {
  int row;
  int part = 0;
  int parts = 1;
};
void PrintTo(const Share& s, std::ostream* out) {
  *out << "row " << s.row << ", share " << s.part + 1 << " of " << s.parts;
}

class BoundPlaces : public ProgramTest, public ::testing::WithParamInterface<Share> {
 protected:
  // Opens a project file of `project`; it opens without a note.
  void Open(const ProjectDataSet& project) {
    FreshProgram();
    layout::Fixture f;
    const std::string path = Path("bound.WQN");
    std::ofstream(path, std::ios::binary)
        << SerializeProjectFile(project, f.selectedResultPlot, *f.results);
    ASSERT_FALSE(Start({path}).exited);
    ASSERT_TRUE(kit::test::MessageBoxes().empty()) << kit::test::MessageBoxes().front().text;
  }

  // Follows the share of the values the walk judges in `project` that the
  // test's parameter names, opened from its file; after a value that fails,
  // the project is opened again for the next.
  void FollowEveryJudgedValue(const std::string& state, const ProjectDataSet& project) {
    ASSERT_NO_FATAL_FAILURE(Open(project));
    const std::size_t count = WalkOfTheProject().judged.size();
    ASSERT_GT(count, 0u);
    const Share share = GetParam();
    const std::size_t parts = static_cast<std::size_t>(share.parts);
    const std::size_t part = static_cast<std::size_t>(share.part);
    const ::testing::TestResult& result =
        *::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (std::size_t n = count * part / parts; n < count * (part + 1) / parts; ++n) {
      const int failures = result.total_part_count();
      {
        // Walked again: a value typed before may not change what follows.
        const RecordReals walk = WalkOfTheProject();
        ASSERT_EQ(walk.judged.size(), count);
        const Judged& j = walk.judged[n];
        const std::string what = std::string(j.rule.value->name) + FieldPlace(j.rule);
        SCOPED_TRACE(state + ": " + what);
        Follow(walk, j);
      }
      if (result.total_part_count() != failures) {
        ASSERT_NO_FATAL_FAILURE(Open(project));
      }
    }
  }

  void Follow(const RecordReals& walk, const Judged& j) {
    const EditPlace& e = j.rule.edit;
    const EditWords words = WordsOf(j.rule, gProject);
    ASSERT_FALSE(words.place.empty()) << "its messages send the user nowhere";
    SCOPED_TRACE("sent to " + words.place + " (\"" + words.label + "\")");
    if (e.factor != 0 || e.load != 0) return FollowFactor(walk, j, words);
    ASSERT_NE(e.dialog, 0);
    if (e.dialog == kDowndragDialog) return FollowDowndrag(walk, j, words);
    if (e.field == 0 && e.dialog == kPileInputPage) {
      // The section's second moment, and a user-defined section's diameter,
      // are worked out from the section the page shows; no field holds
      // them.
      const PileData& pile = gProject.Pile;
      EXPECT_TRUE(j.at == &pile.SecondMoment ||
                  (pile.SectionType == kUserDefinedSection && j.at == &pile.SectionDim[1]))
          << "bound to no field";
      return;
    }
    if (e.field == 0) {
      // A value the page keeps without a field of its own (a null layer's
      // weight follows its water box): the page, accepted, leaves it
      // within its rule.
      OpenPlace(j, words);
      if (HasFatalFailure()) return;
      Accept(e.dialog, OkButtonOf(e.dialog));
      EXPECT_TRUE(WithinRule(*j.rule.value, *j.at, gProject.Options.UnitSystem));
      return;
    }
    OpenPlace(j, words);
    if (HasFatalFailure()) return;
    const int host = e.page != 0 ? e.page : e.dialog;
    // The field the messages name, by its label, where they send the user.
    // A value named by its rule (the strength) is found by the radio
    // checked beside its field, which names it ("CPT/CPTu" the cone
    // resistance).
    std::string wanted = words.label.empty() ? Lower(j.rule.value->name) : words.label;
    if (wanted == "cone resistance") wanted = "cpt";
    std::vector<NumericField> found;
    for (const NumericField& f : NumericFields(host)) {
      const int state = kit::test::FieldState(host, f.id);
      if (state == kit::kHidden || state < 0) continue;
      const std::string label = kit::KitFieldLabel(e.dialog, e.page, f.id);
      const bool match =
          words.label.empty() ? Lower(label).find(wanted) != std::string::npos : label == wanted;
      if (match) found.push_back(f);
    }
    if (found.empty() && DowndragLayerLimit(j)) {
      // Left as the program has it: a downdrag layer's limits are read by
      // the run (0 removes its resistance) but its page shows none; ticking
      // its downdrag box sets them.
      return Leave(e.dialog);
    }
    ASSERT_EQ(found.size(), 1u) << "fields labelled \"" << wanted << "\" where it is sent";
    const NumericField field = found.front();
    const int state = kit::test::FieldState(host, field.id);
    if (state == kit::kReadOnly && e.dialog == soil_ids::kDialog &&
        kit::test::FieldValue(soil_ids::kMethodPage, soil_ids::kDefaultParams) == 1) {
      // A ticked default box shows the value it stands for; clearing the
      // box lets the user change it (the cleared projects type it).
      const std::string text = kit::test::FieldText(host, field.id);
      // Within the last decimal the field's format shows.
      const std::size_t point = text.find('.');
      std::size_t end =
          point == std::string::npos ? point : text.find_first_not_of("0123456789", point + 1);
      if (point != std::string::npos && end == std::string::npos) end = text.size();
      const int decimals = point == std::string::npos ? 0 : static_cast<int>(end - point - 1);
      EXPECT_NEAR(std::stod(text), *j.at, 0.5001 * std::pow(10.0, -decimals));
      return Leave(e.dialog);
    }
    ASSERT_EQ(state, kit::kEnabled) << "the field cannot be edited where the user is sent";
    const std::vector<double> before = Values(walk);
    const double typed = NewValue(*j.at, *j.rule.value, field.integer, before);
    kit::test::TypeField(host, field.id, Typed(typed));
    Accept(e.dialog, OkButtonOf(e.dialog));
    if (HasFatalFailure()) return;
    ExpectOnlyChanged(walk, before, j, typed, e.dialog == kPileInputPage);
  }

  // The place as the words name it: the dialog its menu command opens,
  // the layer and the page.
  void OpenPlace(const Judged& j, const EditWords& words) {
    const EditPlace& e = j.rule.edit;
    if (e.dialog == kPileInputPage) {
      EXPECT_EQ(words.place, std::string("the ") + kPileInputPaneTitle + " pane");
      ASSERT_TRUE(kit::test::DialogVisible(kPileInputPage));
      return;
    }
    ASSERT_NE(e.command, 0);
    ASSERT_TRUE(kit::test::MenuReachable(e.command)) << "its menu command cannot be chosen";
    Menu(e.command);
    ASSERT_TRUE(kit::test::DialogVisible(e.dialog)) << "the command opened no such dialog";
    EXPECT_EQ(words.place.rfind("the " + kit::test::DialogTitle(e.dialog) + " dialog (", 0), 0u);
    if (j.rule.layer != 0) {
      EXPECT_NE(words.place.find(", layer " + std::to_string(j.rule.layer)), std::string::npos);
      Choose(soil_ids::kDialog, soil_ids::kLayerList, j.rule.layer);
      ASSERT_EQ(gView.CurrentLayer, j.rule.layer);
    }
    if (e.page != 0) {
      const std::string page = ", " + kit::KitDialogTitleOf(e.page) + " page";
      EXPECT_TRUE(words.place.size() >= page.size() &&
                  words.place.compare(words.place.size() - page.size(), page.size(), page) == 0);
      kit::test::SelectTab(e.dialog, soil_ids::kTab, e.page);
      ASSERT_FALSE(Continue().exited);
    }
  }

  void Accept(int dialog, int ok) {
    ASSERT_NE(ok, 0);
    const std::size_t shown = kit::test::MessageBoxes().size();
    Press(dialog, ok);
    ASSERT_EQ(kit::test::MessageBoxes().size(), shown) << kit::test::MessageBoxes().back().text;
    if (dialog != kPileInputPage) {
      ASSERT_FALSE(kit::test::DialogVisible(dialog));
    }
  }
  void Leave(int dialog) {
    if (dialog != kPileInputPage) Press(dialog, OkButtonOf(dialog));
  }

  // What the pane works out from the section it shows.
  static bool WorkedOutFromTheSection(const double* p) {
    const PileData& pile = gProject.Pile;
    return p == &pile.SecondMoment || (pile.SectionType == kUserDefinedSection &&
                                       (p == &pile.SectionDim[1] || p == &pile.PileDiameter));
  }

  static bool DowndragLayerLimit(const Judged& j) {
    const int k = j.rule.layer;
    return k >= 1 && gProject.Soil.NSFFlag[k] == 1 &&
           (j.at == &gProject.Soil.MaxFs[k] || j.at == &gProject.Soil.MaxFb[k]);
  }

  // A method parameter of a layer whose default box is ticked: the box
  // works it out anew from the layer as it now stands.
  static bool WorkedOutUnderATickedBox(const double* p) {
    const SoilLayerTable& s = gProject.Soil;
    for (int k = 1; k <= s.LayerNo; ++k)
      for (int slot = 3; slot <= 7; ++slot)
        if (p == &s.LayerParams(slot, k)) return s.DefaultPYPara[k] == 1;
    return false;
  }

  // The value typed reached the value bound, and no other value of the
  // record moved (a section dimension also gives the second moment).
  static void ExpectOnlyChanged(const RecordReals& walk, const std::vector<double>& before,
                                const Judged& j, double typed, bool section) {
    EXPECT_NEAR(*j.at, typed, 1e-9 * std::max(1.0, std::abs(typed)))
        << "the field found by the label holds another value";
    for (std::size_t i = 0; i < walk.all.size(); ++i) {
      const double* p = walk.all[i];
      if (p == j.at || p == j.mirror) continue;
      if (section && WorkedOutFromTheSection(p)) continue;
      if (WorkedOutUnderATickedBox(p)) continue;
      EXPECT_EQ(*p, before[i]) << "real " << i << " of the record changed with it";
    }
  }

  void FollowFactor(const RecordReals& walk, const Judged& j, const EditWords& words) {
    const EditPlace& e = j.rule.edit;
    const int code = gProject.Design.DesignCode;
    const DesignCodeForm& form = *DesignCodeFormOf(code);
    if (words.setByCode) return FollowFactorSetByCode(j, words, form);
    ASSERT_FALSE(words.label.empty()) << "no field of the code's dialog shows it";
    EXPECT_EQ(words.place, "the " + kit::KitDialogTitleOf(form.dialog) + " dialog (" +
                               kit::KitMenuPath(kMainMenu, form.command) + ")");
    Menu(form.command);
    ASSERT_TRUE(kit::test::DialogVisible(form.dialog));
    const int id = FieldLabelled(form.dialog, words.label);
    if (id == 0) return;
    ASSERT_EQ(kit::test::FieldState(form.dialog, id), kit::kEnabled);
    const std::vector<double> before = Values(walk);
    const double typed = NewValue(*j.at, *j.rule.value, false, before);
    kit::test::TypeField(form.dialog, id, Typed(typed));
    Accept(form.dialog, form.okButton);
    if (HasFatalFailure()) return;
    ExpectOnlyChanged(walk, before, j, typed, false);
    (void)e;
  }

  // The one shown field of a design code's dialog under `label`.
  static int FieldLabelled(int dialog, const std::string& label) {
    std::vector<int> found;
    for (const NumericField& f : NumericFields(dialog)) {
      const int state = kit::test::FieldState(dialog, f.id);
      if (state == kit::kHidden || state < 0) continue;
      if (kit::KitFieldLabel(dialog, 0, f.id) == label) found.push_back(f.id);
    }
    EXPECT_EQ(found.size(), 1u) << "fields labelled \"" << label << "\"";
    return found.empty() ? 0 : found.front();
  }

  // A factor the code sets itself: the messages send the user to choose
  // another code and then this one again, which sets it anew; where the
  // dialog shows it, it shows the value held.
  void FollowFactorSetByCode(const Judged& j, const EditWords& words, const DesignCodeForm& form) {
    const int code = gProject.Design.DesignCode;
    EXPECT_EQ(words.place, kit::KitMenuPath(kMainMenu, form.command));
    if (!words.label.empty()) {
      Menu(form.command);
      ASSERT_TRUE(kit::test::DialogVisible(form.dialog));
      const int id = FieldLabelled(form.dialog, words.label);
      if (HasFatalFailure() || id == 0) return;
      EXPECT_NEAR(std::stod(kit::test::FieldText(form.dialog, id)), *j.at, 1e-6);
      Press(form.dialog, kCloseBox);
    }
    DesignSettings set = gProject.Design;
    SetDesignCodeDefaults(set, code, gProject.Pile.PileType);
    const int factor = j.rule.edit.factor;
    const double given =
        factor == kModelFactorSlot ? set.ModelFactor : set.ResistanceFactor[factor];
    ASSERT_NE(*j.at, given) << "the project holds the value the code sets";
    const DesignSettings held = gProject.Design;
    const DesignCodeForm& other = *DesignCodeFormOf(code % 7 + 1);
    Menu(other.command);
    Press(other.dialog, kCloseBox);
    Menu(form.command);
    Press(form.dialog, kCloseBox);
    ASSERT_EQ(gProject.Design.DesignCode, code);
    EXPECT_EQ(*j.at, given) << "choosing the code again did not set it";
    // The factors as the file gave them, for the factors that follow.
    gProject.Design = held;
  }

  void FollowDowndrag(const RecordReals& walk, const Judged& j, const EditWords& words) {
    EXPECT_EQ(words.place, "the " + kit::KitDialogTitleOf(kDowndragDialog) + " dialog (" +
                               kit::KitMenuPath(kMainMenu, cmd::Downdrag) + "), layer " +
                               std::to_string(j.rule.layer));
    Menu(cmd::Downdrag);
    ASSERT_TRUE(kit::test::DialogVisible(kDowndragDialog));
    // The grid's row of the layer, in the column its heading names so.
    const std::string name = Lower(j.rule.value->name);
    int column = 0;
    for (int c = 1; c <= kit::test::GridColumnCount(kDowndragDialog, kDowndragGridControl); ++c) {
      std::string heading = Lower(kit::test::GridHeading(kDowndragDialog, kDowndragGridControl, c));
      heading = heading.substr(0, heading.find(" ("));
      if (!heading.empty() && name.rfind(heading, 0) == 0) column = c;
    }
    ASSERT_NE(column, 0) << "no column is headed " << name;
    const std::vector<double> before = Values(walk);
    const double typed = NewValue(*j.at, *j.rule.value, false, before);
    kit::test::UserTypeGridCell(kDowndragDialog, kDowndragGridControl, column, j.rule.layer,
                                Typed(typed));
    Accept(kDowndragDialog, OkButtonOf(kDowndragDialog));
    if (HasFatalFailure()) return;
    ExpectOnlyChanged(walk, before, j, typed, false);
  }
};

// --- the projects --------------------------------------------------------------

// Factors and loads that differ from each other and from what the code
// sets, so that each shows where it is bound.
void DistinctFactors(DesignSettings& d) {
  const bool reduction = DesignFactorRule(d.DesignCode, 1) == &kReductionFactorRule;
  for (int k = 1; k <= 8; ++k)
    d.ResistanceFactor[k] = reduction ? 0.3 + 0.05 * k : d.ResistanceFactor[k] + 0.01 * k;
  d.ModelFactor += 0.09;
  for (int k = 1; k <= 4; ++k) d.FactoredLoad[k] = 100.0 * k + 7.0;
}

ProjectDataSet NewProject() {
  layout::Fixture f;
  DistinctFactors(f.project.Design);
  return f.project;
}

// Appends a layer of `model` with strength input `input`; its boxes ticked
// or cleared (a cleared box shows the value to be edited).
void AddLayer(ProjectDataSet& p, int model, int input, bool ticked) {
  SoilLayerTable& s = p.Soil;
  const int k = ++s.LayerNo;
  const AnalysisModel& m = *FindAnalysisModel(model);
  s.LayerName[k] = std::string(m.name);
  s.LayerColour[k] = 0x80A0C0 + k;
  s.LayerType[k] = m.material;
  s.LayerThk[k] = 1.5;
  s.LayerWaterState[k] = model == kNullAboveWater ? 0 : 1;
  s.AnalysisModel[k] = model;
  s.StrengthInput[k] = m.material == kNullMaterial ? 0 : input;
  s.NSFFlag[k] = 0;
  s.DowndragForce[k] = 0.0;
  for (int slot = 1; slot <= kLayerParamSlots; ++slot) s.LayerParams(slot, k) = 0.0;
  if (m.material == kNullMaterial) {
    s.LayerParams(1, k) = model == kNullBelowWater ? 10.0 : 0.0;
  } else {
    s.LayerParams(1, k) = 18.5;
    const double direct = m.material == kCohesiveSoil ? 60.0 : m.material == kRock ? 5.0 : 32.0;
    s.LayerParams(2, k) = input == kSptN ? 20.0 : input == kCpt ? 8.0 : direct;
  }
  SetLayerDefaults(s, k, p.Options.UnitSystem);
  if (m.units == ModelUnits::Spt) {
    s.LayerParams(3, k) = 1.5;
    s.LayerParams(4, k) = 2.5;
    s.LayerParams(5, k) = 120.0;
    s.MaxFs[k] = 150.0;
    s.MaxFb[k] = 9000.0;
  }
  if (!ticked && m.units != ModelUnits::Spt && m.material != kNullMaterial) {
    s.DefaultPYPara[k] = 0;
    s.DefaultMaxResistance[k] = 0;
    s.DefaultStrength[k] = 0;
  }
}

// Every method of the pile type, with each strength input it takes, and the
// two null layers.
ProjectDataSet EveryMethodOf(int pileType, bool ticked) {
  ProjectDataSet p = NewProject();
  p.Pile.PileType = pileType;
  p.Soil.LayerNo = 0;
  AddLayer(p, kNullAboveWater, 0, ticked);
  for (const AnalysisModel& m : AnalysisModels()) {
    if (m.installation != pileType) continue;
    if (m.units == ModelUnits::Spt) {
      AddLayer(p, m.code, kSptN, ticked);
      continue;
    }
    AddLayer(p, m.code, kDirectStrength, ticked);
    AddLayer(p, m.code, kCpt, ticked);
  }
  AddLayer(p, kNullBelowWater, 0, ticked);
  return p;
}

// Each table is a test of its own over its rows (and, where a row holds many
// values, over shares of them).
class BoundLayerPlaces : public BoundPlaces {};
class BoundPileAndOptionPlaces : public BoundPlaces {};
class BoundFactorPlaces : public BoundPlaces {};

// The layer table's rows: a driven pile then a bored one, each with its
// boxes cleared then ticked.
constexpr int kLayerStates = 4;
// How many shares each row of a table is followed in: enough that none
// runs long under the sanitizers on a busy machine.
constexpr int kLayerShares = 3, kPileShares = 1, kFactorShares = 1;
int PileTypeOfState(int row) { return row < 2 ? kDrivenPile : kBoredPile; }
bool TickedInState(int row) { return row % 2 == 1; }
std::string StateName(int row) {
  return std::string(PileTypeOfState(row) == kDrivenPile ? "driven" : "bored") +
         (TickedInState(row) ? ", boxes ticked" : ", boxes cleared");
}

TEST_P(BoundLayerPlaces, EveryJudgedLayerValueIsEditedInTheFieldItsWordsName) {
  // Two hand-made tables held the binding: a value bound to another field
  // of its page (Fleming's Ke to the Ms field) passed every test, and most
  // bindings were in neither table.
  const int row = GetParam().row;
  const std::string state = StateName(row);
  SCOPED_TRACE(state);
  FollowEveryJudgedValue(state, EveryMethodOf(PileTypeOfState(row), TickedInState(row)));
}

TEST_P(BoundPileAndOptionPlaces, EveryJudgedPileAndOptionValueIsEditedInTheFieldItsWordsName) {
  const int section = GetParam().row;
  ProjectDataSet p = NewProject();
  p.Pile.PileType = kDrivenPile;
  for (int k = 1; k <= p.Soil.LayerNo; ++k) {
    p.Soil.AnalysisModel[k] = kApiSand;
    p.Soil.LayerType[k] = kCohesionlessSoil;
    p.Soil.StrengthInput[k] = kDirectStrength;
    p.Soil.LayerParams(2, k) = 32.0;
    SetLayerDefaults(p.Soil, k, p.Options.UnitSystem);
  }
  p.Pile.SectionType = section;
  const Arr1<double, 4> dims = DefaultSectionDimensions(section, p.Options.UnitSystem);
  for (int k = 1; k <= 4; ++k) p.Pile.SectionDim[k] = dims[k];
  p.Pile.PileDiameter = dims[1];
  // An open inside wall where the section has one.
  if (section == kHSection || section == kPipeSection) p.Options.PlugCondition = kUnplugged;
  p.Options.SettlementMethod = kFlemingMethod;
  p.Pile.DBGS = 1.5;
  p.Soil.NSFFlag[1] = 1;
  p.Soil.DowndragForce[1] = 120.0;
  p.Soil.DefaultMaxResistance[1] = 0;
  p.Soil.MaxFs[1] = p.Soil.MaxFb[1] = 0.0;
  const std::string state = "section type " + std::to_string(section);
  SCOPED_TRACE(state);
  FollowEveryJudgedValue(state, p);
}

TEST_P(BoundFactorPlaces, EveryJudgedFactorIsEditedInTheFieldItsWordsName) {
  const int code = GetParam().row;
  ProjectDataSet p = NewProject();
  p.Design.DesignCode = code;
  SetDesignCodeDefaults(p.Design, code, p.Pile.PileType);
  DistinctFactors(p.Design);
  const std::string state = "design code " + std::to_string(code);
  SCOPED_TRACE(state);
  FollowEveryJudgedValue(state, p);
}

// Every row of `first` .. `last`, each in `parts` shares.
std::vector<Share> Shares(int first, int last, int parts) {
  std::vector<Share> out;
  for (int row = first; row <= last; ++row)
    for (int part = 0; part < parts; ++part) out.push_back({row, part, parts});
  return out;
}

std::string ShareName(const std::string& row, const Share& share) {
  std::string name = row;
  if (share.parts > 1)
    name += "_part_" + std::to_string(share.part + 1) + "_of_" + std::to_string(share.parts);
  std::string out;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    if (c != '_' || out.empty() || out.back() != '_') out += c;
  }
  return out;
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, BoundLayerPlaces,
                         ::testing::ValuesIn(Shares(0, kLayerStates - 1, kLayerShares)),
                         [](const auto& info) {
                           return ShareName(StateName(info.param.row), info.param);
                         });
INSTANTIATE_TEST_SUITE_P(EverySection, BoundPileAndOptionPlaces,
                         ::testing::ValuesIn(Shares(1, kSectionTypes, kPileShares)),
                         [](const auto& info) {
                           return ShareName("section type " + std::to_string(info.param.row),
                                            info.param);
                         });
INSTANTIATE_TEST_SUITE_P(EveryDesignCode, BoundFactorPlaces,
                         ::testing::ValuesIn(Shares(1, 7, kFactorShares)), [](const auto& info) {
                           return ShareName("design code " + std::to_string(info.param.row),
                                            info.param);
                         });

}  // namespace
