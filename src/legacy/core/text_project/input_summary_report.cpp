/*
 * Builds the plain-text input summary of a project: a banner, the project information, the
 * analysis options, the pile section, the soil tables and the loading, in that order. Report
 * gathers newline-ended lines in one string, and its Label helper right-aligns each label so that
 * the " =" of every value line falls in the same columns. Rows of the two soil tables are put
 * together in a Row, which places fields by character column. The fields come from fixed lists of
 * Cells, chosen by layer type and strength input or by analysis model, and a layer whose case is
 * in no list gets no row. SoilLayerInformation writes the soil section alone through the same
 * code.
 */
#include "legacy/core/text_project/input_summary_report.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/core/edit_descriptor.h"
#include "base/core/utf8.h"

namespace {

// Width of the "=" banner and of every Centred line; the blank that Text puts in front comes on
// top of it.
constexpr int kBannerWidth = 107;
constexpr int kLabelEnd = 55;    // labels end in this column
// Padded is called with one more than this, counting its leading blank, so note text is padded to
// 100 characters; a longer note is written whole, never cut.
constexpr int kNoteWidth = 100;  // note lines are padded to this after their blank

// Written through Report::Text, which puts a blank before each header line, while table rows go
// out through Line at Row's absolute columns, so the row column numbers count that blank too.
constexpr const char* kBasicHeader[] = {
    "Soil    Soil Layer                          Soil Layer      Under     Soil Unit               "
    "                               dSu/dy  ",
    "Layer   Name                                Thickness       Water      Weight        Su      "
    "Phi     UCS    SPT-N    Qc      dQc/dy  ",
    "Number                                          (m)         Table     (kN/m^3)      (kPa)   "
    "(Deg)   (MPa)  (Blows)  (MPa)    dUCS/dy ",
    "------  ----------------------------------  -----------     -----     ---------     -----   "
    "-----   -----  -------  ------  ---------",
};

constexpr const char* kAdditionalHeader[] = {
    "                                            Alpha   Beta     Nq      Phi-cv                   "
    "                         ",
    "Soil    Analysis Model Name                 -----   ----     ---     ------      fs         "
    "fb        Er-m       Mu-m  ",
    "Layer                                        YSR     ST      Ncr     Phi-f      (kPa)      "
    "(kPa)      (kPa)            ",
    "Number                                                               (Deg)                    "
    "                         ",
    "                                            -----   ----    -----   --------                  "
    "                         ",
    "                                              K     K/K0      n        m                      "
    "                         ",
    "------  ----------------------------------  -----   -----   -----   --------   --------   "
    "--------   --------   -------",
};

constexpr const char* kNotes[] = {
    "Notes: Su       -   Undrained shear strength of cohesive soils",
    "       Phi      -   Effective friction angle of granular soils",
    "       UCS      -   Unconfined compressive strength of rock",
    "       Qc       -   Cone tip resistance",
    "       SPT-N    -   Blow Counts from SPT testing",
    "       dSu/dy   -   Undrained shear strength increase rate with depth",
    "       dUCS/dy  -   Unconfined compressive strength increase rate with depth",
    "       Qc/dy    -   Cone tip resistance increase rate with depth",
    "       Alpha    -   Adhesion Factor for shaft resistance",
    "       Beta     -   Empirical factor for shaft resistance",
    "       Nq       -   Bearing capacity factor for sand",
    "       Ncr      -   Bearing capacity factor for rock",
    "       YSR      -   Yield stress ratio",
    "       St       -   Sensitivity factor",
    "       K0       -   Coefficient of horizontal stress",
    "       K/K0     -   Coefficient for construction effects",
    "       n        -   Coefficient to determine the preconsolidation stress and varies between "
    "0.15 and 0.47",
    "       m        -   Coefficient to determine the preconsolidation stress and varies between "
    "0.6 and 1.0",
    "       Phi-f    -   Interface friction angle during failure for ICP Clay",
    "       Phi-v    -   Interface friction angle during failure for ICP Sand",
    "       fs       -   Ultimate shaft resistance",
    "       fb       -   Ultimate end bearing resistance",
    "       Er-m     -   Elastic modulus of rock mass",
    "       Mu-m     -   Poisson's Ratio for rock mass",
};

// The first `n` characters of a text, never part of one.
std::string FirstCharacters(std::string_view text, std::size_t n) {
  std::size_t end = 0;
  // Steps one whole UTF-8 character at a time by its byte length and stops at n characters or at
  // the end of the text, so a shorter text comes back whole; for n = 37 and a 40-character name,
  // the result is its first 37 characters, however many bytes they take.
  for (std::size_t k = 0; k < n && end < text.size(); ++k) end += Utf8CharacterLength(text, end);
  return std::string(text.substr(0, end));
}

// A line of the report: its text placed at absolute columns (1-based); a
// later field overwrites an earlier one, gaps hold blanks. Columns count
// characters, so that a name with accents keeps the fields after it in
// their columns.
class Row {
 public:
  void At(int column, std::string_view text) {
    std::size_t c = static_cast<std::size_t>(column - 1);
    // c moves one column per character while i moves by that character's byte length, so each
    // character fills one cell; At(1, "x") followed by At(3, "12") gives "x 12".
    for (std::size_t i = 0; i < text.size(); ++c) {
      const std::size_t n = Utf8CharacterLength(text, i);
      // The vector grows only as far as the rightmost field written, so a line has no blanks after
      // its last field.
      if (cells_.size() <= c) cells_.resize(c + 1, " ");
      cells_[c].assign(text.substr(i, n));
      i += n;
    }
  }
  std::string str() const {
    std::string line;
    for (const std::string& cell : cells_) line += cell;
    return line;
  }

