#pragma once
// The manual's first job ("Getting Started"), as its text gives it: the
// values its steps name and the sentences it says the summary strip states
// after the run, read from the chapter itself, and the steps taken through
// the real program as a user takes them. The figure maker draws the job's
// figures from these steps and the manual's test runs them, so the text,
// its figures and the program cannot part without one of the two failing.
#include <cstddef>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/analyze_dialog_ids.h"
#include "base/core/command_ids.h"
#include "input/core/design_factors.h"
#include "input/input_ids.h"
#include "kit/test_seam.h"
#include "project/core/design_code_texts.h"
#include "input/soil_layer_ids.h"
#include "project/core/edit_places.h"
#include "views/views_ids.h"

namespace first_job {

// The chapter that walks through the job, in the manual's source folder.
inline constexpr const char* kChapter = "02-getting-started.md";

struct Job {
  double frictionAngle = 0;   // of the sand, layer 1
  double maxPileLength = 0;   // Lmax
  std::string codeName;       // the design code chosen
  int code = 0;               // its number
  std::vector<std::string> strip;  // what the strip states after the run
};

// The chapter's text ("" when it cannot be read).
inline std::string ChapterText(const std::string& manualSourceDir) {
  std::ifstream in(manualSourceDir + "/" + kChapter, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Blanks collapsed: the strip sets its numbers apart with two blanks, the
// text with one.
inline std::string OneBlank(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The strip's text as lines, each with its blanks collapsed.
inline std::vector<std::string> StripLines(const std::string& strip) {
  std::vector<std::string> lines;
  std::stringstream s(strip);
  std::string line;
  while (std::getline(s, line)) {
    line = OneBlank(line);
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// What the chapter says; throws std::runtime_error naming what it lacks.
inline Job ReadJob(const std::string& chapter) {
  // The words between `before` and the next `after` that follows them.
  auto find = [&](const std::string& before, const std::string& after, const char* what) {
    const std::size_t from = chapter.find(before);
    const std::size_t to =
        from == std::string::npos ? from : chapter.find(after, from + before.size());
    if (to == std::string::npos)
      throw std::runtime_error(std::string("the first job's text does not give ") + what);
    return chapter.substr(from + before.size(), to - from - before.size());
  };
  Job job;
  job.frictionAngle =
      std::stod(find("change the sand's friction angle to ", " degrees", "the sand's angle"));
  job.maxPileLength = std::stod(find("For this job set Lmax to ", " m", "Lmax"));
  job.codeName = find("For this job choose \"", "\"", "the design code");
  for (int code = 1; code <= 7; ++code)
    if (DesignCodeName(code) == job.codeName) job.code = code;
  if (job.code == 0) throw std::runtime_error("the first job's code is no code: " + job.codeName);
  // The bullets after "The summary strip below the picture states, for
  // this job:", each a sentence in quotes.
  const std::string lead = "The summary strip below the picture states, for this job:";
  const std::size_t at = chapter.find(lead);
  if (at == std::string::npos) throw std::runtime_error("the first job's text has no strip");
  std::stringstream rest(chapter.substr(at + lead.size()));
  std::string line;
  while (std::getline(rest, line)) {
    if (line.empty() && job.strip.empty()) continue;
    if (line.rfind("- \"", 0) != 0) break;
    const std::size_t close = line.rfind('"');
    job.strip.push_back(OneBlank(line.substr(3, close - 3)));
  }
  if (job.strip.empty()) throw std::runtime_error("the first job's text states no strip");
  return job;
}

// A number as the chapter's steps give it ("33", "25").
inline std::string Typed(double value) {
  std::ostringstream s;
  s << value;
  return s.str();
}

// Steps 2 to 5 of the chapter on the new project the program shows: each
// action queued as the user takes it, then `go` lets the program's loop
// take it up (and fails, naming the step, when the program ended).
inline void TakeSteps(const Job& job, const std::function<void(const std::string&)>& go) {
  kit::test::QueueMenu(cmd::SoilLayers);
  go("Soil Layers and Properties");
  kit::test::ChooseEntry(soil_ids::kDialog, soil_ids::kLayerList, 1);
  go("the sand layer");
  kit::test::SelectTab(soil_ids::kDialog, soil_ids::kTab, soil_ids::kBasicPage);
  go("the Basic page");
  kit::test::TypeField(soil_ids::kBasicPage, soil_ids::kStrength, Typed(job.frictionAngle));
  kit::test::PressButton(soil_ids::kDialog, soil_ids::kOkButton);
  go("the sand's friction angle");

  kit::test::QueueMenu(cmd::AnalysisOption);
  go("Analysis Option");
  kit::test::TypeField(kOptionDialog, kMaxPileLengthField, Typed(job.maxPileLength));
  kit::test::PressButton(kOptionDialog, kOptionOkButton);
  go("the maximum pile length");

  const DesignCodeForm& form = *DesignCodeFormOf(job.code);
  kit::test::QueueMenu(form.command);
  go(job.codeName);
  kit::test::PressButton(form.dialog, form.okButton);
  go(job.codeName + " OK");
}

// Step 5: Run Analysis, and the completion report closed with OK.
inline void Run(const std::function<void(const std::string&)>& go) {
  kit::test::QueueMenu(cmd::RunAnalysis);
  go("Run Analysis");
  kit::test::PressButton(kAnalyzeDialog, kAnalyzeCloseButton);
  go("closing the completion report");
}

// The sentences of the chapter that the strip does not state, each as
// "manual: ...", after the strip's own lines; empty when the two agree.
inline std::string StripDisagreement(const Job& job) {
  const std::vector<std::string> shown =
      StripLines(kit::test::FieldText(kSummaryStripDialog, kSummaryStripText));
  std::string wrong;
  for (const std::string& sentence : job.strip) {
    bool found = false;
    for (const std::string& line : shown) found = found || line == sentence;
    if (!found) wrong += "\nmanual: " + sentence;
  }
  if (wrong.empty() && shown.size() == job.strip.size()) return {};
  std::string all;
  for (const std::string& line : shown) all += "\nstrip:  " + line;
  return wrong + all;
}

}  // namespace first_job
