#pragma once
// The arc-length analysis's iteration table in the trace file.
#include "legacy/core/fe_axial/arc_length.h"

// A sink that writes the table to the trace file, the heading before the
// first row.
ArcLengthRowSink ArcLengthTraceSink();
