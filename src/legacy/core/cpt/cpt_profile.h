#pragma once
// The readings of one cone penetration test and the values derived from
// them by the normalised CPT interpretation, and the reading of the test's
// text file. Held apart from the project: the CPT tool alone writes and
// shows it, and it is never saved.
#include <istream>
#include <string>
#include <string_view>

#include "base/core/one_based.h"

constexpr int kMaxCptRows = 10000;

// A value that cannot be formed for a row (a zero effective stress, the
// logarithm of a value that is not positive, an overflow) is held as this
// and shown as a blank cell.
double CptBlank();
bool CptFormed(double value);

struct CptProfile {
  int RowCount = 0;
  Arr1<int, kMaxCptRows> Sbtn{};           // zone of the soil-behaviour-type chart, 0 outside
  Arr1<int, kMaxCptRows> SptN60{};         // blows
  Arr1<double, kMaxCptRows> Depth{};       // m
  Arr1<double, kMaxCptRows> Qc{};          // MPa
  Arr1<double, kMaxCptRows> Fs{};          // kPa
  Arr1<double, kMaxCptRows> U{};           // kPa
  Arr1<double, kMaxCptRows> Qt{};          // MPa
  Arr1<double, kMaxCptRows> Rf{};          // %
  Arr1<double, kMaxCptRows> Sv{};          // kPa
  Arr1<double, kMaxCptRows> SvEff{};       // kPa
  Arr1<double, kMaxCptRows> U0{};          // kPa
  Arr1<double, kMaxCptRows> Qt1{};         // -
  Arr1<double, kMaxCptRows> Fr{};          // %
  Arr1<double, kMaxCptRows> Ic{};          // -
  Arr1<double, kMaxCptRows> UnitWeight{};  // kN/m3
  Arr1<double, kMaxCptRows> Vs{};          // m/s
  Arr1<double, kMaxCptRows> Qtn{};         // -
};

struct CptReadOutcome {
  int rows = 0;
  // The file holds more rows than the profile takes; they were not read.
  bool truncated = false;
  // Lines 1 to skippedLines came before the first record of four numbers
  // and were passed over (0: the readings start at once). When no row was
  // read, the last line that was passed over.
  int skippedLines = 0;
  // After rows were read, the line of a record that is not four numbers;
  // the reading stopped there (0: it did not).
  int stopLine = 0;
  // With stopLine, the lines not read: that line and every later line that
  // holds anything.
  int linesNotRead = 0;
  // With truncated, the readings after the last row the profile takes.
  int rowsNotRead = 0;
  // The file could not be read to its end; the rows before the failure stay.
  bool readError = false;
};

// Reads rows of depth (m), qc (MPa), fs (kPa) and u (kPa), one list-directed
// record each, into rows 1.. of the profile and sets RowCount. A line ends
// with LF, CR LF or a CR alone. Leading lines up to the first record of
// four numbers are skipped. Reading stops at the end of the text, at the
// next record that is not four numbers, at a read error, or after
// kMaxCptRows rows. Each row is cleared before it is read, so an item left
// out (a null value, a slash) reads as 0 and never as a value of an earlier
// import. Throws nothing.
CptReadOutcome ReadCptRows(std::istream& in, CptProfile& profile);
CptReadOutcome ReadCptRows(std::string_view text, CptProfile& profile);

// The derived columns of rows 1..RowCount, with the soil-behaviour-type zone
// of each row.
void DeriveCptColumns(CptProfile& profile);

// Ic and Qtn of one row, from the net resistance D = 1000 qt - sv (kPa), the
// effective stress and the normalised friction ratio Fr (%).
struct CptIcQtn {
  double Ic = 0;
  double Qtn = 0;
  int passes = 0;
};
CptIcQtn CptIterateIcQtn(double netResistance_kPa, double svEff_kPa, double fr_percent);

// The name of the CPT file as the tool's file tree shows it: the base name
// without its folder and without its extension.
std::string CptFileTitle(std::string_view path);
