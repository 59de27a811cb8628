#include "project/core/project_values_check.h"

#include <cmath>
#include <sstream>

#include "project/core/analysis_models.h"
#include "project/core/ground_layers.h"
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

// A layer's method of the other pile type: one sentence saying what to do,
// and where. A method with a page is chosen on the Advanced page; the
// SPT-based approach follows the SPT-N input of the Basic page; a soil type
// that has no method for the pile (rock under a driven pile) must change.
void NameMethodOfOtherPile(const ProjectDataSet& p, int layer, int model, std::string& sentence,
                           std::string& place) {
  const auto soilPlace = [&](int page) { return SoilLayerPlace(p, layer, page); };
  const int pileType = p.Pile.PileType;
  const AnalysisModel& m =
      *FindAnalysisModel(model == kOlderUserDrivenClay ? kUserDrivenClay : model);
  const std::string pile = pileType == kDrivenPile ? "a driven pile" : "a bored pile";
  const std::string methods = PileTypeMethodsText(pileType);
  sentence = "The analysis method of layer " + std::to_string(layer) + ", " + m.name +
             ", is one for " + PileTypeMethodsText(m.installation) + ", and the pile is " + pile;
  const int material = p.Soil.LayerType[layer];
  bool soilHasMethods = false;
  for (const AnalysisModel& own : AnalysisModels())
    if (own.material == material && own.installation == pileType) soilHasMethods = true;
  if (!soilHasMethods) {
    sentence += ", which has no method for this soil type: choose another soil type.";
    place = soilPlace(0);
  } else if (m.units == ModelUnits::Spt) {
    sentence += ": click SPT-N again to take the SPT-based approach for " + methods + ".";
    place = soilPlace(soil_ids::kBasicPage);
  } else {
    sentence += ": choose a method for " + methods + ".";
    place = soilPlace(soil_ids::kMethodPage);
  }
}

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
      // Written as its field shows it.
      found_.first =
          OutsideRuleSentence(named, value, units_,
                              words.label.empty() ? FieldPlace(rule) : LayerOf(rule), words.format);
      found_.place = words.place;
      found_.setByCode = words.setByCode;
      found_.firstRule = rule.value;
      found_.firstValue = value;
      found_.edit = rule.edit;
      found_.layer = rule.layer;
    }
  }
  // A layer's method must be one of the pile type's: a method of the other
  // type would run with the other installation's laws and curves.
  template <class T>
  void Int(const T& value, const FieldRule& rule) {
    // A count with a rule of its own is judged as a real is.
    if (rule.value != nullptr) {
      Real(static_cast<double>(value), rule, nullptr);
      return;
    }
    if (judged_ != nullptr || rule.codes == nullptr || !rule.codes->model || rule.layer < 1 ||
        rule.layer > kMaxLayers)
      return;
    // A code that is no model at all is the readers' to refuse.
    const bool known = FindAnalysisModel(value) != nullptr || value == kOlderUserDrivenClay;
    if (!known || ModelBelongsToPileType(value, project_.Pile.PileType)) return;
    if (found_.count++ == 0) {
      NameMethodOfOtherPile(project_, rule.layer, value, found_.first, found_.place);
      found_.firstIsMethod = true;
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

std::string SoilLayerPlace(const ProjectDataSet& p, int layer, int page) {
  // The soil layer dialog's words (its title and menu path) come from the
  // resources, as for every value; without them, its bare name.
  const EditPlace at{.dialog = soil_ids::kDialog, .page = page, .command = cmd::SoilLayers};
  std::string words = gWords != nullptr ? gWords(at, layer, p).place : std::string();
  if (!words.empty()) return words;
  words = "the Soil Layer dialog";
  if (layer != 0) words += ", layer " + std::to_string(layer);
  if (page == soil_ids::kBasicPage) words += ", Basic page";
  if (page == soil_ids::kMethodPage) words += ", Advanced page";
  return words;
}

EditWords WordsOfRule(const ProjectDataSet& p, const ValueRule& rule, int layer) {
  struct Finder : RealsOnlyVisitor {
    const ProjectDataSet* project = nullptr;
    const ValueRule* wanted = nullptr;
    int layer = 0;
    EditWords words;
    bool found = false;
    void Real(double, const FieldRule& r, const double*) {
      if (found || r.value != wanted || (layer != 0 && r.layer != layer)) return;
      found = true;
      words = WordsOf(r, *project);
    }
    bool InputEnds() const { return false; }
  } finder;
  finder.project = &p;
  finder.wanted = &rule;
  finder.layer = layer;
  WalkProjectInput(finder, p);
  return finder.words;
}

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
    return "The design code sets this factor itself: choose another design code, then " + b.place +
           " again.";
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
    return s +
           "\r\nThe project was opened as it is. The design code sets this factor itself: "
           "before running the analysis, choose another design code, then " +
           b.place + " again.";
  return s + "\r\nThe project was opened as it is; correct the value in " + b.place +
         " before running the analysis.";
}

std::string DowndragAbovePileTopSentence(const ProjectDataSet& p) {
  const int k = DowndragLayerAbovePileTop(p);
  if (k == 0) return {};
  const int units = p.Options.UnitSystem;
  double bottom = 0.0;
  for (int i = 1; i <= k; ++i) bottom += p.Soil.LayerThk[i];
  const std::string layer = std::to_string(k);
  // Each figure as its field shows it; the layer's bottom as a thickness.
  const auto shown = [&](double value, const ValueRule& rule, int layerNo) {
    return QuantityText(value, rule.family, units, WordsOfRule(p, rule, layerNo).format);
  };
  return "The downdrag of layer " + layer + ", " + shown(p.Soil.DowndragForce[k],
                                                         kDowndragForceRule, k) +
         ", acts on a layer wholly above the pile top, through which the pile does not pass: "
         "layer " +
         layer + " ends " + shown(bottom, kLayerThicknessRule, k) +
         " below the ground surface, and the " + kPileTopDepthRule.name + " is " +
         shown(p.Pile.DBGS, kPileTopDepthRule, 0) + ".";
}

std::string DowndragAbovePileTopRemedy(const ProjectDataSet& p) {
  const int k = DowndragLayerAbovePileTop(p);
  if (k == 0) return {};
  const std::string downdrag = WordsOfRule(p, kDowndragForceRule, k).place;
  const std::string top = WordsOfRule(p, kPileTopDepthRule).place;
  if (downdrag.empty() || top.empty()) return {};
  return "Untick the downdrag in " + downdrag + ", or reduce the " + kPileTopDepthRule.name +
         " in " + top + ".";
}

std::string DowndragAbovePileTopNote(const ProjectDataSet& p) {
  const std::string sentence = DowndragAbovePileTopSentence(p);
  if (sentence.empty()) return {};
  std::string remedy = DowndragAbovePileTopRemedy(p);
  if (remedy.empty())
    return sentence +
           "\r\nThe project was opened as it is; remove the downdrag or review the depth of the "
           "pile top before running the analysis.";
  remedy[0] = 'u';
  return sentence + "\r\nThe project was opened as it is; before running the analysis, " + remedy;
}
