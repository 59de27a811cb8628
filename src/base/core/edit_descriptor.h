#pragma once
// Numbers as text by Fortran edit descriptors: "(I3)", "(F13.1)", "(E12.5)",
// "(ES11.3)". Plain C++: the toolkit and the computations share it.
//
// The field is the descriptor's width, right-justified and blank-padded;
// a value that does not fit fills the whole width with asterisks; reals are
// rounded from their exact binary value, ties to even; an exponent beyond
// +-99 is written as its sign and three digits without the E.
#include <string>

// One value by one descriptor. Accepted descriptors (parentheses and case
// optional): Iw, Iw.m, Fw.d, Ew.d, Ew.dEe, ESw.d, ESw.dEe. An integer given
// to an F, E or ES descriptor is formatted as a real; a real given to an I
// descriptor is truncated toward zero first. A descriptor that cannot be
// read gives an empty text.
std::string FormatEditDescriptor(double value, const std::string& format);
std::string FormatEditDescriptor(int value, const std::string& format);

// Several values by one descriptor with a repeat count, all on one line:
// "(8ES24.14)" with eight values. A descriptor without a repeat count is
// applied to every value in turn.
std::string FormatEditDescriptorRepeat(const double* values, int count, const std::string& format);
std::string FormatEditDescriptorRepeat(const int* values, int count, const std::string& format);

// The toolkit's fields (IntegerToString, IDoubleToString, IRealToString):
// the same field, but a value that does not fit gives ten asterisks,
// whatever the width, so that a caller's ten-character value field shows
// it as overflowed, and a line to the overflow report. IRealToString
// formats the single-precision value it holds exactly.
std::string IntegerText(int value, const std::string& format);
std::string DoubleText(double value, const std::string& format);
std::string RealText(float value, const std::string& format);

// A number as a table, a label, a picture or a summary shows it: by
// the descriptor where it fits. A real that outgrows its field is written
// in the exponent form, "1.2346E+10" in a field of ten, as many digits as
// the field holds (up to seven significant), and wider than the field only
// where it holds less than two; an integer that outgrows its field is
// written with all its digits. No value shows as asterisks.
std::string ShownNumber(double value, const std::string& format);
std::string ShownNumber(int value, const std::string& format);

// A number as a field the user can edit shows it, so that the text read
// back is the value put, to the descriptor's precision: by the descriptor
// where it fits. A real that outgrows an F field keeps the descriptor's
// decimals and takes as many digits before the point as it needs, the text
// wider than the field ("1234567.89" by "(F9.2)"); from 1E+15 on, where a
// double holds no more decimals than that anyway, it is written in the
// exponent form with the fewest digits that read back as the same double
// ("1.5E+300"). An E or ES field keeps its digits and always writes its
// exponent's E ("1.000E+100"). An integer is written with all its digits.
// No value shows as asterisks; an unreadable descriptor gives an empty text.
std::string EditableNumber(double value, const std::string& format);
std::string EditableNumber(int value, const std::string& format);

// Where a field that does not fit is reported (the toolkit sends it to the
// trace file); none by default.
using FieldOverflowReport = void (*)(const std::string& line);
void SetFieldOverflowReport(FieldOverflowReport report);
