// The edit-descriptor formatter against the fields gfortran writes for the
// same values and descriptors (fortran_reference.sh regenerates them).
#include "base/core/edit_descriptor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

struct RealCase {
  double value;
  const char* format;
  const char* expected;
};

struct IntCase {
  int value;
  const char* format;
  const char* expected;
};

// Written by gfortran 12 with WRITE(s, '(descriptor)').
const RealCase kRealCases[] = {
    {0.125, "(F5.2)", " 0.12"},
    {0.375, "(F5.2)", " 0.38"},
    {-0.125, "(F5.2)", "-0.12"},
    {-0.001, "(F5.2)", "-0.00"},
    {-0.0, "(F5.2)", "-0.00"},
    {0.6, "(F4.3)", ".600"},
    {0.6, "(F5.3)", "0.600"},
    {-0.6, "(F5.3)", "-.600"},
    {-0.6, "(F4.3)", "****"},
    {3.0, "(F5.0)", "   3."},
    {0.4, "(F5.0)", "   0."},
    {0.4, "(F2.0)", "0."},
    {0.4, "(F1.0)", "*"},
    {2500.0, "(F13.1)", "       2500.0"},
    {-1234567.25, "(F13.1)", "   -1234567.2"},
    {1.0e12, "(F13.1)", "*************"},
    {99999.995, "(F8.2)", "99999.99"},
    {0.05, "(F10.2)", "      0.05"},
    {1.0e-9, "(F10.2)", "      0.00"},
    {-1.0e-9, "(F10.2)", "     -0.00"},
    {25.0, "(F7.2)", "  25.00"},
    {-12.345, "(F7.3)", "-12.345"},
    {0.6, "(F0.3)", ".600"},
    {123.456, "(E12.5)", " 0.12346E+03"},
    {123.456, "(E11.5)", "0.12346E+03"},
    {-123.456, "(E11.5)", "-.12346E+03"},
    {-123.456, "(E10.5)", "**********"},
    {1.0e200, "(E12.5)", " 0.10000+201"},
    {0.0, "(E11.1)", "    0.0E+00"},
    {0.25, "(E11.1)", "    0.2E+00"},
    {1.5e-7, "(E12.4E3)", " 0.1500E-006"},
    {1.5e-17, "(E12.4E1)", "************"},
    {9.9996, "(E10.3)", " 0.100E+02"},
    {-9.9996, "(E9.3)", "-.100E+02"},
    {35000000.0, "(ES24.14)", "    3.50000000000000E+07"},
    {0.0, "(ES24.14)", "    0.00000000000000E+00"},
    {1.0e-200, "(ES24.14)", "    1.00000000000000-200"},
    {-1.7976931348623157e308, "(ES24.14)", "   -1.79769313486232+308"},
    {0.001, "(ES24.14)", "    1.00000000000000E-03"},
    {-2.5, "(ES24.14)", "   -2.50000000000000E+00"},
    {0.0, "(ES11.3)", "  0.000E+00"},
    {9.9995, "(ES11.3)", "  9.999E+00"},
    {9.9996, "(ES11.3)", "  1.000E+01"},
    {-0.000123456, "(ES11.3)", " -1.235E-04"},
    {2.5, "(ES7.1)", "2.5E+00"},
    {0.25, "(ES7.1)", "2.5E-01"},
    {25.0, "(ES10.0)", "    2.E+01"},
    {123456.0, "(ES15.4)", "     1.2346E+05"},
    {-0.6, "(ES11.4)", "-6.0000E-01"},
};

const IntCase kIntCases[] = {
    {5, "(I3)", "  5"},
    {-99, "(I3)", "-99"},
    {-100, "(I3)", "***"},
    {1000, "(I3)", "***"},
    {0, "(I1)", "0"},
    {10, "(I1)", "*"},
    {16119008, "(I10)", "  16119008"},
    {-42, "(I0)", "-42"},
    {-7, "(I5.3)", " -007"},
    {0, "(I5.0)", "     "},
    {2147483647, "(I11)", " 2147483647"},
    {-2147483647, "(I11)", "-2147483647"},
};

