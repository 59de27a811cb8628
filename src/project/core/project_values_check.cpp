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

// The dialogs of the design codes by DesignCodeKind, as their title bars
// and the Define menu name them, and whether the annex sets the factors
// itself (its dialog shows them without an edit).
struct DesignCodeDialogPlace {
  const char* title;
  const char* menuItem;
  bool annex;
};
constexpr DesignCodeDialogPlace kDesignCodePlaces[] = {
    {"Working Load Design Approach", "Working Load Design Approach", false},
    {"Limit State Design - AASHTO", "AASHTO", false},
    {"Eurocode 7 - UK Annex (DA1)", "Eurocode 7 - UK (DA1)", true},
    {"Eurocode 7 - Others", "Eurocode 7 - (Others)", false},
    {"Australian Standard - AS 2159-2009", "AS 2159 - 2009", false},
    {"Eurocode 7 - Singapore National Annex", "Eurocode 7 - Singapore National Annex", true},
    {"Eurocode 7 - Malaysia National Annex", "Eurocode 7 - Malaysia National Annex", true},
};

std::string DesignCodeDialog(int designCode) {
  if (designCode < kWorkingLoad || designCode > kEc7Malaysia) return {};
  const DesignCodeDialogPlace& d = kDesignCodePlaces[designCode - 1];
  return std::string("the ") + d.title + " dialog (Define > Pile Capacity Design Code > " +
         d.menuItem + ")";
}

bool IsSptModel(int model) {
  return model == kSptDrivenClay || model == kSptDrivenSand || model == kSptBoredClay ||
         model == kSptBoredSand || model == kSptBoredRock;
}

// Where the field a rule belongs to is edited. The layer parameters share
// one change code and come in slot order, so `slot` (1..8) tells them
// apart.
std::string EditPlace(const FieldRule& rule, int slot, const ProjectDataSet& p) {
  const std::string layer = ", layer " + std::to_string(rule.layer);
  const auto soilPage = [&](bool basic) {
    return "the Soil Layer dialog" + layer + (basic ? ", Basic page" : ", Advanced page");
  };
  const int model =
      rule.layer >= 1 && rule.layer <= kMaxLayers ? p.Soil.AnalysisModel[rule.layer] : 0;
  switch (rule.code) {
    case 44:
      return soilPage(true);
    case 46:
      // The SPT-N constants stand beside the blow count.
      return soilPage(slot == 1 || slot == 2 || slot == 8 || IsSptModel(model));
    case 49:
    case 50:
      // The SPT-based models take their limits on the Basic page.
      return soilPage(IsSptModel(model));
    case 509:
      return "the Downdrag Option dialog (Define > Downdrag Option)" + layer;
    case 25:
    case 27:
    case 28:
    case 392:
    case 393:
      return "the Option dialog (Define > Analysis Option)";
    case 293:
    case 294:
    case 295:
      return "the Fleming's Method for Pile Settlement Analysis dialog (Define > Fleming's "
             "Method)";
    case 394:
      return "the Display Options dialog (the tool-bar's Display Settings button)";
    case 3932:
      return "the Pile Top Position Option dialog (Define > Pile Top Position Option)";
    case 251:
    case 252:
    case 253:
    case 254:
      return DesignCodeDialog(p.Design.DesignCode);
    default:
      break;
  }
  // The section, the settlement pile length and the axial force: the pile
  // input page the project window holds beside the picture.
  if (rule.code == 3931 || rule.code == 531 || (rule.code >= 33 && rule.code <= 39) ||
      rule.code == 391)
    return "the Project Input pane";
  return {};
}

// A layer's method of the other pile type: one sentence saying what to do,
// and where. A method with a page is chosen on the Advanced page; the
// SPT-based approach follows the SPT-N input of the Basic page; a soil type
// that has no method for the pile (rock under a driven pile) must change.
void NameMethodOfOtherPile(const ProjectDataSet& p, int layer, int model, std::string& sentence,
                           std::string& place) {
  const int pileType = p.Pile.PileType;
  const AnalysisModel& m =
      *FindAnalysisModel(model == kOlderUserDrivenClay ? kUserDrivenClay : model);
  const std::string pile = pileType == kDrivenPile ? "a driven pile" : "a bored pile";
  const std::string methods = PileTypeMethodsText(pileType);
  const std::string where = "the Soil Layer dialog, layer " + std::to_string(layer);
  sentence = "The analysis method of layer " + std::to_string(layer) + ", " + m.name +
             ", is one for " + PileTypeMethodsText(m.installation) + ", and the pile is " + pile;
  const int material = p.Soil.LayerType[layer];
  bool soilHasMethods = false;
  for (const AnalysisModel& own : AnalysisModels())
    if (own.material == material && own.installation == pileType) soilHasMethods = true;
  if (!soilHasMethods) {
    sentence += ", which has no method for this soil type: choose another soil type.";
    place = where;
  } else if (m.units == ModelUnits::Spt) {
    sentence += ": click SPT-N again to take the SPT-based approach for " + methods + ".";
    place = where + ", Basic page";
  } else {
    sentence += ": choose a method for " + methods + ".";
    place = where + ", Advanced page";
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
    slot_ = rule.code == 46 ? slot_ % kLayerParamSlots + 1 : 0;
    if (rule.value == nullptr || rule.unread || rule.restated) return;
    if (judged_ != nullptr && !judged_(*rule.value)) return;
    if (WithinRule(*rule.value, value, units_)) return;
    if (found_.count++ == 0) {
      found_.first = OutsideRuleSentence(*rule.value, value, units_, FieldPlace(rule));
      found_.place = EditPlace(rule, slot_, project_);
      found_.firstRule = rule.value;
      found_.firstValue = value;
    }
  }
  // A layer's method must be one of the pile type's: a method of the other
  // type would run with the other installation's laws and curves.
  template <class T>
  void Int(const T& value, const FieldRule& rule) {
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
  int slot_ = 0;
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

std::string DesignFactorRemedy(int designCode) {
  const std::string dialog = DesignCodeDialog(designCode);
  if (dialog.empty()) return "Review the design factors of the selected design code.";
  const DesignCodeDialogPlace& d = kDesignCodePlaces[designCode - 1];
  if (d.annex)
    return std::string("The annex sets its own factors: choose another design code, then ") +
           d.menuItem + " again (Define > Pile Capacity Design Code).";
  return "Correct it in " + dialog + ", which shows the field's range.";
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
  return s + "\r\nThe project was opened as it is; correct the value in " + b.place +
         " before running the analysis.";
}
