// Reading formatted records by edit descriptor: a wrong rule here reads
// every older text file wrongly (implied decimal point, blanks, skips).
#include "base/core/format_read.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(FormatRead, RealFieldsInEveryForm) {
  struct Case {
    const char* field;
    int decimals;
    double expected;
  };
  const Case cases[] = {
      {"                      25", 14, 25e-14},  // no point: 14 implied decimals
      {"                     25.", 14, 25.0},
      {"                 2.5E+01", 14, 25.0},
      {"    2.50000000000000E+01", 14, 25.0},
      {"  -3.5D2", 3, -350.0},
      {" 1.5+03", 2, 1500.0},  // exponent with a bare sign
      {" 1.5-3", 2, 0.0015},
      {"  12345", 2, 123.45},  // F7.2 without a point
      {"1 2 . 5", 1, 12.5},    // blanks inside are ignored
      {"        ", 14, 0.0},   // all blank
      {"", 14, 0.0},
      {"  2E3", 1, 200.0},  // no point: the implied decimals apply to the mantissa
      {" .5", 14, 0.5},
  };
  for (const Case& c : cases) {
    double v = -1;
    ASSERT_TRUE(base::ReadRealField(c.field, c.decimals, v)) << c.field;
    EXPECT_DOUBLE_EQ(v, c.expected) << c.field;
  }
  double v = 0;
  EXPECT_TRUE(base::ReadRealField("     NaN", 4, v));
  EXPECT_TRUE(std::isnan(v));
  EXPECT_TRUE(base::ReadRealField("-Infinity", 4, v));
  EXPECT_TRUE(std::isinf(v) && v < 0);
  for (const char* bad : {"Soil", "1.2.3", "1E", "--1", "+", ".", "1E+", "12a", "E5"}) {
    EXPECT_FALSE(base::ReadRealField(bad, 2, v)) << bad;
  }
}

TEST(FormatRead, IntegerFieldsIgnoreBlanks) {
  long long v = -1;
  EXPECT_TRUE(base::ReadIntegerField("   ", v));
  EXPECT_EQ(v, 0);
  EXPECT_TRUE(base::ReadIntegerField(" 1 2", v));
  EXPECT_EQ(v, 12);
  EXPECT_TRUE(base::ReadIntegerField("  -7", v));
  EXPECT_EQ(v, -7);
  for (const char* bad : {"2.0", "GUI", "-", "1e3", "99999999999999999999"}) {
    EXPECT_FALSE(base::ReadIntegerField(bad, v)) << bad;
  }
}

TEST(FormatRead, RecordsBySlashRepeatAndColumns) {
  const std::string text =
      "version\r\nTitle\r\nA title\r\n"
      "   1   2   3\n"
      "  12 1.5\n"
      "x 5\n";
  base::FormattedTextReader in(text);
  std::vector<base::FormattedValue> v;
  std::string error;
  ASSERT_TRUE(in.Read("(//A)", v, error)) << error;
  EXPECT_EQ(v.at(0).text, "A title");
  EXPECT_EQ(in.LineNumber(), 3);
  v.clear();
  ASSERT_TRUE(in.Read("(3I4)", v, error));
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[2].integer, 3);
  v.clear();
  // Fields placed side by side; what stands after the last is ignored.
  ASSERT_TRUE(in.Read("(I4,F4.1)", v, error));
  EXPECT_EQ(v[0].integer, 12);
  EXPECT_DOUBLE_EQ(v[1].real, 1.5);
  v.clear();
  // A line that ends early reads its missing columns as blanks.
  ASSERT_TRUE(in.Read("(A1,F2.0,ES24.14)", v, error));
  EXPECT_EQ(v[0].text, "x");
  EXPECT_DOUBLE_EQ(v[1].real, 5.0);
  EXPECT_DOUBLE_EQ(v[2].real, 0.0);
  EXPECT_TRUE(in.AtEnd());
}

TEST(FormatRead, ErrorsNameTheLine) {
  base::FormattedTextReader in("1\nSoil\n");
  std::vector<base::FormattedValue> v;
  std::string error;
  ASSERT_TRUE(in.Read("(I3)", v, error));
  EXPECT_FALSE(in.Read("(ES24.14)", v, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_FALSE(in.Read("(I3)", v, error));
  EXPECT_NE(error.find("ends before line 3"), std::string::npos) << error;
  EXPECT_FALSE(in.Read("(Q7)", v, error));
}

TEST(FormatRead, ListDirectedValues) {
  std::vector<double> v;
  ASSERT_TRUE(base::ReadListDirectedReals("  1.5, 2 3*4  -0.5e1 / 9", v));
  EXPECT_EQ(v, (std::vector<double>{1.5, 2, 4, 4, 4, -5}));
  v.clear();
  EXPECT_FALSE(base::ReadListDirectedReals("1.0 depth", v));
}

}  // namespace