TEST(FormatEditDescriptor, RealsMatchFortranOutput) {
  // A mismatch means a field differs from the language's own formatted
  // output: wrong rounding, sign, optional zero, exponent form or overflow.
  for (const RealCase& c : kRealCases) {
    EXPECT_EQ(FormatEditDescriptor(c.value, c.format), c.expected) << c.value << " " << c.format;
  }
}

TEST(FormatEditDescriptor, IntegersMatchFortranOutput) {
  // A mismatch means an integer field is justified, padded or overflowed
  // differently from the language's I descriptor.
  for (const IntCase& c : kIntCases) {
    EXPECT_EQ(FormatEditDescriptor(c.value, c.format), c.expected) << c.value << " " << c.format;
  }
}

TEST(FormatEditDescriptor, InfinityAndNotANumberMatchFortranOutput) {
  // Division by zero is masked, so these reach the formatter; a wrong field
  // here would print a misleading number or overflow the width.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const RealCase cases[] = {
      {inf, "(F8.3)", "Infinity"},
      {-inf, "(F8.3)", "    -Inf"},
      {nan, "(F8.3)", "     NaN"},
      {inf, "(F3.3)", "Inf"},
      {-inf, "(F2.3)", "**"},
      {-inf, "(F4.3)", "-Inf"},
      {inf, "(ES24.14)", "                Infinity"},
  };
  for (const RealCase& c : cases) {
    EXPECT_EQ(FormatEditDescriptor(c.value, c.format), c.expected) << c.format;
  }
}

TEST(FormatEditDescriptor, RepeatCountPutsTheFieldsOnOneLine) {
  // The echo writes eight layer parameters or four integers per line; a
  // wrong repeat would shift every value after it.
  const double params[3] = {17.0, 35.0, -1.5};
  EXPECT_EQ(FormatEditDescriptorRepeat(params, 3, "(8ES24.14)"),
            "    1.70000000000000E+01    3.50000000000000E+01   -1.50000000000000E+00");
  const int flags[4] = {1, 0, 12, 1000};
  EXPECT_EQ(FormatEditDescriptorRepeat(flags, 4, "(4I3)"), "  1  0 12***");
}

TEST(FormatEditDescriptor, UnreadableDescriptorGivesEmptyText) {
  // A typing error in a format table must not crash or print garbage.
  for (const char* f : {"", "()", "(X5)", "(F5)", "(F.2)", "(E5.0)", "(0I3)", "(F5.2.1)", "(ES0.3)",
                        "(I999999999999)"}) {
    EXPECT_EQ(FormatEditDescriptor(1.5, f), "") << f;
  }
}

