#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "analysis/run_analysis.h"
#include "kit/graphics.h"
#include "kit/trace.h"
#include "view_fixture.h"
#include "views/core/profile_geometry.h"
#include "views/profile_texts.h"

namespace viewtest {
namespace {

const int kSand = Rgb(224, 244, 246);
const int kRock = Rgb(236, 232, 156);
const int kWhite = Rgb(255, 255, 255);
const int kBlack = 0;
const int kBlue = Rgb(0, 0, 255);
// Share of a text's pixels that must be found: one wrong digit in a line
// leaves noticeably fewer.
constexpr double kSame = 0.995;

// Keeps a picture of the main window for a person to look at, when asked.
void Keep(const std::string& name) {
  if (const char* dir = std::getenv("MORVANE_VIEW_SHOTS")) {
    kit::test::GrabWindow(0, std::string(dir) + "/" + name + ".png");
  }
}

class ProfileViewTest : public ViewTest {};

TEST_F(ProfileViewTest, DefaultProjectShowsLayersPileAndTexts) {
  // The picture of a new project must show its two layers with their texts,
  // the water table, the elevation scale, the pile with its dimensions and
  // load, and the section block, each at its place.
  DrawProfile(0);
  Keep("profile");
  const auto pic = Profile();
  const ProfileFrame f = ComputeProfileFrame(gProject);
  ASSERT_DOUBLE_EQ(f.B, -30.0);
  const double H = f.H;

  // Bands in their colours, the pile to -25 in light grey.
  EXPECT_EQ(At(pic, 15, -8), kSand);
  EXPECT_EQ(At(pic, 15, -22), kRock);
  EXPECT_EQ(At(pic, 0, -20), Rgb(214, 214, 214));
  EXPECT_EQ(At(pic, 0, -26), kRock);
  EXPECT_EQ(At(pic, 15, -31), kWhite);  // below the column

  // Layer texts: name, strength and model of each layer, in blue. The
  // ground-surface hatching, drawn later, crosses the first line of layer 1,
  // so that line is left out of the comparison there.
  struct LayerText {
    int layer;
    const char* values;
    int band;
  } layers[] = {
      {1, "\rPhi = 35.000 (deg)\rFHWA Sand - Bored Pile", kSand},
      {2, "General Rock - Bored Pile\rUCS = 5.000 (MPa)\rGeneral Rock - Bored Pile", kRock},
  };
  // Where the labels are wider than their column at the legible size, each
  // value follows its label on one line.
  Profile();
  ProfileText(24, kBlue, 0, 0)();
  const bool oneColumn = kit::KitTextWidth("Analysis Model:") > 10.0;
  const char* rows[2] = {"\rStrength: Phi = 35.000 (deg)\rAnalysis Model: FHWA Sand - Bored Pile",
                         "Name: General Rock - Bored Pile\rStrength: UCS = 5.000 (MPa)\r"
                         "Analysis Model: General Rock - Bored Pile"};
  for (const LayerText& l : layers) {
    SCOPED_TRACE(l.layer);
    // The first layer's texts start below the water-table sign on its top.
    const double top =
        l.layer == 1 ? 0.0 - 0.01 * H - 0.3 * kit::KitTextHeight() : -15.0 - 0.005 * H;
    if (oneColumn) {
      const std::string text = rows[l.layer - 1];
      EXPECT_GT(
          TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                    {ProfileText(24, kBlue, 0, 0),
                     [&] { kit::KitTextBetween(-41.5, top - 0.01 * H, -7.5, top, text); }, l.band}),
          kSame);
      continue;
    }
    const std::string values = l.values;
    int pixels = 0;
    EXPECT_GT(
        TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                  {ProfileText(24, kBlue, 0, 0),
                   [&] { kit::KitTextBetween(-27.5, top - 0.01 * H, -7.5, top, values); }, l.band},
                  &pixels),
        kSame);
    EXPECT_GT(pixels, 200);
    EXPECT_GT(TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                        {ProfileText(24, kBlue, 0, 0),
                         [&] {
                           kit::KitTextBetween(-37.5, top - 0.01 * H, -27.5, top,
                                               l.layer == 1
                                                   ? "\rStrength: \rAnalysis Model: "
                                                   : "Name: \rStrength: \rAnalysis Model: ");
                         },
                         l.band}),
              kSame);
  }
  // A different strength at the same place does not pass for the real one.
  EXPECT_LT(TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                      {ProfileText(24, kBlue, 0, 0),
                       [&] {
                         kit::KitTextBetween(-27.5, -0.015 * H, -7.5, -0.005 * H,
                                             "\rPhi = 36.000 (deg)");
                       },
                       kSand}),
            kSame);

  // Water table at the ground surface: a dashed line in palette blue 155.
  EXPECT_GT(Count(pic, -42, 0.05, 44, -0.05, Rgb(0, 0, 239)), 200);

  // Elevations 0.0 to -30.0 every 2 m, each ending short of its tick; in a
  // picture without room for the decimals at the legible size, whole
  // metres.
  Profile();
  ProfileText(8, 208, 2, 0)();
  const bool decimals = kit::KitTextWidth("-30.0") <= -45.75 - -48.9;
  for (double level : {0.0, -2.0, -14.0, -30.0}) {
    SCOPED_TRACE(level);
    std::string number = FormattedNumber(level, decimals ? "(F8.1)" : "(F8.0)");
    if (!decimals) number.pop_back();
    EXPECT_GT(TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                        {ProfileText(8, 208, 2, 0),
                         [&] { kit::KitDrawText(-45.75, level, number); }, kWhite}),
              kSame);
  }

  // Pile length, axial force and the section block, in black.
  EXPECT_GT(TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                      {ProfileText(24, kBlack, 1, 90),
                       [&] { kit::KitDrawText(27.5, -12.5, "Pile Length = 25.0 (m)"); }, kWhite}),
            kSame);
  EXPECT_GT(
      TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                {ProfileText(24, kBlack, 0, 0),
                 [&] { kit::KitDrawText(-7.5, 0.135 * H, "Axial Force = 2500.00 (kN)"); }, kWhite}),
      kSame);
  // The block stands right of the scale's title (as wide as a print may
  // set it), which keeps within the picture's left edge.
  Profile();
  ProfileText(24, kBlack, 1, 0)();
  const double half = 0.5 * kit::KitTextWidth("Elevation");
  const double shift =
      std::max(0.0, std::max(-45.5, -48.9 + half) + kPrintWidening * half + 0.75 + 42.5);
  EXPECT_GT(TextMatch(pic, f.Xmin, f.Ymin, f.Xmax, f.Ymax,
                      {ProfileText(24, kBlack, 0, 0),
                       [&] {
                         kit::KitTextBetween(-32.5 + shift, 1.4, -5, 0.135 * H,
                                             "Bored Pile\r0.600 (m)\rCircular Section\r"
                                             "AS 2159-2009");
                       },
                       kWhite}),
            kSame);
  EXPECT_DOUBLE_EQ(gProject.Pile.PileDiameter, gProject.Pile.SectionDim[1]);
}

