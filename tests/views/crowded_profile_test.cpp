// The main picture of projects with many layers and thin ones, read back
// from what the toolkit drew, in the window as it opens on small and large
// screens and in windows the user made smaller: no text is drawn over
// another or over another's background, and what has room is still there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "input/core/design_factors.h"
#include "input/core/soil_layer_editing.h"
#include "input/input_ids.h"
#include "kit/graphics.h"
#include "kit/test_seam.h"
#include "kit/windows.h"
#include "support/drawn_texts.h"
#include "support/program_fixture.h"
#include "views/core/design_resistances.h"
#include "views/core/profile_geometry.h"
#include "views/main_view.h"
#include "views/profile_texts.h"
#include "views/sound_sections.h"

namespace {

using kit::test::DrawnLine;
using kit::test::DrawnText;

constexpr int kProfilePane = 3;
constexpr int kOptionOk = kOptionOkButton;
// The scale a print to an A4 page at the printer's resolution gives the
// main picture of a small window, about.
constexpr double kPrintScale = 12;

struct SoilLayer {
  int type;
  double thickness;
  bool wet;
  const char* name;
};

// A bored pile 25 m long in five layers: soft clay above the water table
// and below it, medium sand, stiff clay, weak rock.
const std::vector<SoilLayer> kFiveLayers = {
    {kCohesiveSoil, 2, false, "Soft Clay above Water Table"},
    {kCohesiveSoil, 2, true, "Soft Clay below Water Table"},
    {kCohesionlessSoil, 8, true, "Medium Sand"},
    {kCohesiveSoil, 10, true, "Stiff Clay"},
    {kRock, 10, true, "Weak Rock"},
};

// Forty layers, many thinner than a line of text, the water table at the
// fourth.
std::vector<SoilLayer> ThinLayers() {
  static const double thickness[] = {0.3, 0.8, 0.5, 1.5, 0.2, 2.0, 0.4, 1.0};
  static const char* names[] = {"Silty Clay", "Loose Sand", "Clay Band", "Dense Sand"};
  std::vector<SoilLayer> layers;
  for (int k = 1; k <= 40; ++k) {
    const int type = k % 2 == 1 ? kCohesiveSoil : kCohesionlessSoil;
    layers.push_back({type, thickness[k % 8], k >= 4, names[k % 4]});
  }
  return layers;
}

struct Project {
  const char* name;
  std::vector<SoilLayer> layers;
  double pileLength;
  int designCode;
};

struct Window {
  const char* name;
  int screenWidth, screenHeight;
  int width = 0, height = 0;  // the window resized to; 0: as it opens
};
const Window kWindows[] = {
    {"1024x768_opening", 1024, 768},
    {"1280x720_opening", 1280, 720},
    {"1024x768_maximised", 1024, 768, 1024, 768},
    {"800x600_opening", 800, 600},
    {"1920x1080_opening", 1920, 1080},
    {"1280x720_narrow", 1280, 720, 700, 700},
    {"1024x768_small", 1024, 768, 720, 540},
};

class CrowdedProfile : public ProgramTest {
 protected:
  // A new project on a screen of this size, in a window of the size asked
  // for.
  void StartNewProjectIn(const Window& w) {
    StartWithNewProjectOnScreen(w.screenWidth, w.screenHeight, w.width, w.height);
  }
  // A new project on a screen of this size, made into `project` and shown
  // in a window of the size asked for; its design code chosen as a user
  // chooses it.
  void Open(const Project& project, const Window& w) {
    StartNewProjectIn(w);
    if (HasFatalFailure()) return;
    ProjectDataSet& p = gProject;
    p.Pile.PileType = kBoredPile;
    p.Pile.SectionType = kCircular;
    p.Options.PL = project.pileLength;
    p.Pile.SettlementPileLength = project.pileLength;
    SoilLayerTable& s = p.Soil;
    s.LayerNo = 0;
    for (const SoilLayer& l : project.layers) {
      const int k = ++s.LayerNo;
      ASSERT_TRUE(SetAddedLayerDefaults(s, k, kBoredPile, kUnitsSI));
      if (s.LayerType[k] != l.type) {
        ASSERT_TRUE(SetSoilTypeDefaults(s, k, l.type, kBoredPile, kUnitsSI));
      }
      s.LayerThk[k] = l.thickness;
      s.LayerWaterState[k] = l.wet ? 1 : 0;
      s.LayerName[k] = l.name;
    }
    const DesignCodeForm* form = DesignCodeFormOf(project.designCode);
    ASSERT_NE(form, nullptr);
    Menu(form->command);
    Press(form->dialog, form->okButton);
    ASSERT_EQ(p.Design.DesignCode, project.designCode);
  }

