#include "input/core/soil_method_pages.h"

#include "input/core/soil_model_choice.h"

namespace {

constexpr double kEnglishStress = 20.885434210897078;    // kPa -> lbs/ft^2
constexpr double kEnglishModulus = 0.14503773757567412;  // kPa -> lbs/in^2

constexpr MethodRow kFs{"Ultimate Shaft Resistance, fs",
                        "(F13.1)",
                        0,
                        3000.0,
                        3000.0 * kEnglishStress,
                        "(kPa)",
                        "(lbs/ft^2)",
                        false,
                        false};
constexpr MethodRow kFb{"Ultimate End Bearing Resistance, fb",
                        "(F13.1)",
                        0,
                        900000.0,
                        900000.0 * kEnglishStress,
                        "(kPa)",
                        "(lbs/ft^2)",
                        false,
                        false};

constexpr MethodRow Tied(const char* label, const char* format, double min, double max,
                         const char* unit = nullptr) {
  return MethodRow{label, format, min, max, 0, unit, unit, true, false};
}

constexpr const char* kClayAlpha = "Adhesion Factor for Shaft Resistance, Alpha";
constexpr const char* kSandBeta = "Friction Factor for Shaft Resistance, Beta";
constexpr const char* kNq = "Bearing Capacity Factor, Nq";
constexpr const char* kPhiCv = "Friction Angle at Failure, Phi-cv";
constexpr const char* kDrivenSandTz = "Coyle and Sulaiman (1967)";
constexpr const char* kDrivenSandQw = "Vijayvergiya and Mosher (1984)";
constexpr const char* kDrivenClayTz = "Coyle and Reese (1966)";
constexpr const char* kDrivenClayQw = "Skempton (1951)";
constexpr const char* kBored = "O'Neill and Reese (1999)";

constexpr MethodRow kUsaceBeta = Tied(kSandBeta, "(F5.3)", 0.001, 2.0);
constexpr MethodRow kUsaceNq = Tied(kNq, "(F6.1)", 0.001, 1000.0);

const MethodPage kPages[] = {
    {kApiClay, false, false, {Tied(kClayAlpha, "(F5.3)", 0.001, 5.0)}, "API (2002)", "API (2002)"},
    {kUsaceClay,
     false,
     false,
     {Tied(kClayAlpha, "(F5.3)", 0.001, 1.0)},
     kDrivenClayTz,
     kDrivenClayQw},
    {kIcpClay,
     false,
     false,
     {Tied("Yield Stress Ratio for Clay, YSR", "(F5.1)", 0, 100.0),
      Tied("Stength Sensitivity Index for Clay, St", "(F5.1)", 0, 100.0),
      Tied("Friction Angle at Failure, Phi-f", "(F5.1)", 0, 50.0, "(Deg)")},
     kDrivenClayTz,
     kDrivenClayQw},
    {kUserDrivenClay, true, false, {kFs, kFb}, kDrivenClayTz, kDrivenClayQw},
    {kApiSand,
     false,
     false,
     {Tied(kSandBeta, "(F5.3)", 0.001, 5.0), Tied(kNq, "(F6.1)", 0.001, 1000.0)},
     "API (2002)",
     "API (2002)"},
    {kUsaceSand, false, false, {kUsaceBeta, kUsaceNq}, kDrivenSandTz, kDrivenSandQw},
    {kIcpSand,
     false,
     false,
     {Tied(kPhiCv, "(F5.1)", 0.001, 50.0, "(deg)")},
     kDrivenSandTz,
     kDrivenSandQw},
    {kFugroSand,
     false,
     true,
     {Tied(kPhiCv, "(F5.1)", 0.001, 50.0, "(deg)")},
     kDrivenSandTz,
     kDrivenSandQw},
    {kUwaSand,
     false,
     false,
     {Tied(kPhiCv, "(F5.1)", 0.001, 50.0, "(deg)")},
     kDrivenSandTz,
     kDrivenSandQw},
    {kUserDrivenSand, true, false, {kFs, kFb}, kDrivenSandTz, kDrivenSandQw},
    {kFhwaClay, false, false, {Tied(kClayAlpha, "(F5.3)", 0.001, 1.0)}, kBored, kBored},
    {kUserBoredClay, true, false, {kFs, kFb}, kBored, kBored},
    {kFhwaSand, false, false, {Tied(kSandBeta, "(F5.3)", 0.001, 2.0)}, kBored, kBored},
    {kFhwaGravellySand, false, false, {Tied(kSandBeta, "(F5.3)", 0.001, 2.0)}, kBored, kBored},
    {kFhwaGravel, false, false, {Tied(kSandBeta, "(F5.3)", 0.001, 5.0)}, kBored, kBored},
    {kRationalBeta,
     false,
     false,
     {Tied("In-situ Stress Coefficient, K0", "(F5.3)", 0.001, 5.0),
      MethodRow{"Construction Effect Coefficeint, K/K0", "(F5.3)", 0.001, 1.5, 0, nullptr, nullptr,
                false, true},
      MethodRow{"Empirical Coefficient for Preconsolidation, n", "(F5.3)", 0.001, 1.0, 0, nullptr,
                nullptr, false, false},
      MethodRow{"Empirical Coefficient for Preconsolidation, m", "(F5.3)", 0.001, 1.0, 0, nullptr,
                nullptr, false, false}},
     kBored,
     kBored},
    {kUserBoredSand, true, false, {kFs, kFb}, kBored, kBored},
    {kGeneralRock,
     false,
     false,
     {Tied("Empirical Factor for Shaft Resistance, Alpha", "(F5.2)", 0, 1.0),
      Tied("Empirical Factor for Shaft Resistance, Beta", "(F5.2)", 0, 1.0),
      Tied("Bearing Capacity Factor, Ncr", "(F5.2)", 0, 10.0),
      MethodRow{"Elastic Rock Mass Modulus, Er-m", "(F12.1)", 10.0, 1.0e9, 1.0e9 * kEnglishModulus,
                "(kPa)", "(lbs/in^2)", true, false},
      Tied("Poisson's Ratio of rock mass,Mu-m", "(F5.2)", 0.1, 0.5)},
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
      MethodRow{"Elastic Rock Mass Modulus, Er-m", "(F13.1)", 0, 1.0e9, 1.0e9 * kEnglishModulus,
                "(kPa)", "(lbs/in^2)", false, false},
      MethodRow{"Poisson's Ratio of rock mass,Mu-m", "(F5.2)", 0, 0.5, 0, nullptr, nullptr, false,
                false}},
     "O'Neill and Hassan (1994)",
     "Elastic-Plastic Method"},
};

}  // namespace

const MethodPage* MethodPageOf(int model) {
  for (const MethodPage& p : kPages)
    if (p.model == model && !p.alternative) return &p;
  return nullptr;
}

const MethodPage* AlternativeMethodPageOf(int model) {
  for (const MethodPage& p : kPages)
    if (p.model == model && p.alternative) return &p;
  return nullptr;
}

int MethodParameterCount(int model) {
  const MethodPage* p = MethodPageOf(model);
  if (p == nullptr) return 0;
  int n = 0;
  for (const MethodRow& r : p->rows)
    if (r.label != nullptr) ++n;
  return n;
}
