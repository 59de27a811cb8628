// The older text echo read into a project and the lateral text layout
// compared with one: golden files built to the layouts' tables, each edge
// of the layouts, and the faults the readers must not have (half-loaded
// projects, arrays overrun, a check that writes, signed tolerances).
#include "legacy/core/text_project/text_project_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Golden(const char* name) {
  std::ifstream in(std::string(MORVANE_TESTS_DIR) + "/legacy_text_core/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t e = text.find('\n', pos);
    if (e == std::string::npos) e = text.size();
    std::string l = text.substr(pos, e - pos);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
    pos = e + 1;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}

std::string Es(double v) {
  char b[40];
  std::snprintf(b, sizeof b, "%24.14E", v);
  return b;
}

// The golden file with line `n` (1-based) replaced, removed (nullptr) or
// with lines inserted after it.
std::string Edited(const std::string& text, int n, const char* line) {
  auto lines = Lines(text);
  if (line == nullptr) {
    lines.erase(lines.begin() + (n - 1));
  } else {
    lines.at(static_cast<std::size_t>(n - 1)) = line;
  }
  return Join(lines);
}
std::string Edited(const std::string& text, int n, const std::string& line) {
  return Edited(text, n, line.c_str());
}

std::unique_ptr<TextProjectRecord> Before() {
  auto r = std::make_unique<TextProjectRecord>();
  // The program's project in memory is always a whole one.
  ApplyNewProjectDefaults(r->Project, "01/01/2026");
  r->Project.Design.DesignCode = 4;
  r->Project.Design.ResistanceFactor[4] = 1.7;
  r->Project.Options.UnitSystem = 1;
  r->Project.Pile.SectionDim[1] = 0.9;
  r->Project.Pile.DBGS = 1.25;
  r->TZNodeCount = 3;
  r->TZNodeList[1] = 7;
  r->TZNodeList[3] = 9;
  return r;
}

// --- the reader -------------------------------------------------------------------

TEST(ReadProjectText, GoldenFileReadsEveryField) {
  auto r = Before();
  const TextReadOutcome o = ParseProjectText(Golden("older_echo.DAT"), *r);
  ASSERT_TRUE(o.accepted) << o.problem;
  const ProjectDataSet& p = r->Project;
  EXPECT_EQ(p.Info.ProjectTitle.str(), "Golden older project");
  EXPECT_EQ(p.Info.ProjectDescription.str(), "Older echo sample");
  EXPECT_EQ(p.Options.NumIncrements, 100);
  // The factors stand in file order shaft, base, tensile.
  EXPECT_DOUBLE_EQ(p.Design.ResistanceFactor[1], 0.5);
  EXPECT_DOUBLE_EQ(p.Design.ResistanceFactor[3], 0.6);
  EXPECT_DOUBLE_EQ(p.Design.ResistanceFactor[2], 0.4);
  EXPECT_EQ(p.Options.PlugCondition, 1);
  EXPECT_DOUBLE_EQ(p.Options.DepthParamX2, 0.8);
  EXPECT_EQ(p.Pile.SectionType, 1);
  EXPECT_DOUBLE_EQ(p.Pile.PileDiameter, 0.6);
  EXPECT_DOUBLE_EQ(p.Options.PileModulus, 3.5e7);
  EXPECT_DOUBLE_EQ(p.Options.PL, 25.0);
  ASSERT_EQ(p.Soil.LayerNo, 1);
  EXPECT_EQ(p.Soil.LayerName[1].str(), "Soft clay");
  EXPECT_EQ(p.Soil.AnalysisModel[1], 121);
  EXPECT_DOUBLE_EQ(p.Soil.LayerParams(2, 1), 50.0);
  EXPECT_DOUBLE_EQ(p.Soil.LayerParams(8, 1), 1.5);
  EXPECT_DOUBLE_EQ(p.Soil.MaxFb[1], 9000.0);
  EXPECT_EQ(p.Soil.LayerColour[1], 32768);
  EXPECT_EQ(p.Soil.DefaultMaxResistance[1], 1);
  EXPECT_DOUBLE_EQ(p.Loads.AxialLoad, 1000.0);
  EXPECT_EQ(r->TZNodeCount, 2);
  EXPECT_EQ(r->TZNodeList[1], 1);
  EXPECT_EQ(r->TZNodeList[2], 51);
  EXPECT_EQ(r->TZNodeList[3], 9);  // entries past the count stay
  // Fields the layout does not hold keep their values.
  EXPECT_EQ(p.Design.DesignCode, 4);
  EXPECT_DOUBLE_EQ(p.Design.ResistanceFactor[4], 1.7);
  EXPECT_EQ(p.Options.UnitSystem, 1);
  EXPECT_DOUBLE_EQ(p.Pile.DBGS, 1.25);
}

