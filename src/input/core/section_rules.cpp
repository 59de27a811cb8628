/*
 * Translates between section types and the entries of the section combo, which lists three choices
 * for bored piles and all six types otherwise. It gives each type its dimension labels, default
 * dimensions and stored dimensions. It also reads the loading-type radio and refuses H-section
 * dimensions that do not fit.
 */
#include "input/core/section_rules.h"

#include "project/core/section_properties.h"

namespace {
// Metres per inch; English units keep lengths in inches.
constexpr double kInch = 0.0254;
}  // namespace

int SectionComboEntries(int pileType) { return pileType == kBoredPile ? 3 : 6; }

// A bored pile shows any type other than circular and rectangular as entry 3, the user-defined
// one; for other piles a type outside 1 to 6 gives entry 0.
int SectionComboEntry(int pileType, int sectionType) {
  if (pileType == kBoredPile) {
    if (sectionType == kCircular || sectionType == kRectangular) return sectionType;
    return 3;
  }
  return (sectionType >= 1 && sectionType <= 6) ? sectionType : 0;
}

int SectionTypeOfEntry(int pileType, int entry) {
  if (pileType == kBoredPile) {
    if (entry == 1 || entry == 2) return entry;
    return entry == 3 ? kUserDefinedSection : 0;
  }
  return (entry >= 1 && entry <= 6) ? entry : 0;
}

int SectionDimensionFieldCount(int sectionType) {
  switch (sectionType) {
    case kCircular:
    case kOctagonal:
      return 1;
    case kRectangular:
    case kPipeSection:
    case kUserDefinedSection:
      return 2;
    case kHSection:
      return 4;
    default:
      return 0;
  }
}

std::array<std::string, 4> SectionDimensionLabels(int sectionType, int unitSystem) {
  const bool si = unitSystem != kUnitsEnglish;
  const std::string len = si ? " (m)" : " (in)";
  const std::string area = si ? " (m^2)" : " (in^2)";
  switch (sectionType) {
    case kCircular:
    case kOctagonal:
      return {"Diameter, D" + len, "", "", ""};
    case kRectangular:
      return {"Width, B" + len, "Height, H" + len, "", ""};
    case kHSection:
      return {"Width, B" + len, "Height, H" + len, "Web Thickness, t" + len,
              "Flange Thickness, T" + len};
    case kPipeSection:
      return {"Outside Diameter, D1" + len, "Inside Diameter, D2" + len, "", ""};
    case kUserDefinedSection:
      return {"Pile Perimeter, Ls" + len, "Toe Area, Ab" + area, "", ""};
    default:
      return {"", "", "", ""};
  }
}

Arr1<double, 4> DefaultSectionDimensions(int sectionType, int unitSystem) {
  const bool english = unitSystem == kUnitsEnglish;
  // Lengths in m; English units hold the same lengths in inches.
  const auto len = [english](double metres) { return english ? metres / kInch : metres; };
  Arr1<double, 4> d;
  for (int k = 1; k <= 4; ++k) d[k] = 0.0;
  switch (sectionType) {
    case kCircular:
    case kOctagonal:
      d[1] = len(0.6);
      break;
    case kRectangular:
      d[1] = len(0.5);
      d[2] = len(0.6);
      break;
    case kHSection:
      d[1] = len(0.5);
      d[2] = len(0.6);
      d[3] = len(0.05);
      d[4] = len(0.05);
      break;
    case kPipeSection:
      d[1] = len(0.6);
      d[2] = len(0.52);
      break;
    case kUserDefinedSection: {
      d[1] = len(0.6);
      // The perimeter and gross area of a circle whose diameter is d[1], already in the unit
      // system's length.
      const SectionProps circle = SectionProperties(kCircular, d[1], 0, 0, 0);
      d[2] = circle.perimeter;
      d[3] = circle.grossArea;
      break;
    }
    default:
      break;
  }
  return d;
}

// Keeps only the slots the type uses and zeroes the rest; a type outside the cases keeps all four
// as typed.
Arr1<double, 4> StoredSectionDimensions(int sectionType, const Arr1<double, 4>& typed) {
  Arr1<double, 4> d;
  for (int k = 1; k <= 4; ++k) d[k] = 0.0;
  switch (sectionType) {
    case kCircular:
    case kOctagonal:
      d[1] = typed[1];
      break;
    case kRectangular:
      d[1] = typed[1];
      d[2] = typed[2];
      break;
    case kHSection:
      d = typed;
      break;
    case kPipeSection:
      d[1] = typed[1];
      // An inside diameter not below the outside one becomes 95 % of it: D1 0.6 with D2 0.6 or 0.7
      // stores 0.57.
      d[2] = typed[2] < typed[1] ? typed[2] : 0.95 * typed[1];
      break;
    case kUserDefinedSection:
      d = UserSectionDimensions(typed[1], typed[2]);
      break;
    default:
      d = typed;
      break;
  }
  return d;
}

int LoadingTypeOfEntry(int entry, int stored) {
  if (entry == 1) return kCompression;
  if (entry >= 2) return kUplift;
  // An entry of 0 or less keeps the stored type, and any stored value other than compression reads
  // as uplift.
  return stored == kCompression ? kCompression : kUplift;
}

std::string SectionDimensionsRefusal(int sectionType, const Arr1<double, 4>& typed, bool english,
                                     const std::string& format) {
  if (sectionType != kHSection) return {};
  const double b = typed[1], h = typed[2], tw = typed[3], tf = typed[4];
  // The web is checked first, so with both wrong only the web message shows; B 0.5, H 0.6, t 0.02,
  // T 0.3 fails on the flange, since 0.6 is not below 0.6.
  if (tw < b && 2.0 * tf < h) return {};
  const std::string unit = english ? " in" : " m";
  // As the dimension fields show them.
  const auto shown = [&](double v) { return ShownValue(v, format) + unit; };
  if (!(tw < b)) {
    return "The web thickness t (" + shown(tw) + ") must be smaller than the width B (" + shown(b) +
           ").";
  }
  return "Twice the flange thickness T (2 x " + shown(tf) +
         ") must be smaller than the height H (" + shown(h) + ").";
}
