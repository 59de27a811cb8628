// The lateral input report: line kinds, banner and the Title, Option and
// Pile Input sections. The Soil Layer and Load sections follow in
// report_soil_load.cpp.
#include "lateral/core/viewer/lateral_report.h"

#include <algorithm>

#include "base/core/edit_descriptor.h"
#include "lateral/core/viewer/report_writer.h"

namespace lateral_report {

std::string LeftAdjusted(const std::string& field) {
  std::string s = field;
  while (!s.empty() && s.back() == ' ') s.pop_back();
  std::size_t lead = 0;
  while (lead < s.size() && s[lead] == ' ') ++lead;
  // For example "  12.5" has two leading blanks and becomes "12.5  ", keeping its six characters.
  // A right-adjusted number from an edit descriptor has no trailing blanks, so its width survives
  // unchanged.
  return s.substr(lead) + std::string(lead, ' ');
}

namespace {
// A number that does not fit its descriptor shows as ten asterisks, as the
// toolkit's number-to-text operations give it.
std::string Field(std::string formatted) {
  // Any asterisk in the text, whatever the descriptor's width, gives exactly ten asterisks. So an
  // overflowing "(I2)" value shows ten characters, not two.
  if (formatted.find('*') != std::string::npos) return std::string(10, '*');
  return formatted;
}
}  // namespace

// The double and int overloads take the same path: format, replace an overflow, then left-adjust.
std::string Number(double value, const char* format) {
  return LeftAdjusted(Field(FormatEditDescriptor(value, format)));
}

std::string Number(int value, const char* format) {
  return LeftAdjusted(Field(FormatEditDescriptor(value, format)));
}

// With overLineEnd the span is one character longer than the text, e.g. 6 for "Title", so the
// heading format also reaches what is inserted after the line end. formatBefore chooses whether
// the span is set before the line goes in or once it is in place.
void Writer::Heading(const std::string& text, bool formatBefore, bool overLineEnd) {
  ReportLine line{text, {}, {}, false};
  const ReportSpan heading{0, static_cast<int>(text.size()) + (overLineEnd ? 1 : 0),
                           ReportStyle::Heading};
  (formatBefore ? line.before : line.after).push_back(heading);
  lines.push_back(line);
}

// An empty line with no spans; it does not consume a pending plain format.
void Writer::Blank() { lines.push_back(ReportLine{}); }

void Writer::Rule(int dashes) {
  lines.push_back(ReportLine{std::string(static_cast<std::size_t>(dashes), '-'), {}, {}, false});
}

// The flag is taken up only by the next Item or SubHeading. Heading, Blank and Rule leave it
// pending.
void Writer::PlainFromHere() { plainPending = true; }

void Writer::Item(const std::string& label, const std::string& value, int tabs) {
  // The label is cut or padded to exactly 75 characters, so with one tab every value starts at
  // kReportValueColumn (76), and one column later for the date's two tabs.
  std::string text = label.substr(0, kReportLabelWidth);
  text.resize(kReportLabelWidth, ' ');
  text += std::string(static_cast<std::size_t>(tabs), '\t');
  text += value;
  ReportLine line{text, {}, {}, false};
  // The plain span goes in the before list, at column 0, reaching 5000 characters into the rest of
  // the report. Clearing the flag means only the first line after PlainFromHere carries it.
  if (plainPending) {
    line.before.push_back(ReportSpan{0, kReportPlainReach, ReportStyle::Plain});
    plainPending = false;
  }
  // The highlight runs one character past the value, over its line end.
  line.after.push_back(
      ReportSpan{kReportLabelWidth + tabs, static_cast<int>(value.size()) + 1, ReportStyle::Value});
  lines.push_back(line);
}

void Writer::SubHeading(const std::string& text) {
  // The fixed 21 characters cover exactly "Load at the pile head". A longer text would be
  // underlined only in part.
  ReportLine line{text, {}, {ReportSpan{0, 21, ReportStyle::Underline}}, false};
  if (plainPending) {
    line.before.push_back(ReportSpan{0, kReportPlainReach, ReportStyle::Plain});
    plainPending = false;
  }
  lines.push_back(line);
}

}  // namespace lateral_report

using lateral_report::Number;
using lateral_report::Writer;

