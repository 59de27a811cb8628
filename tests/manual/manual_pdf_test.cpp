// The built manual carries its whole source: every paragraph, heading, list
// item, table cell and code line of docs/manual/*.md is in the text of the
// PDF, in the order of the source, and every contents entry gives the page
// its heading stands on. The PDF is read as a reader's tool reads it
// (poppler's pdftotext), not through the document the generator lays out,
// so text that is read but never printed fails here.
//
// How a source text and the PDF's text are compared (both sides):
// - Markdown markup is the source's only: heading marks, list marks, table
//   rules and pipes, backslash escapes, link targets and images go; the
//   text of a link stays.
// - White space, hyphens (a line may break after one) and the characters
//   of emphasis and code ("*", "_", "`") count for nothing; ligatures count
//   as their letters.
// - Each paragraph (a list item and a table cell each count as one) must
//   follow the one before it in the PDF's body.
// - The page of a heading is the number printed in its page's footer.
// - The pages are read one after the other; each line stands on one page
//   only (manual_page_test.cpp holds that nothing of a page's neighbours is
//   drawn on it). A table cell that runs onto the next page may be parted
//   by the table's heading row drawn again there: a text may part once, at
//   a page's start, by as much; the other cells of its row may stand before
//   its second part.
// - Text of the PDF that is none of the source's may stand between two
//   texts (list numbers and the like), but not pages of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/core/program_version.h"
#include "manual/manual_source.h"
#include "manual/pdf_pages.h"

namespace {

namespace fs = std::filesystem;

// One text of the source that must reach the page.
struct Piece {
  std::string where;  // file:line
  int heading = 0;    // its level, 0 for no heading
  std::string text;   // as the reader sees it, markup gone
};

std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// The inline markup of one Markdown text removed: escapes undone, links
// replaced by their text, images dropped (their alternative text is not
// printed).
std::string InlineText(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\' && i + 1 < s.size() && std::ispunct(static_cast<unsigned char>(s[i + 1]))) {
      out += s[++i];
    } else if ((c == '!' && i + 1 < s.size() && s[i + 1] == '[') || c == '[') {
      const bool image = c == '!';
      const std::size_t open = image ? i + 1 : i;
      const std::size_t close = s.find("](", open);
      const std::size_t end = close == std::string::npos ? close : s.find(')', close);
      if (end == std::string::npos) {
        out += c;
        continue;
      }
      if (!image) out += InlineText(s.substr(open + 1, close - open - 1));
      i = end;
    } else {
      out += c;
    }
  }
  return out;
}

// A Markdown line's heading level and text; 0 for no heading.
int HeadingOf(const std::string& line, std::string& text) {
  std::size_t level = 0;
  while (level < line.size() && line[level] == '#') ++level;
  if (level == 0 || level > 6 || level >= line.size() || line[level] != ' ') return 0;
  text = Trimmed(line.substr(level));
  while (!text.empty() && text.back() == '#') text.pop_back();  // a closing sequence
  text = Trimmed(text);
  return static_cast<int>(level);
}

// A list item's text after its mark ("- ", "1. "); false for no item.
bool ItemOf(const std::string& line, std::string& text) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  if (line[i] == '-' || line[i] == '*' || line[i] == '+') {
    ++i;
  } else {
    const std::size_t digits = i;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    if (i == digits || i >= line.size() || (line[i] != '.' && line[i] != ')')) return false;
    ++i;
  }
  if (i >= line.size() || line[i] != ' ') return false;
  text = Trimmed(line.substr(i));
  return true;
}

// The rule under a table's heading row: "|---|:--:|".
bool TableRule(const std::string& t) {
  return t.find('-') != std::string::npos && t.find_first_not_of("|-: ") == std::string::npos;
}

