// The result plots of the Display menu read back from what the toolkit drew
// and from where a print sets the same texts, in windows of the sizes a
// user has: every curve stays within its axes and no line or box is drawn
// over a text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/view_state.h"
#include "curves_fixture.h"
#include "kit/windows.h"
#include "results/results_ids.h"
#include "support/drawn_texts.h"

namespace {

using kit::test::DrawnLine;
using kit::test::DrawnText;

// About the scale a print to an A4 page gives these pictures.
constexpr double kPrintScale = 12;
constexpr int kPlotUpdate = 1194, kSelectAll = 1373;

struct Screen {
  const char* name;
  int width, height;
  int windowWidth = 0, windowHeight = 0;  // the main window resized to; 0: as it opens
};
const Screen kScreens[] = {
    {"1280x720", 1280, 720},
    {"1024x768", 1024, 768},
    {"720x540", 720, 540},
    {"1280x720_maximised", 1280, 720, 1280, 720},
};

// The texts and lines of the current target, on screen and in print: every
// text inside and apart, no line through one.
void ExpectClear(const kit::test::Picture& pic) {
  const std::vector<DrawnText> texts = kit::test::CurrentTexts();
  const std::vector<DrawnLine> lines = kit::test::CurrentLines();
  ASSERT_FALSE(texts.empty());
  ExpectTextsApartAndInside(texts, pic.width, pic.height);
  ExpectNoLineThroughText(lines, texts);
  SCOPED_TRACE("print");
  const std::vector<DrawnText> printed = kit::test::PrintedTexts(kPrintScale);
  ExpectTextsApartAndInside(printed, pic.width, pic.height);
  ExpectNoLineThroughText(lines, printed);
}

// Every point of the lines of `colour` (the curve, not its two-point key
// sample) inside the box between the two user points, a pixel aside.
void ExpectCurveWithin(int colour, double x1, double y1, double x2, double y2) {
  int ax = 0, ay = 0, bx = 0, by = 0;
  kit::test::UserToPixel(x1, y1, ax, ay);
  kit::test::UserToPixel(x2, y2, bx, by);
  const double left = std::min(ax, bx) - 1, right = std::max(ax, bx) + 1;
  const double top = std::min(ay, by) - 1, bottom = std::max(ay, by) + 1;
  int drawn = 0;
  for (const DrawnLine& l : kit::test::CurrentLines()) {
    if (l.rgb != colour || l.points.size() < 3) continue;
    ++drawn;
    for (const auto& q : l.points) {
      if (q.first >= left && q.first <= right && q.second >= top && q.second <= bottom) continue;
      ADD_FAILURE() << "the curve passes (" << q.first << ", " << q.second << "), outside its axes "
                    << left << ".." << right << " x " << top << ".." << bottom;
      break;
    }
  }
  EXPECT_GT(drawn, 0) << "no curve of colour " << colour;
}

// The q-w plot as drawn: clear of its texts, its curve within its data box
// (displacements in mm across, the end bearing from its smallest to 1.1
// times its largest upward).
void ExpectQwPlotClear() {
  kit::IGrSelect(kit::TargetBitmap, gView.QWPlotBitmap);
  ExpectClear(kit::test::CurrentPicture());
  const SettlementResults& r = gResults.Settlement;
  double wMin = 1e300, wMax = -1e300, qMin = 1e300, qMax = 0;
  for (int i = 1; i <= 51; ++i) {
    const double w = std::fabs(r.QWDisplacement[i]) * 1000;
    const double q = std::fabs(r.QWResistance[i]);
    wMin = std::min(wMin, w), wMax = std::max(wMax, w);
    qMin = std::min(qMin, q), qMax = std::max(qMax, q);
  }
  ExpectCurveWithin(195, wMin, qMin, wMax, 1.1 * qMax);
}

// The axial load distribution as drawn: clear of its texts, its curve from
// the pile head down to the settlement pile's toe, right of the zero force
// line.
void ExpectLoadDistributionClear(const kit::test::Picture& pic) {
  ExpectClear(pic);
  ExpectCurveWithin(255 * 65536, 0, 0, 1e9, -gProject.Pile.SettlementPileLength);
}

class ResultPlotsKeepClear : public CurvesTest {
 protected:
  void AnalysedIn(const Screen& s) {
    StartWithNewProjectOnScreen(s.width, s.height, s.windowWidth, s.windowHeight);
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsValid, 1);
  }
};

TEST_F(ResultPlotsKeepClear, EveryCurvePlotOfTheDisplayMenuKeepsItsCurvesAndLinesOffItsTexts) {
  // Every result plot, on screen at every size down to 720 x 540 and on
  // paper: its curves within its axes, and no line, key or marker over a
  // text.
  for (const Screen& s : kScreens) {
    SCOPED_TRACE(s.name);
    AnalysedIn(s);
    ASSERT_FALSE(HasFatalFailure());
    {
      SCOPED_TRACE("load-settlement");
      Menu(cmd::LoadSettlement);
      SaveShot(kLoadSettlementDialog, std::string("load_settlement_") + s.name);
      ExpectClear(FieldPicture(kLoadSettlementDialog, kLoadSettlementPlot));
      Press(kLoadSettlementDialog, 2);
    }
    {
      SCOPED_TRACE("t-z, every node");
      Menu(cmd::TzCurvePlot);
      Press(kTzCurvesDialog, kSelectAll);
      Press(kTzCurvesDialog, kPlotUpdate);
      SaveShot(kTzCurvesDialog, std::string("tz_") + s.name);
      ExpectClear(FieldPicture(kTzPlotPage, kTzPlotControl));
      Press(kTzCurvesDialog, 2);
    }
    {
      SCOPED_TRACE("q-w");
      Menu(cmd::QwCurvePlot);
      SaveShot(kQwCurveDialog, std::string("qw_") + s.name);
      ASSERT_GT(gView.QWPlotBitmap, 0);
      ExpectQwPlotClear();
      Press(kQwCurveDialog, 2);
    }
    {
      SCOPED_TRACE("axial load distribution");
      Menu(cmd::LoadDistribution);
      SaveShot(kLoadTransferDialog, std::string("load_distribution_") + s.name);
      ExpectLoadDistributionClear(FieldPicture(kLoadTransferPlotPage, kLoadTransferPlot));
      Press(kLoadTransferDialog, 2);
    }
  }
}

TEST_F(ResultPlotsKeepClear, PointsOfTheOtherSignAreCutAtTheFrame) {
  // Wrong: a curve point beyond its axes (an end bearing or an axial force
  // of the other sign, which the scales do not reach) was drawn where it
  // lay, through the axes' numbers and titles.
  AnalysedIn(kScreens[1]);
  ASSERT_FALSE(HasFatalFailure());
  SettlementResults& r = gResults.Settlement;
  r.QWResistance[30] = -0.5 * r.QWResistance[51];
  const int toe = gProject.Options.PileLNE + 1;
  r.LoadDistribution(5, toe - 5) = -0.5 * r.LoadDistribution(5, 1);
  {
    SCOPED_TRACE("q-w");
    Menu(cmd::QwCurvePlot);
    SaveShot(kQwCurveDialog, "qw_other_sign");
    ExpectQwPlotClear();
    Press(kQwCurveDialog, 2);
  }
  {
    SCOPED_TRACE("axial load distribution");
    Menu(cmd::LoadDistribution);
    SaveShot(kLoadTransferDialog, "load_distribution_other_sign");
    ExpectLoadDistributionClear(FieldPicture(kLoadTransferPlotPage, kLoadTransferPlot));
    Press(kLoadTransferDialog, 2);
  }
}

}  // namespace