  // The texts of the main picture as drawn now, a picture of the window
  // kept where MORVANE_SHOTS names a folder.
  static std::vector<DrawnText> Texts(const std::string& shot, int& width, int& height) {
    if (const char* dir = std::getenv("MORVANE_SHOTS"); dir && !shot.empty())
      kit::test::GrabWindow(0, std::string(dir) + "/" + shot + ".png");
    kit::KitSelectWindow(kProfilePane);
    kit::IGrSelect(kit::TargetWindow);
    const kit::test::Picture pic = kit::test::CurrentPicture();
    width = pic.width;
    height = pic.height;
    return kit::test::CurrentTexts();
  }

  static bool Drawn(const std::vector<DrawnText>& texts, const std::string& part) {
    for (const DrawnText& t : texts)
      if (t.text.find(part) != std::string::npos) return true;
    return false;
  }

  // Pixel column and row of a point of the main picture as drawn now.
  static double PixelX(double x) {
    int px = 0, py = 0;
    kit::test::UserToPixel(x, 0, px, py);
    return px;
  }
  static double PixelY(double y) {
    int px = 0, py = 0;
    kit::test::UserToPixel(0, y, px, py);
    return py;
  }
  static bool IsNumber(const std::string& text) {
    const std::string t = OneBlankApart(text);
    if (t.empty()) return false;
    char* end = nullptr;
    std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size();
  }

