// The toolkit's number-to-text operations: the formatter's field, ten
// asterisks for a value that does not fit, and a trace line saying which.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kit/format.h"
#include "kit/test_seam.h"

namespace {

TEST(ToolkitNumberToString, OverflowGivesTenAsterisksAndFitsGiveTheField) {
  // The value fields of the dialogs show an overflow as ten asterisks
  // whatever the descriptor's width, and the trace file says which value;
  // a fitting value is the plain field.
  const std::string trace =
      (std::filesystem::temp_directory_path() / "morvane_format_trace").string();
  kit::test::SetTraceFile(trace);
  std::string text;
  kit::IntegerToString(1000, text, "(I3)");
  EXPECT_EQ(text, "**********");
  kit::IntegerToString(7, text, "(I3)");
  EXPECT_EQ(text, "  7");
  kit::IDoubleToString(1.0e12, text, "(F13.1)");
  EXPECT_EQ(text, "**********");
  kit::IDoubleToString(0.6, text, "(F5.2)");
  EXPECT_EQ(text, " 0.60");
  kit::IRealToString(0.1f, text, "(ES24.14)");  // the single value, widened exactly
  EXPECT_EQ(text, "    1.00000001490116E-01");
  std::ifstream in(trace);
  const std::string lines((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(lines.find("IntegerToString: 1000 does not fit (I3)"), std::string::npos) << lines;
  EXPECT_NE(lines.find("IDoubleToString"), std::string::npos) << lines;
  std::remove(trace.c_str());
}

}  // namespace
