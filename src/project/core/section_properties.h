#pragma once
// Perimeter, gross area, material area and second moment of a pile section,
// in whatever length unit the dimensions are given.
#include "base/core/one_based.h"
#include "project/core/project_data.h"

struct SectionProps {
  double perimeter = 0;
  double grossArea = 0;
  double steelArea = 0;
  double secondMoment = 0;
};

// For a section type outside 1..6 the outputs keep the values `in` carries.
SectionProps SectionProperties(int sectionType, double dim1, double dim2, double dim3, double dim4,
                               SectionProps in = {});

// A user-defined section is given by its perimeter and toe area: they are
// its values 2 and 3, and its value 1 (the size the length checks and the
// capacity laws read) is the diameter of a circle of that perimeter.
Arr1<double, 4> UserSectionDimensions(double perimeter, double toeArea);

// The section as the pile page gives it to a run: a user-defined section's
// values restated from the perimeter and toe area the page shows. Its
// stored value 1 is shown nowhere, so a file's value there (zero in a
// hand-edited file) is judged and computed with by nothing.
void TakeSectionAsRun(PileData& pile);
