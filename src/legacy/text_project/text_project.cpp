/*
 * Links the older formatted-text files to the project held in gProject, gLateral and gResults.
 * Each reader trims trailing blanks off the path, reads the whole file, and hands the bytes to the
 * parser or comparer with a TextProjectRecord copied from the globals, so neither of them touches
 * the globals. Only an accepted read copies the project and the t-z node list back. The viewer and
 * the titles writer go the other way: they build text from gProject, write it through the kit file
 * calls, and report a failed write with the kind of thing found in the file's place.
 */
#include "legacy/text_project/text_project.h"

#include <memory>

#include "kit/binary_file.h"
#include "kit/editor.h"
#include "kit/files.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "kit/windows.h"
#include "lateral/core/lateral_input.h"
#include "legacy/core/text_project/input_summary_report.h"
#include "legacy/core/text_project/small_project_routines.h"
#include "legacy/core/text_project/text_project_file.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"

namespace {

constexpr const char* kReportFile = "New.DAT";
constexpr int kViewerWidth = 980;
constexpr int kViewerHeight = 700;
constexpr const char* kViewerTitle = "Morvane Input File Viewer";
// Passed to WEditFile as its mode argument.
constexpr int kEditorNotModal = 2;
// The lateral input viewer's editor options, and the file name kept out of
// the caption and the save question.
constexpr int kViewerEditorOptions = 0x00C00165;
constexpr int kCourierFont = 4;
constexpr int kViewerPointSize = 8;

// Strips spaces only, not tabs, so a path of nothing but spaces becomes empty.
std::string WithoutTrailingBlanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The whole file, opened for reading only.
bool ReadWholeFile(const std::string& path, std::string& bytes) {
  // A negative handle means the open failed and nothing is read; once the file is open, the handle
  // is closed whether or not the read succeeds.
  const int handle = kit::IFileOpen(path, kit::kFileRead);
  if (handle < 0) return false;
  const bool read = kit::KitReadRest(handle, bytes);
  kit::KitCloseFile(handle);
  return read;
}

// Snapshot of the globals for the parser and comparer: the project, the lateral input, and the
// settlement's load-settle count and t-z node list.
std::unique_ptr<TextProjectRecord> RecordInMemory() {
  auto r = std::make_unique<TextProjectRecord>();
  r->Project = gProject;
  r->Lateral = gLateral;
  const SettlementResults& s = gResults.Settlement;
  r->LoadSettleNo = s.LoadSettleNo;
  r->TZNodeCount = s.TZNodeCount;
  r->TZNodeList = s.TZNodeList;
  return r;
}

// An empty kind means nothing unusual was found at the path, so the message shows the path alone.
void ReportWriteFailure(const std::string& what, const std::string& path) {
  // A FIFO, a folder or a device in the file's place is named for what it is.
  const std::string kind = kit::KitNotAFile(path);
  kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                   what + " could not be written:\r\n" + path +
                       (kind.empty() ? std::string() : "\r\n\r\n" + kind),
                   "Morvane");
}

}  // namespace

// The parse works on a copy, so a rejected file leaves gProject and the t-z node list exactly as
// they were.
bool ReadProjectText(const std::string& path, std::string& problem) {
  const std::string name = WithoutTrailingBlanks(path);
  std::string bytes;
  if (!ReadWholeFile(name, bytes)) {
    problem = name + ": the file cannot be read";
    return false;
  }
  auto record = RecordInMemory();
  const TextReadOutcome outcome = ParseProjectText(bytes, *record);
  if (!outcome.accepted) {
    problem = name + ", " + outcome.problem;
    return false;
  }
  // Only the project and the t-z node count and list are copied back. `problem` takes the parser's
  // note, which per the header names a value taken outside its range, so a true return can still
  // carry text.
  gProject = record->Project;
  problem = outcome.note;
  gResults.Settlement.TZNodeCount = record->TZNodeCount;
  gResults.Settlement.TZNodeList = record->TZNodeList;
  return true;
}