  // The texts the results view of quantity `k` is read by, all there
  // (on the screen or in a print): the toe's level; the value axis's title
  // and two of its numbers or more, under the toe, none beyond the axis's
  // end; the name of every curve drawn; each whole, on one line or more.
  static void ExpectReadingTexts(const std::vector<DrawnText>& texts, int k) {
    const ProjectDataSet& p = gProject;
    const double toe = ComputePileOutline(p).toe;
    const double toeRow = PixelY(toe);
    const std::string toeText = FormattedNumber(toe, "(F6.1)");
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [&](const DrawnText& t) { return t.text == toeText; }))
        << "no toe level " << toeText;
    const int q = DefinedResultPlot(p.Design.DesignCode, k);
    const std::string title =
        gView.PlotTitle[q].trimmed() + QuantityUnitText(q, p.Options.UnitSystem);
    std::vector<DrawnText> belowToe;
    for (const DrawnText& t : texts)
      if (t.top > toeRow) belowToe.push_back(t);
    EXPECT_GE(DrawnInLines(belowToe, title), 0) << "no axis title " << title;
    const double axisStart = PixelX(0), axisEnd = PixelX(25);
    int numbers = 0;
    for (const DrawnText& t : texts) {
      const double middle = 0.5 * (t.left + t.right);
      if (!IsNumber(t.text) || t.top <= toeRow || middle < axisStart - 2) continue;
      ++numbers;
      EXPECT_LE(middle, axisEnd + 1) << "beyond the axis's end: " << TextWhere(t);
    }
    EXPECT_GE(numbers, 2) << "the value axis is not numbered";
    const CurveMembers members = ResultCurveMembers(q);
    for (int c = 0; c < members.count; ++c) {
      const std::string name = gView.PlotTitle[members.legend[c]].str() +
                               QuantityUnitText(q == 1 ? 1 : 2, p.Options.UnitSystem);
      EXPECT_GE(DrawnInLines(texts, name), 0) << "no name for the curve " << name;
    }
  }

  // The curves of the results view between the pile head and the toe,
  // along the value axis's length.
  static void ExpectCurvesWithinTheAxes(const std::vector<DrawnLine>& lines) {
    const PileOutline pile = ComputePileOutline(gProject);
    ExpectCurvesWithin(lines, {255, 255 * 65536, 191 * 256}, PixelX(0), PixelY(pile.top),
                       PixelX(25), PixelY(pile.toe));
  }

  // The profile leaves out no more than it must: every layer whose band
  // holds its block of rows several times over, and holds neither the toe
  // nor the axis's texts, shows every row (texts stand a line apart, not
  // further), and the elevation scale carries two numbers or more.
  static void ExpectNothingLeftOutThatHasRoom(const std::vector<DrawnText>& texts) {
    const ProjectDataSet& p = gProject;
    const ProfileFrame f = ComputeProfileFrame(p);
    // A line's height: that of the lowest text lying along x (the upright
    // dimensions' boxes are as high as their texts are long).
    double line = 1e9;
    for (const DrawnText& t : texts)
      if (t.right - t.left > t.bottom - t.top) line = std::min(line, t.bottom - t.top);
    ASSERT_LT(line, 1e9);
    for (int i = 1; i <= ProfileLayerCount(p); ++i) {
      const BandEdges e = LayerBandEdges(p, f, i);
      const double top = PixelY(e.top), bottom = PixelY(e.bottom);
      // The toe's level and the value axis's texts under it go before a
      // layer's rows: a band they stand in is not judged.
      const double toeRow = PixelY(ComputePileOutline(p).toe);
      if (bottom - top < 8 * line || (top < toeRow + 4 * line && bottom > toeRow - 2 * line))
        continue;
      for (const char* label : {"Name:", "Strength:", "Analysis Model:"}) {
        const bool shown = std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) {
          const double middle = 0.5 * (t.top + t.bottom);
          return OneBlankApart(t.text).rfind(label, 0) == 0 && middle > top && middle < bottom;
        });
        EXPECT_TRUE(shown) << "layer " << i << " " << bottom - top << " pixels high shows no "
                           << label;
      }
    }
    const double scaleLine = PixelX(-44.0);
    int scaleNumbers = 0;
    for (const DrawnText& t : texts) scaleNumbers += IsNumber(t.text) && t.left < scaleLine;
    EXPECT_GE(scaleNumbers, 2) << "the elevation scale is not numbered";
  }
};

TEST_F(CrowdedProfile, NoTextOfAManyLayeredProfileMeetsAnotherAtAnyWindowSizeOrQuantity) {
  // Wrong: on a 1024 x 768 screen at the window's opening size the
  // capacity axis title, on its own background, covered "General" of the
  // rock layer's analysis model and cut the line below it, the water-table
  // sign sat on the first layer's name, and layers lost their "Layer No"
  // labels; thin layers' texts ran into each other.
  const Project projects[] = {
      {"five_layers", kFiveLayers, 25, kEc7UkAnnex},
      {"thin_layers", ThinLayers(), 20, kEc7UkAnnex},
      {"five_layers_toe_on_a_boundary", kFiveLayers, 22, kEc7UkAnnex},
  };
  for (const Project& project : projects) {
    for (const Window& w : kWindows) {
      const std::string name = std::string(project.name) + "_" + w.name;
      SCOPED_TRACE(name);
      Open(project, w);
      int width = 0, height = 0;
      MainViewRedraw();
      std::vector<DrawnText> texts = Texts(name + "_profile", width, height);
      ASSERT_GT(width, 0);
      ExpectTextsApartAndInside(texts, width, height, 0.0, 1.0);
      ExpectNothingLeftOutThatHasRoom(texts);

      RunAnalysisAndCloseReport();
      ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
      for (int k = 1; k <= DesignQuantityCount(project.designCode); ++k) {
        SCOPED_TRACE("quantity " + std::to_string(k));
        gView.SelectedResultPlot = k;
        MainViewRedraw();
        texts =
            Texts(k == 1 || k == 9 ? name + "_results_" + std::to_string(k) : "", width, height);
        ExpectTextsApartAndInside(texts, width, height, 0.0, 1.0);
        const std::vector<DrawnLine> lines = kit::test::CurrentLines();
        ExpectNoLineThroughText(lines, texts);
        ExpectReadingTexts(texts, k);
        ExpectNothingLeftOutThatHasRoom(texts);
        ExpectCurvesWithinTheAxes(lines);
        SCOPED_TRACE("print");
        const std::vector<DrawnText> printed = kit::test::PrintedTexts(kPrintScale);
        ExpectTextsApartAndInside(printed, width, height, 0.0, 1.0);
        ExpectNoLineThroughText(lines, printed);
      }
    }
  }
}

