/*
 * Writes each arc-length row to the trace file, heading first; copies of one sink share one
 * heading flag.
 */
#include "legacy/fe_axial/arc_length_trace.h"

#include <memory>

#include "kit/trace.h"
#include "legacy/core/fe_axial/arc_length_table.h"

ArcLengthRowSink ArcLengthTraceSink() {
  auto headed = std::make_shared<bool>(false);
  return [headed](const ArcLengthRow& row) {
    if (!*headed) kit::KitDebugText(kArcLengthTableHeading);
    *headed = true;
    kit::KitDebugText(ArcLengthTableRow(row));
  };
}
