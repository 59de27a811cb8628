#pragma once
// The toolkit's operations that write a number into a text by an edit
// descriptor. The formatter itself is plain C++ of the core; the toolkit
// sends the report of a value that does not fit to the trace file.
#include <string>

#include "base/core/edit_descriptor.h"

namespace kit {

using ::EditableNumber;
using ::FormatEditDescriptor;
using ::FormatEditDescriptorRepeat;
using ::ShownNumber;

// `text` receives the field of the descriptor's width, or ten asterisks
// when the value does not fit.
inline void IntegerToString(int value, std::string& text, const std::string& format) {
  text = IntegerText(value, format);
}
inline void IDoubleToString(double value, std::string& text, const std::string& format) {
  text = DoubleText(value, format);
}
// Single precision, formatted from the value it holds exactly.
inline void IRealToString(float value, std::string& text, const std::string& format) {
  text = RealText(value, format);
}

}  // namespace kit