TEST_F(ProfileViewTest, HighlightDrawsTheLayerOrThePileHalfTone) {
  // The clicked layer or pile must stand out; the others stay solid.
  DrawProfile(2);
  auto pic = Profile();
  EXPECT_GT(Count(pic, 10, -20, 20, -24, kWhite), 100);  // layer 2 checkered
  EXPECT_EQ(Count(pic, 10, -5, 20, -9, kWhite), 0);      // layer 1 solid
  DrawProfile(-1);
  pic = Profile();
  EXPECT_GT(Count(pic, -0.5, -5, 0.5, -20, Rgb(255, 166, 166)), 20);
  EXPECT_EQ(Count(pic, -0.5, -5, 0.5, -20, Rgb(214, 214, 214)), 0);
}

TEST_F(ProfileViewTest, FiftyLayersKeepTheirTextsInsideTheirBands) {
  // Wrong: with 50 layers the texts of thin layers overlapped and ran below
  // the column and out of the frame.
  SoilLayerTable& s = gProject.Soil;
  for (int k = 2; k <= 50; ++k) {
    s.LayerType[k] = s.LayerType[1];
    s.AnalysisModel[k] = s.AnalysisModel[1];
    s.StrengthInput[k] = s.StrengthInput[1];
    for (int slot = 1; slot <= 8; ++slot) s.LayerParams(slot, k) = s.LayerParams(slot, 1);
    s.LayerName[k] = "Layer " + std::to_string(k);
    s.LayerColour[k] = s.LayerColour[1];
    s.LayerThk[k] = 0.3;
  }
  s.LayerThk[1] = 12.0;
  s.LayerNo = 50;
  DrawProfile(0);
  Keep("fifty_layers");
  const auto pic = Profile();
  const ProfileFrame f = ComputeProfileFrame(gProject);
  // The thick first layer keeps its texts; nothing is written under the
  // column, down to the frame's bottom edge.
  EXPECT_GT(Count(pic, -37, f.T - 0.2, -8, f.T - 6.0, kBlue), 20);
  EXPECT_EQ(Count(pic, -49, f.B - 0.05, 49, f.Ymin, kBlue), 0);
  // A thin layer's band (0.3 m) holds no three-line block.
  const BandEdges thin = LayerBandEdges(gProject, f, 30);
  EXPECT_EQ(Count(pic, -37, thin.top - 0.02, -8, thin.bottom + 0.02, kBlue), 0);
  // The thickness numbers stand upright on the column's dimension line:
  // the thick layer's is there, the thin layers' (0.3 m, ran into each
  // other) are left out down to the pile toe.
  const BandEdges first = LayerBandEdges(gProject, f, 1);
  int line = 0, firstTop = 0, firstBottom = 0, toe = 0;
  kit::test::UserToPixel(32.5, first.top, line, firstTop);
  kit::test::UserToPixel(32.5, first.bottom, line, firstBottom);
  kit::test::UserToPixel(32.5, f.T - 25.0, line, toe);
  int inFirst = 0, below = 0;
  for (const kit::test::DrawnText& t : kit::test::CurrentTexts()) {
    if (t.left > line || t.right < line) continue;
    if (t.top >= firstTop && t.bottom <= firstBottom) ++inFirst;
    if (t.top >= firstBottom && t.top < toe) ++below;
  }
  EXPECT_EQ(inFirst, 1);  // "12.0"
  EXPECT_EQ(below, 0);
}

