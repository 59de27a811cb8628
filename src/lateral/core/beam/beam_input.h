#pragma once
// What a lateral run reads from the project and the lateral input, in the
// kN and m the lateral analysis works in.
#include "lateral/core/beam/beam_analysis.h"
#include "lateral/core/lateral_input.h"
#include <string>

#include "project/core/project_data.h"

// Fills `in` from the stored project `p` and the lateral input `lat`. An
// English project gives its pile length, width, modulus, second moment,
// layer thicknesses and layer slots in SI, each by its own unit as the unit
// switch converted it, and so its bending-stiffness segments; the p-y code
// in slot 6 is taken as stored. The other lateral-only input (head loads,
// head restraint, distributed loads, angles) is in kN and m whatever the
// unit system.
void LateralBeamInputFromProject(const ProjectDataSet& p, const LateralInput& lat,
                                 LateralBeamInput& in);

// The first value of the lateral input kept beside the project record (the
// bending-stiffness segments in use) outside its rule, as one sentence that
// names it; "" when every one keeps its rule.
std::string LateralInputBreach(const ProjectDataSet& p);