// Each of the four inner lines is padded with blanks, or cut, to the 55 characters of the '='
// rules. Together with the two rules this gives six lines, each ending in CR LF.
std::string LateralReportBanner() {
  constexpr std::size_t kWidth = 55;
  const char* inner[] = {"    Tarnolt - Finite Element Analysis of Lateral Piles",
                         "    Version 2014.4.15", "    Lateral pile analysis of Morvane.",
                         "    All rights reserved."};
  const std::string rule(kWidth, '=');
  std::string banner = rule + "\r\n";
  for (const char* text : inner) {
    std::string line = text;
    line.resize(kWidth, ' ');
    banner += line + "\r\n";
  }
  return banner + rule + "\r\n";
}

namespace {

void TitleSection(Writer& w, const ProjectInfo& info) {
  // The title heading is formatted before insertion and over its line end. The other sections
  // format theirs after insertion.
  w.Heading("Title", true, true);
  w.Blank();
  w.PlainFromHere();
  w.Item("Project Title:", info.ProjectTitle.str());
  w.Item("Job Number:", info.JobNumber.str());
  w.Item("Design Engineer:", info.DesignEngineer.str());
  w.Item("Date:", info.ProjectDate.str(), 2);
  w.Item("Description:", info.ProjectDescription.str());
  // The back line is the description, the last Item written. Its successor is taken from the
  // editor because the text may wrap.
  w.lines.back().lineFromEditor = true;
  w.Rule(75);
  w.Blank();
}

void OptionSection(Writer& w, const ProjectDataSet& p, const LateralAnalysisOptions& o) {
  w.Heading("Option");
  w.Blank();
  w.PlainFromHere();
  // The element count comes from the project options; the tolerance, iteration, step and
  // displacement limits come from the lateral options.
  w.Item("Number of Pile Elements:", Number(p.Options.NumIncrements, "(I7)"));
  w.Item("Convergence Tolerance:", Number(o.ConvergenceTolerance, "(ES7.1)"));
  w.Item("Maximum number of iterations for each step:", Number(o.MaxIterationsPerStep, "(I7)"));
  // The lateral analysis's own limit, not the axial load-settlement count.
  w.Item("Maximum number of load steps:", Number(o.MaxLoadSteps, "(I7)"));
  w.Item("Maximum displacement at the pile head (m):", Number(o.MaxHeadDisplacement, "(F7.2)"));
  w.Item("Initial load step:", Number(o.InitialLoadStep, "(F7.2)"));
  // Any unit system other than kUnitsSI is reported as English.
  w.Item("Units of Input and Analyses:",
         p.Options.UnitSystem == kUnitsSI ? "SI Units" : "English Units");
  w.Rule(85);
  w.Blank();
}

void SectionLines(Writer& w, const PileData& pile) {
  // slot is the 1-based index into pile.SectionDim of the dimension printed under the label.
  struct Dimension {
    const char* label;
    int slot;
  };
  const char* name = nullptr;
  std::vector<Dimension> dims;
  switch (pile.SectionType) {
    case kCircular:
      name = "Circular Section";
      dims = {{"Section Diameter (m):", 1}};
      break;
    case kRectangular:
      name = "Rectangular Section";
      dims = {{"Section Width (m):", 1}, {"Section Height (m):", 2}};
      break;
    case kOctagonal:
      name = "Octagonal Section";
      dims = {{"Section Diameter (m):", 1}};
      break;
    case kHSection:
      name = "H Section";
      dims = {{"Section Width (m):", 1},
              {"Section Height (m):", 2},
              {"Web Thickness (m):", 3},
              {"Flange Thickness (m):", 4}};
      break;
    case kPipeSection:
      name = "Pipe Section";
      dims = {{"Outside Diameter (m):", 1}, {"Inside Diameter (m):", 2}};
      break;
    case kUserDefinedSection:
      name = "User Defined Section";
      dims = {{"Section width (m):", 1}};
      break;
    default:
      // An unknown section type writes nothing, not even the Section Type line.
      return;
  }
  w.Item("Section Type:", name);
  for (const Dimension& d : dims) w.Item(d.label, Number(pile.SectionDim[d.slot], "(F5.2)"));
}

// A segment line: the number inside the label is highlighted too, over its
// field and one character more.
void SegmentItem(Writer& w, const std::string& prefix, int segment, const std::string& suffix,
                 double value, const char* format) {
  // The segment number is left-adjusted in its I2 field, so segment 3 gives "3 " and the label
  // "Length for Pile Segment No 3  (m):". The extra span starts at the prefix length and covers 3
  // characters.
  const std::string number = Number(segment, "(I2)");
  w.Item(prefix + number + suffix, Number(value, format));
  w.lines.back().after.push_back(ReportSpan{
      static_cast<int>(prefix.size()), static_cast<int>(number.size()) + 1, ReportStyle::Value});
}

void PileInputSection(Writer& w, const ProjectDataSet& p, const LateralInput& lateral) {
  const PileData& pile = p.Pile;
  // Unlike the other headings, this one is formatted after insertion over its text alone, not over
  // its line end.
  w.Heading("Pile Input", false, false);
  w.Blank();
  w.PlainFromHere();
  w.Item("Pile Type", pile.PileType == kDrivenPile ? "Driven Pile" : "Bored Pile/Drilled Shaft");
  SectionLines(w, pile);
  w.Blank();
  w.Item("Pile Length (m):", Number(p.Options.PL, "(F6.2)"));
  w.Item("Pile Material Stiffness (kPa):", Number(p.Options.PileModulus, "(ES11.3)"));
  // Perimeter, area and moment of inertia show their stored values only for a user-defined
  // section; every other type prints "Default".
  const bool user = pile.SectionType == kUserDefinedSection;
  w.Item("Pile Perimeter (m):", user ? Number(pile.PilePerimeter, "(F5.3)") : "Default");
  w.Item("Section Area (m^2):", user ? Number(pile.ToeArea, "(F5.3)") : "Default");
  w.Item("Moment of Inertia (m^4):", user ? Number(pile.SecondMoment, "(ES11.3)") : "Default");
  w.Blank();
  w.Item("Surface Angle (deg):", Number(pile.SurfaceAngle, "(F6.2)"));
  w.Item("Pile Batter (deg):", Number(pile.PileBatter, "(F6.2)"));
  w.Item("Pile Top Level (m):", Number(pile.GroundSurfaceLevel, "(F6.2)"));
  w.Blank();
  w.Item("Plastic Pile Section:", pile.BendingStiffnessMode == 1 ? "Yes" : "No");
  // SegmentNo is clamped to 0..kMaxSegments, so a negative count prints 0 and no segment lines.
  // All lengths are listed before any stiffness or moment line.
  const int segments = std::clamp(pile.SegmentNo, 0, kMaxSegments);
  w.Item("Pile Segment Number:", Number(segments, "(I2)"));
  for (int i = 1; i <= segments; ++i)
    SegmentItem(w, "Length for Pile Segment No ", i, " (m):", pile.SegmentLength[i], "(F6.1)");
  for (int i = 1; i <= segments; ++i) {
    // Mode 0 prints bending stiffness; every other mode prints plastic moment from the same
    // SegmentEI entries.
    if (pile.BendingStiffnessMode == 0)
      SegmentItem(w, "Bending Stiffness for Pile Segment No ", i, "(kPa):", pile.SegmentEI[i],
                  "(F10.2)");
    else
      SegmentItem(w, "Plastic Moment for Pile Segment No ", i, " (kN.m):", pile.SegmentEI[i],
                  "(F10.2)");
  }
  w.Blank();
  // An unknown head condition writes no boundary line. Only the partially restrained head adds its
  // rotational spring.
  switch (lateral.HeadCondition) {
    case kFreeHead:
      w.Item("Pile Head Boundary Condition:", "Free Pile Head");
      break;
    case kRigidHead:
      w.Item("Pile Head Boundary Condition:", "Rigid Pile Head");
      break;
    case kPartiallyRestrainedHead:
      w.Item("Pile Head Boundary Condition:", "Partially Restrained");
      w.Item("Rotational Spring (kN.m/rad):", Number(lateral.RotationalSpring, "(F10.2)"));
      break;
    default:
      break;
  }
  w.Rule(85);
  w.Blank();
}

}  // namespace

std::vector<ReportLine> BuildLateralInputReport(const ProjectDataSet& project,
                                                const LateralInput& lateral) {
  // Sections are written in order into one writer, so a plain format pending at the end of one
  // section carries into the next. The banner is not part of these lines.
  Writer w;
  TitleSection(w, project.Info);
  OptionSection(w, project, lateral.Options);
  PileInputSection(w, project, lateral);
  lateral_report::SoilLayerSection(w, project.Soil);
  lateral_report::LoadSection(w, project, lateral);
  return w.lines;
}
