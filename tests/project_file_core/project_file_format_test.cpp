// Reading and writing the project file as bytes: the layout, the older
// versions, and files that are cut short or carry impossible counts.
#include "project/core/project_file_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "input/core/design_factors.h"
#include "project/core/analysis_models.h"
#include "project/core/new_layer.h"
#include "project_file_core/layout_builder.h"

namespace {

// Offsets in the file of a new project (circular section, two layers,
// one t-z node).
constexpr std::size_t kNumIncrementsAt = 651;
constexpr std::size_t kPileLNEAt = 655;
constexpr std::size_t kSectionTypeAt = 839;
constexpr std::size_t kLayerNoAt = 903;
constexpr std::size_t kLayer1ThicknessAt = 907 + 256 + 4;
constexpr std::size_t kLayer2ThicknessAt = kLayer1ThicknessAt + 368;
constexpr std::size_t kTzCountAt = 1726;
constexpr std::size_t kTzNode1At = 1730;
constexpr std::size_t kPlotAt = 1734;
constexpr std::size_t kNewProjectSize = 1746;

void PutInt(std::string& s, std::size_t at, int v) {
  layout::Bytes b;
  b.I(v);
  s.replace(at, 4, b.s);
}

void PutReal(std::string& s, std::size_t at, double v) {
  layout::Bytes b;
  b.R(v);
  s.replace(at, 8, b.s);
}

struct Read {
  ProjectDataSet project;
  int plot = -7;
  std::unique_ptr<ResultDataSet> results = std::make_unique<ResultDataSet>();
  ProjectFileReadOutcome outcome;
  explicit Read(const std::string& bytes) {
    outcome = ParseProjectFile(bytes, project, plot, *results);
  }
};

TEST(ProjectFileWriter, NewProjectMatchesTheLayoutByteForByte) {
  // A different length or byte means files written here would not open in
  // the program's other releases, or their own earlier files not here.
  layout::Fixture f;
  const std::string bytes = SerializeProjectFile(f.project, f.selectedResultPlot, *f.results);
  EXPECT_EQ(bytes.size(), kNewProjectSize);
  EXPECT_EQ(bytes, layout::Build("Morvane 2.3", f.project, 9, *f.results));
  EXPECT_EQ(bytes.substr(256, 5), "Title");
  EXPECT_EQ(bytes.substr(899, 4), "Soil");
}

TEST(ProjectFileReader, Version23RoundTripsWithAndWithoutResults) {
  // A field lost, moved or misread would change the project on every open
  // and save; the rewritten file must be the same bytes.
  for (bool withResults : {false, true}) {
    layout::Fixture f;
    f.project.Options.NumIncrements = 40;
    f.project.Options.PileLNE = 60;
    f.project.Pile.SectionType = kHSection;
    f.project.Pile.SectionDim[2] = 0.7;
    f.project.Pile.SectionDim[3] = 0.02;
    f.project.Pile.SectionDim[4] = 0.03;
    f.project.Soil.LayerNo = 3;
    f.project.Soil.LayerName[3] = "Soft clay";
    f.project.Soil.LayerThk[3] = 4.5;
    f.project.Soil.LayerType[3] = kCohesiveSoil;
    f.project.Soil.LayerWaterState[3] = 1;
    f.project.Soil.StrengthInput[3] = kDirectStrength;
    f.project.Soil.AnalysisModel[3] = f.project.Soil.AnalysisModel[1];
    f.project.Soil.NSFFlag[2] = 1;
    f.project.Soil.DowndragForce[2] = -12.5;
    SetDesignCodeDefaults(f.project.Design, kEc7UkAnnex, f.project.Pile.PileType);
    f.project.Design.DesignCode = kEc7UkAnnex;
    f.project.Design.FactoredLoad[3] = 77.0;
    f.results->Settlement.TZNodeCount = 3;
    f.results->Settlement.TZNodeList[2] = 30;
    f.results->Settlement.TZNodeList[3] = 61;
    if (withResults) layout::FillResults(*f.results, 40, 50);
    // A run's results, valid and shown: stored, and reopened shown.
    const std::string file = layout::Build("Morvane 2.3", f.project, 4, *f.results);

    Read r(file);
    ASSERT_TRUE(r.outcome.accepted) << r.outcome.problem;
    EXPECT_EQ(r.outcome.version, kVersion23);
    EXPECT_FALSE(r.outcome.resultsDropped);
    EXPECT_EQ(r.plot, 4);
    EXPECT_EQ(r.project.Options.PileLNE, 60);
    EXPECT_EQ(r.project.Pile.SectionDim[4], 0.03);
    EXPECT_EQ(r.project.Pile.PileDiameter, f.project.Pile.SectionDim[1]);
    EXPECT_EQ(r.project.Pile.PileLC, 25.0);
    EXPECT_EQ(r.project.Soil.LayerName[3].str(), "Soft clay");
    EXPECT_EQ(r.project.Soil.DowndragForce[2], -12.5);
    EXPECT_EQ(r.project.Design.FactoredLoad[3], 77.0);
    EXPECT_EQ(r.results->Settlement.TZNodeList[3], 61);
    EXPECT_EQ(r.results->Capacity.ResultsValid, withResults ? 1 : 0);
    EXPECT_EQ(r.results->Capacity.ResultsShown, withResults ? 1 : 0);
    if (withResults) {
      EXPECT_EQ(file.size(), 934u + 32 + 1200 + 12 + 904u * 41 + 860 + 16 * 50);
      EXPECT_EQ(r.results->Capacity.PileWeightResult[41], 6041);
      EXPECT_EQ(r.results->Settlement.LoadDistribution(5, 41), 12041);
      EXPECT_EQ(r.results->Settlement.TZResistance(51, 41), 25.5 + 41);
      EXPECT_EQ(r.results->Settlement.HeadLoad[50], 5000.0);
      EXPECT_EQ(r.results->Settlement.QWResistance[51], 2550.0);
      EXPECT_EQ(r.results->Settlement.TopSettlement, 0.355);
    }
    EXPECT_EQ(SerializeProjectFile(r.project, r.plot, *r.results), file);
  }
}

TEST(ProjectFileReader, ResultsStoredHiddenAreLeftOutAsAnEarlierInputs) {
  // Wrong: a project whose input changed after its run was saved with its
  // results valid but hidden, and the reopened file offered them as this
  // input's (the load-settlement plot printed the new load beside the old
  // run's settlement).
  const struct {
    int valid, shown;
    bool kept;
  } cases[] = {{1, 1, true}, {1, 0, false}, {1, 7, false}, {0, 1, false}, {0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.valid) + " " + std::to_string(c.shown));
    layout::Fixture f;
    f.project.Options.NumIncrements = 20;
    layout::FillResults(*f.results, 20, 50);
    f.results->Capacity.ResultsValid = c.valid;
    f.results->Capacity.ResultsShown = c.shown;
    Read r(layout::Build("Morvane 2.3", f.project, 9, *f.results));
    ASSERT_TRUE(r.outcome.accepted) << r.outcome.problem;
    EXPECT_EQ(r.results->Capacity.ResultsValid, c.kept ? 1 : 0);
    EXPECT_EQ(r.results->Capacity.ResultsShown, c.kept ? 1 : 0);
    // Only results the file offered as valid are worth a word.
    EXPECT_EQ(r.outcome.resultsDropped, c.valid == 1 && !c.kept);
    EXPECT_EQ(r.outcome.problem.find("may belong to an earlier input") != std::string::npos,
              c.valid == 1 && !c.kept)
        << r.outcome.problem;
  }
}

