#pragma once
// What a project must hold before the program can take it at all: every
// code is one that this program or an older version writes, and every real
// is a finite number. Both project readers refuse a file that fails. Where a
// value lies is the value rules' business (value_rules.h): a finite value
// outside its range opens, is named, and the input check refuses the run
// until it is mended.
// Both checks are visitors of the record walk (project_record.h), which
// sits above the rules and below these checks.
#include <string>

#include "project/core/edit_places.h"
#include "project/core/project_data.h"

// One sentence naming the first field that fails, or empty when none does.
std::string CheckProjectValues(const ProjectDataSet& project);

// Codes that older versions wrote for what this program names otherwise
// take their present names (the user-defined driven clay model's older
// number).
void TakeOlderCodes(ProjectDataSet& project);

// The words of where a value is edited, as the user reads them there: the
// label of its field, and the place a message sends the user to mend it
// ("the Option dialog (Define > Analysis Option)", "the Soil Layer dialog
// (Define > Soil Layers), layer 2, Advanced page"). The dialogs above the
// record give them from their resources, through the binding each real of
// the record walk carries (FieldRule::edit); until they do (a program
// without its dialogs, a test of the record alone) a value is named by its
// rule and no place is given.
struct EditWords {
  std::string label;  // empty: the rule names the value
  std::string place;  // empty: none known
  // The design code sets the value itself (an annex's factors): the place
  // is the menu item that chooses the code again.
  bool setByCode = false;
  // The edit descriptor the field shows the value by ("(F10.2)"), which a
  // sentence naming the value writes it by too; empty: none known.
  std::string format;
};
using EditWordsSource = EditWords (*)(const EditPlace& edit, int layer,
                                      const ProjectDataSet& project);
void SetEditWordsSource(EditWordsSource source);

// The first value of the project outside its rule, as one sentence, and how
// many values are outside theirs; empty and 0 when every value keeps its
// rule. Values that are no numbers count as outside.
struct ValueRule;
struct RuleBreaches {
  std::string first;
  int count = 0;
  // Where the user edits the first value (EditWords).
  std::string place;
  bool setByCode = false;
  // The rule and the value of the first, for a check that answers by what
  // kind of value it is (a design factor, the axial force), and where it
  // is edited.
  const ValueRule* firstRule = nullptr;
  double firstValue = 0.0;
  EditPlace edit{};
  int layer = 0;
  // The first is no value but a layer's analysis method that belongs to the
  // other pile type (firstRule is then null).
  bool firstIsMethod = false;
};
// Every check that names a value visits the values in this one order, the
// record's, so that opening a project and running it name the same value.
// A layer whose analysis method belongs to the other pile type counts
// among them, where the record holds its method.
// `judged`, where given, limits the count to the values whose rule it
// accepts (the design factors alone).
RuleBreaches FindRuleBreaches(const ProjectDataSet& project,
                              bool (*judged)(const ValueRule&) = nullptr);
// Which of several fields of one rule a field of the record is, as a
// sentence follows the rule's name: " 2", " of layer 3", "".
struct FieldRule;
std::string FieldPlace(const FieldRule& rule);
// The layer alone, as a sentence follows a field's label: " of layer 3".
std::string LayerOf(const FieldRule& rule);
// The words of where a field of the record is edited (empty without a
// source).
EditWords WordsOf(const FieldRule& rule, const ProjectDataSet& project);
// The words of where the value that keeps `rule` is edited (the first real
// of the record under it; of that layer, where `layer` is given), for a
// refusal that names values by how they stand together rather than by their
// own ranges; empty without a source.
EditWords WordsOfRule(const ProjectDataSet& project, const ValueRule& rule, int layer = 0);
// Where the soil layers are edited, as a message sends the user there: the
// words of the soil layer dialog (with the layer and the page, where not 0)
// from the resources, else its bare name.
std::string SoilLayerPlace(const ProjectDataSet& project, int layer, int page);
// How the user mends the first value outside its rule, as the run's
// refusal says it: where it is corrected, or for a value the design code
// sets itself, how to have it set again.
std::string RuleBreachRemedy(const RuleBreaches& breaches);
// The note that tells the user of an opened project which value to mend,
// and where, in the words of RuleBreachRemedy.
std::string OutsideRangeNote(const RuleBreaches& breaches);

// A downdrag where no soil drags the pile (FindMisplacedDowndrag in
// ground_layers.h), which opening a project names and Run Analysis
// refuses: the sentence naming the layer and, each as its field shows it,
// its force and the values that place it; how to mend it in the dialogs'
// words (empty where no words are known), leading to a project the check
// takes; and the note on opening. Each is empty when no such downdrag is
// entered.
std::string MisplacedDowndragSentence(const ProjectDataSet& project);
std::string MisplacedDowndragRemedy(const ProjectDataSet& project);
std::string MisplacedDowndragNote(const ProjectDataSet& project);
