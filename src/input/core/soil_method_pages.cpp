/*
 * Keeps one table of method pages, keyed by analysis model, and three lookups over it.
 * MethodPageOf and AlternativeMethodPageOf scan the table from the start and return the first page
 * of the model whose alternative flag is clear or set. MethodParameterCount counts the used rows
 * of the normal page. Only kUsaceSand has two entries, told apart by that flag.
 */
#include "input/core/soil_method_pages.h"

#include "input/core/soil_model_choice.h"

namespace {

// The fs and fb rows of the user-defined pages: not tied to the default box, with separate SI and
// English units.
constexpr MethodRow kFs{
    "Ultimate Shaft Resistance, fs", "(F13.1)", "(kPa)", "(lbs/ft^2)", false, false};
constexpr MethodRow kFb{
    "Ultimate End Bearing Resistance, fb", "(F13.1)", "(kPa)", "(lbs/ft^2)", false, false};

// A row that follows the default box and shows the same unit label in both unit systems; without a
// unit both labels are nullptr, so the unit stays hidden.
constexpr MethodRow Tied(const char* label, const char* format, const char* unit = nullptr) {
  return MethodRow{label, format, unit, unit, true, false};
}

// Captions shared by several pages: row labels first, then the names on the t-z and q-w curve
// buttons.
constexpr const char* kClayAlpha = "Adhesion Factor for Shaft Resistance, Alpha";
constexpr const char* kSandBeta = "Friction Factor for Shaft Resistance, Beta";
constexpr const char* kNq = "Bearing Capacity Factor, Nq";
constexpr const char* kPhiCv = "Friction Angle at Failure, Phi-cv";
constexpr const char* kDrivenSandTz = "Coyle and Sulaiman (1967)";
constexpr const char* kDrivenSandQw = "Vijayvergiya and Mosher (1984)";
constexpr const char* kDrivenClayTz = "Coyle and Reese (1966)";
constexpr const char* kDrivenClayQw = "Skempton (1951)";
constexpr const char* kBored = "O'Neill and Reese (1999)";

// Named once because the live USACE sand page and its alternative page show the same two rows.
constexpr MethodRow kUsaceBeta = Tied(kSandBeta, "(F5.3)");
constexpr MethodRow kUsaceNq = Tied(kNq, "(F6.1)");

// Fields fill in declaration order: model, userDefined, hideParameters, rows, tzCurve, qwCurve,
// then the optional other captions and the alternative flag. Rows left out keep a nullptr label
// and count as unused. Rows are listed from the first on, so row k always maps to the same
// parameter slot. The Fugro sand page hides its one row, and the rational beta page's K/K0 row is
// the only valueByBox row.
const MethodPage kPages[] = {
    {kApiClay, false, false, {Tied(kClayAlpha, "(F5.3)")}, "API (2002)", "API (2002)"},
    {kUsaceClay, false, false, {Tied(kClayAlpha, "(F5.3)")}, kDrivenClayTz, kDrivenClayQw},
    {kIcpClay,
     false,
     false,
     {Tied("Yield Stress Ratio for Clay, YSR", "(F5.1)"),
      Tied("Strength Sensitivity Index for Clay, St", "(F5.1)"),
      Tied("Friction Angle at Failure, Phi-f", "(F5.1)", "(Deg)")},
     kDrivenClayTz,
     kDrivenClayQw},
    {kUserDrivenClay, true, false, {kFs, kFb}, kDrivenClayTz, kDrivenClayQw},
    {kApiSand,
     false,
     false,
     {Tied(kSandBeta, "(F5.3)"), Tied(kNq, "(F6.1)")},
     "API (2002)",
     "API (2002)"},
    {kUsaceSand, false, false, {kUsaceBeta, kUsaceNq}, kDrivenSandTz, kDrivenSandQw},
    {kIcpSand, false, false, {Tied(kPhiCv, "(F5.1)", "(deg)")}, kDrivenSandTz, kDrivenSandQw},
    {kFugroSand, false, true, {Tied(kPhiCv, "(F5.1)", "(deg)")}, kDrivenSandTz, kDrivenSandQw},
    {kUwaSand, false, false, {Tied(kPhiCv, "(F5.1)", "(deg)")}, kDrivenSandTz, kDrivenSandQw},
    {kUserDrivenSand, true, false, {kFs, kFb}, kDrivenSandTz, kDrivenSandQw},
    {kFhwaClay, false, false, {Tied(kClayAlpha, "(F5.3)")}, kBored, kBored},
    {kUserBoredClay, true, false, {kFs, kFb}, kBored, kBored},
    {kFhwaSand, false, false, {Tied(kSandBeta, "(F5.3)")}, kBored, kBored},
    {kFhwaGravellySand, false, false, {Tied(kSandBeta, "(F5.3)")}, kBored, kBored},
    {kFhwaGravel, false, false, {Tied(kSandBeta, "(F5.3)")}, kBored, kBored},
    {kRationalBeta,
     false,
     false,
     {Tied("In-situ Stress Coefficient, K0", "(F5.3)"),
      MethodRow{"Construction Effect Coefficient, K/K0", "(F5.3)", nullptr, nullptr, false, true},
      MethodRow{"Empirical Coefficient for Preconsolidation, n", "(F5.3)", nullptr, nullptr, false,
                false},
      MethodRow{"Empirical Coefficient for Preconsolidation, m", "(F5.3)", nullptr, nullptr, false,
                false}},
     kBored,
     kBored},
    {kUserBoredSand, true, false, {kFs, kFb}, kBored, kBored},
    {kGeneralRock,
     false,
     false,
     {Tied("Empirical Factor for Shaft Resistance, Alpha", "(F5.2)"),
      Tied("Empirical Factor for Shaft Resistance, Beta", "(F5.2)"),
      Tied("Bearing Capacity Factor, Ncr", "(F5.2)"),
      MethodRow{"Elastic Rock Mass Modulus, Er-m", "(F12.1)", "(kPa)", "(lbs/in^2)", true, false},
      Tied("Poisson's Ratio of rock mass,Mu-m", "(F5.2)")},
     kBored,
     "Elastic-Plastic Method"},
    // The same page as the live USACE sand page with other captions on the
    // curve buttons.
    {kUsaceSand,
     false,
     false,
     {kUsaceBeta, kUsaceNq},
     "API (2002)",
     "API (2002)",
     kDrivenClayTz,
     kDrivenSandQw,
     true},
    {kUserRock,
     true,
     false,
     {kFs, kFb,
      MethodRow{"Elastic Rock Mass Modulus, Er-m", "(F13.1)", "(kPa)", "(lbs/in^2)", false, false},
      MethodRow{"Poisson's Ratio of rock mass,Mu-m", "(F5.2)", nullptr, nullptr, false, false}},
     "O'Neill and Hassan (1994)",
     "Elastic-Plastic Method"},
};

}  // namespace

// Skipping alternative entries makes kUsaceSand resolve to its live page whatever the order of the
// two entries in the table.
const MethodPage* MethodPageOf(int model) {
  for (const MethodPage& p : kPages)
    if (p.model == model && !p.alternative) return &p;
  return nullptr;
}

// In this table only the kUsaceSand entry with other curve captions has the flag set, so every
// other model gets nullptr.
const MethodPage* AlternativeMethodPageOf(int model) {
  for (const MethodPage& p : kPages)
    if (p.model == model && p.alternative) return &p;
  return nullptr;
}

// Rows are filled from the front, so the count is also the last slot read minus 2. For example,
// kGeneralRock has 5 labelled rows and reads slots 3 to 7. A hidden page still counts its row
// (Fugro sand gives 1), and models without a page give 0.
int MethodParameterCount(int model) {
  const MethodPage* p = MethodPageOf(model);
  if (p == nullptr) return 0;
  int n = 0;
  for (const MethodRow& r : p->rows)
    if (r.label != nullptr) ++n;
  return n;
}
