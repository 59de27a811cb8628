// The Soil Layer and Load sections of the lateral input report.
#include <algorithm>
#include <cmath>

#include "lateral/core/pycurves/py_models.h"
#include "lateral/core/viewer/lateral_report.h"
#include "lateral/core/viewer/report_writer.h"

namespace {

// One printed parameter: its label, the 1-based slot in the layer's parameter column, and the edit
// descriptor.
struct ModelLine {
  const char* label;
  int slot;
  const char* format;
};

struct ModelBlock {
  // code is matched against the whole part of the layer's parameter in slot 6.
  int code;
  std::vector<ModelLine> lines;
};

constexpr const char* kUnitWeight = "Soil Unit Weight (kN/m^3):";
constexpr const char* kSu = "Undrained shear strength (kPa):";
constexpr const char* kSuRate = "Increase rate of undrained shear strength with depth (kPa/m):";
constexpr const char* kE50 = "E50 Parameter:";
constexpr const char* kJ = "J Parameter:";
constexpr const char* kSubgradeK = "Subgrade K (kN/m^3):";
constexpr const char* kPhi = "Effective friction angle (deg):";
constexpr const char* kUcs = "Unconfined Compressive strength (MPa):";
constexpr const char* kYoung = "Young's Modulus (kPa):";
constexpr const char* kYoungRate = "Increase rate of Young's Modulus with Depth (kPa/m):";

// The soil models of the lateral analysis, each with the parameter lines it
// prints (label, slot of the layer's parameters, edit descriptor); their
// names are those of the p-y models.
const std::vector<ModelBlock>& ModelBlocks() {
  // The table is built once, on the first call. Slot 7 holds the depth rate of strength and slot 8
  // the depth rate of modulus or spring constant. Formats for one label can differ between models,
  // e.g. E50 uses F7.3 for 21 and 22 but F8.5 for 23 to 25. Model 33 prints only its model type
  // line.
  static const std::vector<ModelBlock> blocks = {
      {11, {{kUnitWeight, 1, "(F7.2)"}}},
      {12, {{kUnitWeight, 1, "(F7.2)"}}},
      {21,
       {{kUnitWeight, 1, "(F7.2)"},
        {kSu, 2, "(F7.2)"},
        {kSuRate, 7, "(F7.2)"},
        {kE50, 3, "(F7.3)"},
        {kJ, 4, "(F7.3)"}}},
      {22,
       {{kUnitWeight, 1, "(F7.2)"},
        {kSu, 2, "(F7.2)"},
        {kSuRate, 7, "(F7.2)"},
        {kE50, 3, "(F7.3)"},
        {kJ, 4, "(F7.2)"}}},
      {23,
       {{kUnitWeight, 1, "(F7.2)"},
        {kSu, 2, "(F7.2)"},
        {kSuRate, 7, "(F7.2)"},
        {kE50, 3, "(F8.5)"},
        {kJ, 4, "(F8.5)"}}},
      {24,
       {{kUnitWeight, 1, "(F7.2)"},
        {kSu, 2, "(F7.2)"},
        {kSuRate, 7, "(F7.2)"},
        {kE50, 3, "(F8.5)"},
        {kJ, 4, "(F8.5)"},
        {kSubgradeK, 5, "(F10.2)"}}},
      {25,
       {{kUnitWeight, 1, "(F7.2)"},
        {kSu, 2, "(F7.2)"},
        {kSuRate, 7, "(F7.2)"},
        {kE50, 3, "(F8.5)"},
        {kSubgradeK, 5, "(F10.2)"}}},
      {31, {{kUnitWeight, 1, "(F7.2)"}, {kPhi, 2, "(F7.2)"}, {kSubgradeK, 5, "(F10.2)"}}},
      {32, {{kUnitWeight, 1, "(F7.2)"}, {kPhi, 2, "(F7.2)"}, {kSubgradeK, 5, "(F10.2)"}}},
      {33, {}},
      {41,
       {{kUnitWeight, 1, "(F7.2)"},
        {kUcs, 2, "(F7.2)"},
        {"Increase rate of unconfined compressive strength with depth (MPa/m):", 7, "(F7.2)"},
        {"Eps-rm Parameter:", 3, "(F10.5)"},
        {"Initial Modulus, Eir (kPa):", 4, "(F10.2)"},
        {"Rock RQD:", 5, "(F7.2)"}}},
      {42, {{kUnitWeight, 1, "(F7.2)"}, {kUcs, 2, "(F7.2)"}}},
      {43,
       {{kUnitWeight, 1, "(F7.2)"},
        {kUcs, 2, "(F7.2)"},
        {kYoung, 4, "(F10.2)"},
        {kYoungRate, 8, "(F7.2)"}}},
      {51,
       {{kUnitWeight, 1, "(F7.2)"},
        {kUcs, 2, "(F7.2)"},
        {kYoung, 4, "(F10.2)"},
        {"Poisson's Ratio:", 5, "(F7.2)"},
        {kYoungRate, 8, "(F10.2)"}}},
      {52,
       {{kUnitWeight, 1, "(F7.2)"},
        {"Spring Constant (kPa):", 4, "(F10.2)"},
        {"Increase rate of Spring Constant with Depth (kPa/m):", 8, "(F10.2)"}}},
  };
  return blocks;
}

const ModelBlock* FindModel(int code) {
  // This is a linear search returning the first block whose code matches. Code 0, or any unlisted
  // code, gives nullptr.
  for (const ModelBlock& b : ModelBlocks())
    if (b.code == code) return &b;
  return nullptr;
}

// The model code stored as a real, taken as its whole part; a value no
// integer holds matches no model.
int ModelCode(double stored) {
  // A non-finite value, or one beyond 1e6 in size, maps to 0, which no block has. Otherwise the
  // value is truncated toward zero, so 21.9 gives 21 and -0.5 gives 0.
  if (!std::isfinite(stored) || std::fabs(stored) > 1e6) return 0;
  return static_cast<int>(std::trunc(stored));
}

const char* MaterialName(int type) {
  switch (type) {
    case kNullMaterial:
      return "Null Material";
    case kCohesiveSoil:
      return "Clay Material";
    case kCohesionlessSoil:
      return "Sand Material";
    case kRock:
      return "Weak Rock Material";
    default:
      // The caller prints no Soil Layer Type line for an unlisted type.
      return nullptr;
  }
}

}  // namespace

