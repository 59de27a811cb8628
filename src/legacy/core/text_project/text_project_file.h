#pragma once
// Reading a project from its older text echo, and telling whether the
// project in memory differs from a text file of the lateral layout. Both
// read the file into a scratch record: the reader hands it over only when
// the whole file was read, the check never writes anything.
#include <string>
#include <string_view>
#include <vector>

#include "legacy/core/text_project/text_layouts.h"

struct TextReadOutcome {
  bool accepted = false;
  int line = 0;         // the line at fault (0: none)
  std::string problem;  // what was wrong, with its line
  // Of an accepted file: which value lies outside its range (empty when
  // none does).
  std::string note;
};

// Reads `bytes` in the older echo layout over a copy of `record` (fields the
// layout does not hold keep their values) and, when every line was read,
// replaces `record` with it. A refused file leaves `record` as it was.
TextReadOutcome ParseProjectText(std::string_view bytes, TextProjectRecord& record);

// A line the check writes to the trace file.
struct TextTraceLine {
  enum Kind { kText, kInteger, kReal } kind = kText;
  std::string label;  // the text itself for kText
  int integer = 0;
  double real = 0;
};

struct TextCompareOutcome {
  int code = kTextNoDifference;  // the first difference, or kTextBadFile
  int line = 0;
  std::string problem;  // why the file could not be compared
  std::vector<TextTraceLine> trace;
};

// Reads `bytes` in the lateral layout over `record` (fields the layout does
// not hold keep their values); false, with `record` as it was, when a line
// cannot be read.
bool ReadLateralProjectText(std::string_view bytes, TextProjectRecord& record);

// Compares `bytes`, in the lateral layout, field by field with `memory`;
// stops at the first difference. Where the file states a value twice, the
// copy the reader keeps is compared at each. The t-z node selection at the
// end of the file is read but not compared and not taken over.
TextCompareOutcome CompareProjectTextBytes(std::string_view bytes, const TextProjectRecord& memory);

// The comparison rule of the reals: the difference relative to the memory
// value's magnitude, absolute where that is below 1e-5; differ above 1e-3.
// Both not-a-number counts as equal.
double TextRealDifference(double file, double memory);
bool TextRealsDiffer(double file, double memory);
