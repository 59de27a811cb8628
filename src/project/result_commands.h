#pragma once
// The Display commands that show results (with their tool-bar twins on the
// picture pane), and the one rule that offers them: after a run, and for a
// project opened from its file, alike.

// What the project's results are.
struct ResultsOnHand {
  // Results of this input are held: a run whose input was accepted and
  // whose values are all numbers, or the results an opened file stored.
  bool computed = false;
  // The kept settlement analysis converged, so the load-settlement curve
  // and the load distribution stand.
  bool valid = false;
  // The settlement method is the load-transfer method, the only one that
  // gives the t-z and q-w curves and the load distribution.
  bool loadTransfer = false;
};

// Enables each result command and its twin that the results offer and
// greys the others.
void OfferResultCommands(const ResultsOnHand& results);
// Greys every result command and its twin: no results to show.
void GreyResultCommands();
// Greys the twins alone, as a run starts: the menu items keep their state
// until the run has an outcome.
void GreyResultButtons();