TEST(ProjectFileReader, OlderVersionsGetTheValuesTheyLack) {
  // Versions 2.0 and 2.2 lack the newer options; wrong stand-ins would
  // change the design of every old project, and 2.0 has no downdrag.
  for (const char* version : {"Morvane 2.0", "Morvane 2.2"}) {
    layout::Fixture f;
    f.project.Options.NumIncrements = 80;
    f.project.Options.UnitSystem = kUnitsEnglish;
    f.project.Options.PL = 30.0;
    f.project.Design.DesignCode = kAashto;
    f.project.Design.ResistanceFactor[1] = 0.9;
    f.project.Soil.NSFFlag[1] = 1;
    f.project.Soil.DowndragForce[1] = 40.0;
    layout::FillResults(*f.results, 80, 50);
    f.results->Capacity.ResultsShown = 1;

    Read r(layout::Build(version, f.project, 3, *f.results));
    ASSERT_TRUE(r.outcome.accepted) << version << ": " << r.outcome.problem;
    const bool v22 = std::string(version) == "Morvane 2.2";
    EXPECT_EQ(r.outcome.version, v22 ? kVersion22 : kVersion20);
    EXPECT_EQ(r.project.Options.UnitSystem, kUnitsEnglish);
    EXPECT_EQ(r.project.Design.DesignCode, kAs2159);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(r.project.Design.ResistanceFactor[k], 0.5);
    EXPECT_EQ(r.project.Design.ModelFactor, 1.4);
    EXPECT_EQ(r.project.Design.ExplicitSLS, 1);
    EXPECT_EQ(r.project.Options.PileLNE, 80);
    EXPECT_EQ(r.project.Pile.SettlementPileLength, 30.0);
    EXPECT_EQ(r.project.Pile.DBGS, 0.0);
    EXPECT_EQ(r.project.Options.SettlementMethod, kLoadTransferMethod);
    EXPECT_EQ(r.project.Options.FlemingMs, 0.01);
    EXPECT_EQ(r.plot, 1);
    EXPECT_EQ(r.results->Capacity.ResultsValid, 0);
    EXPECT_EQ(r.results->Capacity.ResultsShown, 0);
    EXPECT_EQ(r.project.Soil.NSFFlag[1], v22 ? 1 : 0);
    EXPECT_EQ(r.project.Soil.DowndragForce[1], v22 ? 40.0 : 0.0);
    EXPECT_EQ(r.project.Soil.LayerParams(6, 2), f.project.Soil.LayerParams(6, 2));
    EXPECT_EQ(r.project.Soil.LayerColour[2], RgbColour(236, 232, 156));
  }
}

