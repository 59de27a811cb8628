// The manual keeps up with the program: every analysis model, design code,
// menu command and result quantity the program's own tables hold is named
// in the manual's source, so one added without its section fails here.
//
// How a name counts as named (the manual's writers follow this rule):
// - The source is every docs/manual/*.md, in file-name order, joined.
// - A name must occur in it as one exact, case-sensitive substring.
// - In the source, every run of white space (line breaks included) counts
//   as one blank, and a Markdown backslash escape "\X" of a punctuation
//   character counts as X. Nothing else is changed: markup may stand
//   around a name but not inside it.
// - Of a menu text, the "&" that marks the key letter is removed ("&&"
//   stands for "&"), and a tab with the accelerator text after it is cut
//   off, as the menu shows the text; blanks at either end are dropped.
// - Every other name is taken as the program holds it, symbols included.
//
// Each analysis method and design code also has a section of its own: a
// Markdown heading (a line of "#" marks, a blank and its text) whose text,
// read by the rule above and parted at ", " and " and ", holds the name as
// one of its parts, with text under it before the next heading. Naming a
// method in a list elsewhere does not stand for its section.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/core/command_ids.h"
#include "base/window_ids.h"
#include "manual/manual_source.h"
#include "project/core/analysis_models.h"
#include "project/core/design_code_texts.h"
#include "project/core/project_data.h"
#include "views/core/design_resistances.h"

namespace {

namespace fs = std::filesystem;

// The source as the rule reads it: white space runs as one blank, escapes
// undone.
std::string NormalisedSource(const std::string& text) {
  std::string out;
  bool blank = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isspace(c)) {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    if (c == '\\' && i + 1 < text.size() && std::ispunct(static_cast<unsigned char>(text[i + 1]))) {
      out += text[++i];
      continue;
    }
    out += static_cast<char>(c);
  }
  return out;
}

