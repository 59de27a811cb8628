/*
 * Holds the factor tables of the seven design codes and one form per code that ties its menu
 * command, dialog, OK button and state to the fields it shows. SetDesignCodeDefaults writes a
 * code's defaults and hands the annex codes to ApplyAnnexFactors, which picks a table by pile type
 * and SLS setting. The lookups scan kForms, and StoreFactor and FactorValue move values between a
 * field's slot and DesignSettings.
 */
#include "input/core/design_factors.h"

#include "base/core/command_ids.h"
#include "input/core/design_code_ids.h"
#include "views/core/design_resistances.h"

namespace {

// Member order follows ResistanceFactor 1 to 4, then ModelFactor.
struct FactorSet {
  double shaft, tension, base, total, model;
};

// Writes slots 1 to 4 and the model factor only; slots 5 to 8 and the factored loads keep what
// they held.
void PutSet(DesignSettings& d, const FactorSet& s) {
  d.ResistanceFactor[1] = s.shaft;
  d.ResistanceFactor[2] = s.tension;
  d.ResistanceFactor[3] = s.base;
  d.ResistanceFactor[4] = s.total;
  d.ModelFactor = s.model;
}

// [pile type 1 driven, 2 bored][ExplicitSLS 1, 0]
constexpr FactorSet kSingapore[2][2] = {{{1.3, 1.7, 1.5, 1.5, 1.4}, {1.5, 2.0, 1.7, 1.7, 1.4}},
                                        {{1.4, 1.7, 1.7, 1.7, 1.4}, {1.6, 2.0, 2.0, 2.0, 1.4}}};
// Each value is 1.1 times the Singapore one in the same place (1.3 gives 1.43); the model factor
// stays 1.4.
constexpr FactorSet kMalaysia[2][2] = {
    {{1.43, 1.87, 1.65, 1.65, 1.4}, {1.65, 2.2, 1.87, 1.87, 1.4}},
    {{1.54, 1.87, 1.87, 1.87, 1.4}, {1.76, 2.2, 2.2, 2.2, 1.4}}};
// UK annex: combination 1 then combination 2 (shaft, tension, base, total).
constexpr double kUkDriven[8] = {1.0, 1.3, 1.0, 1.0, 1.3, 1.6, 1.3, 1.3};
constexpr double kUkBored[8] = {1.0, 1.3, 1.25, 1.15, 1.3, 1.6, 1.6, 1.5};

// Any pile type other than bored takes the driven row.
int PileIndex(int pileType) { return pileType == kBoredPile ? 1 : 0; }
// ExplicitSLS 0 picks the second column, any other value the first: a bored pile under Singapore
// with ExplicitSLS 0 takes {1.6, 2.0, 2.0, 2.0, 1.4}.
int SlsIndex(int explicitSls) { return explicitSls == 0 ? 1 : 0; }

// The last member marks a factor: resistance and model fields are factors, load fields are not,
// and the model factor always sits in field 1422.
constexpr FactorField R(int field, int i) { return {field, FactorSlot::Resistance, i, true}; }
constexpr FactorField L(int field, int i) { return {field, FactorSlot::Load, i, false}; }
constexpr FactorField M() { return {1422, FactorSlot::Model, 0, true}; }

const std::vector<FactorField> kFourFactorsAndLoads = {R(1414, 1), R(1417, 2), R(1415, 3),
                                                       R(1416, 4), L(1424, 1), L(1423, 2)};
const std::vector<FactorField> kAnnexFields = {R(1414, 1), R(1417, 2), R(1415, 3), R(1416, 4),
                                               L(1424, 1), L(1423, 2), M()};

// DesignCodeFormOf reads entry code - 1, so the entries must stay in the order of the code
// numbers; members run command, dialog, OK button, state, SLS box, read-only, load word, fields.
const DesignCodeForm kForms[7] = {
    {cmd::WorkingLoad, kWorkingLoadDialog, 1305, kStateWorkingLoad, 0, false, "Working Load",
     kFourFactorsAndLoads},
    {cmd::Aashto,
     kAashtoDialog,
     1304,
     kStateAashto,
     0,
     false,
     "Factored Load",
     {R(1414, 1), R(1417, 2), R(1415, 3), L(1424, 1), L(1423, 2)}},
    {cmd::Ec7Uk,
     kEc7UkDialog,
     1413,
     kStateEc7Uk,
     0,
     true,
     "Factored Load",
     {R(1414, 1), R(1417, 2), R(1415, 3), R(1416, 4), R(1418, 5), R(1421, 6), R(1419, 7),
      R(1420, 8), L(1424, 1), L(1423, 2), L(1426, 3), L(1425, 4), M()}},
    {cmd::Ec7Others, kEc7OthersDialog, 1306, kStateEc7Others, 0, false, "Factored Load",
     kAnnexFields},
    // AS 2159: the second field holds the tension factor.
    {cmd::As2159,
     kAs2159Dialog,
     1303,
     kStateAs2159,
     0,
     false,
     "Factored Load",
     {R(1414, 1), R(1415, 2), L(1424, 1), L(1423, 2)}},
    {cmd::Ec7Singapore, kEc7SingaporeDialog, 1387, kStateEc7Singapore, 1382, true, "Factored Load",
     kAnnexFields},
    {cmd::Ec7Malaysia, kEc7MalaysiaDialog, 1488, kStateEc7Malaysia, 1489, true, "Factored Load",
     kAnnexFields},
};

}  // namespace

