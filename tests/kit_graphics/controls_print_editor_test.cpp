// Graphics controls of dialogs, printing and copying the picture, and the
// read-only text editor window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "dialog_resources.h"
#include "graphics_fixture.h"
#include "kit/bitmaps.h"
#include "kit/dialogs.h"
#include "kit/editor.h"
#include "kit/graphics.h"
#include "kit/print.h"
#include "kit/test_seam.h"
#include "kit/windows.h"

using namespace kit;
using namespace kitgfx_test;

namespace {

TEST(GraphicsControl, SizeKnownBeforeShowRedrawOnShowPictureKept) {
  // A plot bitmap made before its dialog is shown would get a wrong size, or
  // the dialog's picture would not be drawn when it first appears.
  LoadGridDialog();
  IGrSelect(TargetControl, kPicture);
  const int w = KitGraphicsInfo(4), h = KitGraphicsInfo(5);
  EXPECT_GT(w, 200);
  EXPECT_GT(h, 100);
  EXPECT_EQ(KitFieldInfo(kPicture, 3), w);
  KitColourMode(24);
  KitDefineColour(0, KitRgb(240, 240, 240));
  IGrArea(0, 0, 1, 1);
  KitClearArea();
  DrainEvents();
  WDialogShow(-1, -1, 0, 3);
  test::ProcessPending();
  const auto events = DrainEvents();
  bool redraw = false;
  for (const auto& e : events)
    redraw =
        redraw || (e.type == RedrawControlEvent && e.win == kGridDialog && e.value1 == kPicture);
  EXPECT_TRUE(redraw);
  IGrSelect(TargetControl, kPicture);
  EXPECT_EQ(test::CurrentPicture().at(w / 2, h / 2), KitRgb(240, 240, 240));
  KitDefineColour(0, kWhite);
}

TEST(GraphicsControl, PlotDrawnInABitmapIsPutOnTheControl) {
  // The capacity plot path: bitmap at the control's size, drawn, then put
  // on the control without stretching.
  LoadGridDialog();
  IGrSelect(TargetControl, kPicture);
  int bmp = -1;
  WBitmapCreate(bmp, KitGraphicsInfo(4), KitGraphicsInfo(5));
  IGrSelect(TargetBitmap, bmp);
  KitColourMode(24);
  IGrColourN(kBlue);
  IGrUnits(0, 0, 1, 1);
  KitFillStyle(4);
  IGrRectangle(0, 0, 1, 1);
  IGrSelect(TargetControl, kPicture);
  WBitmapPut(bmp, 2, 0);
  const auto p = test::CurrentPicture();
  EXPECT_EQ(p.at(0, 0), kBlue);
  EXPECT_EQ(p.at(p.width - 1, p.height - 1), kBlue);
  WBitmapDestroy(bmp);
}

TEST_F(Surface, CopyPutsTheGraphicsAreaOnTheClipboard) {
  // Copy Graph would put nothing, or the whole surface with its margins,
  // on the clipboard.
  IGrColourN(kRed);
  KitFillStyle(4);
  IGrRectangle(0, 0, 50, 50);
  IGrArea(0.01, 0.01, 0.99, 0.99);
  IGrSaveImage("");
  const auto clip = test::ClipboardPicture();
  EXPECT_NEAR(clip.width, 0.98 * (kW - 1), 2);
  EXPECT_NEAR(clip.height, 0.98 * (kH - 1), 2);
  EXPECT_EQ(clip.at(5, clip.height - 5), kRed);
  EXPECT_EQ(clip.at(clip.width - 5, 5), kWhite);
}

TEST_F(Surface, PrintWritesAPdfWhenConfirmedAndNothingWhenCancelled) {
  // Print would report success without output, or print after Cancel.
  const auto pdf = ScratchDir() / "print_test.pdf";
  std::filesystem::remove(pdf);
  IGrColourN(kRed);
  IGrRectangle(10, 10, 100, 80);
  test::AnswerNextPrintDialog(false, pdf.string());
  WPrintImageOptions();
  EXPECT_EQ(KitDialogInfo(4), 0);
  // A name typed without ".pdf" gets it.
  test::AnswerNextPrintDialog(true, (ScratchDir() / "print_test").string());
  WPrintImageOptions();
  ASSERT_EQ(KitDialogInfo(4), 1);
  IGrArea(0.01, 0.01, 0.99, 0.99);
  IGrPrintImage("Morvane Ground Profile");
  ASSERT_TRUE(std::filesystem::exists(pdf));
  std::ifstream in(pdf, std::ios::binary);
  std::string head(4, '\0');
  in.read(head.data(), 4);
  EXPECT_EQ(head, "%PDF");
  EXPECT_GT(std::filesystem::file_size(pdf), 500u);
}

// Share of the pixels where two pictures of one size differ.
double DifferentShare(const test::Picture& a, const test::Picture& b) {
  if (a.width != b.width || a.height != b.height || a.rgb.empty()) return 1.0;
  std::size_t differ = 0;
  for (std::size_t k = 0; k < a.rgb.size(); ++k) differ += a.rgb[k] != b.rgb[k];
  return static_cast<double>(differ) / static_cast<double>(a.rgb.size());
}

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A picture of every kind of step: fills, a dashed and a thick line, a
// circle, markers, texts, a text box, and a plot bitmap put on it.
void DrawEveryKindOfStep(int window) {
  IGrColourN(kRed);
  IGrRectangle(10, 10, 60, 40);
  IGrColourN(kBlack);
  KitLineType(2);
  KitLine(5, 95, 195, 95);
  KitLineType(0);
  KitLineThickness(3);
  KitLine(70, 10, 70, 90);
  KitLineThickness(1);
  IGrColourN(kBlue);
  IGrCircle(100, 30, 12);
  KitMarker(130, 30, 14);
  IGrColourN(kBlack);
  WGrTextFont(102, 0, 0.04, 0.16);
  KitDrawText(80, 70, "Profile 12.5");
  KitTextBetween(140, 45, 195, 90, "Two words", 1.0, 2);
  int bmp = -1;
  WBitmapCreate(bmp, 40, 30);
  IGrSelect(TargetBitmap, bmp);
  IGrUnits(0, 0, 1, 1);
  IGrColourN(kBlue);
  IGrRectangle(0.25, 0.25, 0.75, 0.75);
  IGrSelect(TargetWindow, window);
  IGrArea(150 / 199.0, 0.05, 1, 0.35);
  WBitmapPut(bmp, 2, 0);
  IGrArea(0, 0, 1, 1);
  WBitmapDestroy(bmp);
}

TEST_F(Surface, PrintingDrawsThePictureAgainAtThePrintersResolution) {
  // The page held the screen's pixels blown up: soft lines and text that is
  // only an image.
  DrawEveryKindOfStep(window);
  const auto screen = Pic();
  ASSERT_EQ(screen.at(35, kH - 1 - 25), kRed);
  // Drawn again at the screen's own size, the record gives the screen's
  // picture: nothing drawn is missing from it.
  EXPECT_LT(DifferentShare(test::RedrawnPicture(1.0), screen), 0.01);
  // At four times the size, a line of one pixel is four wide and the parts
  // stand where they stood.
  const auto fine = test::RedrawnPicture(4.0);
  ASSERT_EQ(fine.width, 4 * kW);
  EXPECT_EQ(fine.at(4 * 35, 4 * (kH - 1 - 25)), kRed);
  EXPECT_EQ(fine.at(4 * 100 + 2, 4 * (kH - 1 - 30) + 2), kBlue);
  EXPECT_EQ(fine.at(4 * 170 + 2, 4 * (kH - 1 - 15) + 2), kBlue);  // the bitmap's fill
  int dark = 0;
  for (int x = 4 * 69; x < 4 * 72; ++x) dark += fine.at(x, 4 * 50) == kBlack;
  EXPECT_GE(dark, 10);  // the thick line: 3 pixels, 12 at four times

  // The PDF holds the texts as text in an embedded face, and no image.
  const auto pdf = ScratchDir() / "print_vector.pdf";
  std::filesystem::remove(pdf);
  test::AnswerNextPrintDialog(true, pdf.string());
  WPrintImageOptions();
  ASSERT_EQ(KitDialogInfo(4), 1);
  IGrArea(0.01, 0.01, 0.99, 0.99);
  IGrPrintImage("Morvane Ground Profile");
  const std::string bytes = FileText(pdf);
  ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
  EXPECT_NE(bytes.find("/FontFile2"), std::string::npos);
  EXPECT_EQ(bytes.find("/Subtype /Image"), std::string::npos);
}

TEST_F(Surface, APictureDrawnOverAndOverIsPrintedFromWhatItLastShows) {
  // Each redraw clears the picture whole: what it hid before is not drawn
  // again, and a picture drawn many times keeps a record of one drawing.
  for (int pass = 0; pass < 3; ++pass) {
    IGrArea(0, 0, 1, 1);
    KitClearArea();
    IGrColourN(pass == 0 ? kRed : kBlue);
    IGrRectangle(10 + 50 * pass, 10, 50 + 50 * pass, 40);
  }
  const auto again = test::RedrawnPicture(2.0);
  EXPECT_EQ(again.at(2 * 30, 2 * (kH - 1 - 25)), kWhite);
  EXPECT_EQ(again.at(2 * 130, 2 * (kH - 1 - 25)), kBlue);
  EXPECT_LT(DifferentShare(test::RedrawnPicture(1.0), Pic()), 0.01);
}

TEST(TextEditor, PositionsCountCarriageReturnAndLineFeed) {
  // The lateral input report would insert its lines in the wrong places if
  // editor positions did not count CR LF as two characters.
  test::ResetToolkit();
  int window = 0;
  WindowOpenChild(window, 0, -1, -1, 600, 600, "Viewer", KitRgb(245, 245, 245));
  WEditFile("", 3, 0, 0x800165, 3, 8);
  WEditPutText("abc\r\ndef\r\n");
  struct Case {
    int code, value, want;
  };
  const Case cases[] = {{2, 1, 1}, {2, 2, 6}, {2, 3, 11}, {2, 4, 0}, {2, 0, 0},
                        {1, 1, 1}, {1, 5, 1}, {1, 6, 2},  {1, 11, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(WEditPos(c.code, c.value), c.want) << c.code << "," << c.value;
  WEditPutTextPart("ghi\r\n", WEditPos(2, 3));
  WEditPutTextPart("X", 2);
  EXPECT_EQ(WEditGetText(), "aXbc\r\ndef\r\nghi\r\n");
  WindowCloseChild(window);
}

TEST(TextEditor, FormatsApplyToRangesAndToTextAddedBeyondTheEnd) {
  // Report headings would not be bold, or the plain text after them would
  // stay bold, if formatting past the end did not carry to new text.
  test::ResetToolkit();
  int window = 0;
  WindowOpenChild(window, 0, -1, -1, 600, 600, "Viewer");
  WEditFile("", 3, 0, 0x800165, 3, 8);
  WEditPutText("banner\r\n");
  int p = WEditPos(2, 2);
  WEditFormatText(p, p + 5000, true, {}, KitRgb(0, 0, 128));
  WEditPutTextPart("Title\r\n", p);
  p = WEditPos(2, 3);
  WEditFormatText(p, p + 5000, false, {}, 0);
  WEditPutTextPart("plain\r\n", p);
  WEditFormatText(p, p + 4, {}, true);
  WEditFormatText(p + 1, p + 2, {}, {}, {}, KitRgb(255, 255, 0));
  EXPECT_TRUE(test::EditorCharFormat(window, 9).bold);
  EXPECT_EQ(test::EditorCharFormat(window, 9).colour, KitRgb(0, 0, 128));
  EXPECT_FALSE(test::EditorCharFormat(window, 1).bold);
  EXPECT_FALSE(test::EditorCharFormat(window, p).bold);
  EXPECT_TRUE(test::EditorCharFormat(window, p).underline);
  EXPECT_FALSE(test::EditorCharFormat(window, p + 5).underline);
  EXPECT_EQ(test::EditorCharFormat(window, p + 1).background, KitRgb(255, 255, 0));
  EXPECT_EQ(test::EditorCharFormat(window, p).background, -1);
  WindowCloseChild(window);
}

TEST(TextEditor, ShowsUtf8TextsAsTheirCharacters) {
  // A layer name typed as "Argile \u00e9" would show as "Argile \u00c3\u00a9"
  // in the viewers if the editor drew each byte as a character of its own.
  test::ResetToolkit();
  int window = 0;
  WindowOpenChild(window, 0, -1, -1, 600, 600, "Viewer");
  WEditFile("", 3, 0, 0x800165, 3, 8);
  const std::pair<std::string, std::string> cases[] = {
      {"Argile \xC3\xA9\r\n", "Argile \xC3\xA9\n"},
      {"\xE2\x82\xAC 5 \xF0\x9F\x8C\x8D", "\xE2\x82\xAC 5 \xF0\x9F\x8C\x8D"},
      // A single byte of an older file's code page shows as that character.
      {"Argile \xE9", "Argile \xC3\xA9"},
      // A sequence cut short is no character; its bytes show one by one.
      {"a\xC3", "a\xC3\x83"},
  };
  for (const auto& [text, shown] : cases) {
    WEditPutText(text);
    EXPECT_EQ(test::EditorShownText(window), shown) << text;
    EXPECT_EQ(WEditGetText(), text);
  }
  // A format change inside a character leaves the character whole.
  WEditPutText("\xC3\xA9t\xC3\xA9");
  WEditFormatText(2, 3, true);
  EXPECT_EQ(test::EditorShownText(window), "\xC3\xA9t\xC3\xA9");
  WindowCloseChild(window);
}

TEST(TextEditor, ShowsAFile) {
  // The project viewer would open empty.
  test::ResetToolkit();
  const auto file = ScratchDir() / "viewer.txt";
  std::ofstream(file, std::ios::binary) << "line one\r\nline two\r\n";
  int window = 0;
  WindowOpenChild(window, 0, -1, -1, 980, 700, "Morvane Input File Viewer");
  WEditFile(file.string(), 2, 0, 0x00C00165, 4, 8);
  EXPECT_EQ(WEditGetText(), "line one\r\nline two\r\n");
  EXPECT_EQ(WEditPos(2, 2), 11);
  WindowCloseChild(window);
}

}  // namespace

namespace {

TEST(WindowPictures, ADividedPanePrintsWhatItsTwoPanesShow) {
  // The main view is printed from the picture pane, which is divided into
  // the profile and the summary strip: printing it must take both.
  test::ResetToolkit();
  WindowOpen(0, -1, -1, 800, 600, 0, {}, "Main");
  WindowSplit(0, 1, 3000, PaneSpec{}, PaneSpec{});
  WindowSplit(2, 2, 8000, PaneSpec{}, PaneSpec{});
  test::ProcessPending();
  KitColourMode(24);
  const int fills[] = {kRed, kBlue};
  for (int pane : {3, 4}) {
    KitSelectWindow(pane);
    IGrSelect(TargetWindow);
    IGrArea(0, 0, 1, 1);
    KitDefineColour(0, fills[pane - 3]);
    KitClearArea();
  }
  KitDefineColour(0, kWhite);
  KitSelectWindow(2);
  IGrSelect(TargetWindow);
  const auto p = test::CurrentPicture();
  ASSERT_GT(p.width, 100);
  ASSERT_GT(p.height, 100);
  EXPECT_EQ(p.at(p.width / 2, p.height / 4), kRed);   // the profile on top
  EXPECT_EQ(p.at(p.width / 2, p.height - 5), kBlue);  // the strip below
  IGrArea(0.01, 0.01, 0.99, 0.99);
  IGrSaveImage("");
  EXPECT_NEAR(test::ClipboardPicture().width, p.width * 0.98, 3);
  // Printing draws both panes again, each where the pane shows it.
  const auto again = test::RedrawnPicture(2.0);
  EXPECT_EQ(again.at(again.width / 2, again.height / 4), kRed);
  EXPECT_EQ(again.at(again.width / 2, again.height - 8), kBlue);
}

TEST(WindowPictures, UnansweredPrintDialogUnderTheSeamCancels) {
  // A test run would hang on a print dialog nobody answers.
  test::ResetToolkit();
  WPrintImageOptions();
  EXPECT_EQ(KitDialogInfo(4), 0);
}

}  // namespace
