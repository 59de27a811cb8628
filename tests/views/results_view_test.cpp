#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "analysis/run_analysis.h"
#include "kit/bitmaps.h"
#include "kit/graphics.h"
#include "results/analysis_results_dialog.h"
#include "view_fixture.h"
#include "views/core/design_resistances.h"
#include "views/core/profile_geometry.h"
#include "views/profile_texts.h"
#include "views/views_ids.h"

namespace viewtest {
namespace {

const int kRock = Rgb(236, 232, 156);
const int kWhite = Rgb(255, 255, 255);
const int kRed = Rgb(255, 0, 0);
const int kBlue = Rgb(0, 0, 255);
const int kGreen = Rgb(0, 191, 0);
constexpr double kSame = 0.995;

void Keep(const std::string& name, int dialog = 0) {
  if (const char* dir = std::getenv("MORVANE_VIEW_SHOTS")) {
    const std::string path = std::string(dir) + "/" + name + ".png";
    if (dialog == 0) {
      kit::test::GrabWindow(0, path);
    } else {
      kit::test::GrabDialog(dialog, path);
    }
  }
}

class ResultsViewTest : public ViewTest {};

// The profile font's line height on the profile view, in user units: the
// results view keeps its rows at least this far apart.
inline double LineHeight() {
  Profile();
  ProfileText(24, 0, 0, 0)();
  return kit::KitTextHeight();
}

TEST_F(ResultsViewTest, LegendsStayInsideANarrowPicture) {
  // Wrong: in a narrow, tall view (a small screen) the legend texts kept
  // their place at 0.35 W and ran past the picture's right edge.
  kit::KitSelectWindow(0);
  kit::KitPlaceWindow(760, 720, 0, 0);
  kit::test::ProcessPending();
  ScaleProfileView();
  RunAnalysis();
  ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
  Keep("results_narrow");
  const auto pic = Profile();
  const ProfileFrame f = ComputeProfileFrame(gProject);
  const int black = Rgb(0, 0, 0);
  // The legend rows, above the ground surface: beside the arrow from 3 %
  // of the frame up, or in a band of their own at the picture's top.
  const double low = f.T + 0.02 * f.H, high = f.Ymax + 0.5 * f.H;
  EXPECT_GT(Count(pic, 0, low, 49, high, black), 100);
  EXPECT_EQ(Count(pic, 49.6, low, 50, high, black), 0);
}

TEST_F(ResultsViewTest, AfterRunThreeCurvesWithTheLegendsOfTheCode) {
  // After a run the combined quantity of AS 2159 must be drawn right of the
  // pile as three curves with their legends, the value axis and the title.
  RunAnalysis();
  ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
  Keep("results");
  const auto pic = Profile();
  const ProfileFrame f = ComputeProfileFrame(gProject);
  for (int colour : {kRed, kBlue, kGreen}) {
    SCOPED_TRACE(colour);
    EXPECT_GT(Count(pic, 0.8, -0.5, 25.5, -24.9, colour), 40);
  }
  // Nothing of the curves left of the pile.
  EXPECT_EQ(Count(pic, -40, -1, -1, -24, kRed), 0);

  const char* legends[3] = {"Combined Plot - Design Geotechnical Strength (kN)",
                            "Factored Total Shaft Resistance (kN)",
                            "Factored End Bearing Resistance (kN)"};
  // The legends 0.02 H apart, or a line apart where that is more.
  const double line = LineHeight();
  const double pitch = std::max(0.02 * f.H, 1.05 * line);
  // All moved left where the widest would pass the picture's right edge,
  // measured a twentieth wider, as a print may set it.
  double widest = 0;
  for (const char* legend : legends) widest = std::max(widest, 1.05 * kit::KitTextWidth(legend));
  const double shift = std::clamp(17.5 + widest - 47.5, 0.0, 60.0);
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(legends[c]);
    const double yL = f.T + 0.03 * f.H + c * pitch;
    const std::string text = legends[c];
    EXPECT_GT(TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                        {ProfileText(24, 0, 0, 0),
                         [&] { kit::KitDrawText(17.5 - shift, yL, text); }, kWhite}),
              kSame);
  }
  const double Pb = -25.0, M = f.M;
  const double numbersY = Pb - std::max(0.075 * M, 1.1 * line);
  const double titleY = numbersY - std::max(0.125 * M, 1.05 * line);
  EXPECT_GT(TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                      {ProfileText(24, 0, 1, 0),
                       [&] {
                         kit::KitDrawText(12.5, titleY,
                                          "Combined Plot - Design Geotechnical Strength (kN)");
                       },
                       kRock}),
            kSame);
  // Value axis: the tick step follows the axis maximum of the design
  // quantities, over this run's nodes.
  const double A = static_cast<float>(ResultAxisMaximum(gProject, gResults.Capacity, 9));
  const double s = ResultAxisTickStep(A);
  const double x4 = 25.0 * s * 4 / A;
  EXPECT_GT(
      TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                {ProfileText(24, 0, 1, 0),
                 [&] { kit::KitDrawText(x4, numbersY, FormattedNumber(4 * s, "(F11.1)")); },
                 kRock}),
      kSame);
  EXPECT_EQ(gView.PlotTitle[9].str(), "Combined Plot - Design Geotechnical Strength");
}