 private:
  std::vector<std::string> cells_;  // one character each
};

// Holds the whole report as one string in which every line ends with '\n', the last one included;
// Text, Padded, Rule, Value and TextValue all write through Line.
class Report {
 public:
  void Line(std::string_view text = {}) {
    out_.append(text);
    out_.push_back('\n');
  }
  // The quoted lines start with a blank in column 1.
  void Text(std::string_view text) { Line(" " + std::string(text)); }
  // The width counts bytes, not characters, and includes the leading blank; a text that is already
  // at least as wide is left as it is.
  void Padded(std::string_view text, std::size_t width) {
    std::string s = " " + std::string(text);
    if (s.size() < width) s.resize(width, ' ');
    Line(s);
  }
  // Rule(48, "Pile Information", 41) gives 1 + 48 + 1 + 16 + 1 + 41 = 108 characters.
  void Rule(int before, std::string_view heading, int after) {
    Line(" " + std::string(static_cast<std::size_t>(before), '=') + " " + std::string(heading) +
         " " + std::string(static_cast<std::size_t>(after), '='));
  }
  // "label =", the label ending in column `end`.
  static std::string Label(std::string_view label, int end = kLabelEnd) {
    // Blanks bring the label's last character to column `end`, then the string is filled or cut to
    // kLabelEnd whatever `end` is, so " =" always takes columns 56 and 57. With end = 54 the label
    // ends one column early, followed by a blank. A label longer than `end` starts in column 1,
    // and one longer than 55 characters loses its tail.
    std::string s(static_cast<std::size_t>(std::max(0, end - static_cast<int>(label.size()))), ' ');
    s += label;
    s.resize(static_cast<std::size_t>(kLabelEnd), ' ');
    return s + " =";
  }
  // A field starts in column 60, two blanks after the "=", while TextValue's text starts in column
  // 61.
  void Value(std::string_view label, std::string_view field, int end = kLabelEnd) {
    Line(Label(label, end) + "  " + std::string(field));
  }
  void Value(std::string_view label, double v, const char* format, int end = kLabelEnd) {
    Value(label, FormatEditDescriptor(v, format), end);
  }
  // padTo pads the whole line in bytes; only the pile type and section type lines ask for it, with
  // kPileLineWidth, and every other line ends with its text.
  void TextValue(std::string_view label, std::string_view text, std::size_t padTo = 0) {
    std::string s = Label(label) + "   " + std::string(text);
    if (s.size() < padTo) s.resize(padTo, ' ');
    Line(s);
  }
  std::string& str() { return out_; }

