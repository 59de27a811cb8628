#pragma once
// The lateral input as a text report: a banner, then the sections Title,
// Option, Pile Input, Soil Layer and Load, one label and value per line,
// with the formats each line takes in the viewer's rich-text window.
// Pure: the viewer window inserts the lines one after another.
#include <string>
#include <vector>

#include "lateral/core/lateral_input.h"
#include "project/core/project_data.h"

// Colours of the report, as red + 256 green + 65536 blue.
constexpr int kReportBackground = 245 + 256 * 245 + 65536 * 245;
constexpr int kReportHeadingColour = 65536 * 255;
constexpr int kReportPlainColour = 0;
constexpr int kReportHighlight = 255 + 256 * 210 + 65536 * 210;

// Where the value of a report line starts: the label's 75-character field,
// then a TAB.
constexpr int kReportLabelWidth = 75;
constexpr int kReportValueColumn = kReportLabelWidth + 1;  // 0-based
// Reach of the plain format set after a heading: the rest of the report.
constexpr int kReportPlainReach = 5000;

enum class ReportStyle {
  Heading,    // bold, heading colour
  Plain,      // not bold, plain colour
  Value,      // bold off, highlight background
  Underline,  // underline on, nothing else changed
};

// A format over `length` characters from `column` (0-based) of a line; it
// may reach past the line's end, where it sets the format of what follows.
struct ReportSpan {
  int column = 0;
  int length = 0;
  ReportStyle style = ReportStyle::Plain;
  bool operator==(const ReportSpan&) const = default;
};

struct ReportLine {
  std::string text;                // without its CR LF
  std::vector<ReportSpan> before;  // set at the line's start before it goes in
  std::vector<ReportSpan> after;   // set once it is in place
  // The editor, not the count of lines, gives the line after this one (the
  // description may wrap in a window that wraps).
  bool lineFromEditor = false;
};

// The six banner lines, each ending in CR LF.
std::string LateralReportBanner();

// The report lines below the banner, in order. Reads the project's texts,
// options, pile, soil layers and pile-head loads and the lateral input;
// counts beyond the bounds of the records are cut to those bounds.
std::vector<ReportLine> BuildLateralInputReport(const ProjectDataSet& project,
                                                const LateralInput& lateral);
