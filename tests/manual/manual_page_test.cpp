// Each text of the manual is printed once, on its own page. Nothing of a
// page's neighbours is drawn on it: a line of the next page drawn at this
// page's foot (or of the page before at its head) is cut away on paper but
// is still text, so a search of the PDF finds its words twice; and a rule
// of the next page's table drawn at this page's foot stands there as a
// stray line. The PDF is read as a reader's tools read it (poppler's
// pdftotext for where each word stands, pdftoppm for what the paper shows).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../docs/manual/tools/page_geometry.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace manual_page;

constexpr double kMmPerPt = 25.4 / 72;

struct Word {
  double left, top, right, bottom;  // mm from the sheet's top left
  std::string text;
};

double Attribute(const std::string& tag, const std::string& name) {
  const std::size_t at = tag.find(name + "=\"");
  return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + name.size() + 2);
}

// Every word of every page with the box it is drawn in, as pdftotext
// -bbox gives them; none, and `error` saying why, where it cannot be read.
std::vector<std::vector<Word>> PdfWords(const std::string& pdf, std::string& error) {
  ScratchFolder scratch("morvane_manual_words_");
  const std::string out = scratch.Path("words.html");
  const std::string command =
      "pdftotext -bbox -enc UTF-8 \"" + pdf + "\" \"" + out + "\" 2>\"" + out + ".log\"";
  if (std::system(command.c_str()) != 0) {
    error = "\"" + command + "\" failed: " + ScratchFolder::Bytes(out + ".log");
    return {};
  }
  const std::string html = ScratchFolder::Bytes(out);
  std::vector<std::vector<Word>> pages;
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    const std::size_t close = html.find('>', at);
    if (close == std::string::npos) break;
    const std::string tag = html.substr(at, close - at + 1);
    if (tag.rfind("<page ", 0) == 0) {
      pages.emplace_back();
    } else if (tag.rfind("<word ", 0) == 0 && !pages.empty()) {
      const std::size_t end = html.find("</word>", close);
      pages.back().push_back({Attribute(tag, "xMin") * kMmPerPt, Attribute(tag, "yMin") * kMmPerPt,
                              Attribute(tag, "xMax") * kMmPerPt, Attribute(tag, "yMax") * kMmPerPt,
                              html.substr(close + 1, end - close - 1)});
    }
  }
  return pages;
}

// The words of the built manual; a failure where they cannot be read.
std::vector<std::vector<Word>> ManualWords() {
  std::string error;
  std::vector<std::vector<Word>> pages = PdfWords(MORVANE_MANUAL_PDF, error);
  EXPECT_TRUE(error.empty()) << error;
  EXPECT_GE(pages.size(), 3u) << "too few pages read from " << MORVANE_MANUAL_PDF;
  return pages;
}

TEST(ManualPage, EveryWordStandsInItsPagesTextOrFooter) {
  // Wrong: a line at a page's edge was drawn on the next page (or the one
  // before) too, outside its text, cut away on paper; a search of the PDF
  // found some 500 words twice.
  const std::vector<std::vector<Word>> pages = ManualWords();
  // A word's middle lies in the text, to within half a millimetre; the
  // footer holds only its own words, in its band.
  constexpr double kEdge = 0.5;
  const double footerTop = kHeight_mm - kBottom_mm - kFooter_mm * kFooterShare;
  std::string outside;
  int count = 0;
  // The title page is drawn over the whole sheet.
  for (std::size_t page = 1; page < pages.size(); ++page) {
    const std::string number = std::to_string(page + 1);
    const std::set<std::string> footer = {"User", "Manual", "for", "Morvane", "Page", number};
    std::string here;
    for (const Word& w : pages[page]) {
      const double x = (w.left + w.right) / 2, y = (w.top + w.bottom) / 2;
      const bool inText = y >= kTop_mm - kEdge && y <= TextBottom_mm() + kEdge &&
                          x >= kLeft_mm - kEdge && x <= TextRight_mm() + kEdge;
      const bool inFooter = y >= footerTop && y <= kHeight_mm - kBottom_mm && footer.count(w.text);
      if (inText || inFooter) continue;
      ++count;
      here += " " + w.text;
    }
    if (!here.empty()) outside += "\n  page " + number + ":" + here.substr(0, 200);
  }
  EXPECT_EQ(count, 0) << count << " words of " << MORVANE_MANUAL_PDF
                      << " are drawn outside their page's text and footer:" << outside;
}