 private:
  std::string out_;
};

// Rounds the left margin down: "All rights reserved", 19 characters, gets (107 - 19) / 2 = 44
// blanks before it and 44 after, making 107.
std::string Centred(std::string_view text) {
  const std::size_t left = (kBannerWidth - text.size()) / 2;
  std::string s(left, ' ');
  s += text;
  s.resize(kBannerWidth, ' ');
  return s;
}

// --- soil tables ----------------------------------------------------------------

// A field of a table row: a dash (slot 0) or a layer parameter by its
// descriptor, from column `column`.
struct Cell {
  int column;
  // 0 writes a dash; any other value is the parameter index passed with the layer to LayerParams.
  int slot;
  // Read only when slot is not 0.
  const char* format = nullptr;
};
constexpr Cell D(int column) { return {column, 0}; }
constexpr Cell P(int slot, const char* format, int column) { return {column, slot, format}; }

void PutCells(Row& row, const std::vector<Cell>& cells, const SoilLayerTable& soil, int layer) {
  for (const Cell& c : cells) {
    // A dash is written as "-" and four blanks, so it also blanks the four columns after it; cells
    // are written in list order, so where two overlap, the later one wins.
    row.At(c.column, c.slot == 0 ? std::string("-    ")
                                 : FormatEditDescriptor(soil.LayerParams(c.slot, layer), c.format));
  }
}

// One layout of the basic table, chosen by the layer's type and its strength input.
struct BasicRow {
  int layerType;
  int strengthInput;  // 0: any
  std::vector<Cell> cells;
};

// The SPT row is shared by all three soil types, and the cone row by cohesive soil and rock, so
// those layers look alike whatever their type.
const std::vector<Cell> kSptRow = {D(88), D(96), D(104), P(2, "(F5.1)", 109), D(120), D(129)};
const std::vector<Cell> kConeRow = {
    D(88), D(96), D(104), D(112), P(2, "(F7.2)", 118), P(8, "(F5.2)", 127)};

const std::vector<BasicRow>& BasicRows() {
  // Built once, on the first call; the null-material entry, with strengthInput 0, matches that
  // type whatever its strength input is.
  static const std::vector<BasicRow> rows = {
      {kNullMaterial, 0, {D(88), D(96), D(104), D(112), D(120), D(129)}},
      {kCohesiveSoil,
       kDirectStrength,
       {P(2, "(F7.2)", 84), D(96), D(104), D(112), D(120), P(8, "(F5.2)", 128)}},
      {kCohesiveSoil, kSptN, kSptRow},
      {kCohesiveSoil, kCpt, kConeRow},
      {kCohesionlessSoil,
       kDirectStrength,
       {D(88), P(2, "(F5.2)", 94), D(104), D(112), D(120), D(129)}},
      {kCohesionlessSoil, kSptN, kSptRow},
      // The cone value starts two columns early, over the dash field's last
      // blank.
      {kCohesionlessSoil,
       kCpt,
       {D(88), D(96), D(104), D(112), P(2, "(F7.2)", 116), P(8, "(F5.2)", 128)}},
      {kRock,
       kDirectStrength,
       {D(88), D(96), P(2, "(F7.2)", 101), D(112), D(120), P(8, "(F5.2)", 127)}},
      {kRock, kSptN, kSptRow},
      {kRock, kCpt, kConeRow},
  };
  return rows;
}

struct ModelRow {
  int model;
  const char* name;
  std::vector<Cell> cells;
};

const std::vector<ModelRow>& ModelRows() {
  // Each list has eight fields at the value columns of kAdditionalHeader; a parameter takes the
  // place of its column's dash and usually starts a column or two earlier, as its field is wider.
  const std::vector<Cell> none = {D(48), D(56), D(64), D(73), D(84), D(95), D(105), D(116)};
  const std::vector<Cell> alphaOnly = {
      P(3, "(F5.2)", 46), D(56), D(64), D(73), D(84), D(95), D(105), D(116)};
  const std::vector<Cell> userDefined = {
      D(48), D(56), D(64), D(73), P(3, "(F8.1)", 78), P(4, "(F8.1)", 91), D(105), D(116)};
  const std::vector<Cell> sandBetaNq = {
      D(48), P(3, "(F5.2)", 53), P(4, "(F5.1)", 61), D(73), D(84), D(95), D(105), D(116)};
  const std::vector<Cell> phiOnly = {D(48), D(56), D(64),  P(3, "(F5.2)", 71),
                                     D(84), D(95), D(105), D(116)};
  const std::vector<Cell> betaOnly = {D(48), P(3, "(F5.2)", 53), D(64), D(73), D(84), D(95), D(105),
                                      D(116)};
  // Filled from the lists above on the first call only; a model number not listed here gives the
  // layer no row in the additional table.
  static const std::vector<ModelRow> rows = {
      {100, "Null Material - Air", none},
      {150, "Null Material - Water", none},
      {121, "API Clay - Driven Pile", alphaOnly},
      {123, "USACE Clay - Driven Pile", alphaOnly},
      {124,
       "ICP Clay - Driven Pile",
       {P(3, "(F5.2)", 46), P(4, "(F5.2)", 54), D(64), P(5, "(F5.2)", 71), D(84), D(95), D(105),
        D(116)}},
      {200, "User-Defined Clay - Driven Pile", userDefined},
      {131, "API Sand - Driven Pile", sandBetaNq},
      {133, "USACE Sand - Driven Pile", sandBetaNq},
      {134, "ICP Sand - Driven Pile", phiOnly},
      {135, "Fugro Sand - Driven Pile", phiOnly},
      {136, "UWA Sand - Driven Pile", phiOnly},
      {300, "User-Defined Sand - Driven Pile", userDefined},
      {221, "FHWA Clay - Bored Pile", alphaOnly},
      {250, "User-Defined Clay - Bored Pile", userDefined},
      {231, "FHWA Sand - Bored Pile", betaOnly},
      {232, "Rollins Gravelly Sand - Bored Pile", betaOnly},
      {233, "Rollins Gravels - Bored Pile", betaOnly},
      {234,
       "Rational Beta Method - Bored Pile",
       {P(3, "(F5.2)", 45), P(4, "(F5.2)", 53), P(5, "(F5.2)", 61), P(6, "(F5.2)", 70), D(84),
        D(95), D(105), D(116)}},
      {350, "User-Defined Sand - Bored Pile", userDefined},
      {241,
       "General Rock - Bored Pile",
       {P(3, "(F5.2)", 45), P(4, "(F5.2)", 53), P(5, "(F5.2)", 61), D(73), D(84), D(95),
        P(6, "(F8.1)", 103), P(7, "(F5.2)", 114)}},
      {400,
       "User-Defined Rock - Bored Pile",
       {D(48), D(56), D(64), D(73), P(3, "(F8.1)", 78), P(4, "(F8.1)", 91), P(5, "(F8.1)", 103),
        P(6, "(F5.2)", 114)}},
  };
  return rows;
}

// The first matching entry in table order wins; nullptr leaves the layer out of the basic table.
const BasicRow* FindBasicRow(int layerType, int strengthInput) {
  for (const BasicRow& r : BasicRows()) {
    if (r.layerType == layerType && (r.strengthInput == 0 || r.strengthInput == strengthInput)) {
      return &r;
    }
  }
  return nullptr;
}

const ModelRow* FindModelRow(int model) {
  for (const ModelRow& r : ModelRows()) {
    if (r.model == model) return &r;
  }
  return nullptr;
}

std::string WithoutLeadingBlanks(const std::string& s) {
  // A name of blanks only, or an empty one, becomes empty.
  const std::size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

void WriteSoilSection(Report& out, const SoilLayerTable& soil) {
  // A count outside 0..kMaxLayers is held to it, so the loops never index past the layer arrays;
  // with no layers, only the headers, rules and notes are written.
  const int layers = std::clamp(soil.LayerNo, 0, kMaxLayers);
  out.Rule(48, "Soil Layer Information", 35);
  out.Line();
  out.Text("Basic Soil Properties:");
  out.Line();
  for (const char* h : kBasicHeader) out.Text(h);
  for (int i = 1; i <= layers; ++i) {
    const BasicRow* r = FindBasicRow(soil.LayerType[i], soil.StrengthInput[i]);
    if (r == nullptr) continue;
    Row row;
    // The layer number, right-aligned in columns 3 and 4.
    row.At(3, FormatEditDescriptor(i, "(I2)"));
    const std::string name = WithoutLeadingBlanks(std::string(soil.LayerName[i].raw()));
    // Blanks go over columns 11 to 47 first, then the name cut to 37 characters, so the name field
    // is always 37 columns wide before the thickness in column 49.
    row.At(11, std::string(37, ' '));
    row.At(11, FirstCharacters(name, 37));
    row.At(49, FormatEditDescriptor(soil.LayerThk[i], "(F4.1)"));
    // Any non-zero water state prints Yes.
    row.At(63, soil.LayerWaterState[i] != 0 ? "Yes  " : "No   ");
    // Parameter slot 1 goes in column 74 for every layer, whatever its type; the type's own cells
    // follow from PutCells.
    row.At(74, FormatEditDescriptor(soil.LayerParams(1, i), "(F4.1)"));
    PutCells(row, r->cells, soil, i);
    out.Line(row.str());
  }
  // The closing rules start below the header rules, after the blank that
  // starts every line of the report.
  out.Text(std::string(133, '-'));
  out.Line();
  out.Line();
  out.Text("Additional Soil Properties for Pile Axial Capacity:");
  out.Line();
  for (const char* h : kAdditionalHeader) out.Text(h);
  for (int i = 1; i <= layers; ++i) {
    const ModelRow* r = FindModelRow(soil.AnalysisModel[i]);
    if (r == nullptr) continue;
    Row row;
    row.At(3, FormatEditDescriptor(i, "(I2)"));
    std::string name = r->name;
    // Padded to 50 characters, the name spans columns 10 to 59, and the model cells written after
    // it, from column 45 on, overwrite that padding.
    name.resize(50, ' ');
    row.At(10, name);
    PutCells(row, r->cells, soil, i);
    out.Line(row.str());
  }
  // This rule, unlike the first, keeps the blank that follows it in the
  // report's layout: both its ends are part of the line.
  out.Text(std::string(119, '-') + " ");
  for (const char* note : kNotes) out.Padded(note, kNoteWidth + 1);
  // Two blank lines close the section before whatever follows it in the full report.
  out.Line();
  out.Line();
}

// --- pile section -----------------------------------------------------------------

struct SectionLines {
  const char* name;
  std::vector<std::pair<const char*, int>> dims;  // label, SectionDim slot
};

// A type out of range gives nullptr, and the pile section then has no section lines; a type in
// range indexes the table at type - 1, so the table order has to follow the section type
// constants.
const SectionLines* SectionOf(int type) {
  static const SectionLines kSections[] = {
      {"Circular Section", {{"Section Diameter (m)", 1}}},
      {"Rectangular Section", {{"Section Width (m)", 1}, {"Section Height (m)", 2}}},
      {"Octangonal Section", {{"Section Diameter (m)", 1}}},
      {"Steel H Section",
       {{"Section Width (m)", 1},
        {"Section Height (m)", 2},
        {"Web Thickness (m)", 3},
        {"Flange Thickness (m)", 4}}},
      {"Steel Pipe Section", {{"External Diameter (m)", 1}, {"Internal Diameter (m)", 2}}},
      {"User Defined Section", {{"Section Diameter (m)", 1}}},
  };
  if (type < kCircular || type > kUserDefinedSection) return nullptr;
  return &kSections[type - 1];
}

constexpr std::size_t kPileLineWidth = 111;

void WritePileSection(Report& out, const ProjectDataSet& p) {
  const PileData& pile = p.Pile;
  out.Rule(48, "Pile Information", 41);
  out.Line();
  // Any pile type other than driven reads as bored.
  out.TextValue("Pile Type",
                pile.PileType == kDrivenPile ? "Driven Pile" : "Bored Pile / Drilled Shaft",
                kPileLineWidth);
  if (const SectionLines* s = SectionOf(pile.SectionType)) {
    out.TextValue("Section Type", s->name, kPileLineWidth);
    // Each listed dimension prints SectionDim at its slot: a circular section shows slot 1 only, a
    // steel H section slots 1 to 4.
    for (const auto& [label, slot] : s->dims) out.Value(label, pile.SectionDim[slot], "(F5.2)");
    if (pile.SectionType == kUserDefinedSection) {
      out.Value("Pile Perimeter (m)", pile.PilePerimeter, "(F5.2)");
      out.Value("Section Area (m^2)", pile.ToeArea, "(F5.2)");
      out.Value("Moment of Inertia (m^4)", pile.SecondMoment, "(ES11.4)");
    } else {
      // The other sections' properties follow from their dimensions.
      for (const char* label :
           {"Pile Perimeter (m)", "Section Area (m^2)", "Moment of Inertia (m^4)"}) {
        out.TextValue(label, "Default");
      }
    }
    // This blank line is written only when the section type is known.
    out.Line();
  }
  out.Value("Pile Material Stiffness (kPa)", p.Options.PileModulus, "(ES11.4)");
  out.Value("Pile Length (m)", p.Options.PL, "(F5.1)");
  // An end of 54 moves this label one column left of the others, while its " =" stays in the same
  // columns.
  out.Value("Pile Top Level (m)", pile.GroundSurfaceLevel, "(F5.1)", kLabelEnd - 1);
  out.Line();
}

}  // namespace

std::string SoilLayerInformation(const SoilLayerTable& soil) {
  Report out;
  WriteSoilSection(out, soil);
  // str() returns a reference, so std::move moves the gathered text out rather than copying it.
  return std::move(out.str());
}

std::string InputSummaryReport(const ProjectDataSet& p) {
  Report out;
  const std::string banner(kBannerWidth, '=');
  // The banner goes through Text like every other line, so each "=" line is 108 characters with
  // its leading blank.
  out.Text(banner);
  out.Text(std::string(27, ' ') + "Morvane - A Program for Single Piles under Axial Loading" +
           std::string(22, ' '));
  out.Text(std::string(49, ' ') + "Version 2.0" + std::string(41, ' '));
  out.Text(Centred("Developed and maintained by the Morvane project"));
  out.Text(Centred("All rights reserved"));
  out.Text(banner);

  out.Rule(57, "Program Title", 35);
  out.Line();
  const ProjectInfo& info = p.Info;
  out.TextValue("Title", info.ProjectTitle.raw());
  out.TextValue("Job Number", info.JobNumber.raw());
  out.TextValue("Engineer", info.DesignEngineer.raw());
  out.TextValue("Client", info.ClientName.raw());
  out.TextValue("Date", info.ProjectDate.raw());
  out.TextValue("Description", info.ProjectDescription.raw());
  out.Line();

  const AnalysisOptions& o = p.Options;
  const DesignSettings& d = p.Design;
  out.Rule(48, "Program Option", 43);
  out.Line();
  out.Value("Number of Pile Elements", FormatEditDescriptor(o.NumIncrements, "(I5)"));
  // ResistanceFactor is read at 1, 3 and 2, so the lines run: shaft in compression, end bearing,
  // shaft in tension.
  out.Value("Resistance factor for shaft resistance in compression", d.ResistanceFactor[1],
            "(F5.2)");
  out.Value("Resistance factor for end bearing resistance", d.ResistanceFactor[3], "(F5.2)");
  out.Value("Resistance factor for shaft resistance in tension", d.ResistanceFactor[2], "(F5.2)");
  out.Value("Empirical depth factor for upper layer, X1", o.DepthParamX1, "(F5.2)");
  out.Value("Empirical depth factor for lower layer, X2", o.DepthParamX2, "(F5.2)");
  // The internal shaft reduction factor is listed only for an unplugged pile; any value other than
  // kPlugged counts as unplugged.
  if (o.PlugCondition == kPlugged) {
    out.TextValue("Plugged condition for steel open-ended pile", "Plugged");
  } else {
    out.TextValue("Plugged condition for steel open-ended pile", "UnPlugged");
    out.Value("Reduction factor for the internal shaft resistance", o.InternalShaftFactor,
              "(F5.2)");
  }
  // Any unit system other than SI is reported as English.
  out.TextValue("Engineering Units", o.UnitSystem == kUnitsSI ? "SI Units" : "English Units");
  out.Line();

  WritePileSection(out, p);
  WriteSoilSection(out, p.Soil);

  out.Rule(48, "Loading Information", 35);
  out.Line();
  out.Value("Axial load at the pile head (kN)", p.Loads.AxialLoad, "(F7.1)");
  out.Line();
  // Anything but compression reads as Tension; the 36 trailing blanks belong to this line, which
  // is the report's last.
  out.TextValue("Load Type", (p.Loads.LoadingType == kCompression ? std::string("Compression")
                                                                  : std::string("Tension")) +
                                 std::string(36, ' '));
  return std::move(out.str());
}
