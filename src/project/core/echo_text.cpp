/*
 * Builds the text echo by walking the project record with a visitor that turns each echoed field
 * into text. A field outside a BeginLine/EndLine pair gets a line of its own, while the fields
 * inside a pair are joined onto one line.
 */
#include "project/core/echo_text.h"

#include <algorithm>
#include <string_view>

#include "base/core/edit_descriptor.h"
#include "project/core/project_record.h"

namespace {

// The record as text, one field a line unless the walk groups fields on
// one line; the fields that are not echoed are left out.
class RecordEcho : public RecordVisitorDefaults {
 public:
  void Header() { Line("Morvane 2.3"); }
  void Word(std::string_view word) { Line(word); }
  template <int N>
  void Text(const FixedText<N>& value, const FieldRule& rule) {
    if (rule.echoed) Put(value.raw());
  }
  void Int(int value, const FieldRule& rule) {
    if (!rule.echoed) return;
    // Counts are clamped only when the rule sets a range (lo <= hi); with a range of 1..50, a
    // value of 60 echoes as 50.
    if (rule.countLo <= rule.countHi) value = std::clamp(value, rule.countLo, rule.countHi);
    Put(FormatEditDescriptor(value, rule.format));
  }
  void Real(double value, const FieldRule& rule, const double*) {
    // Every real uses the same fixed format; the rule's own format is not used here.
    if (rule.echoed) Put(FormatEditDescriptor(value, "(ES24.14)"));
  }
  void BeginLine() { inLine_ = true; }
  void EndLine() {
    inLine_ = false;
    // A group whose fields were all left out writes no line.
    if (!line_.empty()) Line(line_);
    line_.clear();
  }

  std::string Take() { return std::move(out_); }

 private:
  void Put(std::string_view text) {
    if (inLine_) {
      line_.append(text);
    } else {
      Line(text);
    }
  }
  void Line(std::string_view text) {
    out_.append(text);
    out_.append("\r\n");
  }

  std::string out_;
  std::string line_;
  bool inLine_ = false;
};

}  // namespace

std::string ProjectEchoText(const ProjectDataSet& p, const ResultDataSet& r) {
  RecordEcho echo;
  WalkProjectRecord(echo, p, r.Settlement);
  return echo.Take();
}
