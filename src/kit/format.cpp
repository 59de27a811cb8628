/*
 * Writes integers, doubles and floats into text by an edit descriptor. A field that holds any
 * asterisk is replaced by ten asterisks, and the trace gets a line naming the operation, the value
 * and the descriptor. For that line a double is written as ES24.14, a float (widened to double
 * without loss) as ES15.7, and an integer in plain decimal.
 */
#include "kit/format.h"

#include <string>

#include "kit/trace.h"

namespace kit {
namespace {

// The toolkit's form of an overflowed field, which it also reports to the
// trace file.
std::string ToolkitField(std::string field, const char* operation, const std::string& value,
                         const std::string& format) {
  // Any asterisk in the formatted field counts as an overflow, whatever the field's width.
  if (field.find('*') == std::string::npos) return field;
  KitDebugText(std::string(operation) + ": " + value + " does not fit " + format);
  return std::string(10, '*');
}

}  // namespace

void IntegerToString(int value, std::string& text, const std::string& format) {
  text = ToolkitField(FormatEditDescriptor(value, format), "IntegerToString", std::to_string(value),
                      format);
}

void IDoubleToString(double value, std::string& text, const std::string& format) {
  text = ToolkitField(FormatEditDescriptor(value, format), "IDoubleToString",
                      FormatEditDescriptor(value, "(ES24.14)"), format);
}

void IRealToString(float value, std::string& text, const std::string& format) {
  text = ToolkitField(FormatEditDescriptor(static_cast<double>(value), format), "IRealToString",
                      FormatEditDescriptor(static_cast<double>(value), "(ES15.7)"), format);
}

}  // namespace kit