// The texts of one Markdown file, in order.
std::vector<Piece> SourcePieces(const std::string& name, const std::string& text) {
  std::vector<Piece> pieces;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  Piece open;  // the paragraph or list item being read
  bool fence = false;
  auto close = [&] {
    open.text = Trimmed(InlineText(open.text));
    if (!open.text.empty()) pieces.push_back(open);
    open = Piece{};
  };
  auto start = [&](const std::string& body, int heading = 0) {
    close();
    open.where = name + ":" + std::to_string(number);
    open.heading = heading;
    open.text = body;
  };
  std::string body;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string t = Trimmed(line);
    if (t.rfind("```", 0) == 0 || t.rfind("~~~", 0) == 0) {
      close();
      fence = !fence;
      continue;
    }
    if (fence) {  // each code line as it stands
      start(t);
      close();
      continue;
    }
    if (t.empty()) {
      close();
    } else if (const int level = HeadingOf(line, body); level > 0) {
      start(body, level);
      close();
    } else if (t[0] == '|') {
      close();
      if (TableRule(t)) continue;
      std::string row = t.substr(1);
      if (!row.empty() && row.back() == '|') row.pop_back();
      std::size_t from = 0;
      for (;;) {
        std::size_t bar = from;
        while ((bar = row.find('|', bar)) != std::string::npos && bar > 0 && row[bar - 1] == '\\')
          ++bar;
        start(row.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        close();
        if (bar == std::string::npos) break;
        from = bar + 1;
      }
    } else if (ItemOf(line, body)) {
      start(body);
    } else if (open.where.empty()) {
      start(t);
    } else {
      open.text += " " + t;
    }
  }
  close();
  return pieces;
}

std::vector<Piece> ManualPieces() {
  std::vector<Piece> pieces;
  for (const fs::path& f : ManualSourceFiles())
    for (Piece& p : SourcePieces(f.filename().string(), ManualSourceText(f)))
      pieces.push_back(std::move(p));
  return pieces;
}

// A text as the comparison reads it (see the head of this file).
std::string Compared(const std::string& s) {
  static const std::vector<std::pair<std::string, std::string>> kLetters = {
      {"\xef\xac\x80", "ff"},  {"\xef\xac\x81", "fi"},  {"\xef\xac\x82", "fl"},
      {"\xef\xac\x83", "ffi"}, {"\xef\xac\x84", "ffl"}, {"\xef\xac\x86", "st"},
      {"\xc2\xad", ""},        {"\xc2\xa0", ""},        {"\xe2\x80\x90", ""},
      {"\xe2\x80\x91", ""}};
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    bool replaced = false;
    for (const auto& [from, to] : kLetters)
      if (s.compare(i, from.size(), from) == 0) {
        out += to;
        i += from.size();
        replaced = true;
        break;
      }
    if (replaced) continue;
    const char c = s[i++];
    if (std::isspace(static_cast<unsigned char>(c)) || c == '-' || c == '*' || c == '_' ||
        c == '`')
      continue;
    out += c;
  }
  return out;
}

// How much text may stand between the parts of a text parted at a page's
// start: a table's heading row.
constexpr std::size_t kSeam = 400;

// How much text of the PDF that is no text of the source may stand between
// two texts of the source (list numbers, heading rows drawn again): far
// more than any seam holds.
constexpr std::size_t kStray = 2000;

struct PdfPage {
  int number = 0;    // as its footer prints it; 0 for none
  std::string text;  // compared form, footer gone
};

// The pages of the PDF as pdftotext reads them, in the order the text
// was written.
std::vector<PdfPage> PdfPages(const std::string& pdf, std::string& error) {
  std::vector<PdfPage> pages;
  static const std::string kFooter = "User Manual for Morvane";
  for (std::string text : PdfPageTexts(pdf, error)) {
    PdfPage page;
    // The footer, drawn last: the manual's name, "Page" and the number.
    const std::size_t footer = text.rfind(kFooter);
    if (footer != std::string::npos) {
      const std::string rest = Compared(text.substr(footer + kFooter.size()));
      if (rest.rfind("Page", 0) == 0 && rest.size() > 4 &&
          rest.find_first_not_of("0123456789", 4) == std::string::npos) {
        page.number = std::stoi(rest.substr(4));
        text.resize(footer);
      }
    }
    page.text = Compared(text);
    pages.push_back(std::move(page));
  }
  return pages;
}