TEST(ReadProjectText, LayoutEdges) {
  const std::string golden = Golden("older_echo.DAT");
  {
    // An integer real field takes 14 implied decimals; a long title is cut.
    auto r = Before();
    std::string text = Edited(golden, 24, std::string(22, ' ') + "25");
    text = Edited(text, 3, std::string(70, 'T'));
    ASSERT_TRUE(ParseProjectText(text, *r).accepted);
    EXPECT_DOUBLE_EQ(r->Project.Options.PL, 25e-14);
    EXPECT_EQ(r->Project.Info.ProjectTitle.str(), std::string(64, 'T'));
  }
  {
    // Section type 7: no section line; the width keeps the old first dimension.
    auto r = Before();
    std::string text = Edited(golden, 20, "7");
    text = Edited(text, 21, nullptr);
    const TextReadOutcome o = ParseProjectText(text, *r);
    ASSERT_TRUE(o.accepted) << o.problem;
    EXPECT_DOUBLE_EQ(r->Project.Pile.PileDiameter, 0.9);
    EXPECT_DOUBLE_EQ(r->Project.Options.PileModulus, 3.5e7);
  }
  {
    // A user-defined section: the separate second-moment line wins.
    auto r = Before();
    const std::string text =
        Edited(Edited(golden, 20, "6"), 21, Es(0.7) + Es(2.2) + Es(0.38) + Es(0.5));
    ASSERT_TRUE(ParseProjectText(text, *r).accepted);
    EXPECT_DOUBLE_EQ(r->Project.Pile.PileDiameter, 0.7);
    EXPECT_DOUBLE_EQ(r->Project.Pile.PilePerimeter, 2.2);
    EXPECT_DOUBLE_EQ(r->Project.Pile.SecondMoment, 6.361725e-3);
  }
  {
    // No layers: no layer lines and no "GUI" line; no t-z nodes keeps the list.
    auto lines = Lines(golden);
    lines.at(26) = " 0";
    lines.erase(lines.begin() + 27, lines.begin() + 36);  // the layer lines
    lines.erase(lines.begin() + 30, lines.begin() + 33);  // "GUI" and the layer's two lines
    lines.resize(30);
    lines.push_back("  0");
    auto r = Before();
    const TextReadOutcome o = ParseProjectText(Join(lines), *r);
    ASSERT_TRUE(o.accepted) << o.problem;
    EXPECT_EQ(r->Project.Soil.LayerNo, 0);
    EXPECT_EQ(r->TZNodeCount, 0);
    EXPECT_EQ(r->TZNodeList[1], 7);
  }
}

