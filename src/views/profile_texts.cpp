#include "views/profile_texts.h"

#include <string>

#include "base/core/text.h"
#include "base/view_state.h"
#include "kit/format.h"
#include "project/core/analysis_models.h"
#include "project/core/section_properties.h"
#include "project/core/value_rules.h"

namespace {

// Any unit system other than kUnitsSI gets the imperial units (ft, in, lbs, tons).
bool Si(const ProjectDataSet& p) { return p.Options.UnitSystem == kUnitsSI; }

}  // namespace

// Trim removes the padding a fixed-width descriptor leaves, so a padded " 12.5" comes back as
// "12.5".
std::string FormattedNumber(double value, const std::string& descriptor) {
  return Trim(kit::ShownNumber(value, descriptor));
}

std::string ModelText(int analysisModel) { return AnalysisModelName(analysisModel); }

std::string StrengthText(const ProjectDataSet& p, int layer) {
  const SoilLayerTable& s = p.Soil;
  const int type = s.LayerType[layer];
  // Null material has no strength in any input mode, so it is checked before the mode switch.
  if (type == kNullMaterial) return "No Strength";
  // Parameter 2 holds the strength in every mode; the cast to float makes the text show the value
  // at single precision.
  const float value = static_cast<float>(s.LayerParams(2, layer));
  std::string v = Trim(kit::ShownNumber(static_cast<double>(value), "(F13.3)"));
  const bool si = Si(p);
  // A layer type that none of the direct cases names, or an unknown input mode, gives an empty
  // text.
  switch (s.StrengthInput[layer]) {
    case kDirectStrength:
      if (type == kCohesiveSoil) return "Su = " + v + (si ? " (kPa)" : " (lbs/ft^2)");
      if (type == kCohesionlessSoil) return "Phi = " + v + " (deg)";
      if (type == kRock) return "UCS = " + v + (si ? " (MPa)" : " (lbs/in^2)");
      return {};
    case kSptN: {
      // A whole blow count; a count that is not whole (a file's, which the
      // run refuses until it is mended) is shown as the layer holds it,
      // as its page shows it.
      const double held = s.LayerParams(2, layer);
      // Where SptBlowCount returns the held value unchanged, the count shows through "(I5)"
      // without decimals; otherwise v shows it with three decimals.
      const bool whole = held == static_cast<double>(SptBlowCount(held));
      return "SPT-N = " + (whole ? Trim(kit::ShownNumber(SptBlowCount(held), "(I5)")) : v) +
             " (Blow Counts)";
    }
    case kCpt:
      return "Qc = " + v + (si ? " (MPa)" : " (lbs/in^2)");
    default:
      return {};
  }
}

void LayerTextBlock(const ProjectDataSet& p, int layer, std::string& labels, std::string& values) {
  labels.clear();
  values.clear();
  const DisplayOptionFlags& o = gView.DisplayOptions;
  // The first call adds no separator, so n flags on give n lines and n-1 carriage returns in each
  // string, and both strings always gain lines together.
  auto add = [&](const std::string& label, const std::string& value) {
    if (!labels.empty()) labels += '\r', values += '\r';
    labels += label;
    values += value;
  };
  // Each flag shows its line only when it is exactly 1.
  if (o.SoilLayerInfo == 1) add("Name: ", p.Soil.LayerName[layer].str());
  if (o.SoilStrengthInfo == 1) add("Strength: ", StrengthText(p, layer));
  if (o.MaterialModeInfo == 1) add("Analysis Model: ", ModelText(p.Soil.AnalysisModel[layer]));
}

std::string LayerNumberLabel(int layer) {
  std::string n;
  kit::IntegerToString(layer, n, "(I3)");
  return "Layer No " + n + " #";
}

std::string PileLengthText(const ProjectDataSet& p) {
  return "Pile Length = " + FormattedNumber(p.Options.PL, "(F5.1)") + (Si(p) ? " (m)" : " (ft)");
}

