#include "legacy/cpt/cpt_tool.h"

#include <string>
#include <vector>

#include "base/core/edit_descriptor.h"
#include "base/core/fixed_text.h"
#include "kit/binary_file.h"
#include "kit/dialogs.h"
#include "kit/files.h"
#include "kit/grids.h"
#include "kit/messages.h"
#include "legacy/cpt/cpt_ids.h"

using namespace cpt_ids;

CptProfile gCptProfile;

namespace {

constexpr int kColumns = 16;
// Dialog units: room for "Depth (m)" and five-digit values to three decimals.
constexpr int kCellWidth = 48;
constexpr int kGridLines = 128 + 256 * 128 + 65536 * 128;
constexpr int kReadingBackground = 219 + 256 * 219 + 65536 * 255;
constexpr int kDerivedBackground = 255 + 256 * 255 + 65536 * 255;
constexpr int kDefaultColour = -1;
constexpr const char* kValueFormat = "(F13.3)";
// Room for the highest row number, 10000.
constexpr const char* kRowLabelFormat = "(I5)";
constexpr const char* kTitle = "CPT Tool";

const char* const kHeadings[kColumns] = {
    "Depth (m)", "qc (MPa)", "fs (kPa)", "u (kPa)", "qt (MPa)", "Rf (%)", "Sv (kPa)", "U0 (kPa)",
    "Sv' (kPa)", "Qt1",      "Fr (%)",   "Ic",      "Qtn",      "SBTn",   "Vs (m/s)", "SPT-N60"};
constexpr int kZoneColumn = 14;
constexpr int kN60Column = 16;

// The chosen path and the title the tree shows, as fixed-width texts.
FixedText<256> CptFileName;
FixedText<256> CptFileTitleText;

// Rows 1..RowCount of one column of the profile.
template <class T, int N>
std::vector<T> Column(const Arr1<T, N>& values, int rows) {
  return std::vector<T>(values.data(), values.data() + rows);
}

void FillGrid(const CptProfile& p) {
  kit::WDialogSelect(kCptToolDialog);
  // Emptied first, so that the new columns start on no rows.
  kit::KitGridSetRows(kDataGrid, {});
  kit::WGridColourLines(kDataGrid, kGridLines);
  std::vector<int> templates(kColumns, kRealTemplateColumn);
  templates[kZoneColumn - 1] = kIntegerTemplateColumn;
  templates[kN60Column - 1] = kIntegerTemplateColumn;
  kit::WGridColumns(kDataGrid, kColumns, templates, std::vector<int>(kColumns, kCellWidth));

  const int n = p.RowCount;
  std::vector<std::string> labels;
  labels.reserve(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) labels.push_back(FormatEditDescriptor(i, kRowLabelFormat));
  kit::KitGridSetRows(kDataGrid, labels);

  const Arr1<double, kMaxCptRows>* reals[kColumns] = {
      &p.Depth, &p.Qc,  &p.Fs, &p.U,  &p.Qt,  &p.Rf,   &p.Sv, &p.U0,
      &p.SvEff, &p.Qt1, &p.Fr, &p.Ic, &p.Qtn, nullptr, &p.Vs, nullptr};
  for (int c = 1; c <= kColumns; ++c) {
    if (c == kZoneColumn) {
      kit::KitGridPutColumnInteger(kDataGrid, c, Column(p.Sbtn, n));
    } else if (c == kN60Column) {
      kit::KitGridPutColumnInteger(kDataGrid, c, Column(p.SptN60, n));
    } else {
      kit::KitGridPutColumnDouble(kDataGrid, c, Column(*reals[c - 1], n), kValueFormat);
    }
  }
  for (int c = 1; c <= kColumns; ++c) kit::WGridLabelColumn(kDataGrid, c, kHeadings[c - 1]);
  for (int c = 1; c <= kColumns; ++c) {
    kit::WGridColourColumn(kDataGrid, c, kDefaultColour,
                           c <= 4 ? kReadingBackground : kDerivedBackground);
  }
}

std::string Lines(int last) {
  return last == 1 ? "Line 1 does not" : "Lines 1 to " + std::to_string(last) + " do not";
}

// One message for whatever kept readings of the file from the grid: the
// user must never be left to guess why rows are missing.
void ReportReading(const CptReadOutcome& read, const std::string& path) {
  const std::string four = "four numbers (depth in m, qc in MPa, fs and u in kPa)";
  std::vector<std::string> said;
  if (read.readError) {
    said.push_back("The file could not be read to its end:\r\n" + path);
    said.push_back(read.rows == 0
                       ? "No reading was read."
                       : "Only the first " + std::to_string(read.rows) + " readings were read.");
  } else if (read.rows == 0) {
    said.push_back("No readings were found in\r\n" + path);
    said.push_back(read.skippedLines > 0 ? Lines(read.skippedLines) + " hold " + four + "."
                                         : "The file holds no reading of " + four + ".");
  } else {
    if (read.skippedLines > 0) {
      const int n = read.skippedLines;
      said.push_back(n == 1 ? "The first line of\r\n" + path + "\r\ndoes not hold " + four +
                                  " and was skipped."
                            : "The first " + std::to_string(n) + " lines of\r\n" + path +
                                  "\r\ndo not hold " + four + " and were skipped.");
    }
    if (read.stopLine > 0) {
      const int n = read.linesNotRead;
      said.push_back("Reading stopped at line " + std::to_string(read.stopLine) +
                     ", which does not hold " + four + "; the rest of the file was not read (" +
                     (n == 1 ? std::string("1 line") : std::to_string(n) + " lines") +
                     " from there on).");
    }
    if (read.truncated) {
      const std::string limit = std::to_string(kMaxCptRows);
      const int n = read.rowsNotRead;
      said.push_back(
          "The file holds more than " + limit + " readings.\r\nOnly the first " + limit +
          " were read; the rest of the file was not (" +
          (n == 1 ? std::string("1 more reading") : std::to_string(n) + " more readings") + ").");
    }
  }
  if (said.empty()) return;
  std::string text;
  for (const std::string& s : said) text += (text.empty() ? "" : "\r\n\r\n") + s;
  kit::WMessageBox(kit::kOkOnly, read.readError ? kit::kStopIcon : kit::kExclamationIcon, 1, text,
                   kTitle);
}

}  // namespace