TEST(ManualPage, NoTextIsPrintedOverOtherText) {
  // Wrong: a table's heading row, drawn again on the page after the table
  // ended, stood over the heading that follows the table (page 15); every
  // word was still in the text, so only where the words stand shows it.
  const std::vector<std::vector<Word>> pages = ManualWords();
  // Two words overlap when their boxes share more than a rounding's width
  // across and down: words of one line stand apart by a space, and lines
  // stand one under the other.
  constexpr double kRounding = 0.2;  // mm
  std::string over;
  int count = 0;
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const std::vector<Word>& words = pages[page];
    for (std::size_t i = 0; i < words.size(); ++i) {
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        const Word &a = words[i], &b = words[j];
        const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
        const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
        if (across <= kRounding || down <= kRounding) continue;
        if (++count <= 10)
          over += "\n  page " + std::to_string(page + 1) + ": \"" + a.text + "\" and \"" + b.text +
                  "\"";
      }
    }
  }
  EXPECT_EQ(count, 0) << count << " pairs of words of " << MORVANE_MANUAL_PDF
                      << " are printed one over the other:" << over;
}

struct Grey {
  int width = 0, height = 0;
  std::string pixels;  // a byte a pixel, row by row, 0 black to 255 white
  int at(int x, int y) const {
    return static_cast<unsigned char>(pixels[static_cast<std::size_t>(y) * width + x]);
  }
};

// A binary PGM as pdftoppm writes it.
Grey ReadPgm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  Grey g;
  int most = 0;
  in >> magic >> g.width >> g.height >> most;
  in.get();
  g.pixels.assign(std::istreambuf_iterator<char>(in), {});
  if (magic != "P5" || g.pixels.size() < static_cast<std::size_t>(g.width) * g.height) return {};
  return g;
}

TEST(ManualPage, NoRuleOfTheNextPageStandsAtAPagesFoot) {
  // Wrong: the top rule of a table that starts the next page was drawn at
  // this page's foot, a stray line under the text (page 10).
  ScratchFolder scratch("morvane_manual_feet_");
  constexpr int kDpi = 300;
  const auto px = [](double mm) { return static_cast<int>(std::lround(mm / 25.4 * kDpi)); };
  // The band at the text's foot, from a millimetre and a half above the
  // text's last line to half a millimetre below it.
  const int top = px(TextBottom_mm() - 1.5), bottom = px(TextBottom_mm() + 0.5);
  const std::string command = "pdftoppm -r " + std::to_string(kDpi) + " -gray -x 0 -y " +
                              std::to_string(top) + " -W " + std::to_string(px(kWidth_mm)) +
                              " -H " + std::to_string(bottom - top) + " \"" + MORVANE_MANUAL_PDF +
                              "\" \"" + scratch.Path("foot") + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::vector<fs::path> feet;
  for (const fs::directory_entry& e : fs::directory_iterator(scratch.Path("")))
    if (e.path().extension() == ".pgm") feet.push_back(e.path());
  std::sort(feet.begin(), feet.end());
  ASSERT_GE(feet.size(), 3u);
  const int left = px(kLeft_mm), right = px(TextRight_mm());
  const int near = px(0.5), above = px(1.0);
  std::string stray;
  for (std::size_t page = 1; page < feet.size(); ++page) {
    const Grey g = ReadPgm(feet[page].string());
    ASSERT_GT(g.width, right) << feet[page];
    // A rule: a row drawn over more than half the text's width, at the
    // text's foot. A table that ends there closes with it, and its side
    // rule comes down to it; a rule with nothing above its end is a
    // stray.
    for (int y = g.height - 2 * near; y < g.height; ++y) {
      int drawn = 0, first = -1;
      for (int x = left - near; x <= right + near; ++x)
        if (g.at(x, y) < 245) {
          ++drawn;
          if (first < 0) first = x;
        }
      if (drawn < (right - left) / 2) continue;
      bool closes = false;
      for (int yy = std::max(0, y - above); yy < y - px(0.3); ++yy)
        for (int x = first - 3; x <= first + 3; ++x) closes = closes || g.at(x, yy) < 245;
      if (!closes) stray += " " + std::to_string(page + 1);
      break;
    }
  }
  EXPECT_TRUE(stray.empty()) << "a rule stands alone at the foot of pages" << stray;
}

}  // namespace
