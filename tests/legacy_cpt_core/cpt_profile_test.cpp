// Reading a CPT file and deriving the normalised interpretation, alone.
#include "legacy/core/cpt/cpt_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <istream>
#include <streambuf>
#include <string>
#include <utility>

namespace {

CptProfile& Fresh() {
  static CptProfile p;
  p = CptProfile{};
  return p;
}

CptProfile& Import(const std::string& text) {
  CptProfile& p = Fresh();
  ReadCptRows(text, p);
  DeriveCptColumns(p);
  return p;
}

std::string Rows(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += std::to_string(0.02 * i) + " 5.0 40 10\n";
  return text;
}

TEST(CptDerivedColumns, IndependentCheckValues) {
  // The normalisation, the stress exponent iteration, the zones and the
  // correlations must give the figures computed by hand for three rows.
  const CptProfile& p = Import("10 0.8 40 300\n5 10 50 0\n3 1.5 30 20\n");
  ASSERT_EQ(p.RowCount, 3);
  EXPECT_NEAR(p.Qt[1], 0.86, 1e-12);
  EXPECT_NEAR(p.Sv[1], 190, 1e-9);
  EXPECT_NEAR(p.U0[1], 100, 1e-9);
  EXPECT_NEAR(p.Qt1[1], 7.444, 5e-4);
  EXPECT_NEAR(p.Fr[1], 5.970, 5e-4);
  EXPECT_NEAR(p.Qtn[1], p.Qt1[1], 1e-12);  // exponent above 1 every pass
  EXPECT_NEAR(p.Ic[1], 3.276, 5e-4);
  EXPECT_EQ(p.Sbtn[1], 3);
  EXPECT_NEAR(p.Vs[1], 142.57, 5e-3);
  EXPECT_EQ(p.SptN60[1], 3);

  EXPECT_NEAR(p.Qtn[2], 145.874, 5e-4);
  EXPECT_NEAR(p.Ic[2], 1.599, 5e-4);
  EXPECT_EQ(p.Sbtn[2], 6);
  EXPECT_NEAR(p.Vs[2], 189.56, 5e-3);
  EXPECT_EQ(p.SptN60[2], 18);

  EXPECT_NEAR(p.Qtn[3], 40.623, 5e-4);
  EXPECT_NEAR(p.Ic[3], 2.414, 5e-4);
  EXPECT_EQ(p.Sbtn[3], 5);
  EXPECT_EQ(p.SptN60[3], 3);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(p.UnitWeight[i], 19.0);
}

TEST(CptDerivedColumns, SoftClayTakesEveryPass) {
  // Where the exponent stays above 1 the iteration must stop at its pass
  // limit with the exponent-1 normalisation.
  const CptIcQtn it = CptIterateIcQtn(670, 90, 100 * 40.0 / 670);
  EXPECT_EQ(it.passes, 19);
  EXPECT_NEAR(it.Qtn, 670.0 / 90, 1e-12);
}

TEST(CptDerivedColumns, NegativeConeResistanceGivesZeros) {
  // A negative qc must not be normalised: zeros throughout, zone 0.
  const CptProfile& p = Import("2 -0.5 10 5\n");
  ASSERT_EQ(p.RowCount, 1);
  for (double v : {p.Qt[1], p.Rf[1], p.Qt1[1], p.Fr[1], p.Ic[1], p.Qtn[1], p.Vs[1]})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(p.SptN60[1], 0);
  EXPECT_EQ(p.Sbtn[1], 0);
}

TEST(CptDerivedColumns, ValuesThatCannotBeFormedAreBlank) {
  // A zero effective stress (a first row at the surface), the logarithm of
  // a ratio that is not positive, and Ic from 4.6 up must give blank values,
  // N60 and zone 0, never infinities or undefined integers.
  const CptProfile& p = Import(
      "0 5 40 0\n"       // surface: sv' = 0
      "10 0.1 20 0\n"    // qt below sv: negative net resistance
      "10 0.2 100 0\n"   // Ic above 4.6
      "10 0.3 -5 0\n");  // negative fs: Fr < 0
  ASSERT_EQ(p.RowCount, 4);
  EXPECT_FALSE(CptFormed(p.Qt1[1]));
  EXPECT_FALSE(CptFormed(p.Ic[1]));
  EXPECT_FALSE(CptFormed(p.Qtn[1]));
  EXPECT_FALSE(CptFormed(p.Vs[1]));
  EXPECT_NEAR(p.Fr[1], 100 * 40.0 / 5000, 1e-12);
  EXPECT_FALSE(CptFormed(p.Ic[2]));
  EXPECT_EQ(p.Vs[2], 0);
  EXPECT_GT(p.Ic[3], 4.6);
  EXPECT_EQ(p.SptN60[3], 0);
  EXPECT_FALSE(CptFormed(p.Ic[4]));
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(p.SptN60[i], 0) << i;
    if (i != 3) {
      EXPECT_EQ(p.Sbtn[i], 0) << i;
    }
    for (double v : {p.Qt[i], p.Rf[i], p.Sv[i], p.U0[i], p.SvEff[i], p.Qt1[i], p.Fr[i], p.Ic[i],
                     p.Qtn[i], p.Vs[i]})
      EXPECT_FALSE(std::isinf(v)) << i;
  }
}

