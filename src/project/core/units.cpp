#include "project/core/units.h"

#include "project/core/analysis_models.h"

namespace {

// One quantity's pair of factors; the direction picks one of them, so the
// two conversions are mirrors by construction.
struct Factor {
  double toEnglish;
  double toSI;
};

constexpr Factor kSectionLength{kSectionLengthToEnglish, kSectionLengthToSI};
constexpr Factor kSectionArea{kSectionAreaToEnglish, kSectionAreaToSI};
constexpr Factor kSecondMoment{kSecondMomentToEnglish, kSecondMomentToSI};
constexpr Factor kModulus{kModulusToEnglish, kModulusToSI};
constexpr Factor kLength{kLengthToEnglish, kLengthToSI};
constexpr Factor kForce{kForceToEnglish, kForceToSI};
constexpr Factor kUnitWeight{kUnitWeightToEnglish, kUnitWeightToSI};
constexpr Factor kStressIncrement{kStressIncrementToEnglish, kStressIncrementToSI};
constexpr Factor kStress{kStressToEnglish, kStressToSI};
constexpr Factor kConeResistance{kConeResistanceToEnglish, kConeResistanceToSI};
constexpr Factor kConeIncrement{kConeIncrementToEnglish, kConeIncrementToSI};
constexpr Factor kRockStrength{kRockStrengthToEnglish, kRockStrengthToSI};
constexpr Factor kRockIncrement{kRockIncrementToEnglish, kRockIncrementToSI};

class Converter {
 public:
  explicit Converter(bool toEnglish) : toEnglish_(toEnglish) {}
  void operator()(double& v, Factor f) const { v *= toEnglish_ ? f.toEnglish : f.toSI; }

 private:
  bool toEnglish_;
};

// Slot 2 of a clay model: direct Su is a stress, SPT-N a count, anything
// else a cone resistance.
void ClayStrength(const Converter& c, double& v, int s) {
  if (s == kDirectStrength)
    c(v, kStress);
  else if (s != kSptN)
    c(v, kConeResistance);
}

// Slot 2 of a sand model: a friction angle or a blow count stays.
void SandStrength(const Converter& c, double& v, int s) {
  if (s != kDirectStrength && s != kSptN) c(v, kConeResistance);
}

void RockStrength(const Converter& c, double& v, int s) {
  if (s == kCpt)
    c(v, kConeResistance);
  else if (s != kSptN)
    c(v, kRockStrength);
}

// Slot 8, the strength increment with depth: a cone resistance increment
// whatever the material, else the material's own increment (none for sand).
void Increment(const Converter& c, double& v, int s, const Factor* own) {
  if (s == kCpt)
    c(v, kConeIncrement);
  else if (own != nullptr)
    c(v, *own);
}

void ConvertLayer(const Converter& c, LayerParamArray& prm, int i, int model, int s) {
  auto slot = [&](int k) -> double& { return prm(k, i); };
  const ModelUnits family = ModelUnitsOf(model);
  if (family == ModelUnits::None) return;
  c(slot(1), kUnitWeight);
  switch (family) {
    case ModelUnits::None:
    case ModelUnits::Null:
      break;
    case ModelUnits::Clay:
      ClayStrength(c, slot(2), s);
      Increment(c, slot(8), s, &kStressIncrement);
      break;
    case ModelUnits::Sand:
      SandStrength(c, slot(2), s);
      Increment(c, slot(8), s, nullptr);
      break;
    case ModelUnits::UserClay:
      ClayStrength(c, slot(2), s);
      c(slot(3), kStress);
      c(slot(4), kStress);
      Increment(c, slot(8), s, &kStressIncrement);
      break;
    case ModelUnits::UserSand:
      SandStrength(c, slot(2), s);
      c(slot(3), kStress);
      c(slot(4), kStress);
      Increment(c, slot(8), s, nullptr);
      break;
    case ModelUnits::Rock:
      RockStrength(c, slot(2), s);
      c(slot(6), kModulus);
      Increment(c, slot(8), s, &kRockIncrement);
      break;
    case ModelUnits::UserRock:
      RockStrength(c, slot(2), s);
      c(slot(3), kStress);
      c(slot(4), kStress);
      c(slot(5), kModulus);
      Increment(c, slot(8), s, nullptr);
      break;
    case ModelUnits::Spt:
      // fs = a + b N and fb = Kb N are unit resistances: a, b and Kb are
      // stresses; the blow count N of slot 2 has no unit.
      c(slot(3), kStress);
      c(slot(4), kStress);
      c(slot(5), kStress);
      break;
  }
}

void Convert(bool toEnglish, Arr1<double, 4>& sectionDim, double& toeArea, double& pilePerimeter,
             double& secondMoment, double& pileModulus, double& flemingEb, double& pl,
             double& settlementPileLength, double& groundSurfaceLevel, double& dbgs,
             LayerReals& layerThk, LayerParamArray& layerParams, LayerReals& maxFs,
             LayerReals& maxFb, LayerReals& downdragForce, double& axialLoad, int layerNo,
             const LayerInts& analysisModel, const LayerInts& strengthInput, int sectionType) {
  const Converter c(toEnglish);
  c(sectionDim[1], kSectionLength);
  c(sectionDim[2], kSectionLength);
  // A user-defined section enters its area where other sections have a
  // third dimension.
  c(sectionDim[3], sectionType == kUserDefinedSection ? kSectionArea : kSectionLength);
  c(sectionDim[4], kSectionLength);
  c(pilePerimeter, kSectionLength);
  c(toeArea, kSectionArea);
  c(secondMoment, kSecondMoment);
  c(pileModulus, kModulus);
  c(flemingEb, kModulus);
  c(pl, kLength);
  c(settlementPileLength, kLength);
  c(groundSurfaceLevel, kLength);
  c(dbgs, kLength);
  c(axialLoad, kForce);

  const int n = layerNo < 0 ? 0 : (layerNo > kMaxLayers ? kMaxLayers : layerNo);
  for (int i = 1; i <= n; ++i) {
    c(layerThk[i], kLength);
    c(maxFs[i], kStress);
    c(maxFb[i], kStress);
    c(downdragForce[i], kForce);
    ConvertLayer(c, layerParams, i, analysisModel[i], strengthInput[i]);
  }
}

void ConvertDataSet(bool toEnglish, ProjectDataSet& p) {
  Convert(toEnglish, p.Pile.SectionDim, p.Pile.ToeArea, p.Pile.PilePerimeter, p.Pile.SecondMoment,
          p.Options.PileModulus, p.Options.FlemingEb, p.Options.PL, p.Pile.SettlementPileLength,
          p.Pile.GroundSurfaceLevel, p.Pile.DBGS, p.Soil.LayerThk, p.Soil.LayerParams, p.Soil.MaxFs,
          p.Soil.MaxFb, p.Soil.DowndragForce, p.Loads.AxialLoad, p.Soil.LayerNo,
          p.Soil.AnalysisModel, p.Soil.StrengthInput, p.Pile.SectionType);
}

}  // namespace

