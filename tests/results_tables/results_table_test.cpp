// The results table by pile length: its columns and headings under every
// design code and unit system, as derived from the stored capacities.
#include "results/results_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/format.h"
#include "project/core/project_data.h"

namespace {

std::string Shown(double v) {
  std::string s = kit::FormatEditDescriptor(v, "(F13.2)");
  return s.substr(s.find_first_not_of(' '));
}

DesignSettings Factors(int code, std::vector<double> f, double modelFactor) {
  DesignSettings d;
  d.DesignCode = code;
  for (int k = 1; k <= 8; ++k) d.ResistanceFactor[k] = f[static_cast<std::size_t>(k - 1)];
  d.ModelFactor = modelFactor;
  return d;
}

struct TableCase {
  const char* what;
  DesignSettings design;
  double Qs, Qb;
  std::vector<const char*> columns;  // columns 2 .. c as shown
};

TEST(ResultsTable, ColumnsOfEveryDesignCodeShowTheirDesignQuantities) {
  // A wrong factor, a wrong formula or a column out of place under any code
  // would show the engineer a capacity the pile does not have.
  // Factor 8 is set apart so that a tension column using it shows.
  const std::vector<double> ec7 = {1.0, 2.0, 1.25, 9.0, 2.0, 2.5, 2.5, 99.0};
  const TableCase cases[] = {
      {"working load",
       Factors(kWorkingLoad, {2, 3, 3, 2.5, 9, 9, 9, 9}, 1.0),
       1000,
       500,
       {"50.00", "1000.00", "500.00", "1500.00", "600.00", "666.67", "600.00", "1000.00",
        "333.33"}},
      {"working load, Qa2 smaller",
       Factors(kWorkingLoad, {4, 3, 4, 2, 9, 9, 9, 9}, 1.0),
       1000,
       500,
       {"50.00", "1000.00", "500.00", "1500.00", "750.00", "375.00", "375.00", "1000.00",
        "333.33"}},
      {"AASHTO",
       Factors(kAashto, {0.45, 0.35, 0.5, 9, 9, 9, 9, 9}, 1.0),
       1000,
       500,
       {"50.00", "1000.00", "500.00", "1500.00", "450.00", "250.00", "700.00", "1000.00",
        "350.00"}},
      {"AS 2159",
       // The compression factor 0.6 takes the base too: 0.6 x 500 = 300 and
       // Rd,g = 0.6 x 1500 = 900; the 0.4 in the third slot is read by nothing.
       Factors(kAs2159, {0.6, 0.5, 0.4, 9, 9, 9, 9, 9}, 1.0),
       1000,
       500,
       {"50.00", "1000.00", "500.00", "1500.00", "600.00", "300.00", "900.00", "1000.00",
        "500.00"}},
      {"EC7 UK annex",
       Factors(kEc7UkAnnex, ec7, 2.0),
       1000,
       500,
       {"50.00", "500.00", "250.00", "750.00", "700.00", "350.00", "350.00", "500.00", "250.00",
        "200.00"}},
      {"EC7 others",
       Factors(kEc7Others, ec7, 2.0),
       1000,
       500,
       {"50.00", "500.00", "250.00", "750.00", "500.00", "200.00", "700.00", "500.00", "250.00"}},
      {"EC7 Singapore",
       Factors(kEc7Singapore, ec7, 2.0),
       1000,
       500,
       {"50.00", "500.00", "250.00", "750.00", "500.00", "200.00", "700.00", "500.00", "250.00"}},
      {"EC7 Malaysia",
       Factors(kEc7Malaysia, ec7, 2.0),
       1000,
       500,
       {"50.00", "500.00", "250.00", "750.00", "500.00", "200.00", "700.00", "500.00", "250.00"}},
  };
  for (const TableCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int columns = ResultsTableColumnCount(c.design.DesignCode);
    ASSERT_EQ(static_cast<int>(c.columns.size()), columns - 1);
    EXPECT_EQ(ResultsTableValue(c.design, 1, 12.5, {50, c.Qs, c.Qb, c.Qs}), 12.5);
    for (int col = 2; col <= columns; ++col) {
      EXPECT_EQ(Shown(ResultsTableValue(c.design, col, 12.5, {50, c.Qs, c.Qb, c.Qs})),
                c.columns[static_cast<std::size_t>(col - 2)])
          << "column " << col;
    }
  }
}

TEST(ResultsTable, AZeroFactorShowsAnOverflowNotACrash) {
  // A factor of zero left in a design-code dialog must give a value the
  // table can show (an infinite quotient), never stop the program.
  const DesignSettings d = Factors(kWorkingLoad, {0, 0, 0, 0, 0, 0, 0, 0}, 0.0);
  const double v = ResultsTableValue(d, 6, 10, {50, 1000, 500, 1000});
  EXPECT_FALSE(v == v && v < 1e300);
  EXPECT_FALSE(kit::FormatEditDescriptor(v, "(F13.2)").empty());
}

struct HeadingCase {
  int code;
  int column;
  const char* si;
  const char* english;
};

TEST(ResultsTable, HeadingsNameEachQuantityWithTheUnitOfTheUnitSystem) {
  // Headings are all the engineer has to tell a factored value from an
  // ultimate one, and kN from tons; a unit with a stray bracket
  // ("(lbs/ft^2))") reads as a slip.
  const HeadingCase cases[] = {
      {kWorkingLoad, 1, "Pile Length (m)", "Pile Length (ft)"},
      {kWorkingLoad, 2, "fs (kPa)", "fs (lbs/ft^2)"},
      {kWorkingLoad, 5, "Qult (kN)", "Qult (tons)"},
      {kWorkingLoad, 8, "Qa (kN)", "Qa (tons)"},
      {kWorkingLoad, 10, "Qt-a (kN)", "Qt-a (tons)"},
      {kAashto, 2, "qs (kPa)", "qs (lbs/ft^2)"},
      {kAashto, 6, "Factored Rsn (kN)", "Factored Rsn (tons)"},
      {kAashto, 10, "Rrt (kN)", "Rrt (tons)"},
      {kEc7UkAnnex, 6, "DA1-C1 Rd (kN)", "DA1-C1 Rd (tons)"},
      {kEc7UkAnnex, 11, "Rtd-C2 (kN)", "Rtd-C2 (tons)"},
      {kEc7Others, 7, "Rbd (kN)", "Rbd (tons)"},
      {kEc7Singapore, 8, "DA1 Rd (kN)", "DA1 Rd (tons)"},
      {kEc7Malaysia, 10, "Rtd (kN)", "Rtd (tons)"},
      {kAs2159, 5, "Rd,ug (kN)", "Rd,ug (tons)"},
      {kAs2159, 9, "Rdt,ug (kN)", "Rdt,ug (tons)"},
      {kAs2159, 7, "Factored Qb (kN)", "Factored Qb (tons)"},
  };
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " column " + std::to_string(c.column));
    EXPECT_EQ(ResultsTableHeading(c.code, c.column, kUnitsSI), c.si);
    EXPECT_EQ(ResultsTableHeading(c.code, c.column, kUnitsEnglish), c.english);
  }
  // Only the UK annex has a column 11.
  EXPECT_EQ(ResultsTableColumnCount(kEc7UkAnnex), 11);
  for (int code : {kWorkingLoad, kAashto, kEc7Others, kAs2159, kEc7Singapore, kEc7Malaysia})
    EXPECT_EQ(ResultsTableColumnCount(code), 10) << code;
  EXPECT_EQ(ResultsTableHeading(kEc7Others, 11, kUnitsSI), "");
}

}  // namespace
