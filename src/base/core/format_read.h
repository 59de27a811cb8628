#pragma once
// Reading formatted text records by Fortran edit descriptors, the inverse of
// the edit-descriptor formatter: "(I10)", "(ES24.14)", "(8ES24.14)",
// "(I4,2ES24.14)", "(/A)". Plain C++, no Qt.
//
// The rules of the system's formatted text files:
// - every read starts at the beginning of the next line (record) and
//   consumes it whole; what stands after the last field is ignored;
// - a slash passes to the next line (a leading slash skips one line);
// - Iw takes the next w columns as an integer; blanks inside the field are
//   ignored, an all-blank field is 0;
// - Fw.d, Ew.d, ESw.d, ENw.d and Dw.d take the next w columns as a real in
//   any of the forms plain, with a decimal point, or with an exponent
//   (E, D, or a bare sign: "1.5+03"); a field without a decimal point has
//   its digits scaled by 10 to the power -d ("25" in ES24.14 is 25e-14);
//   "NaN", "Inf" and "Infinity", as the formatter writes them, are read too;
// - A without a width takes the rest of the line (the caller keeps as many
//   characters as its text holds); Aw takes w columns;
// - nX passes over n columns, Tn moves to column n;
// - a line that ends before a field's columns reads them as blanks.
// A missing line or a field that cannot be converted is an error with the
// line number; it never stops the program.
#include <string>
#include <string_view>
#include <vector>

namespace base {

// One field of a record as read: `kind` is 'I', 'R' (any real
// descriptor) or 'A'.
struct FormattedValue {
  char kind = 'I';
  long long integer = 0;
  double real = 0;
  std::string text;
};

// A single field's columns. False when the field cannot be converted.
bool ReadIntegerField(std::string_view field, long long& value);
bool ReadRealField(std::string_view field, int decimals, double& value);

// List-directed reading of one line: values separated by blanks or commas,
// a slash ends the list; "r*v" repeats a value. False when a value is not a
// number.
bool ReadListDirectedReals(std::string_view line, std::vector<double>& values);

class FormattedTextReader {
 public:
  // `text` must outlive the reader. CR LF and LF line ends are accepted.
  explicit FormattedTextReader(std::string_view text) : text_(text) {}

  // Reads one record by `format` (parentheses optional), appending one
  // value per data descriptor to `values`. On failure returns false with
  // `error` saying what went wrong; `values` then holds what was read.
  bool Read(std::string_view format, std::vector<FormattedValue>& values, std::string& error);
  // Number (1-based) of the last line taken; 0 before the first.
  int LineNumber() const { return line_; }
  // Whether every line has been taken.
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  bool NextLine(std::string_view& line);
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 0;
};

}  // namespace base