TEST(CptDerivedColumns, TotalStressFollowsDepthInAnyOrder) {
  // Sv is accumulated from depth steps: depths out of order or above the
  // surface must still give 19 x depth, and no pore pressure above it.
  const CptProfile& p = Import("5 3 10 0\n2 3 10 0\n8 3 10 0\n-1 3 10 0\n");
  const double depths[] = {5, 2, 8, -1};
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(p.Sv[i], 19.0 * depths[i - 1], 1e-9) << i;
  EXPECT_EQ(p.U0[4], 0);
}

struct ReadCase {
  const char* name;
  const char* text;
  int rows;
  double last[4];  // depth, qc, fs, u of the last row read
};

// List-directed records as a spreadsheet or a logger may write them.
const ReadCase kReadCases[] = {
    {"blanks", "1 2 3 4\n", 1, {1, 2, 3, 4}},
    {"commas and tabs", "1,2,\t3 , 4\n", 1, {1, 2, 3, 4}},
    {"blank lines skipped", "\n\n1 2 3 4\n\n5 6 7 8\n", 2, {5, 6, 7, 8}},
    {"row over two lines", "1 2\n3 4\n", 1, {1, 2, 3, 4}},
    {"text after the fourth number ignored", "1 2 3 4 depth ok\n5 6 7 8\n", 2, {5, 6, 7, 8}},
    {"exponents", "1e1 2.5D0 .5 -3.+2\n", 1, {10, 2.5, 0.5, -300}},
    {"CR LF line ends", "1 2 3 4\r\n5 6 7 8\r\n", 2, {5, 6, 7, 8}},
    {"CR line ends", "1 2 3 4\r5 6 7 8\r", 2, {5, 6, 7, 8}},
    {"mixed line ends", "1 2 3 4\r5 6 7 8\n9 9 9 9\r\n3 3 3 3", 4, {3, 3, 3, 3}},
    {"row over two CR lines", "1 2\r3 4\r5 6 7 8\r", 2, {5, 6, 7, 8}},
    {"repeat count", "1 3*2.5\n", 1, {1, 2.5, 2.5, 2.5}},
    // Items left out read as 0, not as the row's earlier contents.
    {"null value", "9 9 9 9\n1,,3,4\n", 2, {1, 0, 3, 4}},
    {"slash ends the row", "9 9 9 9\n1 2/\n5 6 7 8\n", 3, {5, 6, 7, 8}},
    {"slash keeps row cleared", "9 9 9 9\n1 2 /\n", 2, {1, 2, 0, 0}},
    {"null repeat", "9 9 9 9\n1 2*\n,4\n", 2, {1, 0, 0, 4}},
    {"header line skipped", "Depth qc fs u\n1 2 3 4\n", 1, {1, 2, 3, 4}},
    {"stops at a word", "1 2 3 4\n5 6 x 8\n9 9 9 9\n", 1, {1, 2, 3, 4}},
    {"short last row not counted", "1 2 3 4\n5 6 7", 1, {1, 2, 3, 4}},
    {"not a number", "1 2 3 nan\n", 0, {0, 0, 0, 0}},
    {"overflow", "1 2 3 1e999\n", 0, {0, 0, 0, 0}},
    {"bad repeat", "0*1 2 3 4\n", 0, {0, 0, 0, 0}},
    {"empty", "", 0, {0, 0, 0, 0}},
};