TEST_F(CrowdedProfile, TheToeOnTheProfilesBottomKeepsTheValueAxisNumberedAndTitled) {
  // Wrong: a new project with its maximum pile length made 30 m (the toe on
  // the profile's bottom) showed the capacity curves with tick marks but
  // no axis numbers and no axis title, at every window size and in print:
  // they stood below the picture's edge and were left out.
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    StartNewProjectIn(w);
    ASSERT_FALSE(HasFatalFailure());
    Menu(cmd::AnalysisOption);
    kit::test::TypeField(kOptionDialog, kMaxPileLengthField, "30");
    Press(kOptionDialog, kOptionOk);
    ASSERT_EQ(gProject.Options.PL, 30);
    ASSERT_EQ(ComputeProfileFrame(gProject).B, ComputePileOutline(gProject).toe);
    RunAnalysisAndCloseReport();
    ASSERT_EQ(gResults.Capacity.ResultsShown, 1);
    for (int k = 1; k <= DesignQuantityCount(gProject.Design.DesignCode); ++k) {
      SCOPED_TRACE("quantity " + std::to_string(k));
      gView.SelectedResultPlot = k;
      MainViewRedraw();
      int width = 0, height = 0;
      const std::vector<DrawnText> texts =
          Texts(k == 1 ? std::string("toe_on_bottom_") + w.name : "", width, height);
      ExpectTextsApartAndInside(texts, width, height, 0.0, 1.0);
      const std::vector<DrawnLine> lines = kit::test::CurrentLines();
      ExpectNoLineThroughText(lines, texts);
      ExpectReadingTexts(texts, k);
      ExpectCurvesWithinTheAxes(lines);
      SCOPED_TRACE("print");
      const std::vector<DrawnText> printed = kit::test::PrintedTexts(kPrintScale);
      ExpectTextsApartAndInside(printed, width, height, 0.0, 1.0);
      ExpectNoLineThroughText(lines, printed);
      ExpectReadingTexts(printed, k);
    }
  }
}

// Every window the whole-text checks look at: as it opens and maximised on
// the common screens, and the small window.
const Window kWholeTextWindows[] = {
    {"1280x720_opening", 1280, 720},  {"1280x720_maximised", 1280, 720, 1280, 720},
    {"1024x768_opening", 1024, 768},  {"1024x768_maximised", 1024, 768, 1024, 768},
    {"720x540", 1024, 768, 720, 540},
};

class WholeTexts : public CrowdedProfile {
 protected:
  // The picture drawn again for a change made here, and what that change
  // moves on the screen (the summary strip's lines, the panes) taken up by
  // the program's loop, as after a user's change.
  static void Redraw() {
    MainViewRedraw();
    ASSERT_FALSE(Continue().exited);
  }
  // The pile-section block of the project as it is, every row of it, in
  // what was drawn on the screen and in what a print sets.
  static void ExpectSectionBlockWhole(const std::string& shot) {
    std::string labels, values;
    PileSectionBlock(gProject, labels, values);
    int width = 0, height = 0;
    const std::vector<DrawnText> texts = Texts(shot, width, height);
    ASSERT_GT(width, 0);
    const std::vector<DrawnText> printed = kit::test::PrintedTexts(kPrintScale);
    for (const std::vector<DrawnText>* drawn : {&texts, &printed}) {
      SCOPED_TRACE(drawn == &texts ? "screen" : "print");
      ExpectRowsRead(ReadText(*drawn), labels, values);
      ExpectTextsApartAndInside(*drawn, width, height, 0.0, 1.0);
    }
    ExpectNoLineThroughText(kit::test::CurrentLines(), texts);
  }
};