namespace lateral_report {

void SoilLayerSection(Writer& w, const SoilLayerTable& soil) {
  // This section uses no PlainFromHere; the plain span is added directly to the count line below.
  w.Heading("Soil Layer");
  w.Blank();
  // The layer count is clamped to 0..kMaxLayers, bounding the loop over the 1-based layer records.
  const int layers = std::clamp(soil.LayerNo, 0, kMaxLayers);
  w.Item("The total number of soil layers:", Number(layers, "(I2)"));
  // The plain format here starts from this first line, ahead of its
  // highlight.
  auto& after = w.lines.back().after;
  after.insert(after.begin(), ReportSpan{0, kReportPlainReach, ReportStyle::Plain});
  for (int i = 1; i <= layers; ++i) {
    w.Blank();
    w.Item("Soil Layer No:", Number(i, "(I2)"));
    // Leading blanks of the name move to its end; an all-blank name prints an empty value.
    w.Item("Soil Layer Name:", LeftAdjusted(soil.LayerName[i].str()));
    // A water state other than 0 or 1 prints no water-table line.
    if (soil.LayerWaterState[i] == 1) w.Item("Soil Layer under water table:", "Yes");
    if (soil.LayerWaterState[i] == 0) w.Item("Soil Layer under water table:", "No");
    if (const char* material = MaterialName(soil.LayerType[i]))
      w.Item("Soil Layer Type:", material);
    w.Item("Soil Layer Thickness (m):", Number(soil.LayerThk[i], "(F7.2)"));
    const ModelBlock* model = FindModel(ModelCode(soil.LayerParams(6, i)));
    // A layer with no known model stops after its thickness line and goes on to the next layer.
    if (!model) continue;
    w.Item("Soil Model Type:", PYModelName(model->code));
    for (const ModelLine& line : model->lines)
      w.Item(line.label, Number(soil.LayerParams(line.slot, i), line.format));
  }
  w.Rule(85);
  w.Blank();
}

void LoadSection(Writer& w, const ProjectDataSet& project, const LateralInput& lateral) {
  w.Heading("Load");
  w.Blank();
  w.PlainFromHere();
  // Only kOptionDefault is static; any other option value prints Cyclic with its cycle count.
  if (lateral.LoadTypeOption == kOptionDefault) {
    w.Item("Load Type:", "Static");
  } else {
    w.Item("Load Type:", "Cyclic");
    w.Item("Number of Cyclic Loads:", Number(lateral.CyclicLoadCount, "(I4)"));
  }
  w.Blank();
  // The plain format set above was already taken up by the Load Type line, so this underline is
  // not preceded by one.
  w.SubHeading("Load at the pile head");
  w.Item("Horizontal force at pile head (kN):", Number(lateral.NodeLoadVector[1], "(F10.2)"));
  w.Item("Bending moment at pile head (kN.m):", Number(lateral.NodeLoadVector[2], "(F10.2)"));
  // Entry 1 of the axial forces is the pile head's.
  w.Item("Vertical force at pile head (kN):", Number(lateral.NodeAxialForce[1], "(F10.2)"));
  w.Blank();
  if (lateral.DistributedLoadOption == kOptionDefault) {
    w.Item("Distributed load along the pile shaft:", "No");
  } else {
    w.Item("Distributed load along the pile shaft:", "Yes");
    // The row count is clamped to 0..kMaxLateralNodes, so a negative count lists no rows.
    const int rows = std::clamp(lateral.DistributedLoadCount, 0, kMaxLateralNodes);
    w.Item("Number of Distributed Load Points:", Number(rows, "(I4)"));
    // Row k shows entry k of the columns, as the table is read row by row.
    for (int k = 1; k <= rows; ++k) {
      w.Blank();
      w.Item("Distributed Load No:", Number(k, "(I3)"));
      w.Item("Distributed Load Depth (m):", Number(lateral.DistributedDepth[k], "(F7.2)"));
      w.Item("Distributed Horizontal Load (kN/m):", Number(lateral.DistributedShear[k], "(F10.2)"));
      w.Item("Distributed Bending Moment (kN.m/m):",
             Number(lateral.DistributedMoment[k], "(F10.2)"));
    }
  }
  w.Blank();
  // The early return makes the group-effect lines the section's last; no rule or blank follows in
  // either case.
  if (lateral.GroupEffectOption == kOptionDefault) {
    w.Item("Pile Group Effect:", "No");
    return;
  }
  w.Item("Pile Group Effect:", "Yes");
  // One multiplier is listed per soil layer, bounded the same way as in the Soil Layer section.
  // Layer 2's label reads "P-Multiplier for Layer No 2  : ".
  const int layers = std::clamp(project.Soil.LayerNo, 0, kMaxLayers);
  w.Item("Number of P-Multiplier:", Number(layers, "(I2)"));
  for (int i = 1; i <= layers; ++i)
    w.Item("P-Multiplier for Layer No " + Number(i, "(I3)") + ": ",
           Number(project.Soil.PMultiplier[i], "(F10.2)"));
}

}  // namespace lateral_report
