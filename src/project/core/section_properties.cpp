#include "project/core/section_properties.h"

#include <cmath>

SectionProps SectionProperties(int sectionType, double d1, double d2, double d3, double d4,
                               SectionProps in) {
  constexpr double kPi = 3.141592653589793;
  constexpr double kPiOver4 = 0.7853981633974483;
  constexpr double k1Over64 = 0.015625;
  constexpr double kOnePlusRoot2 = 2.414213562373095;
  constexpr double kRoot2MinusOne = 0.41421356237309515;
  SectionProps out = in;
  switch (sectionType) {
    case 1:  // circular
      out.perimeter = kPi * d1;
      out.grossArea = kPiOver4 * d1 * d1;
      out.steelArea = out.grossArea;
      out.secondMoment = kPi * std::pow(d1, 4) * k1Over64;
      break;
    case 2:  // rectangular, B x H
      out.perimeter = 2.0 * (d1 + d2);
      out.grossArea = d1 * d2;
      out.steelArea = out.grossArea;
      out.secondMoment = d1 * std::pow(d2, 3) / 12.0;
      break;
    case 3:  // octagonal, width across flats; side = D tan 22.5
      out.perimeter = 8.0 * d1 / kOnePlusRoot2;
      out.grossArea = 2.0 * kRoot2MinusOne * d1 * d1;
      out.steelArea = out.grossArea;
      out.secondMoment = 0.0547 * std::pow(d1, 4);
      break;
    case 4: {  // H section: enclosing rectangle for perimeter and gross area
      const double b = d1, h = d2, tw = d3, tf = d4;
      out.perimeter = 2.0 * (b + h);
      out.grossArea = b * h;
      out.steelArea = 2.0 * b * tf + tw * (h - 2.0 * tf);
      out.secondMoment = (b * std::pow(h, 3) - (b - tw) * std::pow(h - 2.0 * tf, 3)) / 12.0;
      break;
    }
    case 5:  // pipe, outer D1, inner D2
      out.perimeter = kPi * d1;
      out.grossArea = kPiOver4 * d1 * d1;
      out.steelArea = kPiOver4 * (d1 * d1 - d2 * d2);
      out.secondMoment = kPi * (std::pow(d1, 4) - std::pow(d2, 4)) * k1Over64;
      break;
    case 6:  // user-defined: perimeter, area and second moment as entered
      out.perimeter = d2;
      out.grossArea = d3;
      out.steelArea = d3;
      out.secondMoment = d4;
      break;
    default:
      break;
  }
  return out;
}

Arr1<double, 4> UserSectionDimensions(double perimeter, double toeArea) {
  // The value of pi the older versions divided by: a file they wrote holds
  // the size it gives.
  constexpr double kPiAsStored = 3.1415926;
  Arr1<double, 4> d;
  d[1] = perimeter / kPiAsStored;
  d[2] = perimeter;
  d[3] = toeArea;
  d[4] = 0.0;
  return d;
}

void TakeSectionAsRun(PileData& pile) {
  if (pile.SectionType == kUserDefinedSection)
    pile.SectionDim = UserSectionDimensions(pile.PilePerimeter, pile.ToeArea);
}
