// The modified-since-saved check: which change gives which code, and where
// the tolerances lie.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "project/core/analysis_models.h"
#include "project/core/project_file_format.h"
#include "project_file_core/layout_builder.h"

namespace {

struct Case {
  const char* what;
  std::function<void(ProjectDataSet&)> change;
  int code;
};

TEST(CompareProjectBytes, EachChangeGivesItsCode) {
  // A wrong code would hide results for nothing, or keep stale results
  // shown after a real change of the input.
  layout::Fixture f;
  f.project.Soil.LayerNo = 3;
  f.project.Soil.LayerThk[3] = 5.0;
  f.project.Soil.LayerParams(4, 1) = -20.0;
  f.project.Loads.AxialLoad = -300.0;
  f.project.Design.ModelFactor = -1.0;
  const std::string file = SerializeProjectFile(f.project, 9, *f.results);
  const Case cases[] = {
      {"nothing", [](ProjectDataSet&) {}, 0},
      {"title", [](ProjectDataSet& p) { p.Info.ProjectTitle = "Other"; }, 11},
      {"date only", [](ProjectDataSet& p) { p.Info.ProjectDate = "01/01/2000"; }, 0},
      {"trailing blanks",
       [](ProjectDataSet& p) { p.Info.ClientName = p.Info.ClientName.str() + "  "; }, 0},
      {"unit switch", [](ProjectDataSet& p) { p.Options.UnitSystem = kUnitsEnglish; }, 29},
      {"factor by 8e-7", [](ProjectDataSet& p) { p.Design.ResistanceFactor[6] *= 1 + 8e-7; }, 0},
      {"factor by 1.2e-6", [](ProjectDataSet& p) { p.Design.ResistanceFactor[6] *= 1 + 1.2e-6; },
       2411},
      {"factored load 5e-7", [](ProjectDataSet& p) { p.Design.FactoredLoad[2] = 5e-7; }, 0},
      {"factored load 2e-6", [](ProjectDataSet& p) { p.Design.FactoredLoad[2] = 2e-6; }, 252},
      {"parameter 0 to 9e-7", [](ProjectDataSet& p) { p.Soil.LayerParams(8, 2) = 9e-7; }, 0},
      {"parameter 0 to 1.1e-6", [](ProjectDataSet& p) { p.Soil.LayerParams(8, 2) = 1.1e-6; }, 46},
      {"negative parameter", [](ProjectDataSet& p) { p.Soil.LayerParams(4, 1) = -20.001; }, 46},
      {"settlement length by 2e-5", [](ProjectDataSet& p) { p.Pile.SettlementPileLength += 2e-5; },
       0},
      {"settlement length by 1e-4", [](ProjectDataSet& p) { p.Pile.SettlementPileLength += 1e-4; },
       3931},
      {"stale diameter", [](ProjectDataSet& p) { p.Pile.PileDiameter = 0.5; }, 391},
      {"dimension", [](ProjectDataSet& p) { p.Pile.SectionDim[1] = 0.7; }, 33},
      {"section type", [](ProjectDataSet& p) { p.Pile.SectionType = kRectangular; }, 32},
      {"layer added",
       [](ProjectDataSet& p) {
         p.Soil.LayerNo = 4;
         p.Info.ProjectDescription = "x";
       },
       15},
      {"layer added, later change",
       [](ProjectDataSet& p) {
         p.Soil.LayerNo = 4;
         p.Loads.AxialLoad = 1;
       },
       41},
      {"layer 3 thickness", [](ProjectDataSet& p) { p.Soil.LayerThk[3] = 6.0; }, 44},
      {"layer 1 thickness", [](ProjectDataSet& p) { p.Soil.LayerThk[1] = 6.0; }, 44},
      {"downdrag", [](ProjectDataSet& p) { p.Soil.DowndragForce[2] = 1.0; }, 509},
      {"negative load changed", [](ProjectDataSet& p) { p.Loads.AxialLoad = -310.0; }, 531},
      {"negative model factor changed", [](ProjectDataSet& p) { p.Design.ModelFactor = -1.5; },
       250},
      {"colour", [](ProjectDataSet& p) { p.Soil.LayerColour[3] = 0xFFFFFF; }, 61},
      {"default flag", [](ProjectDataSet& p) { p.Soil.DefaultMaxResistance[2] = 0; }, 65},
      {"lateral input", [](ProjectDataSet& p) { p.Loads.ShearForce = 10; }, 0},
  };
  for (const Case& c : cases) {
    ProjectDataSet m = f.project;
    c.change(m);
    EXPECT_EQ(CompareProjectBytes(file, m), c.code) << c.what;
  }
}

TEST(CompareProjectBytes, OlderVersionDiffersAtPileElements) {
  // An old file must count as changed until it is saved in the current
  // layout; reading it in that layout first misses at the pile elements.
  layout::Fixture f;
  const std::string old = layout::Build("Morvane 2.2", f.project, 9, *f.results);
  ProjectDataSet m = f.project;
  m.Design.DesignCode = 5;
  EXPECT_EQ(CompareProjectBytes(old, m), 210);
}

TEST(CompareProjectBytes, ShortFileCountsAsDifferent) {
  // A cut file cannot stand for the project; reporting "no difference"
  // would skip the save question and lose the changes.
  layout::Fixture f;
  const std::string file = SerializeProjectFile(f.project, 9, *f.results);
  for (std::size_t cut : {std::size_t{0}, std::size_t{300}, std::size_t{1500}, std::size_t{1720}}) {
    EXPECT_EQ(CompareProjectBytes(file.substr(0, cut), f.project), kCompareShortFile) << cut;
  }
  // The node selection and flags after the last layer are not compared.
  EXPECT_EQ(CompareProjectBytes(file.substr(0, 1726), f.project), 0);
}

TEST(CompareProjectBytes, AnOpenedFileIsUnchangedWhereItStatesAValueTwice) {
  // A user-defined section states its second moment on the section line and
  // again after the modulus; the reader keeps the later copy, so a check
  // that judged the earlier one called a freshly opened project changed.
  layout::Fixture f;
  f.project.Pile.SectionType = kUserDefinedSection;
  f.project.Pile.PilePerimeter = 2.0;
  f.project.Pile.ToeArea = 0.3;
  f.project.Pile.SecondMoment = 0.0123456789;
  std::string file = SerializeProjectFile(f.project, 9, *f.results);
  char earlier[8];
  std::memcpy(earlier, &f.project.Pile.SecondMoment, 8);
  const std::size_t at = file.find(std::string(earlier, 8));
  ASSERT_NE(at, std::string::npos);
  ASSERT_NE(file.find(std::string(earlier, 8), at + 8), std::string::npos);
  const double other = 0.05;
  std::memcpy(&file[at], &other, 8);
  layout::Fixture into;
  const ProjectFileReadOutcome out =
      ParseProjectFile(file, into.project, into.selectedResultPlot, *into.results);
  ASSERT_TRUE(out.accepted) << out.problem;
  EXPECT_DOUBLE_EQ(into.project.Pile.SecondMoment, 0.0123456789);
  EXPECT_EQ(CompareProjectBytes(file, into.project), kCompareNoDifference);
  // The kept copy is still compared.
  into.project.Pile.SecondMoment = 0.02;
  EXPECT_EQ(CompareProjectBytes(file, into.project), 39);
}

TEST(CompareProjectBytes, AFileHoldingAnOlderCodeIsUnchangedOnceOpened) {
  // Wrong: the reader took the older model code 125 as 200 and the check
  // compared the file's 125 with it, so a file of the current version
  // counted as changed the moment it was opened (New, Open and Exit asked
  // to save changes nobody made). Every code a reader takes otherwise than
  // stored is compared as taken; a change of it still counts.
  int mapped = 0;
  for (int stored = -1; stored <= 1000; ++stored) {
    if (TakenModelCode(stored) == stored) continue;
    ++mapped;
    SCOPED_TRACE(stored);
    layout::Fixture f;
    f.project.Pile.PileType = kDrivenPile;
    f.project.Soil.LayerType[2] = kCohesiveSoil;
    f.project.Soil.AnalysisModel[2] = stored;
    const std::string file = SerializeProjectFile(f.project, 9, *f.results);
    layout::Fixture into;
    const ProjectFileReadOutcome out =
        ParseProjectFile(file, into.project, into.selectedResultPlot, *into.results);
    ASSERT_TRUE(out.accepted) << out.problem;
    EXPECT_EQ(into.project.Soil.AnalysisModel[2], TakenModelCode(stored));
    EXPECT_EQ(CompareProjectBytes(file, into.project), kCompareNoDifference);
    into.project.Soil.AnalysisModel[2] = kApiClay;
    EXPECT_EQ(CompareProjectBytes(file, into.project), 451);
  }
  EXPECT_GE(mapped, 1);
}

}  // namespace