// A menu text as the menu shows it.
std::string ShownMenuText(const std::string& text) {
  std::string out;
  const std::string shown = text.substr(0, text.find('\t'));
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == '&') {
      if (i + 1 < shown.size() && shown[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += shown[i];
  }
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// The names the source's headings give a section: every part of a heading
// that has text under it.
std::vector<std::string> SectionNames(const std::string& source) {
  std::vector<std::string> names;
  std::vector<std::string> heading;  // parts of the heading before the text
  bool text = false;
  auto close = [&] {
    if (text) names.insert(names.end(), heading.begin(), heading.end());
    heading.clear();
    text = false;
  };
  std::istringstream in(source);
  std::string line;
  while (std::getline(in, line)) {
    const std::string t = NormalisedSource(line);
    const std::size_t marks = t.find_first_not_of('#');
    if (marks > 0 && marks != std::string::npos && t[marks] == ' ') {
      close();
      std::string rest = t.substr(marks + 1) + ", ";
      for (std::size_t at;
           (at = std::min(rest.find(", "), rest.find(" and "))) != std::string::npos;) {
        if (at > 0) heading.push_back(rest.substr(0, at));
        rest.erase(0, at + (rest.compare(at, 2, ", ") == 0 ? 2 : 5));
      }
    } else if (!t.empty() && !heading.empty()) {
      text = true;
    }
  }
  close();
  return names;
}

bool Named(const std::string& normalisedSource, const std::string& name) {
  return normalisedSource.find(name) != std::string::npos;
}

std::string ManualSource() {
  std::string text;
  for (const fs::path& f : ManualSourceFiles()) text += ManualSourceText(f) + "\n";
  return text;
}

struct Required {
  std::string table;
  std::string name;
};

void AddOnce(std::vector<Required>& list, const std::string& table, const std::string& name) {
  for (const Required& r : list)
    if (r.name == name) return;
  list.push_back({table, name});
}

void MenuTexts(const QJsonArray& items, std::vector<Required>& list) {
  for (const QJsonValue& v : items) {
    const QJsonObject item = v.toObject();
    const int id = item.value(QStringLiteral("id")).toInt();
    // The recent-file entries are filled by the program with paths.
    if (id >= cmd::RecentFile1 && id <= cmd::RecentFile4) continue;
    if (item.contains(QStringLiteral("text")))
      AddOnce(list, "menu command",
              ShownMenuText(item.value(QStringLiteral("text")).toString().toStdString()));
    if (item.contains(QStringLiteral("items")))
      MenuTexts(item.value(QStringLiteral("items")).toArray(), list);
  }
}

// Every name the manual must hold, from the program's own tables.
std::vector<Required> RequiredNames() {
  std::vector<Required> list;
  for (const AnalysisModel& m : AnalysisModels()) AddOnce(list, "analysis model", m.name);
  for (const AnalysisModel& m : AnalysisModels())
    AddOnce(list, "t-z curve family of an analysis model", m.curve);
  for (const DesignCodeTexts& code : kDesignCodeTexts) AddOnce(list, "design code", code.name);
  // The menu as the program has it built in.
  QFile menu(QStringLiteral(":/menus/%1.json").arg(kMainMenu));
  if (menu.open(QIODevice::ReadOnly))
    MenuTexts(
        QJsonDocument::fromJson(menu.readAll()).object().value(QStringLiteral("items")).toArray(),
        list);
  for (int code = kWorkingLoad; code <= kEc7Malaysia; ++code)
    for (int k = 1; k <= DesignQuantityCount(code); ++k)
      for (TitleTable table : {TitleTable::DisplayOptions, TitleTable::ResultsView})
        AddOnce(list, "result quantity of " + DesignCodeName(code),
                DesignQuantityTitle(code, k, table));
  return list;
}

TEST(ManualNames, TheRuleMatchesNamesAsTheManualWritesThem) {
  // Wrong: a name the manual states would be reported missing (or a name
  // it does not state found) because of how a line wraps or a menu marks
  // its key, and the writers could not tell what to write.
  struct Case {
    std::string source;
    std::string name;
    bool named;
  };
  const std::vector<Case> cases = {
      {"Choose **Run Analysis** on the Analyze menu.", "Run Analysis", true},
      {"Choose run analysis.", "Run Analysis", false},                             // case counts
      {"The **AS** 2159-2009 code.", "AS 2159-2009", false},                       // markup inside
      {"Allowable Pile\n   Capacity - Qa", "Allowable Pile Capacity - Qa", true},  // wrapped
      {"`Allowable Pile Capacity - Qa1=(Qs+Qb)/Ft`", "Allowable Pile Capacity - Qa1=(Qs+Qb)/Ft",
       true},
      {"Qa1=\\(Qs+Qb\\)/Ft", "Qa1=(Qs+Qb)/Ft", true},  // escapes
      {"Rd, ug", "Rd,ug", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Named(NormalisedSource(c.source), c.name), c.named) << c.source << " / " << c.name;
  // A section of its own: a heading part with text under it.
  const std::vector<std::string> sections = SectionNames(
      "# Methods\n\nIn chapter 4: USACE Clay - Driven Pile.\n\n## USACE Clay - Driven Pile\n\n"
      "Shaft: fs = ...\n\n## Null(Air) and Null(Water)\nNo resistance.\n"
      "## FHWA Sand - Bored Pile, FHWA Gravel - Bored Pile\n\n### ICP Sand - Driven Pile\n");
  const std::vector<std::string> expected = {"Methods", "USACE Clay - Driven Pile", "Null(Air)",
                                             "Null(Water)"};
  EXPECT_EQ(sections, expected);
  EXPECT_EQ(ShownMenuText("E&xit"), "Exit");
  EXPECT_EQ(ShownMenuText("Di&splay"), "Display");
  EXPECT_EQ(ShownMenuText("Save && E&xit"), "Save & Exit");
  EXPECT_EQ(ShownMenuText("&Open\tCtrl+O"), "Open");
}

TEST(ManualNames, EveryNameOfTheProgramsTablesIsInTheManual) {
  // Wrong: a model, design code, menu command or result quantity was added
  // to the program and the manual never told the user about it.
  const std::vector<Required> required = RequiredNames();
  // The tables were read at all: a table that came back empty would pass
  // any manual.
  for (const char* table : {"analysis model", "design code", "menu command"})
    EXPECT_TRUE(std::any_of(required.begin(), required.end(), [&](const Required& r) {
      return r.table == table;
    })) << table;
  EXPECT_TRUE(std::any_of(required.begin(), required.end(), [](const Required& r) {
    return r.table.rfind("result quantity", 0) == 0;
  }));
  const std::string source = NormalisedSource(ManualSource());
  ASSERT_FALSE(source.empty()) << "no manual source in " << MORVANE_MANUAL_SOURCE_DIR;
  std::string missing;
  for (const Required& r : required)
    if (!Named(source, r.name)) missing += "\n  " + r.table + ": \"" + r.name + "\"";
  EXPECT_TRUE(missing.empty()) << "not named in docs/manual/*.md:" << missing;
  // Each method and code with a section of its own, not only its name.
  const std::vector<std::string> sections = SectionNames(ManualSource());
  std::string sectionless;
  for (const Required& r : required)
    if ((r.table == "analysis model" || r.table == "design code") &&
        std::find(sections.begin(), sections.end(), r.name) == sections.end())
      sectionless += "\n  " + r.table + ": \"" + r.name + "\"";
  EXPECT_TRUE(sectionless.empty()) << "no heading of its own, with text under it, in "
                                      "docs/manual/*.md:"
                                   << sectionless;
  // The list for the manual's writers, when asked for.
  if (const char* path = std::getenv("MORVANE_MANUAL_NAMES")) {
    std::ofstream out(path);
    std::string table;
    for (const Required& r : required) {
      if (r.table != table) out << "# " << (table = r.table) << "\n";
      out << r.name << "\n";
    }
  }
}

}  // namespace