// Where each contents entry stands in the contents and the page it gives.
struct Entry {
  const Piece* heading;
  int page = 0;  // as printed in the contents; 0 for not listed
};

// The contents pages read as the list of chapters and sections: each of
// them in order, with the number printed after it.
std::vector<Entry> ContentsEntries(const std::vector<Piece>& pieces, const std::string& contents) {
  std::vector<Entry> entries;
  std::size_t at = 0;
  for (const Piece& p : pieces) {
    if (p.heading != 1 && p.heading != 2) continue;
    Entry e{&p};
    const std::string h = Compared(p.text);
    const std::size_t found = contents.find(h, at);
    if (found != std::string::npos) {
      std::size_t end = found + h.size();
      while (end < contents.size() && std::isdigit(static_cast<unsigned char>(contents[end])))
        ++end;
      if (end > found + h.size()) {
        e.page = std::stoi(contents.substr(found + h.size(), end - found - h.size()));
        at = end;
      }
    }
    entries.push_back(e);
  }
  return entries;
}

TEST(ManualPdf, TheSourceIsReadAsTheReaderSeesIt) {
  // Wrong: a paragraph would be looked for with its markup and reported
  // lost, or a table or list read as one text the PDF never holds whole.
  const std::vector<Piece> pieces = SourcePieces(
      "x.md",
      "# The **Input**\n\nA *first* paragraph\nrunning on, with `code`, a\n"
      "[link](https://example.org) and Qa1=\\(Qs+Qb\\)/Ft.\n\n"
      "![A figure](figures/a.png)\n\n"
      "| field | unit |\n|---|:--:|\n| Layer Thickness | m |\n\n"
      "1. Type its name.\n2. Press\nApply.\n- A point.\n\n```\nQs = sum fs As\n```\n");
  const std::vector<std::pair<int, std::string>> expected = {
      {1, "The **Input**"},
      {0, "A *first* paragraph running on, with `code`, a link and Qa1=(Qs+Qb)/Ft."},
      {0, "field"},
      {0, "unit"},
      {0, "Layer Thickness"},
      {0, "m"},
      {0, "Type its name."},
      {0, "Press Apply."},
      {0, "A point."},
      {0, "Qs = sum fs As"}};
  ASSERT_EQ(pieces.size(), expected.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].heading, expected[i].first) << i;
    EXPECT_EQ(pieces[i].text, expected[i].second) << i;
  }
  EXPECT_EQ(pieces[1].where, "x.md:3");
  // A line broken after a hyphen, a ligature and emphasis count for nothing.
  EXPECT_EQ(Compared("load-\nsettle\xef\xac\x81 *first*  `x`"), Compared("loadsettlefi first x"));
  EXPECT_EQ(Compared(" A  b\n"), "Ab");
}

