/*
 * Turns how a lateral run ended into the two report lines and their colour. A completed run alone
 * is shown in blue, and its second line depends on whether the input check passed. Every other
 * status is shown in red with its own cause and remedy. LateralInputRefused builds the report for
 * input stopped before a run; its second line is the same remedy that the bad-geometry status
 * gives.
 */
#include "lateral/core/beam/lateral_outcome.h"

#include "lateral/core/beam/beam_analysis.h"
#include "project/core/project_data.h"

namespace {
constexpr int kBlue = RgbColour(0, 0, 255);
constexpr int kRed = RgbColour(255, 0, 0);
}  // namespace

LateralOutcomeLines LateralOutcome(int status, int check) {
  switch (status) {
    // The check is only read for a completed run.
    case kLateralComplete:
      return {"Lateral force analysis is successfully completed within the specified tolerance.",
              check == kLateralCheckPassed ? "Click OK Button to View Analysis Results"
                                           : "Applied vertical force is too high.",
              kBlue};
    case kLateralFullLoad:
      return {
          "Lateral force analysis reached the full load, but the loads of the soil movements "
          "did not settle.",
          "This may be caused by the insufficient load steps or large soil movements.", kRed};
    case kLateralStepsOut:
      return {"Lateral force analysis cannot be completed within the specified tolerance.",
              "This may be caused by the insufficient load steps or errors in the input file.",
              kRed};
    case kLateralTooLarge:
      return {"Pile deflection is larger than the specified allowable deflection.",
              "This may be caused by pile overloading or errors in the input file.", kRed};
    case kLateralNoLoad:
      return {"No lateral load acts on the pile.",
              "Give a force or moment at the pile head, a distributed load or a soil movement.",
              kRed};
    case kLateralUnstable:
      return {"The pile cannot carry the lateral loads: its stiffness matrix is singular.",
              "This may be caused by missing soil springs or bending stiffness.", kRed};
    case kLateralOutOfRange:
      // The limits named here match the node and step arrays: 301 nodes give at most 300 elements,
      // and 500 steps are kept.
      return {"Lateral force analysis input is outside the limits of the program.",
              "The pile needs 1 to 300 elements and at most 500 load steps.", kRed};
    case kLateralBadGeometry:
      return {
          "Lateral force analysis needs a pile length greater than zero, a pile batter of "
          "at most 90 degrees and a ground slope below 45 degrees.",
          "Correct the pile input before the lateral analysis is started.", kRed};
    // Any other code, known or not, still gets a non-blank report.
    default:
      return {"Lateral force analysis ended without a result.",
              "This may be caused by errors in the input file.", kRed};
  }
}

LateralOutcomeLines LateralInputRefused(const std::string& sentence) {
  // The sentence becomes the first line unchanged.
  return {sentence, "Correct the pile input before the lateral analysis is started.", kRed};
}