TEST_F(ResultsViewTest, UndefinedPlotAndEmptyResultsDrawNoCurve) {
  // Plot 12 does not exist under AS 2159: the view must fall back to the
  // uplift strength instead of reading past its titles; results of zero
  // draw the axis and the title but no curve and no stray numbers.
  gResults.Capacity.ResultsShown = 1;
  gView.SelectedResultPlot = 12;
  DrawProfileWithResults(0);
  Keep("results_empty");
  auto pic = Profile();
  const ProfileFrame f = ComputeProfileFrame(gProject);
  EXPECT_EQ(Count(pic, 0.8, -0.5, 25.5, -24.9, kRed), 0);
  const double line = LineHeight();
  const double titleY =
      -25.0 - std::max(0.075 * f.M, 1.1 * line) - std::max(0.125 * f.M, 1.05 * line);
  EXPECT_GT(TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                      {ProfileText(24, 0, 1, 0),
                       [&] {
                         kit::KitDrawText(12.5, titleY,
                                          "The Design Geotechnical Strength in Uplift - Rd,g (kN)");
                       },
                       kRock}),
            kSame);

  // Stale entries beyond this run's nodes must not stretch the axis: with
  // a run of 4 increments, the axis scales on those 5 nodes alone.
  gProject.Options.NumIncrements = 4;
  gProject.Pile.PileLC = 25.0;
  for (int i = 1; i <= 5; ++i) {
    gResults.Capacity.ShaftCapacity[i] = 200.0 * (i - 1);
    gResults.Capacity.BaseCapacity[i] = 100.0 * (i - 1);
  }
  gResults.Capacity.ShaftCapacity[101] = 1.0e7;
  gView.SelectedResultPlot = 4;
  DrawProfileWithResults(0);
  pic = Profile();
  // The total 1200 at the toe is the axis maximum: its curve reaches x = 25.
  EXPECT_GT(Count(pic, 24.0, -24.0, 25.6, -25.6, kRed), 0);
}

class CapacityPlotTest : public ViewTest {
 protected:
  // The Analysis Results dialog on its plot page with quantity k chosen.
  void ShowPlotPage(int k) {
    kit::WDialogLoad(kAnalysisResultsDialog);
    kit::WDialogSelect(kAnalysisResultsDialog);
    kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
    // The quantities of the project's code, as the dialog's command lists
    // them.
    const std::vector<std::string> entries = ResultQuantityEntries(gProject.Design.DesignCode);
    kit::WDialogSelect(kResultsPlotPage);
    kit::WDialogPutMenu(1170, entries, static_cast<int>(entries.size()), k);
    kit::test::ProcessPending();
  }
  kit::test::Picture Plot() {
    kit::IGrSelect(kit::TargetBitmap, gView.ResultsPlotBitmap);
    return kit::test::CurrentPicture();
  }
};

