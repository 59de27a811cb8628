/*
 * Formats one Newton-iteration row of the arc-length table as fixed-width text: each field goes
 * through FormatEditDescriptor, and the residual column is rewritten to print D as its exponent
 * letter.
 */
#include "legacy/core/fe_axial/arc_length_table.h"

#include <algorithm>

#include "base/core/edit_descriptor.h"

std::string ArcLengthTableRow(const ArcLengthRow& row) {
  // The residual goes out with D as its exponent letter.
  std::string tol = FormatEditDescriptor(row.tolerance, "(E11.1)");
  std::replace(tol.begin(), tol.end(), 'E', 'D');
  // The fields join with no separator, so each descriptor's width alone sets its column: 4 + 8 +
  // 11 + 10 + 12 + 14 + 14 = 73 characters per row.
  return FormatEditDescriptor(row.step, "(I4)") + FormatEditDescriptor(row.iteration, "(I8)") +
         tol + FormatEditDescriptor(row.loadFactor, "(F10.5)") +
         FormatEditDescriptor(row.headDisplacement, "(F12.4)") +
         FormatEditDescriptor(row.headForce, "(F14.3)") +
         FormatEditDescriptor(row.arcLength, "(F14.7)");
}