// A bad line, a count beyond the arrays or a short file refuses the whole
// file: nothing of it reaches the project, and the problem names the line.
TEST(ReadProjectText, RefusedFileChangesNothing) {
  const std::string golden = Golden("older_echo.DAT");
  struct Case {
    std::string text;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {Edited(golden, 24, "Soil"), 24, "line 24"},          // a word for a number
      {Edited(golden, 27, "51"), 27, "outside 0 to 50"},    // more layers than the table holds
      {Edited(golden, 43, "999"), 43, "outside 0 to 301"},  // more t-z nodes than the list
      {Edited(golden, 44, "  0"), 44, "outside 1 to 301"},  // a node that does not exist
      {Edited(golden, 10, "      5000"), 10, "outside 1 to 300"},  // increments beyond the nodes
      {golden.substr(0, golden.size() - 12), 0, "ends before"},    // the last line missing
      {Edited(golden, 30, Es(0.0)), 0, "no positive thickness"},
      {Edited(golden, 24, Es(std::nan(""))), 0, "maximum pile length is not a number"},
  };
  for (const Case& c : cases) {
    auto r = Before();
    const auto before = std::make_unique<TextProjectRecord>(*r);
    const TextReadOutcome o = ParseProjectText(c.text, *r);
    EXPECT_FALSE(o.accepted) << c.says;
    EXPECT_NE(o.problem.find(c.says), std::string::npos) << o.problem;
    if (c.line > 0) {
      EXPECT_EQ(o.line, c.line) << c.says;
    }
    EXPECT_EQ(r->Project.Info.ProjectTitle.str(), before->Project.Info.ProjectTitle.str());
    EXPECT_EQ(r->Project.Options.NumIncrements, before->Project.Options.NumIncrements);
    EXPECT_EQ(r->TZNodeCount, 3);
    EXPECT_TRUE(r->Project.Soil.LayerName == before->Project.Soil.LayerName);
  }
}

// --- the change check --------------------------------------------------------------

// The project in memory that the lateral golden file was written from.
std::unique_ptr<TextProjectRecord> LateralMemory() {
  auto r = std::make_unique<TextProjectRecord>();
  ProjectDataSet& p = r->Project;
  p.Info.ProjectTitle = "Golden lateral project";
  p.Info.JobNumber = "J-2208";
  p.Info.DesignEngineer = "A. Engineer";
  p.Info.ClientName = "Harbour Authority";
  p.Info.ProjectDate = "01/01/2020";  // the date is never compared
  p.Info.ProjectDescription = "Lateral echo sample";
  r->LoadSettleNo = 50;
  r->Lateral.Options.MaxIterationsPerStep = 20;
  r->Lateral.Options.MaxHeadDisplacement = 0.1;
  r->Lateral.Options.ConvergenceTolerance = 1e-3;
  r->Lateral.Options.InitialLoadStep = 0.1;
  p.Options.NumIncrements = 100;
  p.Options.UnitSystem = 1;
  p.Pile.PileType = 1;
  p.Pile.SectionType = 1;
  p.Pile.SectionDim[1] = 0.6;
  p.Pile.PileDiameter = 0.6;
  p.Options.PileModulus = 3.5e7;
  p.Pile.SecondMoment = 6.361725e-3;
  p.Options.PL = 25.0;
  p.Pile.GroundSurfaceLevel = -2.0;
  p.Pile.BendingStiffnessMode = 1;
  p.Pile.SegmentNo = 2;
  p.Pile.SegmentLength[1] = 10.0;
  p.Pile.SegmentEI[1] = 2.0e6;
  p.Pile.SegmentLength[2] = 15.0;
  p.Pile.SegmentEI[2] = 1.5e6;
  r->Lateral.HeadCondition = kPartiallyRestrainedHead;
  r->Lateral.RotationalSpring = 5000.0;
  p.Soil.LayerNo = 1;
  p.Soil.LayerName[1] = "Soft clay";
  p.Soil.LayerWaterState[1] = 1;
  p.Soil.LayerThk[1] = 25.0;
  p.Soil.LayerType[1] = 2;
  const double params[8] = {18.0, 50.0, 0.8, 0, 0, 21, 0, 1.5};
  for (int k = 1; k <= 8; ++k) p.Soil.LayerParams(k, 1) = params[k - 1];
  r->Lateral.LoadTypeOption = 0;
  r->Lateral.CyclicLoadCount = 100;
  p.Loads.AxialLoad = 1000.0;
  p.Loads.ShearForce = 50.0;
  p.Loads.HeadMoment = 20.0;
  r->Lateral.DistributedLoadOption = 0;
  r->Lateral.DistributedLoadCount = 2;
  // Rows name nodes; the load columns are indexed by node.
  r->Lateral.DistributedLoadNode[1] = 1;
  r->Lateral.DistributedLoadNode[2] = 5;
  r->Lateral.DistributedShear[1] = 3.0;
  r->Lateral.DistributedMoment[1] = 1.0;
  r->Lateral.DistributedShear[5] = 2.0;
  r->Lateral.DistributedMoment[5] = 0.5;
  r->Lateral.DistributedShear[2] = 99.0;  // row 2's slot: not node 5's
  r->Lateral.GroupEffectOption = 0;
  p.Soil.PMultiplier[1] = 0.8;
  p.Soil.LayerColour[1] = 32768;
  p.Soil.DefaultStiffness[1] = 1;
  p.Soil.DefaultStrength[1] = 1;
  p.Soil.DefaultPYPara[1] = 1;
  r->TZNodeCount = 1;
  r->TZNodeList[1] = 4;
  return r;
}