void ShowCptTool() {
  kit::WDialogLoad(kCptToolDialog);
  kit::WDialogSelect(kCptToolDialog);
  kit::WDialogTitle(kTitleIcon);
  kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
}

void ImportCptFile() {
  CptFileName.assign("");
  gCptProfile.RowCount = 0;
  std::string path;
  constexpr int kOpenExisting = kit::kMustExist + kit::kChangeDirectory;
  kit::KitSelectFile("CPT File|*.txt|", kOpenExisting, path, "Input File for CPT Data");
  if (kit::KitDialogInfo(4) != 1) return;
  CptFileName.assign(path);

  // A name offered by the file dialog is no file yet, and only a regular
  // file is read: a FIFO, a folder or a device is named for what it is and
  // never waited on. Either way the grid keeps what it showed.
  const int handle = kit::IFileOpen(path, kit::kFileRead);
  if (handle < 0) {
    const std::string kind = kit::KitNotAFile(path);
    kit::WMessageBox(
        kit::kOkOnly, kit::kStopIcon, 1,
        "Could not open file:\r\n" + path + (kind.empty() ? std::string() : "\r\n\r\n" + kind),
        kTitle);
    return;
  }
  // The file is read whole before it is looked at; a file that fails on
  // the way gives no readings and says so.
  std::string bytes;
  const bool whole = kit::KitReadRest(handle, bytes);
  kit::KitCloseFile(handle);
  CptReadOutcome read;
  if (whole) {
    read = ReadCptRows(bytes, gCptProfile);
  } else {
    gCptProfile.RowCount = 0;
    read.readError = true;
  }
  DeriveCptColumns(gCptProfile);
  FillGrid(gCptProfile);

  CptFileTitleText.assign(CptFileTitle(CptFileName.str()));
  kit::WDialogSetTreeViewString(kFileTree, kFileItem, CptFileTitleText.str());

  ReportReading(read, path);
}

void CloseCptTool() {
  kit::WDialogSelect(kCptToolDialog);
  kit::WDialogHide();
}