std::string AxialForceText(const ProjectDataSet& p) {
  return "Axial Force = " + FormattedNumber(p.Loads.AxialLoad, "(F12.2)") +
         (Si(p) ? " (kN)" : " (tons)");
}

void PileSectionBlock(const ProjectDataSet& p, std::string& labels, std::string& values) {
  const PileData& pile = p.Pile;
  const bool si = Si(p);
  // The plug condition only changes the names of the H and pipe sections below.
  const bool plugged = p.Options.PlugCondition == kPlugged;
  labels = "Pile Type:";
  values = pile.PileType == kDrivenPile ? "Driven Pile" : "Bored Pile";
  // A user-defined section as its page and file give it: by its perimeter
  // and toe area.
  const Arr1<double, 4> dims = pile.SectionType == kUserDefinedSection
                                   ? UserSectionDimensions(pile.PilePerimeter, pile.ToeArea)
                                   : pile.SectionDim;
  // Each call adds one line to both columns; `area` only switches the unit to m^2 or in^2, and
  // lengths show in m or in.
  auto dim = [&](const char* label, int k, bool area = false) {
    labels += '\r';
    labels += label;
    values += '\r';
    values += FormattedNumber(dims[k], "(F13.3)");
    values += area ? (si ? " (m^2)" : " (in^2)") : (si ? " (m)" : " (in)");
  };
  std::string section;
  switch (pile.SectionType) {
    case kCircular:
      section = "Circular Section";
      dim("Pile Diameter:", 1);
      break;
    case kRectangular:
      section = "Rectangular Section";
      dim("Section Width:", 1);
      dim("Section Height:", 2);
      break;
    case kOctagonal:
      section = "Octagonal Section";
      dim("Pile Diameter:", 1);
      break;
    case kHSection:
      section = plugged ? "H Section (Plugged)" : "H Section (Unplugged)";
      dim("Section Width:", 1);
      dim("Section Height:", 2);
      dim("Web Thickness:", 3);
      dim("Flange Thickness:", 4);
      break;
    case kPipeSection:
      section = plugged ? "Pipe Section (Plugged)" : "Pipe Section (Unplugged)";
      dim("Outside Diameter:", 1);
      dim("Inside Diameter:", 2);
      break;
    case kUserDefinedSection:
      section = "User-defined Section";
      dim("Diameter:", 1);
      dim("Perimeter:", 2);
      dim("Toe Area:", 3, true);
      break;
    // An unknown section type adds no dimensions and leaves the section name empty.
    default:
      break;
  }
  // Pile Type always opens the block, and Section and Design Code always close it, after any
  // dimensions.
  labels += "\rSection:\rDesign Code:";
  values += '\r' + section + '\r' + DesignCodeName(p.Design.DesignCode);
}

// Any k other than 1 counts as a force, so k = 3 in SI gives " (kN)".
std::string QuantityUnitText(int k, int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  if (k == 1) return si ? " (kPa)" : " (lbs/ft^2)";
  return si ? " (kN)" : " (tons)";
}

std::string CapacityPlotTitle(const ProjectDataSet& p, const std::string& quantityTitle, int k) {
  // substr(1) drops the leading blank, so the unit reads "(kPa)" or "(kN)".
  const std::string unit = QuantityUnitText(k, p.Options.UnitSystem).substr(1);
  std::string t = TrimRight(Trim(quantityTitle) + DesignCodeSuffix(p.Design.DesignCode));
  const int section = p.Pile.SectionType;
  // Only a non-bored H or pipe section names its plug condition; a plugged driven pipe with k = 2
  // in SI gives "<title><suffix> - Plugged (kN)".
  if (p.Pile.PileType != kBoredPile && (section == kHSection || section == kPipeSection)) {
    return t + (p.Options.PlugCondition == kPlugged ? " - Plugged " : " - unPlugged ") + unit;
  }
  return t + " " + unit;
}
