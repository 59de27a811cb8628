#include "project/core/project_values_check.h"

#include <algorithm>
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

namespace {

// Where the layers of an acting downdrag stand (the least depth of their
// bottoms and the greatest of their tops), where the named layer stands,
// and the bottom of the last layer.
struct DowndragDepths {
  double shallowestBottom = 0.0;
  double deepestTop = 0.0;
  double top = 0.0;
  double bottom = 0.0;
  double total = 0.0;  // the bottom of the last layer
};
DowndragDepths DepthsOf(const ProjectDataSet& p, int k) {
  const SoilLayerTable& s = p.Soil;
  DowndragDepths d;
  d.shallowestBottom = HUGE_VAL;
  double layerTop = 0.0;
  for (int i = 1; i <= std::clamp(s.LayerNo, 0, kMaxLayers); ++i) {
    const double layerBottom = layerTop + s.LayerThk[i];
    if (i == k) d.top = layerTop, d.bottom = layerBottom;
    if (DowndragActs(s, i)) {
      d.shallowestBottom = std::min(d.shallowestBottom, layerBottom);
      d.deepestTop = std::max(d.deepestTop, layerTop);
    }
    layerTop = layerBottom;
  }
  d.total = layerTop;
  return d;
}

// The format a field shows the value of `rule` by (of layer `layer`).
std::string FormatOf(const ProjectDataSet& p, const ValueRule& rule, int layer = 0) {
  return WordsOfRule(p, rule, layer).format;
}

// "to more than 0.50 m and less than 2.00 m": the lengths the user may type
// in a field of `format` to mend a refusal, above `above` and below `below`
// (or up to it, where `upTo`), each bound written so that every value typed
// between the bounds as they read lies within the range; the lower bound is
// left out where it is below zero, which the field takes no value below.
std::string LengthRange(double above, double below, bool upTo, const std::string& format,
                        int units) {
  SentenceFigure f[] = {{above, format}, {below, format}};
  const bool withAbove = above >= 0.0;
  WriteFiguresReadingTrue(f, [&] {
    return f[1].Read() <= below &&
           (!withAbove || (f[0].Read() >= above && f[0].Read() < f[1].Read()));
  });
  const std::string upper = std::string(upTo ? "at most " : "less than ") +
                            WithUnit(f[1].text, UnitFamily::Length, units);
  if (!withAbove) return "to " + upper;
  return "to more than " + WithUnit(f[0].text, UnitFamily::Length, units) + " and " + upper;
}

}  // namespace

std::string MisplacedDowndragSentence(const ProjectDataSet& p) {
  const MisplacedDowndrag m = FindMisplacedDowndrag(p);
  if (m.fault == DowndragFault::None) return {};
  const int k = m.layer;
  const int units = p.Options.UnitSystem;
  const DowndragDepths d = DepthsOf(p, k);
  const std::string layer = std::to_string(k);
  const std::string depthFormat = FormatOf(p, kLayerThicknessRule, k);
  const std::string topFormat = FormatOf(p, kPileTopDepthRule);
  const std::string lengthFormat = FormatOf(p, kSettlementPileLengthRule);
  const double length = p.Pile.SettlementPileLength;
  // Each figure as its field shows it, with more decimals where it would
  // not read as the sentence says: the force (above zero), and the pile
  // top, the layer's bottom (or top) as a thickness, the settlement pile's
  // length and its toe (the sum, with the more decimals of the two).
  SentenceFigure force(p.Soil.DowndragForce[k], FormatOf(p, kDowndragForceRule, k));
  WriteFiguresReadingTrue({&force, 1}, [&] { return force.Read() > 0.0; });
  SentenceFigure f[] = {{p.Pile.DBGS, topFormat},
                        {m.fault == DowndragFault::AbovePileTop ? d.bottom : d.top, depthFormat},
                        {length, lengthFormat},
                        {p.Pile.DBGS + length, FinerFormat(topFormat, lengthFormat)}};
  SentenceFigure &top = f[0], &layerDepth = f[1], &len = f[2], &toe = f[3];
  WriteFiguresReadingTrue(f, [&] {
    if (m.fault == DowndragFault::AbovePileTop) return layerDepth.Read() <= top.Read();
    if (m.fault == DowndragFault::BelowSettlementToe)
      return toe.Read() <= layerDepth.Read() &&
             ShownValue(top.Read() + len.Read(), toe.writtenBy) == toe.text;
    return true;
  });
  const auto asLength = [&](const SentenceFigure& x) {
    return WithUnit(x.text, UnitFamily::Length, units);
  };
  const std::string s = "The downdrag of layer " + layer + ", " +
                        WithUnit(force.text, UnitFamily::Force, units) + ", acts on ";
  switch (m.fault) {
    case DowndragFault::OnNullLayer:
      return s + "a null-material layer: air and water give the pile no negative skin friction.";
    case DowndragFault::AbovePileTop:
      return s + "a layer wholly above the pile top, through which the pile does not pass: layer " +
             layer + " ends " + asLength(layerDepth) + " below the ground surface, and the " +
             kPileTopDepthRule.name + " is " + asLength(top) + ".";
    case DowndragFault::BelowSettlementToe:
    case DowndragFault::None:
      break;
  }
  return s + "a layer wholly below the pile toe of the settlement analysis, which the pile does " +
         "not reach: layer " + layer + " begins " + asLength(layerDepth) +
         " below the ground surface, and the " + kPileTopDepthRule.name + ", " + asLength(top) +
         ", plus the " + kSettlementPileLengthRule.name + ", " + asLength(len) +
         ", puts the pile toe at " + asLength(toe) + ".";
}