int Check(const std::string& text, const TextProjectRecord& memory) {
  const TextCompareOutcome o = CompareProjectTextBytes(text, memory);
  EXPECT_TRUE(o.code != kTextBadFile) << o.problem;
  return o.code;
}

TEST(CompareProjectText, GoldenFileMatchesItsProjectAndOnlyReads) {
  const auto memory = LateralMemory();
  const auto copy = std::make_unique<TextProjectRecord>(*memory);
  const TextCompareOutcome o = CompareProjectTextBytes(Golden("lateral_echo.DAT"), *memory);
  EXPECT_EQ(o.code, kTextNoDifference) << o.problem;
  // The file's t-z selection (2 nodes) is not taken over.
  EXPECT_EQ(memory->TZNodeCount, copy->TZNodeCount);
  EXPECT_EQ(memory->TZNodeList[1], 4);
  // Trace: the two titles first, then per parameter file, memory, difference,
  // then the flags from the file and from memory.
  ASSERT_GE(o.trace.size(), 2u + 24u + 6u);
  EXPECT_EQ(o.trace[0].label, "Golden lateral project");
  EXPECT_EQ(o.trace[1].label, "Golden lateral project");
  EXPECT_EQ(o.trace[2].label, "PyParaB");
  EXPECT_DOUBLE_EQ(o.trace[2].real, 18.0);
  EXPECT_EQ(o.trace[4].label, "DLT");
  EXPECT_EQ(o.trace[26].label, "DefaultStiffnessB");
  EXPECT_EQ(o.trace[29].label, "DefaultStiffness");
}

