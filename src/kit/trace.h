#pragma once
// The trace file: "debug" in the current directory, created anew by the
// first line of each run ("debug.txt", then "debug.dat" when it cannot be
// created). One line per call; the toolkit's own error reports go there too.
#include <string_view>

namespace kit {

void KitDebugText(std::string_view text);
// "label = value": the label without trailing blanks; a label that already
// ends in "=" gets no second one.
void KitDebugInteger(std::string_view label, int value);
void KitDebugDouble(std::string_view label, double value);
void KitDebugReal(std::string_view label, float value);
void KitDebugLogical(std::string_view label, bool value);

}  // namespace kit