std::string MisplacedDowndragRemedy(const ProjectDataSet& p) {
  const MisplacedDowndrag m = FindMisplacedDowndrag(p);
  if (m.fault == DowndragFault::None) return {};
  const std::string downdrag = WordsOfRule(p, kDowndragForceRule, m.layer).place;
  if (downdrag.empty()) return {};
  const std::string untick = "Untick the downdrag in " + downdrag;
  const int units = p.Options.UnitSystem;
  const DowndragDepths d = DepthsOf(p, m.layer);
  const double top = p.Pile.DBGS;
  // The other way out moves the pile so that it passes through every layer
  // with an acting downdrag (none of them null once the null layer's is
  // refused first), and so no longer lies wholly in the null layers; it is
  // offered where such a pile exists. A pile top raised keeps the toes
  // within the layers; a settlement pile lengthened must keep its toe so.
  if (m.fault == DowndragFault::AbovePileTop) {
    const std::string where = WordsOfRule(p, kPileTopDepthRule).place;
    const double shorter = std::min(p.Pile.SettlementPileLength, p.Options.PL);
    const double more = d.deepestTop - shorter;
    if (where.empty() || !AboveDepth(more, d.shallowestBottom)) return untick + ".";
    return untick + ", or reduce the " + kPileTopDepthRule.name + " in " + where + " " +
           LengthRange(more, d.shallowestBottom, false, FormatOf(p, kPileTopDepthRule), units) +
           ".";
  }
  if (m.fault == DowndragFault::BelowSettlementToe) {
    const std::string where = WordsOfRule(p, kSettlementPileLengthRule).place;
    if (where.empty()) return untick + ".";
    return untick + ", or increase the " + kSettlementPileLengthRule.name + " in " + where + " " +
           LengthRange(d.deepestTop - top, d.total - top, true,
                       FormatOf(p, kSettlementPileLengthRule), units) +
           ".";
  }
  return untick + ".";
}

std::string MisplacedDowndragNote(const ProjectDataSet& p) {
  const std::string sentence = MisplacedDowndragSentence(p);
  if (sentence.empty()) return {};
  std::string remedy = MisplacedDowndragRemedy(p);
  if (remedy.empty()) {
    const DowndragFault fault = FindMisplacedDowndrag(p).fault;
    const std::string review = fault == DowndragFault::AbovePileTop
                                   ? " or review the depth of the pile top"
                               : fault == DowndragFault::BelowSettlementToe
                                   ? " or review the pile length of the settlement analysis"
                                   : "";
    return sentence + "\r\nThe project was opened as it is; remove the downdrag" + review +
           " before running the analysis.";
  }
  remedy[0] = 'u';
  return sentence + "\r\nThe project was opened as it is; before running the analysis, " + remedy;
}