TEST(CompareProjectText, FirstDifferenceByItsCode) {
  const std::string golden = Golden("lateral_echo.DAT");
  struct Case {
    int line;
    std::string text;
    int code;
  };
  const Case cases[] = {
      {7, "31/12/1999", 0},                    // the date is not compared
      {3, "Golden lateral project      ", 0},  // trailing blanks
      {3, "Golden lateraL project", kTextTitle},
      {10, " 49", kTextLoadSettleNo},
      {12, Es(0.1001), 0},  // within one per mille
      {12, Es(0.1002), kTextMaxHeadDisplacement},
      {20, Es(0.61), kTextSectionDim1},
      {21, Es(0.0), kTextPileModulus},
      {22, Es(7e-3), kTextSecondMoment},  // its own code, not 39
      {24, Es(1.0), kTextSurfaceAngle},
      // A negative memory value still differs (the divisor is its magnitude).
      {26, Es(5.0), kTextGroundSurfaceLevel},
      {27, "0", kTextBendingStiffnessMode},  // its own code, not 396
      {30, "    1.50000000000000E+01    1.60000000000000E+06", kTextSegmentEI},
      {32, Es(5100.0), kTextRotationalSpring},  // read for the partial head
      {35, "Stiff clay", kTextLayerName},
      {39, Es(18.0) + Es(50.0) + Es(0.8) + Es(0.0005) + Es(0) + Es(21) + Es(0) + Es(1.5), 0},
      {39, Es(18.0) + Es(50.0) + Es(0.8) + Es(0.01) + Es(0) + Es(21) + Es(0) + Es(1.5),
       kTextLayerParams},
      {39, Es(18.0) + Es(50.05) + Es(0.8) + Es(0) + Es(0) + Es(21) + Es(0) + Es(1.5), 0},
      {42, "  101", kTextCycleCount},
      {43, Es(1000.0) + Es(50.0) + Es(21.0), kTextHeadMoment},
      {47, "   5" + Es(2.0) + Es(0.6), kTextDistLoadMoment},  // node 5's moment, not row 2's
      {47, "   6" + Es(2.0) + Es(0.5), kTextDistLoadNode},
      {49, Es(0.9), kTextPMultiplier},
      {51, "     32769", kTextLayerColour},
      {52, "  1  0  1", kTextDefaultStrength},
      {54, "  3", 0},  // t-z nodes are not compared
  };
  const auto memory = LateralMemory();
  for (const Case& c : cases) {
    EXPECT_EQ(Check(Edited(golden, c.line, c.text), *memory), c.code) << "line " << c.line;
  }
  // Memory 0 against a file's 0 is equal; against 1 it differs.
  auto zero = LateralMemory();
  zero->Project.Options.PileModulus = 0.0;
  EXPECT_EQ(Check(Edited(golden, 21, Es(0.0)), *zero), 0);
  EXPECT_EQ(Check(Edited(golden, 21, Es(1.0)), *zero), kTextPileModulus);
  // A layer parameter of 100 and a file value larger by 0.09.
  auto hundred = LateralMemory();
  hundred->Project.Soil.LayerParams(2, 1) = 100.0;
  EXPECT_EQ(
      Check(Edited(golden, 39,
                   Es(18.0) + Es(100.09) + Es(0.8) + Es(0) + Es(0) + Es(21) + Es(0) + Es(1.5)),
            *hundred),
      0);
}

TEST(CompareProjectText, AnOpenedFileIsUnchangedWhereItStatesAValueTwice) {
  // The reader keeps the later of two copies of a value; a check that
  // compared the earlier copy called the project read from the file changed.
  const std::string golden = Golden("lateral_echo.DAT");
  {
    // Two rows name node 5: the later row's loads are the node's.
    const std::string text = Edited(golden, 46, "   5" + Es(7.0) + Es(4.0));
    auto read = std::make_unique<TextProjectRecord>(*LateralMemory());
    ASSERT_TRUE(ReadLateralProjectText(text, *read)) << "the lateral layout reads";
    EXPECT_EQ(read->Lateral.DistributedLoadNode[1], 5);
    EXPECT_DOUBLE_EQ(read->Lateral.DistributedShear[5], 2.0);
    EXPECT_EQ(Check(text, *read), kTextNoDifference);
    // The kept copy is still compared.
    read->Lateral.DistributedShear[5] = 7.0;
    EXPECT_EQ(Check(text, *read), kTextDistLoadShear);
  }
  {
    // A user-defined section states its second moment on the section line
    // and again on a line of its own, which the reader keeps.
    const std::string text = Edited(Edited(golden, 19, "6"), 20,
                                    Es(0.6) + Es(2.0) + Es(0.3) + Es(9.0e-3));
    auto read = std::make_unique<TextProjectRecord>(*LateralMemory());
    ASSERT_TRUE(ReadLateralProjectText(text, *read));
    EXPECT_DOUBLE_EQ(read->Project.Pile.SecondMoment, 6.361725e-3);
    EXPECT_EQ(Check(text, *read), kTextNoDifference);
    // A changed second moment differs at its first place in the file.
    read->Project.Pile.SecondMoment = 9.0e-3;
    EXPECT_EQ(Check(text, *read), kTextSectionSecondMoment);
  }
}

