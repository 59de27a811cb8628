#pragma once
// Blanks cut from the ends of a text: the fixed-width fields of the project
// file, the dialogs and the formatted numbers all pad with spaces.
#include <string>
#include <string_view>

// Without the leading and trailing spaces.
std::string Trim(std::string_view s);
// Without the trailing characters that are in `blanks` (spaces unless
// told otherwise).
std::string TrimRight(std::string_view s, std::string_view blanks = " ");
// Without the leading spaces.
std::string TrimLeft(std::string_view s);

// The text with every byte that is not printable written as "\xHH": control
// characters, and bytes that are no part of a well-formed UTF-8 letter.
// Printable ASCII and well-formed UTF-8 letters (accented names in paths)
// stay as they are, so the result of a printable text is that text.
std::string PrintableText(std::string_view bytes);