TEST(CptReading, ListDirectedRecords) {
  // Each row is one list-directed read of four numbers; what it cannot read
  // ends the reading, and nothing of an earlier row or import shows through.
  for (const ReadCase& c : kReadCases) {
    CptProfile& p = Fresh();
    p.Qc[2] = 77;  // as an earlier import may have left it
    const CptReadOutcome out = ReadCptRows(std::string(c.text), p);
    EXPECT_EQ(out.rows, c.rows) << c.name;
    EXPECT_EQ(p.RowCount, c.rows) << c.name;
    EXPECT_FALSE(out.truncated) << c.name;
    if (c.rows == 0) continue;
    const int i = c.rows;
    EXPECT_EQ(p.Depth[i], c.last[0]) << c.name;
    EXPECT_EQ(p.Qc[i], c.last[1]) << c.name;
    EXPECT_EQ(p.Fs[i], c.last[2]) << c.name;
    EXPECT_EQ(p.U[i], c.last[3]) << c.name;
  }
}

// The same file of 20 readings, a header and a line that ends the
// readings, with each common line ending.
std::string TwentyReadings(const std::string& end, bool stopAtEleven) {
  std::string text = "Depth qc fs u" + end;
  for (int i = 1; i <= 20; ++i) {
    if (stopAtEleven && i == 11) text += "end of probe" + end + end;  // and a blank line
    text += std::to_string(i) + " 5 40 10" + end;
  }
  return text;
}

TEST(CptReading, EveryCommonLineEndingReadsEveryReading) {
  // Wrong: a file with CR-only line ends read as one record, so 1 reading of
  // 20 was shown and the other 19 went unmentioned.
  for (const char* end : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    CptProfile& p = Fresh();
    CptReadOutcome out = ReadCptRows(TwentyReadings(end, false), p);
    EXPECT_EQ(out.rows, 20);
    EXPECT_EQ(out.skippedLines, 1);
    EXPECT_EQ(out.stopLine, 0);
    EXPECT_EQ(p.Depth[20], 20);
    EXPECT_EQ(p.U[20], 10);
    // Where the readings stop, the line is named and what was not read is
    // counted: that line and the ten readings after it (not the blank line).
    out = ReadCptRows(TwentyReadings(end, true), p);
    EXPECT_EQ(out.rows, 10);
    EXPECT_EQ(out.stopLine, 12);
    EXPECT_EQ(out.linesNotRead, 11);
  }
}

