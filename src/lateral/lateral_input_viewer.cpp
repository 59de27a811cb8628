// The lateral input viewer: the report lines of the pure builder written
// into a read-only rich-text editor one after another, each at the start of
// the editor's last line, with its formats.
#include "lateral/lateral_input_viewer.h"

#include <string>
#include <vector>

#include "kit/editor.h"
#include "kit/trace.h"
#include "lateral/core/lateral_input.h"
#include "lateral/core/viewer/lateral_report.h"
#include "project/core/project_data.h"

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 600;
constexpr int kFirstReportLine = 7;  // below the six banner lines
// Editor options: view-only rich text that wraps, with the editor's tool
// bar and without its New and Open commands.
constexpr int kEditorOptions = 8388965;
constexpr int kArial = 3;
constexpr int kPointSize = 8;

void Apply(const ReportSpan& span, int lineStart) {
  const int first = lineStart + span.column;
  const int last = first + span.length - 1;
  switch (span.style) {
    case ReportStyle::Heading:
      kit::WEditFormatText(first, last, true, {}, kReportHeadingColour);
      break;
    case ReportStyle::Plain:
      kit::WEditFormatText(first, last, false, {}, kReportPlainColour);
      break;
    case ReportStyle::Value:
      kit::WEditFormatText(first, last, false, {}, {}, kReportHighlight);
      break;
    case ReportStyle::Underline:
      kit::WEditFormatText(first, last, {}, true);
      break;
  }
}

}  // namespace

int ShowLateralInputViewer() {
  int window = 0;
  kit::WindowOpenChild(window, 0, -1, -1, kWidth, kHeight, "Tarnolt Input File Viewer",
                       kReportBackground);
  kit::WEditFile("", 3, 0, kEditorOptions, kArial, kPointSize);
  kit::WEditPutText(LateralReportBanner());

  int line = kFirstReportLine;
  for (const ReportLine& report : BuildLateralInputReport(gProject, gLateral)) {
    const int at = kit::WEditPos(2, line);
    for (const ReportSpan& span : report.before) Apply(span, at);
    kit::WEditPutTextPart(report.text + "\r\n", at);
    for (const ReportSpan& span : report.after) Apply(span, at);
    ++line;
    if (report.lineFromEditor) {
      // Just past the line's end: the editor says which line that is, and
      // the report goes on there.
      const std::size_t tab = report.text.find('\t');
      const int value =
          tab == std::string::npos ? 0 : static_cast<int>(report.text.size() - tab - 1);
      const int past = at + value + 79;
      line = kit::WEditPos(1, past);
      kit::KitDebugInteger("IPOS1,", at);
      kit::KitDebugInteger("IPOS2,", past);
      kit::KitDebugInteger("Line,", line);
    }
  }
  return window;
}
