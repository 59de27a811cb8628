#pragma once
// The two-line report of how a lateral run ended, and its text colour.
#include <string>

// The check value that means the run's input check passed.
constexpr int kLateralCheckPassed = 204;

struct LateralOutcomeLines {
  std::string line1, line2;
  int colour = 0;  // red + 256 * green + 65536 * blue
};

// Every final status has its own lines, so that no run ends in a blank
// report: the full load without settled soil movements (104), each way of
// stopping, and any status a run should never end with.
LateralOutcomeLines LateralOutcome(int status, int check);

// The report of a run refused before it starts: the sentence that names
// the value outside its rule, and what to mend.
LateralOutcomeLines LateralInputRefused(const std::string& sentence);