TEST(ProjectFileReader, VersionTextMustMatchExactly) {
  // Another case or zero padding must be refused, not read as some layout.
  layout::Fixture f;
  std::string file = SerializeProjectFile(f.project, 9, *f.results);
  EXPECT_EQ(ProjectFileVersionOf(file), kVersion23);
  std::string lower = file;
  lower[0] = 'm';
  EXPECT_EQ(ProjectFileVersionOf(lower), kVersionUnknown);
  std::string zeros = file;
  zeros[20] = '\0';
  EXPECT_EQ(ProjectFileVersionOf(zeros), kVersionUnknown);
  EXPECT_EQ(ProjectFileVersionOf(file.substr(0, 255)), kVersionUnknown);
  EXPECT_FALSE(Read(lower).outcome.accepted);
}

TEST(ProjectFileReader, ImpossibleCountsAndCodesAreRefusedByName) {
  // Such counts would index beyond the fixed arrays or divide by zero; the
  // file must be refused with a message that names what is wrong.
  layout::Fixture f;
  layout::FillResults(*f.results, 100, 50);
  const std::string good = SerializeProjectFile(f.project, 9, *f.results);
  const std::size_t loadSettleNoAt = kNewProjectSize + 48 * 101 + 40;
  struct Case {
    std::size_t at;
    int value;
    bool real;
    const char* named;
  } cases[] = {
      {kNumIncrementsAt, 301, false, "increments"},
      {kNumIncrementsAt, 0, false, "increments"},
      {kPileLNEAt, 301, false, "pile elements"},
      {kPileLNEAt, -3, false, "pile elements"},
      {kSectionTypeAt, 7, false, "section type"},
      {kSectionTypeAt, 0, false, "section type"},
      {kLayerNoAt, 51, false, "soil layers"},
      {kLayerNoAt, -1, false, "soil layers"},
      {kLayer2ThicknessAt, 0, true, "Soil layer 2"},
      {kLayer1ThicknessAt, -5, true, "Soil layer 1"},
      {kTzCountAt, 302, false, "t-z plot nodes"},
      {kTzCountAt, -1, false, "t-z plot nodes"},
      {kTzNode1At, 0, false, "T-z plot node 1"},
      {kTzNode1At, 302, false, "T-z plot node 1"},
      {kPlotAt, 13, false, "selected result plot"},
      {kPlotAt, 0, false, "selected result plot"},
      {loadSettleNoAt, 51, false, "load-settlement points"},
  };
  ASSERT_TRUE(Read(good).outcome.accepted);
  for (const Case& c : cases) {
    std::string bad = good;
    if (c.real) {
      PutReal(bad, c.at, c.value);
    } else {
      PutInt(bad, c.at, c.value);
    }
    Read r(bad);
    EXPECT_FALSE(r.outcome.accepted) << c.named << " " << c.value;
    EXPECT_NE(r.outcome.problem.find(c.named), std::string::npos) << r.outcome.problem;
  }
}