TEST_F(CapacityPlotTest, DesignStrengthAgainstLengthWithBandsTitleAndActions) {
  // The page must show the combined design quantity of the code against the
  // pile length over the layer bands, titled for the code, with the
  // factored compression load as a line, and report its smallest and
  // largest value.
  RunAnalysis();
  gProject.Design.FactoredLoad[2] = 1500.0;
  ShowPlotPage(9);
  RedrawAnalysisResultsPage();
  Keep("capacity_plot", 177);
  ASSERT_GT(gView.ResultsPlotBitmap, 0);
  const auto pic = Plot();
  for (int colour : {kRed, kBlue, kGreen, Rgb(191, 0, 191)}) {
    SCOPED_TRACE(colour);
    EXPECT_GT(std::count(pic.rgb.begin(), pic.rgb.end(), colour), 30);
  }
  // Layer bands: sand above 15 m, rock below, inside the frame.
  std::vector<float> x(101), y(101);
  int k = 9;
  double largest = 0;
  for (int i = 1; i <= 101; ++i)
    largest =
        std::max({largest, std::abs(DesignQuantityAtNode(gProject.Design, gResults.Capacity, 6, i)),
                  std::abs(DesignQuantityAtNode(gProject.Design, gResults.Capacity, 7, i)),
                  std::abs(DesignQuantityAtNode(gProject.Design, gResults.Capacity, 8, i))});
  // The window as the plot made room in it: for the title on one line and
  // the legend's three names, each on one line, in a band above the
  // numbers; the heights of their lines measured in the picture.
  CapacityPlotTexts room;
  kit::IGrUnits(0, 0, 1, 1);
  kit::WGrTextFont(100, 0, 0.0156672, 0.0293803, "Arial");
  room.titleLine = kit::KitTextHeight();
  kit::WGrTextFont(100, 0, 0.0143616, 0.026932, "Arial");
  room.legendLine = kit::KitTextHeight();
  room.legendEntries = {1, 1, 1};
  const CapacityPlotFrame f = ComputeCapacityPlotFrame(1.25 * largest, 25.0, room);
  ASSERT_TRUE(f.legendBand);
  kit::IGrUnits(f.x1, f.y1, f.x2, f.y2);
  EXPECT_EQ(At(pic, f.xL + 0.9 * f.W, -10.0), Rgb(224, 244, 246));
  EXPECT_EQ(At(pic, f.xL + 0.9 * f.W, -20.0), kRock);
  // Below the toe no band goes on; the title, centred under the frame,
  // may reach this point with a longer code name.
  EXPECT_NE(At(pic, f.xL + 0.9 * f.W, -25.5), kRock);
  EXPECT_NE(At(pic, f.xL + 0.9 * f.W, -25.5), Rgb(224, 244, 246));
  EXPECT_GT(TextMatch(pic, f.x1, f.y1, f.x2, f.y2,
                      {[] {
                         kit::KitTextOption(3, 3);
                         kit::WGrTextFont(100, 0, 0.0156672, 0.0293803, "Arial");
                         kit::KitTextAttributes(1, 0.0, 0, 1);
                         kit::KitColourMode(8);
                         kit::IGrColourN(208);
                       },
                       [&] {
                         kit::KitDrawText((f.xL + f.xR) / 2, -25.0 - 0.5 * f.bottomMargin,
                                          "Combined Plot - Design Geotechnical Strength - (AS "
                                          "2159-2009) (kN)");
                       },
                       kWhite}),
            kSame);

  // The plotted points: the design strength at every node, the node depths.
  kit::IGrSelect(kit::TargetWindow, kit::test::MakeTestSurface(600, 400));
  PlotCapacityVsLength(k, x.data(), y.data());
  EXPECT_FLOAT_EQ(y[0], 0.0f);
  EXPECT_FLOAT_EQ(y[100], -25.0f);
  EXPECT_NEAR(x[100], DesignQuantityAtNode(gProject.Design, gResults.Capacity, 8, 101),
              1e-4 * x[100]);
  double lowest = 0, highest = 0;
  kit::WDialogSelect(kAnalysisResultsDialog);
  kit::WDialogGetDouble(1326, lowest);
  kit::WDialogGetDouble(1327, highest);
  EXPECT_NEAR(highest, *std::max_element(x.begin(), x.end()), 0.06);
  EXPECT_NEAR(lowest, *std::min_element(x.begin(), x.end()), 0.06);
}

TEST_F(CapacityPlotTest, ZeroFactorOrUnlistedQuantityDrawsTheFrameAlone) {
  // A zero design factor makes the design values infinite: the plot must
  // still draw its frame and title, without a curve and without hanging on
  // an endless axis. A quantity the code lacks falls back to one it has.
  RunAnalysis();
  gProject.Design.DesignCode = kWorkingLoad;
  gProject.Design.ResistanceFactor[1] = 0.0;
  ShowPlotPage(7);  // Qa2 = Qs/Fs + Qb/Fb
  RedrawAnalysisResultsPage();
  Keep("capacity_plot_infinite", 177);
  auto pic = Plot();
  // The axis falls back to 0 .. 50; below the legend no red is drawn.
  const CapacityPlotFrame frame = ComputeCapacityPlotFrame(50, 25);
  EXPECT_EQ(Count(pic, frame.x1, -5.0, frame.x2, frame.y1, kRed), 0);
  EXPECT_GT(std::count(pic.rgb.begin(), pic.rgb.end(), Rgb(60, 60, 60)), 200);
  // The smallest value is the base part at length 0, never "NaN".
  EXPECT_EQ(kit::test::FieldText(kAnalysisResultsDialog, 1326).find("NaN"), std::string::npos);

  gProject.Design.DesignCode = kAs2159;
  gProject.Design.ResistanceFactor[1] = 0.5;
  std::vector<float> x(101), y(101);
  int k = 12;
  kit::IGrSelect(kit::TargetWindow, kit::test::MakeTestSurface(600, 400));
  PlotCapacityVsLength(k, x.data(), y.data());
  EXPECT_NEAR(x[100], DesignQuantityAtNode(gProject.Design, gResults.Capacity, 11, 101),
              1e-4 * x[100]);
  pic = kit::test::CurrentPicture();
  EXPECT_GT(std::count(pic.rgb.begin(), pic.rgb.end(), kRed), 30);
}

}  // namespace
}  // namespace viewtest