TEST_F(WholeTexts, ThePileSectionBlockShowsEveryLineForEverySectionAndCode) {
  // Wrong: the main view's pile-section block of a pipe pile never showed
  // its "Design Code:" line at 1024 x 768 or 1280 x 720, opened or
  // maximised, nor in print: the block dropped its last rows where the
  // room above the ground was short, so the picture did not say which of
  // the Eurocode 7 annexes its numbers follow.
  for (const Window& w : kWholeTextWindows) {
    SCOPED_TRACE(w.name);
    StartNewProjectIn(w);
    ASSERT_FALSE(HasFatalFailure());
    const int newCode = gProject.Design.DesignCode;
    for (bool results : {false, true}) {
      SCOPED_TRACE(results ? "results view" : "profile");
      if (results) {
        // The run of the new project as it was; the block then drawn
        // beside its results for each section and code.
        MakeSection(kCircular);
        gProject.Pile.PileType = kBoredPile;
        gProject.Design.DesignCode = newCode;
        RunAnalysisAndCloseReport();
      }
      ASSERT_EQ(gResults.Capacity.ResultsShown, results ? 1 : 0);
      for (int type = kCircular; type <= kUserDefinedSection; ++type) {
        SCOPED_TRACE("section " + std::to_string(type));
        MakeSection(type);
        Redraw();
        ExpectSectionBlockWhole(type == kPipeSection && !results ? std::string("pipe_") + w.name
                                                                 : "");
      }
      // A pipe pile under each code, the Eurocode 7 annexes each by its name.
      MakeSection(kPipeSection);
      for (int code = kWorkingLoad; code <= kEc7Malaysia; ++code) {
        SCOPED_TRACE("code " + std::to_string(code));
        gProject.Design.DesignCode = code;
        Redraw();
        ExpectSectionBlockWhole(results && code >= kEc7UkAnnex && code != kAs2159
                                    ? "pipe_code" + std::to_string(code) + "_" + w.name
                                    : "");
      }
    }
  }
}

TEST_F(WholeTexts, NoAxisReadsMinusZeroAndNoTickRunsThroughANumber) {
  // Wrong: at 720 x 540 the elevation scale read "-0" at the ground
  // surface, and its ticks ran through its numbers.
  for (const Window& w : kWholeTextWindows) {
    SCOPED_TRACE(w.name);
    for (double ground : {0.0, -0.04, 2.0}) {
      SCOPED_TRACE("ground " + std::to_string(ground));
      StartNewProjectIn(w);
      ASSERT_FALSE(HasFatalFailure());
      gProject.Pile.GroundSurfaceLevel = ground;
      for (bool results : {false, true}) {
        if (results) RunAnalysisAndCloseReport();
        Redraw();
        int width = 0, height = 0;
        const std::vector<DrawnText> texts =
            Texts(ground == 0.0 && !results ? std::string("scale_") + w.name : "", width, height);
        const std::vector<DrawnLine> lines = kit::test::CurrentLines();
        for (const DrawnText& t : texts) {
          const std::string s = OneBlankApart(t.text);
          EXPECT_FALSE(IsNumber(s) && s[0] == '-' &&
                       s.find_first_of("123456789") == std::string::npos)
              << TextWhere(t);
          // The elevation scale's numbers: no tick (a line across)
          // reaches into one, drawn before it or after.
          if (!IsNumber(s) || t.left >= PixelX(-44.0)) continue;
          for (const DrawnLine& l : lines) {
            if (l.filled) continue;
            for (std::size_t k = 1; k < l.points.size(); ++k) {
              if (l.points[k - 1].second != l.points[k].second) continue;
              EXPECT_FALSE(SegmentMeetsBox(l.points[k - 1], l.points[k], t.left + 0.5, t.top + 1,
                                           t.right - 0.5, t.bottom - 1))
                  << "a tick through " << TextWhere(t);
            }
          }
        }
      }
    }
  }
}

}  // namespace
