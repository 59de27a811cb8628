#pragma once
// The project file (.WQN) as bytes: its layout, read and written without
// any file access, so that it can be checked and fed arbitrary input.
//
// Integers are signed 32-bit and reals 64-bit, both little-endian; texts
// take exactly their field width, blank-padded; there are no lengths, no
// padding and no checksum. The file starts with a 256-character version
// text, then the sections "Title", "Option", "Pile", "Soil", "Load" and
// "GUI", each led by its bare section word, then the stored results when
// they are valid.
#include <functional>
#include <string>
#include <string_view>

#include "project/core/project_data.h"
#include "project/core/project_record.h"
#include "project/core/result_data.h"

constexpr int kProjectFileHeaderWidth = 256;
constexpr int kLoadLevelsStored = kLoadLevelsOfRun;  // of the load distribution
constexpr int kCurvePointsStored = 51;  // points of each t-z and q-w curve

// The version named by the file's 256-character version text; unknown for
// anything else, also for the right text in another case or padded with
// other characters than blanks.
ProjectFileVersion ProjectFileVersionOf(std::string_view bytes);
// The versions whose files the reader takes, as a sentence names them:
// "2.0, 2.2 and 2.3".
std::string ReadVersionsText();
// The version text, blank-padded to 256 characters.
std::string ProjectFileHeader(ProjectFileVersion version);

struct ProjectFileReadOutcome {
  bool accepted = false;
  ProjectFileVersion version = kVersionUnknown;
  // The input was read but the stored results were not usable (a version
  // 2.3 file whose results block is cut short); they were left out and
  // flagged invalid.
  bool resultsDropped = false;
  // The input was read but holds values outside their ranges; the input
  // check refuses the run until they are mended.
  bool valuesOutsideRange = false;
  // The input was read but enters a downdrag where no soil drags the pile
  // (FindMisplacedDowndrag); the input check refuses the run until it is
  // mended.
  bool misplacedDowndrag = false;
  // Why the file was refused, or what the user must know of an accepted
  // one (results left out, values outside their ranges): one message.
  std::string problem;
};

// Reads a whole project file. `project`, `selectedResultPlot` and
// `results` hold the current values on entry: fields that the file does
// not carry (and, for older versions, that are not reset) keep them. Every
// count and code is checked before it is used; when the outcome is not
// accepted the three hold partial data and must be thrown away.
ProjectFileReadOutcome ParseProjectFile(std::string_view bytes, ProjectDataSet& project,
                                        int& selectedResultPlot, ResultDataSet& results);

// Whether the stored results just read belong to the input just read:
// empty when they do (it may fill in what the file has no room for),
// otherwise the note that says why they are left out. Only the analysis can
// tell, by computing the input; the open path above it passes its answer.
using StoredResultsJudge = std::function<std::string(const ProjectDataSet&, ResultDataSet&)>;

// The opening's judgement of a file that ParseProjectFile accepted: its
// stored results are kept only where `judge` finds that they belong to its
// input; otherwise they are left out (not valid, not shown), and `outcome`
// says so (resultsDropped, the judge's note after any other). Results not
// kept are dropped whole (DropRunResults), so that nothing of the project
// shown before stays to be drawn over this one. The input is not touched.
void KeepStoredResultsThatBelong(const ProjectDataSet& project, ResultDataSet& results,
                                 ProjectFileReadOutcome& outcome,
                                 const StoredResultsJudge& judge);

// The project in the current (2.3) layout, with the stored results exactly
// when ResultsValid is 1.
std::string SerializeProjectFile(const ProjectDataSet& project, int selectedResultPlot,
                                 const ResultDataSet& results);

// --- The modified-since-saved check --------------------------------------

// Difference codes beyond those of the fields.
constexpr int kCompareNoDifference = 0;
constexpr int kCompareNoFile = 111;     // the file cannot be opened
constexpr int kCompareShortFile = 112;  // the file ends before the comparison does
// The file holds the project, but is not the file last written or read
// (its stored results, or what follows the input, differ).
constexpr int kCompareOtherFile = 113;

// Compares the project with the bytes of its file, read in the current
// layout whatever the version, field by field in file order, and returns
// the code of the first field that differs (0 when none does). Texts must
// be equal; integers equal; reals within a relative 1e-6 of the value in
// memory (by its magnitude) or, for the loads, levels and downdrag, within
// an absolute 1e-6.
int CompareProjectBytes(std::string_view bytes, const ProjectDataSet& project);
// The same with every real required to be the very number: for bytes
// SerializeProjectFile wrote of a project in memory, which nothing rounds,
// so that the smallest edit (2500 kN made 2500.001 kN) is a difference.
int CompareProjectBytesExactly(std::string_view bytes, const ProjectDataSet& project);