TEST(ShownNumber, AValueThatOutgrowsItsFieldIsWrittenInTheExponentForm) {
  // Wrong: a shown value too large for its column reads "*******" (the
  // t-z node table's "ULS fs" of a rock layer in English units).
  const double inf = std::numeric_limits<double>::infinity();
  const RealCase cases[] = {
      {11845.37, "(F7.2)", "1.2E+04"},    // the t-z table in lbs/ft^2
      {9999.99, "(F7.2)", "9999.99"},     // what fits keeps its form
      {-11845.37, "(F7.2)", "-1.2E+04"},  // wider where the field holds one digit
      {-118450.37, "(F8.2)", "-1.2E+05"},
      {1.0e15, "(F10.1)", "1.0000E+15"},             // the summary strip
      {123456789012.3, "(F13.1)", " 1.234568E+11"},  // no more than seven digits
      {2.0883e12, "(F20.3)", "   2088300000000.000"},
      {16404.2, "(F4.1)", "1.6E+04"},
      {-5.0e6, "(F5.2)", "-5.0E+06"},
      {1.0e10, "(ES8.3)", "1.00E+10"},
      {1.0e10, "(I5)", "10000000000"},
      {inf, "(F2.1)", "Infinity"},
      {2.5, "(F6.2)", "  2.50"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(ShownNumber(c.value, c.format), c.expected) << c.format;
  EXPECT_EQ(ShownNumber(123456, "(I3)"), "123456");
  EXPECT_EQ(ShownNumber(-12, "(I4)"), " -12");
  EXPECT_EQ(ShownNumber(12, "(F6.1)"), "  12.0");
  EXPECT_EQ(ShownNumber(1.5, "(X5)"), "");
}

TEST(EditableNumber, AValueThatOutgrowsItsFieldIsWrittenWholeWithItsDecimals) {
  // Wrong: a field the user edits shows a value too wide for its
  // descriptor as asterisks, or in an exponent form whose few digits read
  // back as another value (1234567.89 as 1.235E+06).
  const double inf = std::numeric_limits<double>::infinity();
  const RealCase cases[] = {
      {1000000.0, "(F9.2)", "1000000.00"},  // the short-pile tool's Apply
      {1234567.891, "(F9.2)", "1234567.89"},
      {-1234567.891, "(F9.2)", "-1234567.89"},
      {500000.0, "(F9.2)", "500000.00"},  // what fits keeps its field
      {2.5, "(F6.2)", "  2.50"},
      {999999999999999.9, "(F10.1)", "999999999999999.9"},
      {1.0e15, "(F12.2)", "1E+15"},  // beyond the decimals a double holds
      {1.234567e15, "(F10.1)", "1.234567E+15"},
      {1.0e300, "(F9.2)", "1E+300"},
      {-1.5e300, "(F9.2)", "-1.5E+300"},
      {std::numeric_limits<double>::max(), "(F9.2)", "1.7976931348623157E+308"},
      {-0.6, "(F4.3)", "-0.600"},
      {1.0e100, "(ES11.3)", "1.000E+100"},  // the read wants the E
      {1.0e100, "(E11.3)", "0.100E+101"},
      {-1.5e5, "(ES8.2)", "-1.50E+05"},
      {1.5e15, "(ES8.2E1)", "1.50E+015"},
      {1.5e5, "(ES12.4)", "  1.5000E+05"},
      {inf, "(F2.1)", "Infinity"},
  };
  for (const RealCase& c : cases)
    EXPECT_EQ(EditableNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
  EXPECT_EQ(EditableNumber(123456, "(I3)"), "123456");
  EXPECT_EQ(EditableNumber(12, "(F6.1)"), "  12.0");
  EXPECT_EQ(EditableNumber(1.5, "(X5)"), "");
}

TEST(EditableNumber, EveryTextReadsBackAsItsValueToTheDescriptorsPrecision) {
  // Wrong if some value of some field form shows asterisks, or a text that
  // reads back further from the value than half its field's last decimal
  // (exactly, from 1E+15 on, where the decimals are no digits of the value).
  const char* formats[] = {"(F5.1)",  "(F5.2)",  "(F5.3)",  "(F6.2)",  "(F6.3)",  "(F7.2)",
                           "(F8.1)",  "(F8.2)",  "(F8.3)",  "(F9.2)",  "(F10.1)", "(F10.2)",
                           "(F10.3)", "(F10.6)", "(F12.2)", "(F12.6)", "(F13.1)", "(F13.2)",
                           "(F13.3)", "(F14.3)", "(F14.4)"};
  const double values[] = {0.0,    1.0e-6,       0.001,         0.126,
                           5000.0, 99999.99,     1.0e6,         1234567.891,
                           1.0e9,  1.45037738e8, 9.87654321e11, 999999999999999.9,
                           1.0e15, 2.0883e17,    1.0e300,       std::numeric_limits<double>::max()};
  for (const char* f : formats) {
    const int decimals = std::atoi(std::string(f).substr(std::string(f).find('.') + 1).c_str());
    for (const double magnitude : values) {
      for (const double v : {magnitude, -magnitude}) {
        const std::string text = EditableNumber(v, f);
        SCOPED_TRACE(std::string(f) + " " + text);
        ASSERT_EQ(text.find('*'), std::string::npos);
        char* end = nullptr;
        const double read = std::strtod(text.c_str(), &end);
        EXPECT_EQ(std::string(end).find_first_not_of(' '), std::string::npos);
        if (std::fabs(v) >= 1.0e15) {
          EXPECT_EQ(read, v);
        } else {
          EXPECT_LE(std::fabs(read - v), 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9));
        }
      }
    }
  }
}

}  // namespace