TEST(ProjectFileReader, AFileCutShortIsRefusedAtEveryLength) {
  // Reading "as far as it goes" would mix two projects; every prefix of a
  // file without results must be refused.
  layout::Fixture f;
  const std::string file = SerializeProjectFile(f.project, 9, *f.results);
  // Each prefix is read into the same fresh data, copied in rather than
  // allocated anew: the result set is megabytes, and a new one per prefix
  // was most of this test's time.
  const ProjectDataSet freshProject;
  const auto freshResults = std::make_unique<ResultDataSet>();
  auto project = std::make_unique<ProjectDataSet>();
  auto results = std::make_unique<ResultDataSet>();
  for (std::size_t n = 0; n < file.size(); ++n) {
    *project = freshProject;
    *results = *freshResults;
    int plot = -7;
    const ProjectFileReadOutcome outcome =
        ParseProjectFile(std::string_view(file).substr(0, n), *project, plot, *results);
    EXPECT_FALSE(outcome.accepted) << n;
    EXPECT_FALSE(outcome.problem.empty()) << n;
  }
}

TEST(ProjectFileReader, ShortResultsBlockKeepsInputAndDropsResults) {
  // The input must survive a damaged results block, but no half-read
  // result may be shown as valid.
  layout::Fixture f;
  f.project.Options.NumIncrements = 20;
  f.project.Info.ProjectTitle = "Kept";
  layout::FillResults(*f.results, 20, 50);
  f.results->Capacity.ResultsShown = 1;
  const std::string file = SerializeProjectFile(f.project, 9, *f.results);
  for (std::size_t cut : {kNewProjectSize + 1, kNewProjectSize + 48 * 21 + 42, file.size() - 1}) {
    auto previous = std::make_unique<ResultDataSet>();
    previous->Capacity.ShaftCapacity[1] = -99;  // stands for the previous results
    Read r("");
    r.outcome = ParseProjectFile(file.substr(0, cut), r.project, r.plot, *previous);
    r.results = std::move(previous);
    ASSERT_TRUE(r.outcome.accepted) << cut;
    EXPECT_TRUE(r.outcome.resultsDropped);
    EXPECT_FALSE(r.outcome.problem.empty());
    EXPECT_EQ(r.project.Info.ProjectTitle.str(), "Kept");
    EXPECT_EQ(r.results->Capacity.ResultsValid, 0);
    EXPECT_EQ(r.results->Capacity.ResultsShown, 0);
    EXPECT_EQ(r.results->Capacity.ShaftCapacity[1], -99);
  }
}

TEST(ProjectFileWriter, CountsBeyondTheArraysNeverReachThem) {
  // Memory holding a count past its array must not make the writer read
  // beyond it; what it writes must read back.
  layout::Fixture f;
  f.project.Options.NumIncrements = 500;  // the options dialog admits it
  f.results->Capacity.ResultsValid = 1;
  f.results->Settlement.TZNodeCount = 400;
  f.results->Settlement.TZNodeList.fill(2);
  std::string file = SerializeProjectFile(f.project, 9, *f.results);
  PutInt(file, kNumIncrementsAt, 100);
  Read r(file);
  ASSERT_TRUE(r.outcome.accepted) << r.outcome.problem;
  EXPECT_EQ(r.results->Settlement.TZNodeCount, kTzNodeCapacity);
  EXPECT_EQ(r.results->Capacity.ResultsValid, 0);
}

// A file whose downdrag acts on soil the pile passes through, in the
// layout of `version`: the new project (sand over rock, 15 m each) with
// 200 kN ticked on the sand, a pile top 14 m down in it and both piles 10 m
// long. Versions before 2.3 hold neither the pile top nor the settlement
// pile's length: a pile from the ground, as long as its maximum length.
struct DowndragFile {
  const char* name;
  const char* version;
  void (*change)(ProjectDataSet&);
  // The note's start; empty: opened without a word.
  const char* named;
};

