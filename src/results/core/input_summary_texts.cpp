/*
 * Turns the project's pile and soil input into the row texts of the Define menu's summaries: for
 * each row, a label in the unit system and a value text, with "-" where nothing applies. The pile
 * column reads the section dimensions by section type. The soil column reads one layer of the soil
 * table and fills the rows every layer has. It then looks up the layer's analysis model in a model
 * table, which says which parameter slot goes to which row in which format, which curve texts it
 * shows and whether it has resistance caps. Labels and values are filled separately and share only
 * their row numbering.
 */
#include "results/core/input_summary_texts.h"

#include <algorithm>
#include <array>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "project/core/analysis_models.h"
#include "project/core/value_rules.h"

namespace {

// Formats through the edit descriptor, then trims the padding of the fixed width, so the cell
// holds only the number.
std::string Real(double value, const char* format) { return Trim(ShownNumber(value, format)); }

std::string Whole(int value, const char* format) { return Trim(ShownNumber(value, format)); }

// --- pile summary ------------------------------------------------------------

struct PileRowLabel {
  const char* si;
  const char* english;
};
// Element n - 1 labels row n. FormatPileSummaryColumn writes its values by the same row numbers,
// so the order here and the indices there must change together.
constexpr std::array<PileRowLabel, kPileSummaryRows> kPileRowLabels = {{
    {"Pile Type", "Pile Type"},
    {"Section Type", "Section Type"},
    {"Pile Diameter (m)", "Pile Diameter (in)"},
    {"Section Width (m)", "Section Width (in)"},
    {"Section Height (m)", "Section Height (in)"},
    {"Web Thickness (m)", "Web Thickness (in)"},
    {"Flange Thickness (m)", "Flange Thickness (in)"},
    {"External Diameter (m)", "External Diameter (in)"},
    {"Internal Diameter (m)", "Internal Diameter (in)"},
    {"Pile Length (m)", "Pile Length (ft)"},
    {"Gross Section Area (m^2)", "Gross Section Area (in^2)"},
    {"Section Perimeter (m)", "Section Perimeter (in)"},
    {"Pile Material Stiffness (kPa)", "Pile Material Stiffness (lbs/in^2)"},
}};

// Indexed by section type minus one, and only after the type has been checked to lie between
// kCircular and kUserDefinedSection.
constexpr std::array<const char*, 6> kSectionNames = {"Circular Section",  "Rectangular Section",
                                                      "Octagonal Section", "H Section",
                                                      "Pipe Section",      "User Defined Section"};

// --- soil summary --------------------------------------------------------------

struct SoilRowLabel {
  const char* si;
  const char* english;  // nullptr: the same as SI
};
// Element n - 1 labels soil row n. FormatSoilSummaryColumn, PutStrength and the model table all
// write by these row numbers.
constexpr std::array<SoilRowLabel, kSoilSummaryRows> kSoilRowLabels = {{
    {"Layer Type Parameter", nullptr},
    {"Layer Type Name", nullptr},
    {"Layer Color", nullptr},
    {"Layer Name", nullptr},
    {"Layer Thickness (m)", "Layer Thickness (ft)"},
    {"Water State", nullptr},
    {"Analysis Model Parameter", nullptr},
    {"Analysis Model Name", nullptr},
    {"Total Unit Weight (kN/m^3)", "Total Unit Weight (lbs/ft^3)"},
    {"Undrained Shear Strength (kPa)", "Undrained Shear Strength (lbs/ft^2)"},
    {"Effective Friction Angle (deg)", nullptr},
    {"Unconfined Compressive Strength (MPa)", "Unconfined Compressive Strength (lbs/in^2)"},
    {"SPT-N (Blow Counts)", nullptr},
    {"Cone Tip Resistance (MPa)", "Cone Tip Resistance (lbs/in^2)"},
    {"Strength Increment with Depth (kPa/m or MPa/m)",
     "Strength Increment with Depth (lbs/ft^2/ft or lbs/in^2/ft)"},
    {"Alpha or K0", nullptr},
    {"Beta or K/K0", nullptr},
    {"Bearing Resistance Factor, Nq", nullptr},
    {"Yield Stress Ratio", nullptr},
    {"Sensitivity Factor, St", nullptr},
    {"Effective Friction Angle at Failure, Phi-f (deg)", nullptr},
    {"Interface Friction Angle at Failure, Phi-v (deg)", nullptr},
    {"Ncr", nullptr},
    {"Elastic rock modulus (kPa)", "Elastic rock modulus (lbs/in^2)"},
    {"Poisson's Ratio, Mum", nullptr},
    {"User-defined ultimate shaft resistance, fs (kPa)",
     "User-defined ultimate shaft resistance, fs (lbs/ft^2)"},
    {"User-defined end bearing resistance, fb (kPa)",
     "User-defined end bearing resistance, fb (lbs/ft^2)"},
    {"Maximum ultimate shaft resistance, fs-max (kPa)",
     "Maximum ultimate shaft resistance, fs-max (lbs/ft^2)"},
    {"Maximum end bearing resistance, fb-max (kPa)",
     "Maximum end bearing resistance, fb-max (lbs/ft^2)"},
    {"T-Z Curve Option", nullptr},
    {"Q-W Curve Option", nullptr},
}};

// One parameter row of a model: row `row` shows parameter slot `slot`.
struct ParamRow {
  // Rows count from 1 as in the summary, which leaves 0 free to mark an unused entry.
  int row;
  int slot;
  const char* format;
};

// Curve texts of rows 30 and 31: A and B follow the layer's curve options,
// the others are fixed by the model.
enum Curve : char {
  // In CurveText, A and B choose between two texts by the layer's curve option, C to G each give
  // one fixed text, and '-' gives no curve.
  kApiOrCoyle = 'A',
  kApiOrVijayvergiya = 'B',
  kCoyle = 'C',
  kVijayvergiya = 'D',
  kONeillReese = 'E',
  kONeillHassan = 'F',
  kElasticPlastic = 'G',
  kNoCurve = '-'
};

// One entry per analysis model code: what the soil summary shows for a layer of that model beyond
// the common rows.
struct ModelRows {
  int code;
  const char* name;
  std::array<ParamRow, 5> params;  // row 0 ends the list
  bool limits;                     // rows 28 and 29
  Curve tz, qw;
  const char* incrementFormat;  // row 15; nullptr: none
};

constexpr const char* kF73 = "(F7.3)";
constexpr const char* kF83 = "(F8.3)";
constexpr const char* kF81 = "(F8.1)";
constexpr const char* kF121 = "(F12.1)";
constexpr const char* kF131 = "(F13.1)";
constexpr const char* kF72 = "(F7.2)";

// The SPT-based models: fs = alpha + beta N and fb = Kb N, each capped by
// the layer's fs-max and fb-max; N itself is the strength row.
constexpr std::array<ParamRow, 5> kSptRows = {{{16, 3, kF81}, {17, 4, kF81}, {18, 5, kF81}}};

// Searched front to back by code. Several codes share a name and rows. A brace list shorter than
// five leaves the remaining params zeroed, and a zero row marks them unused. For model 241, slots
// 3, 4, 5, 7 and 6 fill rows 16, 17, 23, 25 and 24, and the increment row uses (F13.2).
constexpr ModelRows kModels[] = {
    {100, "Null Material - Air", {}, false, kNoCurve, kNoCurve, nullptr},
    {150, "Null Material - Water", {}, false, kNoCurve, kNoCurve, nullptr},
    {120, "SPT-based Approach - Driven Pile", kSptRows, true, kApiOrCoyle, kApiOrVijayvergiya,
     nullptr},
    {130, "SPT-based Approach - Driven Pile", kSptRows, true, kApiOrCoyle, kApiOrVijayvergiya,
     nullptr},
    {220, "SPT-based Approach - Bored Pile", kSptRows, true, kONeillReese, kONeillReese, nullptr},
    {230, "SPT-based Approach - Bored Pile", kSptRows, true, kONeillReese, kONeillReese, nullptr},
    {240, "SPT-based Approach - Bored Pile", kSptRows, true, kONeillHassan, kElasticPlastic,
     nullptr},
    {121,
     "API Soft Clay - Driven Pile",
     {{{16, 3, kF73}}},
     true,
     kApiOrCoyle,
     kApiOrVijayvergiya,
     kF72},
    {123, "USACE Clay - Driven Pile", {{{16, 3, kF73}}}, true, kCoyle, kVijayvergiya, kF72},
    {124,
     "ICP Clay - Driven Pile",
     {{{19, 3, kF73}, {20, 4, kF73}, {21, 5, kF73}}},
     true,
     kCoyle,
     kVijayvergiya,
     kF72},
    {200,
     "User-Defined Clay - Driven Pile",
     {{{26, 3, kF81}, {27, 4, kF121}}},
     false,
     kCoyle,
     kVijayvergiya,
     kF72},
    {131,
     "API Sand - Driven Pile",
     {{{17, 3, kF83}, {18, 4, kF83}}},
     true,
     kApiOrCoyle,
     kApiOrVijayvergiya,
     kF72},
    {133,
     "USACE Sand - Driven Pile",
     {{{17, 3, kF83}, {18, 4, kF83}}},
     true,
     kCoyle,
     kVijayvergiya,
     kF72},
    {134, "ICP Sand - Driven Pile", {{{22, 3, kF83}}}, true, kCoyle, kVijayvergiya, kF72},
    {135, "Fugro Method - Driven Pile", {}, true, kCoyle, kVijayvergiya, kF72},
    {136, "UWA Method - Driven Pile", {{{22, 3, kF83}}}, true, kCoyle, kVijayvergiya, kF72},
    {300,
     "User-Defined Sand - Driven Pile",
     {{{26, 3, kF81}, {27, 4, kF121}}},
     false,
     kCoyle,
     kVijayvergiya,
     kF72},
    {221, "FHWA Clay - Bored Pile", {{{16, 3, kF73}}}, true, kONeillReese, kONeillReese, kF72},
    {250,
     "User-Defined Clay - Bored Pile",
     {{{26, 3, kF81}, {27, 4, kF121}}},
     false,
     kONeillReese,
     kONeillReese,
     kF72},
    {231, "FHWA Sand - Bored Pile", {{{17, 3, kF73}}}, true, kONeillReese, kONeillReese, kF72},
    {232,
     "Rollins Gravelly Sand - Bored Pile",
     {{{17, 3, kF73}}},
     true,
     kONeillReese,
     kONeillReese,
     kF72},
    {233,
     "Rollins Gravels - Bored Pile",
     {{{17, 3, kF73}}},
     true,
     kONeillReese,
     kONeillReese,
     kF72},
    {234,
     "Rational Beta Method - Bored Pile",
     {{{16, 3, kF73}, {17, 4, kF73}}},
     true,
     kONeillReese,
     kONeillReese,
     kF72},
    {350,
     "User-Defined Sand - Bored Pile",
     {{{26, 3, kF81}, {27, 4, kF81}}},
     false,
     kONeillReese,
     kONeillReese,
     kF72},
    {241,
     "General Rocks - Bored Pile",
     {{{16, 3, kF73}, {17, 4, kF73}, {23, 5, kF73}, {25, 7, kF73}, {24, 6, kF131}}},
     true,
     kONeillHassan,
     kElasticPlastic,
     "(F13.2)"},
    {400,
     "User-Defined Rocks - Bored Pile",
     {{{26, 3, kF81}, {27, 4, kF81}, {24, 5, kF131}, {25, 6, kF73}}},
     false,
     kONeillHassan,
     kElasticPlastic,
     "(F14.2)"},
};

// A linear search in which the first entry with the code wins. An unknown code gives nullptr,
// which callers treat as common rows only.
const ModelRows* FindModel(int code) {
  for (const ModelRows& m : kModels)
    if (m.code == code) return &m;
  return nullptr;
}

std::string CurveText(Curve c, int option) {
  switch (c) {
    case kApiOrCoyle:
      // Option 1 gives the first text; any other option, 0 included, gives the alternative.
      return option == 1 ? "API (2002)" : "Coyle and Reese (1966)";
    case kApiOrVijayvergiya:
      return option == 1 ? "API (2002)" : "Vijayvergiya and Mosher (1984)";
    case kCoyle:
      return "Coyle and Reese (1966)";
    case kVijayvergiya:
      return "Vijayvergiya and Mosher (1984)";
    case kONeillReese:
      return "O'Neill and Reese (1999)";
    case kONeillHassan:
      return "O'Neill and Hassan (1994)";
    case kElasticPlastic:
      return "Elastic-Plastic Method";
    case kNoCurve:
      break;
  }
  // kNoCurve, and any value outside the enum, ends here as "-".
  return "-";
}

std::string LayerTypeName(int type) {
  switch (type) {
    case kNullMaterial:
      return "Null Material";
    case kCohesiveSoil:
      return "Cohesive Soil";
    case kCohesionlessSoil:
      return "Cohesionless Soil";
    // Every type other than the three named ones, an unknown one included, is named Rock.
    default:
      return "Rock";
  }
}

// The strength goes into one row chosen by how it was entered: SPT-N and
// cone readings have rows of their own, a direct strength the row of the
// model's soil class.
void PutStrength(SoilSummaryTexts& texts, const ModelRows& m, int strengthInput, double strength) {
  // The material comes from the analysis model list, not from the layer's own type. A code absent
  // from that list counts as null material and writes no strength.
  const AnalysisModel* model = FindAnalysisModel(m.code);
  const int material = model == nullptr ? kNullMaterial : model->material;
  const bool rock = material == kRock;
  if (material == kNullMaterial) return;
  if (strengthInput == kSptN) {
    texts[13] = Real(strength, rock ? kF131 : "(F7.1)");
  } else if (strengthInput != kDirectStrength) {
    texts[14] = Real(strength, kF131);
  } else if (material == kCohesiveSoil) {
    texts[10] = Real(strength, "(F7.1)");
  } else if (material == kCohesionlessSoil) {
    texts[11] = Real(strength, "(F7.1)");
  } else {
    // A direct strength of a rock goes into the unconfined compressive strength row.
    texts[12] = Real(strength, kF131);
  }
}

}  // namespace

