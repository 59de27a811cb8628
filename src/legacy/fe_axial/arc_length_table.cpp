/*
 * Turns one arc-length iteration row into a fixed-width line of seven columns, and gives a sink
 * that writes those lines to the trace file with the table heading ahead of the first.
 */
#include "legacy/fe_axial/arc_length_table.h"

#include <algorithm>
#include <memory>

#include "kit/format.h"
#include "kit/trace.h"

std::string ArcLengthTableRow(const ArcLengthRow& row) {
  // The residual goes out with D as its exponent letter.
  std::string tol = kit::FormatEditDescriptor(row.tolerance, "(E11.1)");
  // E11.1 gives, for example, 1.0E-04; after the swap the line shows 1.0D-04.
  std::replace(tol.begin(), tol.end(), 'E', 'D');
  return kit::FormatEditDescriptor(row.step, "(I4)") +
         kit::FormatEditDescriptor(row.iteration, "(I8)") + tol +
         kit::FormatEditDescriptor(row.loadFactor, "(F10.5)") +
         kit::FormatEditDescriptor(row.headDisplacement, "(F12.4)") +
         kit::FormatEditDescriptor(row.headForce, "(F14.3)") +
         kit::FormatEditDescriptor(row.arcLength, "(F14.7)");
}

ArcLengthRowSink ArcLengthTraceSink() {
  // Shared, so every copy of the returned sink writes the heading once between them.
  auto headed = std::make_shared<bool>(false);
  return [headed](const ArcLengthRow& row) {
    if (!*headed) kit::KitDebugText(kArcLengthTableHeading);
    *headed = true;
    kit::KitDebugText(ArcLengthTableRow(row));
  };
}