void ConvertInputToEnglish(Arr1<double, 4>& sectionDim, double& toeArea, double& pilePerimeter,
                           double& secondMoment, double& pileModulus, double& flemingEb, double& pl,
                           double& settlementPileLength, double& groundSurfaceLevel, double& dbgs,
                           LayerReals& layerThk, LayerParamArray& layerParams, LayerReals& maxFs,
                           LayerReals& maxFb, LayerReals& downdragForce, double& axialLoad,
                           int layerNo, int /*unitSystem*/, const LayerInts& analysisModel,
                           const LayerInts& strengthInput, int sectionType) {
  Convert(true, sectionDim, toeArea, pilePerimeter, secondMoment, pileModulus, flemingEb, pl,
          settlementPileLength, groundSurfaceLevel, dbgs, layerThk, layerParams, maxFs, maxFb,
          downdragForce, axialLoad, layerNo, analysisModel, strengthInput, sectionType);
}

void ConvertInputToSI(Arr1<double, 4>& sectionDim, double& toeArea, double& pilePerimeter,
                      double& secondMoment, double& pileModulus, double& flemingEb, double& pl,
                      double& settlementPileLength, double& groundSurfaceLevel, double& dbgs,
                      LayerReals& layerThk, LayerParamArray& layerParams, LayerReals& maxFs,
                      LayerReals& maxFb, LayerReals& downdragForce, double& axialLoad, int layerNo,
                      int /*unitSystem*/, const LayerInts& analysisModel,
                      const LayerInts& strengthInput, int sectionType) {
  Convert(false, sectionDim, toeArea, pilePerimeter, secondMoment, pileModulus, flemingEb, pl,
          settlementPileLength, groundSurfaceLevel, dbgs, layerThk, layerParams, maxFs, maxFb,
          downdragForce, axialLoad, layerNo, analysisModel, strengthInput, sectionType);
}

void ConvertInputToEnglish(ProjectDataSet& p) { ConvertDataSet(true, p); }
void ConvertInputToSI(ProjectDataSet& p) { ConvertDataSet(false, p); }