// Truncates by bytes; a shorter text comes back unchanged.
std::string SummaryCell(std::string s) {
  if (s.size() > kSummaryCellWidth) s.resize(kSummaryCellWidth);
  return s;
}

// --- pile summary ----------------------------------------------------------------

void PileSummaryLabels(int unitSystem, PileSummaryTexts& labels) {
  for (int row = 1; row <= kPileSummaryRows; ++row) {
    const PileRowLabel& l = kPileRowLabels[static_cast<std::size_t>(row - 1)];
    // Any system other than kUnitsSI takes the English label.
    labels[row] = unitSystem == kUnitsSI ? l.si : l.english;
  }
}

void FormatPileSummaryColumn(const PileData& pile, const AnalysisOptions& options,
                             PileSummaryTexts& values) {
  // Every row starts as "-", so rows the section type does not set keep it and nothing of an
  // earlier pile stays in the caller's array.
  for (int row = 1; row <= kPileSummaryRows; ++row) values[row] = "-";
  values[1] = pile.PileType == kDrivenPile ? "Driven Pile" : "Bored Pile / Drilled Shaft";
  const auto dim = [&](int k) { return Real(pile.SectionDim[k], "(F8.3)"); };
  const int section = pile.SectionType;
  // A type outside the range leaves the section name as "-" and matches no case below, so no
  // dimension rows are set.
  if (section >= kCircular && section <= kUserDefinedSection)
    values[2] = kSectionNames[static_cast<std::size_t>(section - 1)];
  switch (section) {
    case kCircular:
      values[3] = dim(1);
      break;
    case kRectangular:
      // Width and height sit in the first two dimension slots; the comma operator only sequences
      // the two assignments.
      values[4] = dim(1), values[5] = dim(2);
      break;
    case kOctagonal:
      values[4] = dim(1);
      break;
    case kHSection:
      values[4] = dim(1), values[5] = dim(2), values[6] = dim(3), values[7] = dim(4);
      break;
    case kPipeSection:
      values[8] = dim(1), values[9] = dim(2);
      break;
    case kUserDefinedSection:
      // What was entered for a user-defined section is its perimeter and
      // area, which the rows below show as the page and the file hold them.
      break;
    default:
      break;
  }
  // The length comes from the analysis options, not the pile data. The area, perimeter and modulus
  // rows are filled for every section type.
  values[10] = Real(options.PL, "(F8.3)");
  values[11] = Real(pile.ToeArea, "(F8.3)");
  values[12] = Real(pile.PilePerimeter, "(F8.3)");
  values[13] = Real(options.PileModulus, "(F13.1)");
}

