#pragma once
// Numbers as text by Fortran edit descriptors: "(I3)", "(F13.1)", "(E12.5)",
// "(ES11.3)".
//
// FormatEditDescriptor (base/core/edit_descriptor.h) is the pure rule.
//
// The three *ToString operations are the toolkit's: the same field, but a
// value that does not fit gives ten asterisks, whatever the width, so that
// a caller's ten-character value field shows it as overflowed, and a line
// in the trace file. FormatEditDescriptor itself needs nothing else of the
// toolkit.
#include <string>

#include "base/core/edit_descriptor.h"

namespace kit {

// The pure formatter, under the toolkit's name.
using ::FormatEditDescriptor;
using ::FormatEditDescriptorRepeat;

// The toolkit's operations: `text` receives the field of the descriptor's
// width, or ten asterisks when the value does not fit.
void IntegerToString(int value, std::string& text, const std::string& format);
void IDoubleToString(double value, std::string& text, const std::string& format);
// Single precision, formatted from the value it holds exactly.
void IRealToString(float value, std::string& text, const std::string& format);

}  // namespace kit
