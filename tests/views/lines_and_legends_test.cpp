// The results view of the main window read back from what the toolkit
// recorded, over window sizes and design codes: no line runs through a
// text, and every curve the legend names is drawn where it can be seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/core/command_ids.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "input/core/design_factors.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "project/core/project_data.h"
#include "project/core/result_data.h"
#include "support/drawn_texts.h"
#include "support/program_fixture.h"
#include "views/core/design_resistances.h"
#include "views/core/profile_geometry.h"
#include "views/main_view.h"
#include "views/profile_texts.h"

namespace {

using kit::test::DrawnLine;
using kit::test::DrawnText;

constexpr int kProfileWindow = 3;
constexpr int kRed = 255, kBlue = 255 * 65536, kGreen = 191 * 256;

class LinesAndLegends : public ProgramTest {
 protected:
  static kit::test::Picture SelectProfile() {
    kit::KitSelectWindow(kProfileWindow);
    kit::IGrSelect(kit::TargetWindow);
    return kit::test::CurrentPicture();
  }
  void ChooseCode(int code) {
    const DesignCodeForm* form = DesignCodeFormOf(code);
    ASSERT_NE(form, nullptr);
    Menu(form->command);
    Press(form->dialog, form->okButton);
    ASSERT_EQ(gProject.Design.DesignCode, code);
  }
};

struct Screen {
  int width, height;                      // the screen's
  int windowWidth = 0, windowHeight = 0;  // the window resized to, 0: as it opens
};

TEST_F(LinesAndLegends, NoLineThroughATextAndEveryCurveTheLegendNamesIsSeen) {
  // Wrong: at the window's opening size on a 1024 x 768 screen the
  // axial-force arrow ran through the legend's texts, and the governing
  // curve of a combined quantity was hidden under the part it follows,
  // though the legend named it; in a 720 x 540 window a legend row wider
  // than the picture was left out whole, and its curve had no name.
  const Screen screens[] = {{1024, 768},
                            {1280, 720},
                            {1024, 768, 720, 540},
                            {1280, 720, 700, 700},
                            {1920, 1080, 1600, 1000}};
  for (const Screen& s : screens) {
    StartWithNewProjectOnScreen(s.width, s.height, s.windowWidth, s.windowHeight);
    for (int code = 1; code <= 7; ++code) {
      ChooseCode(code);
      RunAnalysisAndCloseReport();
      ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
      for (int k = 1; k <= DesignQuantityCount(code); ++k) {
        SCOPED_TRACE("screen " + std::to_string(s.width) + " window " +
                     std::to_string(s.windowWidth) + " code " + std::to_string(code) +
                     " quantity " + std::to_string(k));
        gView.SelectedResultPlot = k;
        MainViewRedraw();
        const kit::test::Picture pic = SelectProfile();
        const std::vector<DrawnText> texts = kit::test::CurrentTexts();
        const std::vector<DrawnLine> lines = kit::test::CurrentLines();
        ExpectNoLineThroughText(lines, texts);
        ExpectTextsApartAndInside(texts, pic.width, pic.height);
        if (const char* dir = std::getenv("MORVANE_VIEW_SHOTS"); dir && (k == 5 || k == 9))
          kit::test::GrabWindow(0, std::string(dir) + "/results_" + std::to_string(s.width) + "_" +
                                       std::to_string(s.windowWidth) + "_" + std::to_string(code) +
                                       "_" + std::to_string(k) + ".png");

        // Each legend row names a curve: a line of its colour drawn below
        // the ground surface, and seen there over a good part of its length.
        const CurveMembers members = ResultCurveMembers(DefinedResultPlot(code, k));
        const int colours[3] = {kRed, kBlue, kGreen};
        int ground = 0, toe = 0, px = 0;
        kit::test::UserToPixel(0, gProject.Pile.GroundSurfaceLevel, px, ground);
        kit::test::UserToPixel(0, gProject.Pile.GroundSurfaceLevel - gProject.Options.PL, px, toe);

        // The legend as a block (its texts and their lines): nothing drawn
        // above the ground surface (the axial-force arrow and its head, the
        // water-table sign, the scale) reaches into it.
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        auto take = [&](double l, double t, double r, double b) {
          left = std::min(left, l), top = std::min(top, t);
          right = std::max(right, r), bottom = std::max(bottom, b);
        };
        const int defined = DefinedResultPlot(code, k);
        for (int c = 0; c < members.count; ++c) {
          int count = 0;
          const int first =
              DrawnInLines(texts,
                           gView.PlotTitle[members.legend[c]].str() +
                               QuantityUnitText(defined == 1 ? 1 : 2, gProject.Options.UnitSystem),
                           &count);
          for (int i = first; first >= 0 && i < first + count; ++i) {
            const DrawnText& t = texts[static_cast<std::size_t>(i)];
            if (t.bottom < ground) take(t.left, t.top, t.right, t.bottom);
          }
        }
        for (const DrawnLine& l : lines)
          if (l.thickness == 3 && l.points.size() == 2 && l.points[0].second < ground)
            take(l.points[0].first, l.points[0].second - 1, l.points[1].first,
                 l.points[1].second + 1);
        for (const DrawnLine& l : lines) {
          if (l.thickness == 3 && l.points.size() == 2) continue;
          const bool above = std::all_of(l.points.begin(), l.points.end(),
                                         [&](const auto& q) { return q.second < ground - 1; });
          if (!above) continue;
          for (std::size_t i = 0; i + 1 < l.points.size(); ++i)
            EXPECT_FALSE(SegmentMeetsBox(l.points[i], l.points[i + 1], left, top, right, bottom))
                << "a line of colour " << l.rgb << " from (" << l.points[i].first << ", "
                << l.points[i].second << ") reaches into the legend";
        }

        for (int c = 0; c < members.count; ++c) {
          const std::string title = gView.PlotTitle[members.legend[c]].str();
          // Named whole, on as many lines as the picture's width asks.
          EXPECT_GE(DrawnInLines(texts, title + QuantityUnitText(defined == 1 ? 1 : 2,
                                                                 gProject.Options.UnitSystem)),
                    0)
              << title;
          const bool drawn = std::any_of(lines.begin(), lines.end(), [&](const DrawnLine& l) {
            return l.rgb == colours[c] && l.points.size() > 2 && l.points.back().second > ground;
          });
          EXPECT_TRUE(drawn) << title;
          // Seen along its length: its colour in most stretches of 16 pixel
          // rows (a dash of the governing curve and its gap) down to the toe;
          // where two parts run within a pixel of each other (near the
          // pile head, both small) the later covers the earlier for a while.
          int stretches = 0, seen = 0;
          for (int from = ground + 2; from + 16 <= toe - 2; from += 16) {
            ++stretches;
            bool any = false;
            for (int y = from; y < from + 16 && !any; ++y)
              for (int x = 0; x < pic.width && !any; ++x) any = pic.at(x, y) == colours[c];
            seen += any;
          }
          EXPECT_GE(4 * seen, 3 * stretches)
              << title << ": seen in " << seen << " of " << stretches;
        }
      }
    }
  }
}

}  // namespace
