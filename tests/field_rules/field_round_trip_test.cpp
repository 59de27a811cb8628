// Every field that takes a project value, at the ends of its rule and at a
// value of many digits, in both unit systems: the field shows what the
// program puts whole (never asterisks, never an exponent form of fewer
// digits than the descriptor asks for), its text reads back as the value to
// the descriptor's precision, the field gives the value itself back while
// untouched, and its text put back is taken as the number it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "input/core/design_factors.h"
#include "input/core/soil_method_pages.h"
#include "input/ruled_fields.h"
#include "kit/dialogs.h"
#include "kit/grids.h"
#include "kit/kit.h"
#include "kit/test_seam.h"
#include "lateral/lateral_ids.h"
#include "project/core/analysis_models.h"
#include "project/core/edit_places.h"
#include "project/core/value_rules.h"
#include "support/program_fixture.h"

namespace {

// One field as the program fills it: the dialog loaded to reach it, the
// page (or dialog) that holds it, and the rule it is limited to.
struct Binding {
  std::string what;
  int dialog;
  int page;
  int field;  // for a grid, the grid
  const ValueRule* rule;
  bool integer = false;
  // The descriptor the program states at the put; empty: the resource's.
  std::string format = {};
  int gridColumn = 0;    // a grid's column, on its first row
  int gridTemplate = 0;  // the template dialog that states the column's format
};

std::vector<Binding> Bindings() {
  std::vector<Binding> out;
  for (const RuledField& f : RuledFields()) {
    const std::string what = "dialog " + std::to_string(f.dialog) + " field " +
                             std::to_string(f.field) + " (" + f.rule->name + ")";
    if (f.dialog == kDowndragForceTemplate) {
      out.push_back({what,
                     kDowndragDialog,
                     kDowndragDialog,
                     kDowndragGridControl,
                     f.rule,
                     false,
                     {},
                     f.field,
                     f.dialog});
      continue;
    }
    const bool page = f.dialog == soil_ids::kBasicPage || f.dialog == soil_ids::kMethodPage;
    Binding b{what, page ? soil_ids::kDialog : f.dialog, f.dialog, f.field, f.rule, f.integer};
    // The method page writes its limits with one decimal, whatever its
    // resource says.
    if (f.dialog == soil_ids::kMethodPage) b.format = "(F13.1)";
    out.push_back(b);
  }
  // The rules a field takes by the layer's type and strength input, the
  // section's type, the method and the design code.
  for (int type = kCohesiveSoil; type <= kRock; ++type) {
    out.push_back({"unit weight", soil_ids::kDialog, soil_ids::kBasicPage, soil_ids::kUnitWeight,
                   &UnitWeightRule(type)});
    for (int input = kDirectStrength; input <= kCpt; ++input) {
      out.push_back({"strength", soil_ids::kDialog, soil_ids::kBasicPage, soil_ids::kStrength,
                     &StrengthRule(type, input)});
      out.push_back({"increment", soil_ids::kDialog, soil_ids::kBasicPage, soil_ids::kIncrement,
                     &IncrementRule(type, input)});
    }
  }
  for (int section = kCircular; section <= kUserDefinedSection; ++section)
    for (int k = 1; k <= 4; ++k)
      out.push_back({"section " + std::to_string(section), kPileInputPage, kPileInputPage,
                     kSectionDimFields[k - 1], &SectionFieldRule(section, k)});
  for (int model = kNullAboveWater; model <= kUserRock; ++model) {
    const MethodPage* page = MethodPageOf(model);
    if (page == nullptr) continue;
    for (int row = 1; row <= 5; ++row) {
      const ValueRule* rule = MethodParamRule(model, row);
      const char* format = page->rows[row - 1].format;
      if (rule != nullptr && format != nullptr)
        out.push_back({"model " + std::to_string(model) + " row " + std::to_string(row),
                       soil_ids::kDialog, soil_ids::kMethodPage, soil_ids::kRowEdits[row - 1], rule,
                       false, format});
    }
  }
  for (int code = kWorkingLoad; code <= kEc7Malaysia; ++code) {
    const DesignCodeForm* form = DesignCodeFormOf(code);
    for (const FactorField& f : form->fields) {
      const ValueRule* rule = f.slot == FactorSlot::Load    ? &kFactoredLoadRule
                              : f.slot == FactorSlot::Model ? ModelFactorRule(code)
                                                            : DesignFactorRule(code, f.index);
      if (rule != nullptr)
        out.push_back(
            {"design code " + std::to_string(code), form->dialog, form->dialog, f.field, rule});
    }
  }
  // The lateral input's pages, in the descriptors they put by.
  using namespace lateral_page_ids;
  out.push_back({"segment length", kStiffnessInputDialog, kStiffnessInputDialog,
                 kSegmentLengthField, &kSegmentLengthRule, false, "(F5.2)"});
  out.push_back({"segment stiffness", kStiffnessInputDialog, kStiffnessInputDialog,
                 kElasticStiffnessField, &kSegmentStiffnessRule, false, "(F12.2)"});
  out.push_back({"plastic moment", kStiffnessInputDialog, kStiffnessInputDialog,
                 kPlasticMomentField, &kSegmentMomentRule, false, "(F12.2)"});
  out.push_back({"p-multiplier",
                 kPMultiplierDialog,
                 kPMultiplierDialog,
                 kPMultiplierGrid,
                 &kPMultiplierRule,
                 false,
                 {},
                 kMultiplierColumn,
                 kPMultiplierColumns});
  return out;
}

// Half the last place a descriptor shows of `v`: of "(Fw.d)" 0.5E-d, of
// "(ESw.d)" and "(Ew.d)" by the value's exponent; 0 for an integer
// descriptor and, from 1E+15 on, for an F one, whose decimals a double no
// longer holds.
double PrecisionOf(const std::string& format, double v) {
  const std::size_t dot = format.find('.');
  if (dot == std::string::npos || v == 0) return 0;
  const int d = std::atoi(format.c_str() + dot + 1);
  const int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
  int last = -d;
  if (format.find("ES") != std::string::npos || format.find("es") != std::string::npos)
    last = e - d;
  else if (format.find_first_of("Ee") != std::string::npos)
    last = e + 1 - d;
  else if (std::fabs(v) >= 1.0e15)
    return 0;
  return 0.5 * std::pow(10.0, last) * (1 + 1e-9);
}

class FieldRoundTrip : public ProgramTest, public ::testing::WithParamInterface<int> {
 protected:
  // Puts `v`, reads the text shown and reads it back, as the program and
  // the user do.
  static void RoundTrip(const Binding& b, double v, const ValueRange& range) {
    SCOPED_TRACE(b.what + " at " + std::to_string(v));
    const bool grid = b.gridColumn != 0;
    kit::WDialogSelect(b.page);
    if (grid) {
      kit::WGridRows(b.field, 1);
      kit::WGridPutCellDouble(b.field, b.gridColumn, 1, v, b.format);
    } else {
      kit::WDialogRangeDouble(b.field, range.lo, range.hi);
      if (b.integer)
        kit::WDialogPutInteger(b.field, v, b.format);
      else
        kit::WDialogPutDouble(b.field, v, b.format);
    }
    const std::string text = grid ? kit::test::GridCellText(b.dialog, b.field, b.gridColumn, 1)
                                  : kit::test::FieldText(b.page, b.field);
    SCOPED_TRACE("shown as \"" + text + "\"");
    ASSERT_EQ(text.find('*'), std::string::npos);
    char* end = nullptr;
    const double shown = std::strtod(text.c_str(), &end);
    ASSERT_NE(end, text.c_str());
    EXPECT_EQ(std::string(end).find_first_not_of(' '), std::string::npos);
    std::string format = !b.format.empty() ? b.format
                                           : kit::KitFieldFormat(grid ? b.gridTemplate : b.page,
                                                                 grid ? b.gridColumn : b.field);
    if (grid && format.empty()) format = "(F10.3)";  // a grid column's own
    EXPECT_LE(std::fabs(shown - v), PrecisionOf(format, v)) << format;

    // Untouched, the field gives the value itself; given its text back,
    // the number the text shows.
    const std::size_t messages = kit::test::MessageBoxes().size();
    double read = 0;
    if (grid) {
      EXPECT_TRUE(kit::WGridGetCellDouble(b.field, b.gridColumn, 1, read));
      EXPECT_EQ(read, v);
      // Typed over another number: the same text again would be no edit.
      kit::test::UserTypeGridCell(b.dialog, b.field, b.gridColumn, 1, "0");
      kit::test::UserTypeGridCell(b.dialog, b.field, b.gridColumn, 1, text);
      EXPECT_TRUE(kit::WGridGetCellDouble(b.field, b.gridColumn, 1, read));
      EXPECT_EQ(read, shown);
      return;
    }
    EXPECT_TRUE(kit::WDialogGetDouble(b.field, read));
    EXPECT_EQ(read, v);
    EXPECT_EQ(kit::test::MessageBoxes().size(), messages);
    // A low bound with more decimals than the field shows reads as a value
    // below it (0.0001 m as 0.00): that text is the field's to refuse.
    if (shown < range.lo || shown > range.hi) return;
    kit::WDialogPutString(b.field, text);
    EXPECT_TRUE(kit::WDialogGetDouble(b.field, read));
    EXPECT_EQ(read, shown);
    EXPECT_EQ(kit::test::MessageBoxes().size(), messages);
  }
};

TEST_P(FieldRoundTrip, EveryFieldShowsItsRulesValuesWholeAndReadsThemBack) {
  // Wrong if a field shows a value its rule admits as asterisks, or in a
  // text that reads back as another value (1.0E+09 lbs/in^2 in a field of
  // two decimals, 145037737.73 shown as 1.4504E+08), or a field refuses the
  // text it shows.
  const int units = GetParam();
  std::set<std::tuple<int, int, const ValueRule*, std::string>> done;
  for (const Binding& b : Bindings()) {
    if (!done.insert({b.page, b.field, b.rule, b.format}).second) continue;
    kit::WDialogLoad(b.dialog);
    const ValueRange r = RuleRange(*b.rule, units);
    std::vector<double> values = {r.lo, r.hi};
    // A value of as many digits as the field can be asked to show.
    const double inside = r.lo + (r.hi - r.lo) * 0.987654321;
    values.push_back(b.integer ? std::floor(inside) : inside);
    for (const double v : values) RoundTrip(b, v, r);
  }
  EXPECT_GT(done.size(), 60u);  // the table reaches the fields
}

INSTANTIATE_TEST_SUITE_P(BothUnits, FieldRoundTrip, ::testing::Values(kUnitsSI, kUnitsEnglish));

}  // namespace