TEST_F(ProfileViewTest, NullLayerIsWhiteAndOptionsOffLeaveTheBareProfile) {
  // A null layer's colour is stored white; with the options off no text,
  // scale or water line may remain.
  gProject.Soil.LayerType[1] = kNullMaterial;
  gProject.Soil.AnalysisModel[1] = 100;
  gView.DisplayOptions = DisplayOptionFlags{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  DrawProfile(0);
  const auto pic = Profile();
  EXPECT_EQ(gProject.Soil.LayerColour[1], kWhite);
  EXPECT_EQ(At(pic, 15, -8), kWhite);
  EXPECT_EQ(Count(pic, -42, 0.05, 44, -0.05, Rgb(0, 0, 239)), 0);
  EXPECT_EQ(Count(pic, -37, -0.5, -8, -14, kBlue), 0);
  EXPECT_EQ(Count(pic, -49, 5, 49, 0.5, kBlack), 0);  // no load, no section block
  EXPECT_EQ(At(pic, 15, -22), kRock);
}

TEST_F(ProfileViewTest, ClickInTheProgramHighlightsTheLayerHit) {
  // A press in the profile view must hit-test and redraw with that layer
  // highlighted, through the program's own event loop.
  DrawProfile(0);
  auto pic = Profile();
  int px = 0, py = 0;
  kit::test::UserToPixel(20, -22, px, py);
  ASSERT_EQ(Count(pic, 10, -20, 20, -24, kWhite), 0);
  kit::test::ClickAt(kProfileWindow, px, py);
  Continue();
  pic = Profile();
  EXPECT_GT(Count(pic, 10, -20, 20, -24, kWhite), 100);
  EXPECT_EQ(Count(pic, 10, -5, 20, -9, kWhite), 0);
}

TEST_F(ProfileViewTest, ResizingTheMainWindowRescalesThePicture) {
  // After a resize the column must again fill its share of the new pane.
  DrawProfile(0);
  const auto before = Profile();
  kit::KitSelectWindow(0);
  kit::KitPlaceWindow(1000, 600, 10, 10);
  Continue();
  const auto after = Profile();
  ASSERT_NE(after.height, before.height);
  // The column bottom (-30) sits at 0.04/(0.04+0.8+0.16)... of the height
  // from the bottom: probe just above and below it on the new scale.
  EXPECT_EQ(At(after, 15, -29.7), kRock);
  EXPECT_EQ(At(after, 15, -30.6), kWhite);
  EXPECT_EQ(At(after, 15, -0.8), kSand);
}

}  // namespace
}  // namespace viewtest

namespace viewtest {
namespace {

TEST(ProfileWithoutWindowTest, NothingIsDrawnOnAnotherTarget) {
  // Without a project window the profile must not paint over whatever
  // picture is the current target.
  kit::test::ResetToolkit();
  ProjectDataSet saved = gProject;
  ApplyNewProjectDefaults(gProject, "01/01/2026");
  const int surface = kit::test::MakeTestSurface(200, 100);
  kit::IGrSelect(kit::TargetWindow, surface);
  kit::KitDefineColour(0, Rgb(255, 0, 0));
  kit::KitClearArea();
  kit::IGrUnits(0, 0, 10, 10);
  DrawProfile(0);
  DrawProfileWithResults(0);
  ScaleProfileView();
  kit::IGrSelect(kit::TargetWindow, surface);
  int px = 0, py = 0;
  kit::test::UserToPixel(10, 10, px, py);  // the surface keeps its own units
  EXPECT_EQ(px, 199);
  const auto pic = kit::test::CurrentPicture();
  EXPECT_EQ(std::count(pic.rgb.begin(), pic.rgb.end(), Rgb(255, 0, 0)), 200 * 100);
  gProject = saved;
  kit::test::ResetToolkit();
}

}  // namespace
}  // namespace viewtest
