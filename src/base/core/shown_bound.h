#pragma once
// A range's bounds as a message writes them, and the typed figures that
// stand for them. A bound converted into English units has more digits than
// a message shows ("0.3280839895" for 0.1 m in feet); a user who types the
// figure he was shown means the bound itself, and is given it.
#include <string>

// A bound (or a value beside it) as a message writes it: at most 10
// significant digits, in the shortest form ("0.1", "328.0839895", "1e+12").
std::string BoundText(double value);

// `value` where it lies within [lo, hi]; the bound itself where the value
// lies outside but is written as that bound is; otherwise `value`
// unchanged (for the caller's range check to refuse).
double TakenAsBound(double value, double lo, double hi);