void CompareProjectText(const std::string& path, int& code, std::string& problem) {
  // Starts as no difference, so only a failed read or the comparer's own code can change it.
  code = kTextNoDifference;
  const std::string name = WithoutTrailingBlanks(path);
  std::string bytes;
  if (!ReadWholeFile(name, bytes)) {
    code = kTextNoFile;
    problem = name + ": the file cannot be read";
    return;
  }
  // The trace lines are replayed to the debug output by kind, in the order the comparer recorded
  // them.
  const TextCompareOutcome outcome = CompareProjectTextBytes(bytes, *RecordInMemory());
  for (const TextTraceLine& t : outcome.trace) {
    switch (t.kind) {
      case TextTraceLine::kText:
        kit::KitDebugText(t.label);
        break;
      case TextTraceLine::kInteger:
        kit::KitDebugInteger(t.label, t.integer);
        break;
      case TextTraceLine::kReal:
        kit::KitDebugDouble(t.label, t.real);
        break;
    }
  }
  code = outcome.code;
  // Any other code leaves `problem` as the caller passed it.
  if (code == kTextBadFile) problem = name + ", " + outcome.problem;
}

void ShowInputFileViewer() {
  // The report is written before any window opens, so a failed write returns without a child
  // window.
  if (!kit::KitReplaceFile(kReportFile, InputSummaryReport(gProject))) {
    ReportWriteFailure("The input summary", kReportFile);
    return;
  }
  int handle = 0;
  kit::WindowOpenChild(handle, 0, -1, -1, kViewerWidth, kViewerHeight, kViewerTitle);
  // The report is read back as a regular file only: whatever took its name
  // meanwhile (a FIFO, a device) is named, never waited on or shown.
  if (!kit::WEditFile(kReportFile, kEditorNotModal, 0, kViewerEditorOptions, kCourierFont,
                      kViewerPointSize)) {
    // The child window opened above is closed before the message, so no empty viewer is left
    // behind.
    kit::WindowCloseChild(handle);
    const std::string kind = kit::KitNotAFile(kReportFile);
    kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                     std::string("The input summary could not be read:\r\n") + kReportFile +
                         (kind.empty() ? std::string() : "\r\n\r\n" + kind),
                     "Morvane");
  }
}

// Forwards the project's own design data and pile type to the overload.
void SetDesignFactorsByCode() { SetDesignFactorsByCode(gProject.Design, gProject.Pile.PileType); }

void WriteProjectTitles(const std::string& fileName) {
  const std::string name = WithoutTrailingBlanks(fileName);
  const std::string text = ProjectTitlesText(gProject.Info);
  constexpr int kTextWidth = 64;
  const int handle = kit::IFileOpen(name, kit::kFileWrite);
  bool written = handle >= 0;
  int count = -1;
  // Writes the text in 64-character pieces: 320 characters give five writes starting at 0, 64,
  // 128, 192 and 256. After a failed open, every piece counts as failed without touching the file.
  for (std::size_t k = 0; k < text.size(); k += kTextWidth) {
    const bool ok =
        handle >= 0 && kit::KitWriteChars(handle, std::string_view(text).substr(k, kTextWidth));
    // After the loop, count holds only the last piece's result (64 or -1); on empty text it stays
    // -1 and nothing is traced.
    count = ok ? kTextWidth : -1;
    written = written && ok;
  }
  // The count is that of the last write, as the toolkit reports it.
  for (std::size_t k = 0; k < text.size(); k += kTextWidth) {
    kit::KitDebugText(text.substr(k, kTextWidth));
    kit::KitDebugInteger("NWRITTEN", count);
  }
  // A failed close also counts as a failed write.
  if (handle >= 0 && !kit::KitCloseFile(handle)) written = false;
  if (!written) ReportWriteFailure("The project titles", name);
}