TEST(CptReading, RowLimit) {
  // The profile holds 10000 rows: a file of exactly that many is read whole;
  // a longer one gives 10000 and says so.
  CptProfile& p = Fresh();
  CptReadOutcome out = ReadCptRows(Rows(kMaxCptRows), p);
  EXPECT_EQ(out.rows, kMaxCptRows);
  EXPECT_FALSE(out.truncated);
  out = ReadCptRows(Rows(kMaxCptRows + 1), p);
  EXPECT_EQ(out.rows, kMaxCptRows);
  EXPECT_EQ(p.RowCount, kMaxCptRows);
  EXPECT_TRUE(out.truncated);
  EXPECT_EQ(out.rowsNotRead, 1);
  EXPECT_NEAR(p.Depth[kMaxCptRows], 0.02 * kMaxCptRows, 1e-9);
  EXPECT_EQ(ReadCptRows(Rows(kMaxCptRows + 3), p).rowsNotRead, 3);
  // What follows the limit but is no row is not a lost row.
  out = ReadCptRows(Rows(kMaxCptRows) + "end of test\n", p);
  EXPECT_FALSE(out.truncated);
}

struct LeadCase {
  const char* name;
  const char* text;
  int rows, skipped, stop;
  double firstDepth;
};

TEST(CptReading, HeaderLinesAreSkippedAndCounted) {
  // An export's header lines must neither hide the readings after them nor
  // go unmentioned, and the reader must name the line where a file stops
  // being readings.
  const LeadCase cases[] = {
      {"no header", "1 2 3 4\n", 1, 0, 0, 1},
      {"one header", "Depth qc fs u\n1 2 3 4\n", 1, 1, 0, 1},
      {"three headers", "Probe 7\n\nDepth (m)\tqc (MPa)\n2 2 3 4\n5 6 7 8\n", 2, 3, 0, 2},
      {"record left unfinished", "10 0.8\nDepth\n3 2 3 4\n", 1, 2, 0, 3},
      {"only a header", "Depth qc fs u\n", 0, 1, 0, 0},
      {"only words", "a\nb\nc\n", 0, 3, 0, 0},
      {"empty", "", 0, 0, 0, 0},
      {"stops later", "Depth\n1 2 3 4\n5 6 7 8\nend\n9 9 9 9\n", 2, 1, 4, 1},
  };
  for (const LeadCase& c : cases) {
    CptProfile& p = Fresh();
    const CptReadOutcome out = ReadCptRows(std::string(c.text), p);
    EXPECT_EQ(out.rows, c.rows) << c.name;
    EXPECT_EQ(out.skippedLines, c.skipped) << c.name;
    EXPECT_EQ(out.stopLine, c.stop) << c.name;
    EXPECT_FALSE(out.readError) << c.name;
    if (c.rows > 0) {
      EXPECT_EQ(p.Depth[1], c.firstDepth) << c.name;
    }
  }
}

// Gives its text, then fails the way a file stream does on a read error.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string text_;
};

TEST(CptReading, ReadErrorEndsTheReadingWithoutThrowing) {
  // A failing disk must end the reading with the complete rows kept and the
  // failure reported, never as an exception that ends the program, and a
  // row cut off by the failure must not count.
  const std::pair<const char*, int> cases[] = {
      {"1 2 3 4\n5 6 7 8\n", 2},
      {"1 2 3 4\n5 6 7 3", 1},
      {"", 0},
  };
  for (const auto& [text, rows] : cases) {
    FailingBuffer buffer(text);
    std::istream in(&buffer);
    CptProfile& p = Fresh();
    CptReadOutcome out;
    EXPECT_NO_THROW(out = ReadCptRows(in, p)) << text;
    EXPECT_EQ(out.rows, rows) << text;
    EXPECT_EQ(p.RowCount, rows) << text;
    EXPECT_TRUE(out.readError) << text;
  }
}

TEST(CptFileTitle, BaseNameWithoutExtension) {
  // The tree shows the file's own name: no folder of either kind of path,
  // no extension whatever its length, nothing cut from a name without one.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\site\\CPT-01.txt", "CPT-01"},
      {"/home/eng/site/CPT 02.txt   ", "CPT 02"},
      {"/home/eng/site/probe", "probe"},
      {"/data/run.2024.csv", "run.2024"},
      {"/data/.hidden", ".hidden"},
      {"probe.txt", "probe"},
      {"", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(CptFileTitle(path), title) << path;
}

}  // namespace
