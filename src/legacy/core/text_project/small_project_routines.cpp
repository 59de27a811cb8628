#include "legacy/core/text_project/small_project_routines.h"

#include "input/core/design_factors.h"

namespace {

// Pile type 3 under the UK annex: no input page produces it, but it keeps
// a set of its own (first set shaft, tension, base, total; second set).
constexpr double kUkThirdPileType[8] = {1.0, 1.3, 1.1, 1.1, 1.3, 1.6, 1.45, 1.4};
constexpr int kThirdPileType = 3;
constexpr double kEurocodeModelFactor = 1.4;

}  // namespace

void SetDesignFactorsByCode(DesignSettings& d, int pileType) {
  switch (d.DesignCode) {
    case kWorkingLoad:
    case kAashto:
    case kAs2159:
      // The same sets as choosing the code in its dialog.
      SetDesignCodeDefaults(d, d.DesignCode, pileType);
      return;
    case kEc7UkAnnex:
      if (pileType == kDrivenPile || pileType == kBoredPile) {
        ApplyAnnexFactors(d, pileType);
      } else if (pileType == kThirdPileType) {
        for (int k = 1; k <= 8; ++k) d.ResistanceFactor[k] = kUkThirdPileType[k - 1];
        d.ModelFactor = kEurocodeModelFactor;
      }
      for (int k = 1; k <= 4; ++k) d.FactoredLoad[k] = 0.0;
      return;
    case kEc7Others:
      for (int k = 1; k <= 4; ++k) d.ResistanceFactor[k] = 1.0;
      d.ModelFactor = kEurocodeModelFactor;
      d.FactoredLoad[1] = 0.0;
      d.FactoredLoad[2] = 0.0;
      return;
    default:
      return;
  }
}

std::string ProjectTitlesText(const ProjectInfo& info) {
  std::string text;
  for (const FixedText<64>* t : {&info.ProjectTitle, &info.JobNumber, &info.ProjectDate,
                                 &info.DesignEngineer, &info.ProjectDescription}) {
    text.append(t->raw());
  }
  return text;
}