void TickDowndrag(ProjectDataSet& p, int k) {
  p.Soil.NSFFlag[k] = 1;
  p.Soil.DowndragForce[k] = 200.0;
  SetLayerDefaults(p.Soil, k, p.Options.UnitSystem);
}

// The sand (layer 1) made water, as the soil layer dialog stores it.
void SandMadeWater(ProjectDataSet& p) {
  p.Soil.LayerType[1] = kNullMaterial;
  p.Soil.AnalysisModel[1] = kNullBelowWater;
  SetLayerDefaults(p.Soil, 1, kUnitsSI);
}

constexpr char kOnWater[] = "The downdrag of layer 1, 200 kN, acts on a null-material layer";
constexpr char kBelowToe[] =
    "The downdrag of layer 2, 200 kN, acts on a layer wholly below the pile toe of the "
    "settlement analysis";

const DowndragFile kDowndragFiles[] = {
    {"on the sand the pile top stands in", "Morvane 2.3", [](ProjectDataSet&) {}, ""},
    {"on the sand, the pile top on its bottom", "Morvane 2.3",
     [](ProjectDataSet& p) { p.Pile.DBGS = 15.0; },
     "The downdrag of layer 1, 200 kN, acts on a layer wholly above the pile top"},
    {"on the sand made water", "Morvane 2.3",
     [](ProjectDataSet& p) {
       SandMadeWater(p);
       p.Pile.DBGS = 10.0;
     },
     kOnWater},
    {"on the rock below the toe", "Morvane 2.3",
     [](ProjectDataSet& p) {
       p.Soil.NSFFlag[1] = 0;
       TickDowndrag(p, 2);
       p.Pile.DBGS = 0.0;
     },
     kBelowToe},
    {"2.2: on the rock below the toe", "Morvane 2.2",
     [](ProjectDataSet& p) {
       p.Soil.NSFFlag[1] = 0;
       TickDowndrag(p, 2);
     },
     kBelowToe},
    {"2.2: on the sand made water", "Morvane 2.2",
     [](ProjectDataSet& p) {
       SandMadeWater(p);
       p.Options.PL = 20.0;
     },
     kOnWater},
};

TEST(ProjectFileReader, ADowndragNoSoilAroundThePileGivesOpensAndIsNamed) {
  // Wrong: a file whose downdrag stands on a layer wholly above the pile
  // top, on water or air, or wholly below the settlement pile's toe (as an
  // earlier version could write it) opened without a word, the run then
  // refusing it unannounced; or it was refused, its project lost.
  for (const DowndragFile& c : kDowndragFiles) {
    SCOPED_TRACE(c.name);
    layout::Fixture f;
    TickDowndrag(f.project, 1);
    f.project.Options.PL = 10.0;
    f.project.Pile.SettlementPileLength = 10.0;
    f.project.Pile.DBGS = 14.0;
    c.change(f.project);
    const bool current = std::string(c.version) == "Morvane 2.3";
    const Read r(current ? SerializeProjectFile(f.project, 9, *f.results)
                         : layout::Build(c.version, f.project, 9, *f.results));
    ASSERT_TRUE(r.outcome.accepted) << r.outcome.problem;
    EXPECT_FALSE(r.outcome.valuesOutsideRange) << r.outcome.problem;
    EXPECT_EQ(r.outcome.misplacedDowndrag, *c.named != 0);
    // The project as the file holds it.
    for (int k = 1; k <= 2; ++k) {
      EXPECT_EQ(r.project.Soil.NSFFlag[k], f.project.Soil.NSFFlag[k]);
      EXPECT_EQ(r.project.Soil.DowndragForce[k], f.project.Soil.DowndragForce[k]);
      EXPECT_EQ(r.project.Soil.LayerType[k], f.project.Soil.LayerType[k]);
    }
    if (current) {
      EXPECT_EQ(r.project.Pile.DBGS, f.project.Pile.DBGS);
    }
    if (*c.named == 0) {
      EXPECT_EQ(r.outcome.problem, "");
      continue;
    }
    EXPECT_EQ(r.outcome.problem.rfind(c.named, 0), 0u) << r.outcome.problem;
    EXPECT_NE(r.outcome.problem.find("\r\nThe project was opened as it is;"), std::string::npos)
        << r.outcome.problem;
  }
}

}  // namespace
