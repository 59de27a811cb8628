// The words of where each value of the record is edited: the label of its
// field and the place a message sends the user to, read through the kit
// from the dialog, menu and tool-bar resources, by the binding the record
// walk gives each value (project/core/edit_places.h). A label the program
// writes by the state of what it shows (a method page's rows, the
// increment's caption, the section's dimensions) is taken from the table
// the page itself is filled from, for the state the record holds.
#include <string>

#include "base/window_ids.h"
#include "input/core/design_factors.h"
#include "input/core/options_rules.h"
#include "input/core/section_rules.h"
#include "input/core/soil_layer_editing.h"
#include "input/core/soil_method_pages.h"
#include "input/input_dialogs.h"
#include "input/ruled_fields.h"
#include "kit/dialogs.h"
#include "project/core/edit_places.h"
#include "project/core/project_data.h"
#include "project/core/project_values_check.h"

namespace {

// The tool bars the project window shows, whose buttons open dialogs the
// menu does not.
constexpr int kToolBars[] = {kMainToolBar, 30102, 30103};

// A label as a caption names it: without the unit and the colon that end it.
std::string Bare(std::string label) {
  while (!label.empty() && (label.back() == ':' || label.back() == ',' || label.back() == ' '))
    label.pop_back();
  const std::size_t unit = label.rfind(" (");
  if (unit != std::string::npos && unit > 0 && !label.empty() && label.back() == ')')
    label.erase(unit);
  return label;
}

// "the Option dialog (Define > Analysis Option)"; a dialog that only a
// tool-bar button opens: "(the tool bar's Display Settings button)".
std::string DialogPlace(int dialog, int command) {
  std::string s = "the " + kit::KitDialogTitleOf(dialog) + " dialog";
  if (command == 0) return s;
  const std::string path = kit::KitMenuPath(kMainMenu, command);
  if (!path.empty()) return s + " (" + path + ")";
  for (int toolbar : kToolBars) {
    const std::string tip = kit::KitToolTipOf(toolbar, command);
    if (!tip.empty()) return s + " (the tool bar's " + tip + " button)";
  }
  return s;
}

// The field of a code's form that shows the factor or load of `edit`.
const FactorField* FormField(const DesignCodeForm& form, const EditPlace& edit) {
  for (const FactorField& f : form.fields) {
    const bool match = edit.load != 0 ? f.slot == FactorSlot::Load && f.index == edit.load
                       : edit.factor == kModelFactorSlot
                           ? f.slot == FactorSlot::Model
                           : f.slot == FactorSlot::Resistance && f.index == edit.factor;
    if (match) return &f;
  }
  return nullptr;
}

EditWords DesignCodeWords(const EditPlace& edit, const ProjectDataSet& p) {
  EditWords w;
  const DesignCodeForm* form = DesignCodeFormOf(p.Design.DesignCode);
  if (form == nullptr) return w;
  const FactorField* f = FormField(*form, edit);
  if (f != nullptr) {
    w.label = kit::KitFieldLabel(form->dialog, 0, f->field);
    w.format = kit::KitFieldFormat(form->dialog, f->field);
  }
  // An annex shows its factors without an edit: choosing the code again
  // sets them anew. A factor the code's formulas read is one its dialog
  // shows; one that no field shows would be set by choosing the code too.
  if ((form->factorsReadOnly || f == nullptr) && edit.factor != 0) {
    w.setByCode = true;
    w.place = kit::KitMenuPath(kMainMenu, form->command);
    return w;
  }
  w.place = DialogPlace(form->dialog, form->command);
  return w;
}

// The label the program writes beside a field for the state the record
// holds; empty where the resource's own label stands.
std::string StateLabel(const EditPlace& edit, int layer, const ProjectDataSet& p) {
  const int units = p.Options.UnitSystem;
  if (edit.dialog == soil_ids::kDialog && layer >= 1 && layer <= kMaxLayers) {
    const SoilLayerTable& s = p.Soil;
    if (edit.field == soil_ids::kIncrement) {
      const char* caption = StrengthLabelsFor(s.LayerType[layer], s.StrengthInput[layer], units)
                                .incrementCaption;
      return caption != nullptr ? Bare(caption) : std::string();
    }
    for (int row = 0; row < 5; ++row) {
      if (edit.page != soil_ids::kMethodPage || edit.field != soil_ids::kRowEdits[row]) continue;
      const MethodPage* page = MethodPageOf(s.AnalysisModel[layer]);
      const char* label = page != nullptr ? page->rows[row].label : nullptr;
      return label != nullptr ? Bare(label) : std::string();
    }
  }
  // A layer's downdrag is edited in its row of the grid, under the
  // column's heading.
  if (edit.dialog == kDowndragDialog) return Bare(DowndragHeading(units));
  if (edit.dialog == kPileInputPage) {
    const int n = SectionDimensionFieldCount(p.Pile.SectionType);
    for (int k = 0; k < n && k < 4; ++k)
      if (edit.field == kSectionDimFields[k])
        return Bare(SectionDimensionLabels(p.Pile.SectionType, units)[static_cast<std::size_t>(k)]);
  }
  return {};
}

// The edit descriptor the field of `edit` shows its value by; a layer's
// downdrag is shown in its row, by the force column of the grid's template.
std::string FieldFormat(const EditPlace& edit) {
  if (edit.dialog == kDowndragDialog) {
    for (const RuledField& f : RuledFields())
      if (f.dialog == kDowndragForceTemplate) return kit::KitFieldFormat(f.dialog, f.field);
  }
  if (edit.field == 0) return {};
  return kit::KitFieldFormat(edit.page != 0 ? edit.page : edit.dialog, edit.field);
}

EditWords WordsOfPlace(const EditPlace& edit, int layer, const ProjectDataSet& p) {
  if (edit.factor != 0 || edit.load != 0) return DesignCodeWords(edit, p);
  EditWords w;
  if (edit.dialog == 0) return w;
  w.place = edit.dialog == kPileInputPage
                ? std::string("the ") + kPileInputPaneTitle + " pane"
                : DialogPlace(edit.dialog, edit.command);
  if (layer != 0) w.place += ", layer " + std::to_string(layer);
  if (edit.page != 0) w.place += ", " + kit::KitDialogTitleOf(edit.page) + " page";
  // The strength field is named by the radio button checked beside it,
  // which follows the layer last shown; its rule names it for the layer
  // the record holds, in the same words.
  if ((edit.field != 0 || edit.dialog == kDowndragDialog) &&
      !(edit.dialog == soil_ids::kDialog && edit.field == soil_ids::kStrength)) {
    w.label = StateLabel(edit, layer, p);
    if (w.label.empty()) w.label = kit::KitFieldLabel(edit.dialog, edit.page, edit.field);
  }
  w.format = FieldFormat(edit);
  return w;
}

}  // namespace

void InstallEditWords() { SetEditWordsSource(WordsOfPlace); }
