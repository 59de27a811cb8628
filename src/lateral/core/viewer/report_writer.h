#pragma once
// The line kinds the sections of the lateral input report are written in.
#include <string>
#include <vector>

#include "lateral/core/viewer/lateral_report.h"

namespace lateral_report {

// A text as a value: trailing blanks dropped, leading blanks moved to its
// end, so a number keeps the width of its field.
std::string LeftAdjusted(const std::string& field);
// A number by its edit descriptor, left-adjusted; ten asterisks when it
// does not fit.
std::string Number(double value, const char* format);
std::string Number(int value, const char* format);

struct Writer {
  std::vector<ReportLine> lines;
  bool plainPending = false;

  // Bold in the heading colour, set before the text goes in or after it,
  // over the line end as well or over the text alone.
  void Heading(const std::string& text, bool formatBefore = false, bool overLineEnd = true);
  void Blank();
  void Rule(int dashes);
  // The next line written starts the plain format for the rest of the text.
  void PlainFromHere();
  // Label in its field, TAB (two for the date), value highlighted.
  void Item(const std::string& label, const std::string& value, int tabs = 1);
  // Underlined over its first 21 characters.
  void SubHeading(const std::string& text);
};

void SoilLayerSection(Writer& w, const SoilLayerTable& soil);
void LoadSection(Writer& w, const ProjectDataSet& project, const LateralInput& lateral);

}  // namespace lateral_report
