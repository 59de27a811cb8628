#pragma once
// What the Advanced page of the soil layer dialog shows for each analysis
// method: one page, configured by this table, serves every method.

// One parameter row (slot 3 + row - 1 of the layer's parameters).
struct MethodRow {
  const char* label = nullptr;  // nullptr: the row is not used
  const char* format = nullptr;
  // The range is the value rule of the model's parameter (MethodParamRule).
  const char* unitSI = nullptr;  // nullptr: the unit label stays hidden
  const char* unitEnglish = nullptr;
  bool tied = false;        // follows "Resistance Parameters (Default)"
  bool valueByBox = false;  // shows the proposal while ticked, yet stays editable
};

struct MethodPage {
  int model = 0;
  bool userDefined = false;     // rows always editable, no default box, no limits block
  bool hideParameters = false;  // the page shows no parameter (its value still travels)
  MethodRow rows[5];
  const char* tzCurve = "";
  const char* qwCurve = "";
  // Captions of the second t-z and q-w radio buttons; nullptr leaves them
  // as they are.
  const char* tzOtherCurve = nullptr;
  const char* qwOtherCurve = nullptr;
  // A second page of a model that only the alternative fill shows.
  bool alternative = false;
};

// The page of a model with a method page; nullptr for the others (null and
// SPT-based models, unknown codes).
const MethodPage* MethodPageOf(int model);
// The alternative page of a model (the driven-sand USACE method's, whose
// curve buttons carry other captions); nullptr when it has none.
const MethodPage* AlternativeMethodPageOf(int model);
// Number of parameters (slots from 3 on) the model reads back from its page.
int MethodParameterCount(int model);
