// The unit shaft resistance as the user reads it after a run: in the
// results table by pile length, in the curve right of the profile (which
// the main view's print takes as it is) and in the capacity-against-length
// plot, for projects whose settlement pile differs from the capacity
// analysis in length or in element count.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "input/core/design_factors.h"
#include "input/core/soil_layer_editing.h"
#include "kit/format.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/core/section_properties.h"
#include "results/results_ids.h"
#include "support/program_fixture.h"
#include "views/core/profile_geometry.h"
#include "views/main_view.h"
#include "views/profile_view.h"
#include "views/views_ids.h"

namespace {

constexpr int kResultsGrid = kResultsTableGrid;
constexpr int kProfileWindow = 3;

enum class Kind { Clay, Sand, Rock };

struct Case {
  const char* name;
  std::function<void(ProjectDataSet&)> setUp;
  std::vector<double> bottoms;  // bottom of each layer below the ground surface
  std::vector<Kind> kinds;      // what each layer is
};

// Soft clay 6 m (FHWA clay, constant fs), sand 10 m, rock 10 m; a bored
// pile 0.9 m across, Lmax 24 m in 100 increments, settlement pile 22 m,
// Eurocode 7 UK annex.
void ClaySandRock(ProjectDataSet& p) {
  ASSERT_TRUE(InsertLayer(p.Soil, 1, kBoredPile, kUnitsSI));
  p.Soil.LayerThk[1] = 6.0, p.Soil.LayerThk[2] = 10.0, p.Soil.LayerThk[3] = 10.0;
  PileData& pile = p.Pile;
  pile.SectionDim[1] = pile.PileDiameter = 0.9;
  const SectionProps s = SectionProperties(
      pile.SectionType, pile.SectionDim[1], pile.SectionDim[2], pile.SectionDim[3],
      pile.SectionDim[4], SectionProps{pile.PilePerimeter, pile.ToeArea, 0.0, pile.SecondMoment});
  pile.PilePerimeter = s.perimeter, pile.ToeArea = s.grossArea, pile.SecondMoment = s.secondMoment;
  p.Options.PL = 24.0, p.Options.NumIncrements = 100;
  pile.SettlementPileLength = 22.0;
  SetDesignCodeDefaults(p.Design, kEc7UkAnnex, pile.PileType);
  p.Design.DesignCode = kEc7UkAnnex;
}

const Case kCases[] = {
    {"sand over rock, settlement pile 20 m of 25",
     [](ProjectDataSet& p) { p.Pile.SettlementPileLength = 20.0; },
     {15.0, 30.0},
     {Kind::Sand, Kind::Rock}},
    {"clay, sand and rock, settlement pile 22 m of 24",
     ClaySandRock,
     {6.0, 16.0, 26.0},
     {Kind::Clay, Kind::Sand, Kind::Rock}},
    {"sand over rock, 60 elements against 100 increments over the same length",
     [](ProjectDataSet& p) { p.Options.PileLNE = 60; },
     {15.0, 30.0},
     {Kind::Sand, Kind::Rock}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// The first of a series of shown values that is wrong, and how many are.
struct Wrong {
  std::string first;
  int count = 0;
  void Note(bool ok, const std::string& what) {
    if (ok) return;
    if (count++ == 0) first = what;
  }
};

class UnitShaftDepths : public ProgramTest, public ::testing::WithParamInterface<Case> {
 protected:
  // What the layer at depth z (below the ground surface) is; a depth on a
  // boundary belongs to the layer below.
  Kind KindAt(double z) const {
    const Case& c = GetParam();
    for (std::size_t k = 0; k < c.bottoms.size(); ++k)
      if (z < c.bottoms[k]) return c.kinds[k];
    return c.kinds.back();
  }
};

TEST_P(UnitShaftDepths, TableAndPlotsShowEachValueAtItsOwnDepth) {
  // Wrong: the unit shaft resistance, computed at the settlement nodes, was
  // listed and drawn as if it stood at the capacity nodes, so the step into
  // a new layer moved by the ratio of the two node spacings (into rock at
  // 18.75 m instead of 15 m).
  const Case& c = GetParam();
  // The project is opened from its file, as a user would open one.
  StartWithNewProject();
  const std::string file = Path("depths.WQN");
  auto project = std::make_unique<ProjectDataSet>(gProject);
  c.setUp(*project);
  {
    auto none = std::make_unique<ResultDataSet>();
    std::ofstream(file, std::ios::binary) << SerializeProjectFile(*project, 1, *none);
  }
  kit::test::AnswerFileDialog(file);
  Menu(cmd::Open);
  RunAnalysisAndCloseReport();
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  // The run took the project as it stands in the file.
  ASSERT_EQ(gProject.Pile.SettlementPileLength, project->Pile.SettlementPileLength);
  ASSERT_EQ(gProject.Pile.SectionDim[1], project->Pile.SectionDim[1]);
  ASSERT_EQ(gProject.Options.PileLNE, project->Options.PileLNE);
  ASSERT_EQ(gProject.Options.PL, project->Options.PL);
  ASSERT_EQ(gProject.Design.DesignCode, project->Design.DesignCode);

  const ProjectDataSet& p = gProject;
  const CapacityResults& r = gResults.Capacity;
  const int N = p.Options.NumIncrements, M = p.Options.PileLNE;
  const double Ls = p.Pile.SettlementPileLength, PL = p.Options.PL;
  // The soil's own values: the rock's constant resistance at the toe of the
  // settlement pile and, where the top layer is the clay, its constant one.
  const double rock = r.UnitShaftResult[M + 1];
  const double clay = r.UnitShaftResult[1];
  const auto settlementDepth = [&](int j) { return (j - 1) * Ls / M; };
  ASSERT_EQ(KindAt(settlementDepth(M + 1)), Kind::Rock);
  // Each settlement node's own value is of the layer it lies in.
  for (int j = 1; j <= M + 1; ++j) {
    const Kind kind = KindAt(settlementDepth(j));
    if (kind == Kind::Sand) {
      ASSERT_NE(r.UnitShaftResult[j], rock) << "node " << j;
    } else {
      ASSERT_EQ(r.UnitShaftResult[j], kind == Kind::Rock ? rock : clay) << "node " << j;
    }
  }
  // Whether a shown value is of the layer at its depth: the rock's or the
  // clay's own value, or for the sand neither.
  const bool clayOnTop = c.kinds.front() == Kind::Clay;
  const auto ofLayer = [&](Kind kind, auto value, auto rockValue, auto clayValue) {
    if (kind == Kind::Sand) return value != rockValue && (!clayOnTop || value != clayValue);
    return value == (kind == Kind::Rock ? rockValue : clayValue);
  };

  // What the user is shown: the table, the curve right of the profile and
  // the plot against pile length.
  const auto checkShown = [&](const std::string& when) {
    SCOPED_TRACE(when);
    // The table by pile length: the value at the depth of each pile's toe,
    // nothing below the settlement pile.
    Menu(cmd::AnalysisResults);
    const auto shown = [](double v) { return Trim(kit::FormatEditDescriptor(v, "(F13.2)")); };
    Wrong table;
    for (int i = 1; i <= N + 1; ++i) {
      const double z = (i - 1) * PL / N;
      const std::string cell = Trim(kit::test::GridCellText(kResultsTablePage, kResultsGrid, 2, i));
      const bool ok = z > Ls + 1e-9
                          ? cell.empty()
                          : !cell.empty() && ofLayer(KindAt(z), cell, shown(rock), shown(clay));
      table.Note(ok,
                 "row " + std::to_string(i) + " at " + std::to_string(z) + " m: '" + cell + "'");
    }
    EXPECT_EQ(table.first, "") << table.count << " rows wrong";

    // The curve right of the profile: one point per settlement node, at the
    // node's level.
    kit::KitSelectWindow(kProfileWindow);
    kit::IGrSelect(kit::TargetWindow);
    gView.SelectedResultPlot = 1;
    DrawProfileWithResults(0);
    ResultsViewFrame frame;
    frame.Pt = static_cast<float>(p.Pile.GroundSurfaceLevel - p.Pile.DBGS);
    DrawResultDepthCurve(frame, 1);
    EXPECT_EQ(frame.Y.size(), static_cast<std::size_t>(M + 1));
    const auto atX = [&](double v) { return 0.5f * frame.W * static_cast<float>(v) / frame.A; };
    Wrong profile;
    for (int j = 1; j <= M + 1 && j <= static_cast<int>(frame.Y.size()); ++j) {
      const double z = settlementDepth(j);
      const float y = frame.Y[static_cast<std::size_t>(j - 1)];
      const float x = frame.X1[static_cast<std::size_t>(j - 1)];
      profile.Note(
          std::abs(y - (frame.Pt - z)) < 1e-4 && ofLayer(KindAt(z), x, atX(rock), atX(clay)),
          "node " + std::to_string(j) + " of depth " + std::to_string(z) + " m drawn at " +
              std::to_string(frame.Pt - y) + " m");
    }
    EXPECT_EQ(profile.first, "") << profile.count << " nodes wrong";

    // The plot against pile length: the settlement nodes within its length.
    std::vector<float> x(kMaxNodes, -1.0f), y(kMaxNodes, 1.0f);
    int k = 1;
    PlotCapacityVsLength(k, x.data(), y.data());
    Wrong plot;
    for (int j = 1; j <= M + 1 && settlementDepth(j) <= PL + 1e-9; ++j) {
      const double z = settlementDepth(j);
      const float yj = y[static_cast<std::size_t>(j - 1)], xj = x[static_cast<std::size_t>(j - 1)];
      plot.Note(std::abs(yj + z) < 1e-4 &&
                    ofLayer(KindAt(z), xj, static_cast<float>(rock), static_cast<float>(clay)),
                "node " + std::to_string(j) + " of depth " + std::to_string(z) + " m drawn at " +
                    std::to_string(-yj) + " m");
    }
    EXPECT_EQ(plot.first, "") << plot.count << " nodes wrong";
    Press(kAnalysisResultsDialog, 2);
  };
  checkShown("after the run");

  // The run saved the results with the project, the values at the
  // settlement nodes as every version stores them; opened again, they stand
  // where they stood.
  const double length = gProject.Pile.SettlementPileLength;
  const int elements = gProject.Options.PileLNE;
  gResults.Capacity.UnitShaftResult.fill(-1.0);  // whatever shows next comes from the file
  kit::test::AnswerFileDialog(file);
  Menu(cmd::Open);
  ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  ASSERT_EQ(gResults.Capacity.UnitShaftResult[1], clay);
  ASSERT_EQ(gProject.Pile.SettlementPileLength, length);
  ASSERT_EQ(gProject.Options.PileLNE, elements);
  checkShown("after the file was opened again");
}

INSTANTIATE_TEST_SUITE_P(Projects, UnitShaftDepths, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