TEST(ManualPdf, EveryParagraphOfTheSourceIsPrintedAndEveryContentsEntryGivesItsPage) {
  // Wrong: text that the generator read was lost in its layout (a section
  // printed as a blank band, a heading in the contents but not on its
  // page), and nothing failed.
  const std::vector<Piece> pieces = ManualPieces();
  ASSERT_GT(pieces.size(), 100u) << "no manual source in " << MORVANE_MANUAL_SOURCE_DIR;
  std::string error;
  const std::vector<PdfPage> pages = PdfPages(MORVANE_MANUAL_PDF, error);
  ASSERT_TRUE(error.empty()) << error;
  ASSERT_GE(pages.size(), 3u);
  // The title page names the version the program names itself by.
  EXPECT_NE(pages[0].text.find(Compared(std::string("Version ") + kProgramVersion)),
            std::string::npos)
      << pages[0].text;

  // The contents: the pages between the title page and the first chapter,
  // whose page its first entry gives.
  const int firstChapter = ContentsEntries(pieces, pages[1].text).front().page;
  std::size_t body = 2;
  while (body < pages.size() && pages[body].number != firstChapter) ++body;
  ASSERT_LT(body, pages.size()) << "no page is numbered as the first chapter's entry gives ("
                                << firstChapter << ")";
  std::string contents;
  for (std::size_t i = 1; i < body; ++i) contents += pages[i].text;
  const std::vector<Entry> entries = ContentsEntries(pieces, contents);

  // The body: every piece in order; where each heading landed.
  std::string text;
  std::vector<std::pair<std::size_t, int>> pageStarts;  // offset, printed number
  for (std::size_t i = body; i < pages.size(); ++i) {
    pageStarts.push_back({text.size(), pages[i].number});
    text += pages[i].text;
  }
  auto pageAt = [&](std::size_t offset) {
    int number = 0;
    for (const auto& [start, n] : pageStarts)
      if (start <= offset) number = n;
    return number;
  };
  // Where a text stands from `at` on: its start and where the next text
  // may start; none for a text not there. The next text may stand between
  // the parts of a parted one: the other cells of its row.
  auto find = [&](const std::string& t, std::size_t at) -> std::pair<std::size_t, std::size_t> {
    const std::size_t whole = text.find(t, at);
    if (whole != std::string::npos) return {whole, whole + t.size()};
    // The longest start of it that stands there, and the rest after a
    // page's seam.
    std::size_t lo = 0, hi = t.size();
    while (lo + 1 < hi) {
      const std::size_t mid = (lo + hi) / 2;
      (text.find(t.substr(0, mid), at) != std::string::npos ? lo : hi) = mid;
    }
    if (lo < 8) return {std::string::npos, 0};
    const std::size_t head = text.find(t.substr(0, lo), at);
    const std::size_t seam = head + lo;
    const bool atPageStart = std::any_of(pageStarts.begin(), pageStarts.end(), [&](const auto& p) {
      return p.first >= seam && p.first <= seam + kSeam;
    });
    const std::size_t rest = text.find(t.substr(lo), seam);
    if (!atPageStart || rest == std::string::npos || rest > seam + kSeam)
      return {std::string::npos, 0};
    return {head, seam};
  };
  std::map<const Piece*, int> printedOn;
  std::string lost;
  int lostCount = 0;
  std::size_t at = 0;
  for (const Piece& p : pieces) {
    const std::string t = Compared(p.text);
    if (t.empty()) continue;
    const auto [found, end] = find(t, at);
    // Found only far on, it is a later mention, not the text in its place.
    if (found == std::string::npos || found > at + kStray) {
      ++lostCount;
      lost += "\n  " + p.where + ": " + p.text.substr(0, 90);
      continue;
    }
    printedOn[&p] = pageAt(found);
    at = end;
  }
  EXPECT_TRUE(lost.empty()) << lostCount << " texts of docs/manual are not in "
                            << MORVANE_MANUAL_PDF << ":" << lost;

  std::string misplaced;
  for (const Entry& e : entries) {
    const auto printed = printedOn.find(e.heading);
    if (e.page == 0)
      misplaced +=
          "\n  " + e.heading->where + ": \"" + e.heading->text + "\" is not in the contents";
    else if (printed == printedOn.end())
      misplaced += "\n  " + e.heading->where + ": \"" + e.heading->text + "\" is listed on page " +
                   std::to_string(e.page) + " and printed nowhere";
    else if (printed->second != e.page)
      misplaced += "\n  " + e.heading->where + ": \"" + e.heading->text + "\" is listed on page " +
                   std::to_string(e.page) + " and stands on page " +
                   std::to_string(printed->second);
  }
  EXPECT_TRUE(misplaced.empty()) << "contents entries that do not give their page:" << misplaced;
}

}  // namespace