// True exactly when FormatSoilSummaryColumn fills model rows for the code.
bool SoilSummaryHasModelRows(int code) { return FindModel(code) != nullptr; }

void SoilSummaryLabels(int unitSystem, SoilSummaryTexts& labels) {
  for (int row = 1; row <= kSoilSummaryRows; ++row) {
    const SoilRowLabel& l = kSoilRowLabels[static_cast<std::size_t>(row - 1)];
    // Rows with no English label keep the SI text in either system.
    labels[row] = (unitSystem == kUnitsSI || l.english == nullptr) ? l.si : l.english;
  }
}

void FormatSoilSummaryColumn(SoilSummaryTexts& texts, const SoilLayerTable& s, int layer) {
  // Reset first, so an out-of-range layer or an unknown model leaves "-" in every row not written
  // below.
  for (int row = 1; row <= kSoilSummaryRows; ++row) texts[row] = "-";
  // The upper bound is the smaller of the table's layer count and kMaxLayers, so a count above
  // kMaxLayers still limits the index to the arrays' size. Layers are 1-based, so layer 0 is out
  // of range.
  if (layer < 1 || layer > std::min(s.LayerNo, kMaxLayers)) return;

  texts[1] = Whole(s.LayerType[layer], "(I2)");
  texts[2] = LayerTypeName(s.LayerType[layer]);
  texts[3] = Whole(s.LayerColour[layer], "(I10)");
  texts[4] = SummaryCell(s.LayerName[layer].str());
  texts[5] = Real(s.LayerThk[layer], "(F5.1)");
  texts[6] = Whole(s.LayerWaterState[layer], "(I2)");
  texts[7] = Whole(s.AnalysisModel[layer], "(I3)");
  // Parameter slot 1 of each layer is its total unit weight, written to row 9 whatever the model.
  texts[9] = Real(s.LayerParams(1, layer), "(F5.1)");

  const ModelRows* m = FindModel(s.AnalysisModel[layer]);
  if (m == nullptr) return;  // unknown models: common rows only
  // Row 8 gets the model's name only for a model in the table. Slot 2 holds the strength that
  // PutStrength places.
  texts[8] = m->name;
  PutStrength(texts, *m, s.StrengthInput[layer], s.LayerParams(2, layer));
  // A parameter the method works out at each depth under the ticked
  // default box is stated so, not by the number the run does not use.
  const bool defaults = s.DefaultPYPara[layer] == 1;
  for (const ParamRow& p : m->params) {
    // Zero entries are skipped rather than stopped at, so all five entries are checked.
    if (p.row == 0) continue;
    texts[p.row] = defaults && UnreadWhileDefault(m->code, p.slot)
                       ? kWorkedOutText
                       : Real(s.LayerParams(p.slot, layer), p.format);
  }
  // Slot 8 holds the strength increment with depth, which row 15 shows only for models that give
  // it a format.
  if (m->incrementFormat != nullptr) texts[15] = Real(s.LayerParams(8, layer), m->incrementFormat);
  // User-defined and null-material models have no caps, so rows 28 and 29 stay "-" for them.
  if (m->limits) {
    texts[28] = Real(s.MaxFs[layer], kF81);
    texts[29] = Real(s.MaxFb[layer], kF121);
  }
  // For model 121, a t-z option of 1 gives the first text and any other option the alternative.
  // Null materials give "-" in both curve rows.
  texts[30] = CurveText(m->tz, s.TZCurveOption[layer]);
  texts[31] = CurveText(m->qw, s.QWCurveOption[layer]);
}
