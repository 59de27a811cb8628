#pragma once
// Perimeter, gross area, material area and second moment of a pile section,
// in whatever length unit the dimensions are given.

struct SectionProps {
  double perimeter = 0;
  double grossArea = 0;
  double steelArea = 0;
  double secondMoment = 0;
};

// For a section type outside 1..6 the outputs keep the values `in` carries.
SectionProps SectionProperties(int sectionType, double dim1, double dim2, double dim3, double dim4,
                               SectionProps in = {});
