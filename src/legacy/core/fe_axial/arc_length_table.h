#pragma once
// The iteration table of the arc-length analysis as text, one line per
// Newton iteration, in the columns the older program printed.
#include <string>

#include "legacy/core/fe_axial/arc_length.h"

// The heading of the table.
inline constexpr const char* kArcLengthTableHeading =
    " Step    Iter     Tol        LF       Max_Dispt      Force         ArcL";

// One row: step (I4), iteration (I8), residual (D11.1), load factor
// (F10.5), head displacement (F12.4), head force (F14.3), arc length (F14.7).
std::string ArcLengthTableRow(const ArcLengthRow& row);
