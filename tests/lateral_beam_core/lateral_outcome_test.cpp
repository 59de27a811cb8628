/*
 * Checks that LateralOutcome turns each final lateral-analysis status, with its check value, into
 * the two report lines and the colour the user sees. A table of cases is walked in order, and each
 * case calls LateralOutcome once and compares both lines and the colour. In this table the
 * completed status is blue and every other status is red. A status with no message of its own,
 * such as kLateralStepAccepted or the unknown -3, falls to the same "ended without a result"
 * lines.
 */
#include "lateral/core/beam/lateral_outcome.h"

#include <gtest/gtest.h>

#include "lateral/core/beam/beam_analysis.h"
#include "project/core/project_data.h"

namespace {

// The only two colours an outcome may take: blue for a completed run, red for all others.
constexpr int kBlue = RgbColour(0, 0, 255), kRed = RgbColour(255, 0, 0);

// Every way a run can end must tell the user something, in the colour of
// success or failure; no status may leave the report blank.
TEST(LateralOutcome, EveryFinalStatusHasItsLinesAndColour) {
  // For kLateralComplete the check value picks the second line: kLateralCheckPassed gives the
  // prompt to view results, while 0 gives the note that the vertical force is too high.
  struct Case {
    int status, check, colour;
    const char* line1;
    const char* line2;
  } cases[] = {
      {kLateralComplete, kLateralCheckPassed, kBlue,
       "Lateral force analysis is successfully completed within the specified tolerance.",
       "Click OK Button to View Analysis Results"},
      {kLateralComplete, 0, kBlue,
       "Lateral force analysis is successfully completed within the specified tolerance.",
       "Applied vertical force is too high."},
      {kLateralStepsOut, kLateralCheckPassed, kRed,
       "Lateral force analysis cannot be completed within the specified tolerance.",
       "This may be caused by the insufficient load steps or errors in the input file."},
      {kLateralTooLarge, 0, kRed,
       "Pile deflection is larger than the specified allowable deflection.",
       "This may be caused by pile overloading or errors in the input file."},
      {kLateralFullLoad, 0, kRed,
       "Lateral force analysis reached the full load, but the loads of the soil movements did "
       "not settle.",
       "This may be caused by the insufficient load steps or large soil movements."},
      {kLateralNoLoad, 0, kRed, "No lateral load acts on the pile.",
       "Give a force or moment at the pile head, a distributed load or a soil movement."},
      {kLateralUnstable, 0, kRed,
       "The pile cannot carry the lateral loads: its stiffness matrix is singular.",
       "This may be caused by missing soil springs or bending stiffness."},
      {kLateralOutOfRange, 0, kRed,
       "Lateral force analysis input is outside the limits of the program.",
       "The pile needs 1 to 300 elements and at most 500 load steps."},
      {kLateralBadGeometry, 0, kRed,
       "Lateral force analysis needs a pile length greater than zero, a pile batter of at most "
       "90 degrees and a ground slope below 45 degrees.",
       "Correct the pile input before the lateral analysis is started."},
      {kLateralStepAccepted, 0, kRed, "Lateral force analysis ended without a result.",
       "This may be caused by errors in the input file."},
      {-3, 0, kRed, "Lateral force analysis ended without a result.",
       "This may be caused by errors in the input file."},
  };
  for (const Case& c : cases) {
    // Tags any failure with its status; without it a failure in the loop would not say which case
    // broke.
    SCOPED_TRACE(c.status);
    const LateralOutcomeLines l = LateralOutcome(c.status, c.check);
    // Each field is checked on its own, so a wrong colour is reported apart from wrong text.
    EXPECT_EQ(l.line1, c.line1);
    EXPECT_EQ(l.line2, c.line2);
    EXPECT_EQ(l.colour, c.colour);
  }
}

}  // namespace