TEST(CompareProjectText, OptionalLinesFollowTheOptions) {
  const std::string golden = Golden("lateral_echo.DAT");
  {
    // Static load: no cycle line, the loads come next.
    auto m = LateralMemory();
    m->Lateral.LoadTypeOption = 1;
    EXPECT_EQ(Check(Edited(Edited(golden, 41, "1"), 42, nullptr), *m), 0);
  }
  {
    // A rigid head carries no spring line; a fixed head's "3" none either.
    auto m = LateralMemory();
    m->Lateral.HeadCondition = kRigidHead;
    EXPECT_EQ(Check(Edited(Edited(golden, 31, "1"), 32, nullptr), *m), 0);
    m->Lateral.HeadCondition = 3;
    EXPECT_EQ(Check(Edited(Edited(golden, 31, "3"), 32, nullptr), *m), 0);
  }
  {
    // No group effects: no p-multiplier lines; no distributed loads: no rows.
    auto m = LateralMemory();
    m->Lateral.GroupEffectOption = 1;
    m->Lateral.DistributedLoadOption = 1;
    auto lines = Lines(golden);
    lines.erase(lines.begin() + 48);  // the p-multiplier
    lines.at(47) = " 1";
    lines.erase(lines.begin() + 44, lines.begin() + 47);  // count and rows
    lines.at(43) = " 1";
    EXPECT_EQ(Check(Join(lines), *m), 0);
  }
  {
    // An unknown section type: no section line and no width check.
    auto m = LateralMemory();
    m->Project.Pile.SectionType = 0;
    m->Project.Pile.PileDiameter = 7.0;
    EXPECT_EQ(Check(Edited(Edited(golden, 19, "0"), 20, nullptr), *m), 0);
  }
}

TEST(CompareProjectText, UnreadableFileIsReportedNotFatal) {
  const std::string golden = Golden("lateral_echo.DAT");
  const auto lines = Lines(golden);
  struct Case {
    std::string text;
    const char* says;
    void (*memory)(TextProjectRecord&);
  };
  // Memory holding the same out-of-range count, so that the bound, not a
  // difference, is what stops the check before an array is overrun.
  const Case cases[] = {
      {Join(std::vector<std::string>(lines.begin(), lines.begin() + 20)), "ends before",
       [](TextProjectRecord&) {}},
      {Edited(golden, 28, "11"), "outside 0 to 10",
       [](TextProjectRecord& m) { m.Project.Pile.SegmentNo = 11; }},
      {Edited(golden, 45, " 51"), "outside 0 to 50",
       [](TextProjectRecord& m) { m.Lateral.DistributedLoadCount = 51; }},
      {Edited(golden, 46, "   0" + Es(3.0) + Es(1.0)), "outside 1 to 301",
       [](TextProjectRecord& m) { m.Lateral.DistributedLoadNode[1] = 0; }},
      {Edited(golden, 21, "Soil"), "line 21", [](TextProjectRecord&) {}},
      // The six pile reals are all read before any is compared: a break
      // among them wins over a difference before it.
      {Edited(Edited(golden, 21, Es(1.0)), 23, "Soil"), "line 23", [](TextProjectRecord&) {}},
  };
  for (const Case& c : cases) {
    auto m = LateralMemory();
    c.memory(*m);
    const TextCompareOutcome o = CompareProjectTextBytes(c.text, *m);
    EXPECT_EQ(o.code, kTextBadFile) << c.says;
    EXPECT_NE(o.problem.find(c.says), std::string::npos) << o.problem;
  }
}

TEST(TextReals, RelativeToTheMagnitudeAbsoluteNearZero) {
  EXPECT_FALSE(TextRealsDiffer(-2.0, -2.001));
  EXPECT_TRUE(TextRealsDiffer(5.0, -2.0));
  EXPECT_TRUE(TextRealsDiffer(-2.1, -2.0));
  EXPECT_FALSE(TextRealsDiffer(0.0005, 0.0));
  EXPECT_TRUE(TextRealsDiffer(0.01, 0.0));
  EXPECT_FALSE(TextRealsDiffer(std::nan(""), std::nan("")));
  EXPECT_TRUE(TextRealsDiffer(std::nan(""), 1.0));
}

}  // namespace
