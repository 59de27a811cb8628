/*
 * Works out what the result graphs need without drawing anything: the palette colour and marker of
 * each t-z curve from its 1-based number, the pile-top settlement as text in the project's units,
 * and the capacity summary lines. The functions keep no state and can be called in any order.
 */
#include "results/core/curve_rules.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "project/core/project_data.h"

namespace {

constexpr std::array<int, 25> kColours = {160, 45,  170, 75,  95,  185, 100, 195, 110,
                                          210, 220, 230, 235, 150, 145, 140, 130, 120,
                                          200, 190, 180, 175, 65,  165, 35};
constexpr std::array<int, 13> kMarkers = {3, 4, 5, 13, 14, 15, 16, 17, 18, 21, 31, 32, 33};

}  // namespace

// k must be 1 or more. The colour wraps every 25 curves, so curve 27 gives (27 - 1) % 25 = 1 and
// shares the second colour with curve 2.
int TzCurveColour(int k) { return kColours[static_cast<std::size_t>((k - 1) % 25)]; }

int TzCurveMarker(int k) {
  // Curve 14 gives (14 - 1) % 13 = 0, which is the first marker again. Curve 105 and later skip
  // the modulo and take the first marker outright.
  return k <= 104 ? kMarkers[static_cast<std::size_t>((k - 1) % 13)] : kMarkers[0];
}

std::string PileTopSettlementText(double topSettlement, int unitSystem) {
  const bool si = unitSystem == kUnitsSI;
  // In SI the stored value is multiplied by 1000 to give millimetres, and the English value is
  // written as stored. For example, 0.0123 in SI becomes 12.3 and is written "12.3" after
  // trimming.
  const double value = si ? 1000 * topSettlement : topSettlement;
  // Up to 9999 mm either way (a heave is negative) the plain form fits
  // seven characters; beyond, or for a value that is not a number, the
  // exponent form.
  if (std::fabs(1000 * topSettlement) < 9999)
    return Trim(DoubleText(value, si ? "(F7.1)" : "(F6.2)"));
  return Trim(DoubleText(value, "(ES11.3)"));
}

std::vector<std::string> LoadSettlementSummaryLines(const SettlementResults& s, int loadingType,
                                                    int settlementMethod, int unitSystem) {
  // In uplift the pile's weight resists with the shaft; the base does not.
  const double capacity = loadingType == kCompression ? s.ShaftUltimate + s.BaseUltimate
                                                      : s.ShaftUltimate + s.PileWeight;
  // Each value is narrowed to float before formatting, so the summary shows the single-precision
  // figure to one decimal.
  auto value = [](double v) {
    return ShownNumber(static_cast<double>(static_cast<float>(v)), "(F10.1)");
  };
  const std::string force = unitSystem == kUnitsSI ? "(kN)" : "(tons)";
  return {
      TrimRight("Ultimate Axial Pile Capacity " + force + "           = " + value(capacity)),
      TrimRight("Pile Weight " + force + "                                     = " +
                value(s.PileWeight)),
      TrimRight("Ultimate End Bearing Resistance " + force + "  = " + value(s.BaseUltimate)),
      TrimRight("Ultimate Shaft Resistance " + force + "             = " + value(s.ShaftUltimate)),
      settlementMethod == kLoadTransferMethod
          ? "Settlement Analysis Method                    = Load transfer approach"
          : "Settlement Analysis Method                    = Fleming's Method",
  };
}
