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
