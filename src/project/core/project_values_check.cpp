#include "project/core/project_values_check.h"

#include <cmath>
#include <sstream>

#include "project/core/analysis_models.h"
#include "project/core/project_record.h"
#include "project/core/value_rules.h"

namespace {

// Walks the record and stops at the first code no version writes or the
// first real that is no number, in file order.
class Checker : public RecordVisitorDefaults {
 public:
  bool failed() const { return !problem_.empty(); }
  std::string problem() const { return problem_; }

  void Header() {}
  void Word(std::string_view) {}
  template <int N>
  void Text(const FixedText<N>&, const FieldRule&) {}
  void Int(int value, const FieldRule& rule) {
    if (failed() || rule.codes == nullptr) return;
    const CodeRule& c = *rule.codes;
    const std::string name = std::string("The ") + c.name + FieldPlace(rule);
    if (c.model) {
      if (FindAnalysisModel(value) != nullptr || value == kOlderUserDrivenClay) return;
      problem_ = name + " is " + std::to_string(value) + ", which is no analysis model.";
      return;
    }
    if (value >= c.lo && value <= c.hi) return;
    std::ostringstream s;
    s << name << " is " << value << "; it must be " << c.lo << " to " << c.hi << ".";
    problem_ = s.str();
  }
  // A finite number; where it lies is the value rules' business. A mirror
  // holds the same value wherever the project came from a file.
  void Real(double value, const FieldRule& rule, const double* mirror) {
    if (failed() || (std::isfinite(value) && (mirror == nullptr || std::isfinite(*mirror)))) return;
    const char* name = rule.value != nullptr ? rule.value->name : "value";
    problem_ = std::string("The ") + name + FieldPlace(rule) + " is not a number.";
  }
  // The display state after the input is no value of the project.
  bool InputEnds() const { return false; }

 private:
  std::string problem_;
};

}  // namespace

std::string CheckProjectValues(const ProjectDataSet& p) {
  Checker c;
  WalkProjectInput(c, p);
  return c.problem();
}

void TakeOlderCodes(ProjectDataSet& p) {
  SoilLayerTable& s = p.Soil;
  for (int k = 1; k <= s.LayerNo && k <= kMaxLayers; ++k)
    if (s.AnalysisModel[k] == kOlderUserDrivenClay) s.AnalysisModel[k] = kUserDrivenClay;
}

// --- The whole project ---------------------------------------------------------

namespace {

EditWordsSource gWords = nullptr;

// Counts the reals of the record outside their rules, in file order. Every
// real the analysis reads in the project's present state is judged; the
// walk marks what the flags before a real leave unread (an unticked
// downdrag box, a factor slot the design code does not use).
class BreachCounter : public RealsOnlyVisitor {
 public:
  BreachCounter(const ProjectDataSet& p, bool (*judged)(const ValueRule&))
      : project_(p), units_(p.Options.UnitSystem), judged_(judged) {}
  void Real(double value, const FieldRule& rule, const double*) {
    if (rule.value == nullptr || rule.unread || rule.restated) return;
    if (judged_ != nullptr && !judged_(*rule.value)) return;
    if (WithinRule(*rule.value, value, units_)) return;
    if (found_.count++ == 0) {
      const EditWords words = WordsOf(rule, project_);
      // Named as its field is labelled where it is edited; where no label
      // is known, by its rule.
      ValueRule named = *rule.value;
      if (!words.label.empty()) named.name = words.label.c_str();
      found_.first = OutsideRuleSentence(named, value, units_, words.label.empty()
                                                                   ? FieldPlace(rule)
                                                                   : LayerOf(rule));
      found_.place = words.place;
      found_.setByCode = words.setByCode;
      found_.firstRule = rule.value;
      found_.firstValue = value;
      found_.edit = rule.edit;
      found_.layer = rule.layer;
    }
  }
  bool InputEnds() const { return false; }
  RuleBreaches Take() const { return found_; }

 private:
  const ProjectDataSet& project_;
  int units_;
  bool (*judged_)(const ValueRule&);
  RuleBreaches found_;
};

}  // namespace

std::string FieldPlace(const FieldRule& rule) {
  std::string s;
  if (rule.item != 0) s += " " + std::to_string(rule.item);
  if (rule.layer != 0) s += " of layer " + std::to_string(rule.layer);
  return s;
}

RuleBreaches FindRuleBreaches(const ProjectDataSet& p, bool (*judged)(const ValueRule&)) {
  BreachCounter c(p, judged);
  WalkProjectInput(c, p);
  return c.Take();
}

void SetEditWordsSource(EditWordsSource source) { gWords = source; }

EditWords WordsOf(const FieldRule& rule, const ProjectDataSet& project) {
  if (gWords == nullptr) return {};
  return gWords(rule.edit, rule.layer, project);
}

std::string LayerOf(const FieldRule& rule) {
  return rule.layer != 0 ? " of layer " + std::to_string(rule.layer) : std::string();
}

std::string RuleBreachRemedy(const RuleBreaches& b) {
  if (b.count == 0) return {};
  if (b.place.empty()) return "Review the value in the dialog where it is entered.";
  if (b.setByCode)
    return "The design code sets this factor itself: choose another design code, then " +
           b.place + " again.";
  return "Correct it in " + b.place + ", which shows the field's range.";
}

std::string OutsideRangeNote(const RuleBreaches& b) {
  if (b.count == 0) return {};
  std::string s = b.first;
  if (b.count > 1) {
    s += b.count == 2
             ? " One more value lies outside its range."
             : " " + std::to_string(b.count - 1) + " more values lie outside their ranges.";
  }
  if (b.place.empty())
    return s +
           "\r\nThe project was opened as it is; correct the value before running the analysis.";
  if (b.setByCode)
    return s + "\r\nThe project was opened as it is. The design code sets this factor itself: "
               "before running the analysis, choose another design code, then " +
           b.place + " again.";
  return s + "\r\nThe project was opened as it is; correct the value in " + b.place +
         " before running the analysis.";
}
