#pragma once
// The clock's date and its text form.
#include <string>

namespace kit {

// Today's date from the clock.
void KitCurrentDate(int& year, int& month, int& day);
// options 0: "dd/mm/yyyy"; 1: "mm/dd/yyyy"; 2: "yyyy-mm-dd".
std::string KitFormatDate(int year, int month, int day, int options = 0);

}  // namespace kit