// Picks the table by d.DesignCode, not by an argument, and leaves the factored loads alone.
void ApplyAnnexFactors(DesignSettings& d, int pileType) {
  switch (d.DesignCode) {
    case kEc7UkAnnex: {
      const double* set = pileType == kBoredPile ? kUkBored : kUkDriven;
      for (int k = 1; k <= 8; ++k) d.ResistanceFactor[k] = set[k - 1];
      d.ModelFactor = 1.4;
      break;
    }
    case kEc7Singapore:
      PutSet(d, kSingapore[PileIndex(pileType)][SlsIndex(d.ExplicitSLS)]);
      break;
    case kEc7Malaysia:
      PutSet(d, kMalaysia[PileIndex(pileType)][SlsIndex(d.ExplicitSLS)]);
      break;
    default:
      break;
  }
}

void SetDesignCodeDefaults(DesignSettings& d, int code, int pileType) {
  if (code < 1 || code > 7) return;
  switch (code) {
    case kWorkingLoad:
      d.ResistanceFactor[1] = 1.5;
      d.ResistanceFactor[2] = 2.5;
      d.ResistanceFactor[3] = 3.0;
      d.ResistanceFactor[4] = 2.5;
      break;
    case kAashto:
    case kAs2159:
      for (int k = 1; k <= 4; ++k) d.ResistanceFactor[k] = 0.5;
      break;
    case kEc7Others:
      PutSet(d, {1.3, 1.6, 1.3, 1.3, 1.4});
      break;
    // The annex codes: DesignCode is set for the call and restored, so choosing defaults leaves
    // the stored code as it was.
    default: {
      const int kept = d.DesignCode;
      d.DesignCode = code;
      ApplyAnnexFactors(d, pileType);
      d.DesignCode = kept;
      break;
    }
  }
  // Loads 1 and 2 are cleared under every code; loads 3 and 4, which only the UK annex form shows,
  // only under that code.
  d.FactoredLoad[1] = 0.0;
  d.FactoredLoad[2] = 0.0;
  if (code == kEc7UkAnnex) {
    d.FactoredLoad[3] = 0.0;
    d.FactoredLoad[4] = 0.0;
  }
}

const DesignCodeForm* DesignCodeFormOf(int code) {
  if (code < 1 || code > 7) return nullptr;
  return &kForms[code - 1];
}

namespace {
// Scans codes 1 to 7 in order and returns the first whose form matches, 0 when none does;
// DesignCodeFormOf gives no nullptr in that range.
template <typename Match>
int FindDesignCode(Match match) {
  for (int code = 1; code <= 7; ++code) {
    if (match(*DesignCodeFormOf(code))) return code;
  }
  return 0;
}
}  // namespace

int DesignCodeOfCommand(int command) {
  return FindDesignCode([command](const DesignCodeForm& f) { return f.command == command; });
}
int DesignCodeOfState(DialogStateKind state) {
  return FindDesignCode([state](const DesignCodeForm& f) { return f.dialogState == state; });
}
int DesignCodeOfOkButton(int button) {
  return FindDesignCode([button](const DesignCodeForm& f) { return f.okButton == button; });
}

// The index comes from the form's fields: 1 to 8 for resistance factors and 1 to 4 for loads in
// kForms.
void StoreFactor(DesignSettings& d, const FactorField& f, double value) {
  switch (f.slot) {
    case FactorSlot::Resistance:
      d.ResistanceFactor[f.index] = value;
      break;
    case FactorSlot::Load:
      d.FactoredLoad[f.index] = value;
      break;
    case FactorSlot::Model:
      d.ModelFactor = value;
      break;
  }
}

double FactorValue(const DesignSettings& d, const FactorField& f) {
  switch (f.slot) {
    case FactorSlot::Resistance:
      return d.ResistanceFactor[f.index];
    case FactorSlot::Load:
      return d.FactoredLoad[f.index];
    case FactorSlot::Model:
      return d.ModelFactor;
  }
  return 0.0;
}

std::vector<std::string> ResultPlotTitles(int code) {
  // The titles belong with the design quantities they name.
  std::vector<std::string> titles;
  if (code < kWorkingLoad || code > kEc7Malaysia) return titles;
  const int n = DesignQuantityCount(code);
  for (int k = 1; k <= n; ++k) titles.push_back(DesignQuantityTitle(code, k));
  return titles;
}

// For a one- or two-digit k, the number and its blanks take five characters (3 gives "3" and four
// blanks, 12 gives "12" and two), so the titles line up.
std::string ResultPlotEntry(int k, const std::string& title) {
  return std::to_string(k) + (k < 10 ? "    " : "  ") + title;
}
