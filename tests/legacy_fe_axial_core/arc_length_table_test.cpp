// The iteration table of the arc-length analysis against the lines gfortran
// writes for the same values with (I4, I8, D11.1, F10.5, F12.4, F14.3, F14.7).
#include "legacy/core/fe_axial/arc_length_table.h"

#include <gtest/gtest.h>

namespace {

TEST(ArcLengthTableRow, ColumnsAsTheOlderProgramPrintedThem) {
  // A wrong width or exponent letter would shift every column of the table.
  EXPECT_EQ(ArcLengthTableRow({7, 3, 3.456e-7, 0.92426403, 3.530958e-3, 1000.0, 1.2345678e-4}),
            "   7       3    0.3D-06   0.92426      0.0035      1000.000     0.0001235");
  EXPECT_EQ(ArcLengthTableRow({12, 10, 0.0, -0.5, -12.34567, 123456789.0, 0.0}),
            "  12      10    0.0D+00  -0.50000    -12.3457 123456789.000     0.0000000");
}

}  // namespace
