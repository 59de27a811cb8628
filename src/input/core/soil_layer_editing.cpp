#include "input/core/soil_layer_editing.h"

#include <algorithm>

#include "input/core/soil_model_choice.h"
#include "input/core/soil_suggestions.h"
#include "project/core/new_layer.h"
#include "project/core/project_record.h"
#include "project/core/units.h"

namespace {

bool English(int unitSystem) { return unitSystem == kUnitsEnglish; }

constexpr int kPalette[10][3] = {{224, 244, 246}, {236, 232, 156}, {97, 245, 139}, {30, 228, 246},
                                 {242, 187, 100}, {170, 170, 255}, {244, 112, 72}, {203, 203, 152},
                                 {141, 90, 237},  {252, 90, 241}};

}  // namespace

namespace {

// Where each field of one layer lives, in the order the record walk lists
// them; the walk of a layer lists the same fields whatever they hold.
class LayerFields : public RecordVisitorDefaults {
 public:
  void Text(FixedText<256>& t, const FieldRule&) { texts.push_back(&t); }
  void Int(int& v, const FieldRule&) { ints.push_back(&v); }
  void Real(double& v, const FieldRule&, double*) { reals.push_back(&v); }
  void Kept(double& v, const FieldRule&) { reals.push_back(&v); }
  std::vector<FixedText<256>*> texts;
  std::vector<int*> ints;
  std::vector<double*> reals;
};

template <class T>
void CopyEach(const std::vector<T*>& from, const std::vector<T*>& to) {
  for (std::size_t k = 0; k < from.size() && k < to.size(); ++k) *to[k] = *from[k];
}

}  // namespace

void CopyLayer(SoilLayerTable& s, int from, int to) {
  if (from == to || from < 1 || from > kMaxLayers || to < 1 || to > kMaxLayers) return;
  LayerFields source, target;
  WalkOneLayer(source, s, from);
  WalkOneLayer(target, s, to);
  CopyEach(source.texts, target.texts);
  CopyEach(source.ints, target.ints);
  CopyEach(source.reals, target.reals);
}

int LayerPaletteColour(int n) {
  const int e = ((std::max(n, 1) - 1) % 10);
  return RgbColour(kPalette[e][0], kPalette[e][1], kPalette[e][2]);
}

bool SetAddedLayerDefaults(SoilLayerTable& soil, int n, int pileType, int unitSystem) {
  if (!MakeNewLayer(soil, n, pileType, unitSystem)) return false;
  soil.LayerName[n] = "New Layer";
  soil.LayerColour[n] = LayerPaletteColour(n);
  return true;
}

bool InsertLayer(SoilLayerTable& soil, int k, int pileType, int unitSystem) {
  const int n = soil.LayerNo;
  if (n < 0 || n >= kMaxLayers || k < 1 || k > n + 1) return false;
  soil.LayerNo = n + 1;
  for (int i = n; i >= k; --i) CopyLayer(soil, i, i + 1);
  // An inserted layer is a new layer like an added one: the same values and
  // the same default limits; only its name and colour tell it apart.
  MakeNewLayer(soil, k, pileType, unitSystem);
  soil.LayerName[k] = "New Layer Inserted";
  soil.LayerColour[k] = LayerPaletteColour(1);
  return true;
}

bool DeleteLayer(SoilLayerTable& soil, int k) {
  const int n = soil.LayerNo;
  if (n < 2 || n > kMaxLayers || k < 1 || k > n) return false;
  for (int i = k; i < n; ++i) CopyLayer(soil, i + 1, i);
  soil.LayerNo = n - 1;
  return true;
}

std::vector<std::string> LayerListEntries(const SoilLayerTable& soil) {
  std::vector<std::string> entries;
  const int n = std::clamp(soil.LayerNo, 0, kMaxLayers);
  for (int i = 1; i <= n; ++i) {
    std::string e = std::to_string(i) + (i <= 9 ? "     " : "   ") + soil.LayerName[i].str();
    if (e.size() > 128) e.resize(128);
    entries.push_back(e);
  }
  return entries;
}

int ExistingLayer(const SoilLayerTable& soil, int wished) {
  const int n = std::clamp(soil.LayerNo, 0, kMaxLayers);
  if (n == 0) return 0;
  return std::clamp(wished, 1, n);
}

StrengthLabels StrengthLabelsFor(int layerType, int inputKind, int unitSystem) {
  const bool en = English(unitSystem);
  if (inputKind == kSptN) return {"(Blow Counts)", nullptr, nullptr};
  if (inputKind == kCpt)
    return {en ? "(lbs/in^2)" : "(MPa)", en ? "(lbs/in^2/ft)" : "(MPa/m)",
            "Qc increment with layer depth,Qc-inc"};
  if (layerType == kCohesiveSoil)
    return {en ? "(lbs/ft^2)" : "(kPa)", en ? "(lbs/ft^2/ft)" : "(kPa/m)",
            "Su increment with layer depth,Su-inc"};
  if (layerType == kCohesionlessSoil) return {"(deg)", nullptr, nullptr};
  // Rock: the increment is stored in lbs/ft^2 per ft in English units.
  return {en ? "(lbs/in^2)" : "(MPa)", en ? "(lbs/ft^2/ft)" : "(MPa/m)",
          "Strength increment with layer depth,UCS-inc"};
}

bool SetSoilTypeDefaults(SoilLayerTable& soil, int k, int layerType, int pileType, int unitSystem) {
  if (k < 1 || k > kMaxLayers) return false;
  const bool bored = pileType == kBoredPile;
  if (layerType == kRock && !bored) return false;
  if (layerType < kNullMaterial || layerType > kRock) return false;
  const bool en = English(unitSystem);
  auto slot = [&](int s) -> double& { return soil.LayerParams(s, k); };
  for (int s = 2; s <= kLayerParamSlots; ++s) slot(s) = 0.0;
  soil.LayerType[k] = layerType;
  soil.LayerWaterState[k] = 1;
  soil.StrengthInput[k] = kDirectStrength;
  switch (layerType) {
    case kNullMaterial:
      // Below the water table, as the layer's page stores it.
      soil.AnalysisModel[k] = kNullBelowWater;
      slot(1) = WaterUnitWeight(unitSystem);
      break;
    case kCohesiveSoil:
      soil.AnalysisModel[k] = bored ? kFhwaClay : kApiClay;
      slot(1) = en ? 127.31760694962858 : 20.0;
      slot(2) = en ? 522.135855272427 : 25.0;
      break;
    case kCohesionlessSoil:
      soil.AnalysisModel[k] = bored ? kFhwaSand : kApiSand;
      slot(1) = en ? 127.31760694962858 : 20.0;
      slot(2) = 30.0;
      break;
    default:  // rock, bored pile
      soil.AnalysisModel[k] = kGeneralRock;
      slot(1) = en ? 127.31760694962858 : 20.0;
      slot(2) = en ? 725.1886878783705 : 5.0;
      break;
  }
  // The new type's method with every default box ticked, as on a new layer.
  SetLayerDefaults(soil, k, unitSystem);
  return true;
}

bool ResetLayerForPileType(SoilLayerTable& soil, int k, int pileType, int unitSystem) {
  if (k < 1 || k > kMaxLayers) return false;
  const int type = soil.LayerType[k];
  if (type == kNullMaterial) return false;
  if (type != kCohesiveSoil && type != kCohesionlessSoil && type != kRock) return false;
  const bool en = English(unitSystem);
  const bool bored = pileType == kBoredPile;

  bool becameClay = false;
  if (type == kRock && !bored) {
    soil.LayerType[k] = kCohesiveSoil;
    becameClay = true;
  }
  const int newType = soil.LayerType[k];
  const SoilClass c = SoilClassOf(pileType, newType);
  if (soil.StrengthInput[k] == kSptN) {
    // The blow count, its constants and the limits of the Basic page stay.
    soil.AnalysisModel[k] = SptModelOf(c);
  } else {
    if (becameClay) {
      // A shear strength replaces the rock strength, whatever its input kind.
      soil.LayerParams(2, k) = en ? 10442.717105448539 : 500.0;
      soil.StrengthInput[k] = kDirectStrength;
    }
    // The first method of the list, with the values its page gives the
    // layer as it is: the same as a new layer or a change of soil type.
    soil.AnalysisModel[k] = ModelOfMethodEntry(c, 1);
    // A driven sand keeps its water state; every other layer is below it.
    if (!(newType == kCohesionlessSoil && !bored)) soil.LayerWaterState[k] = 1;
  }
  SetLayerDefaults(soil, k, unitSystem);
  return becameClay;
}

std::string RockLayersMadeClayText(const std::vector<int>& layers, int unitSystem) {
  if (layers.empty()) return {};
  std::string numbers;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (i > 0) numbers += i + 1 == layers.size() ? " and " : ", ";
    numbers += std::to_string(layers[i]);
  }
  const bool one = layers.size() == 1;
  return std::string("A driven pile cannot be analysed in rock: ") + (one ? "layer " : "layers ") +
         numbers + (one ? " is" : " are") +
         " now cohesive soil with an undrained shear strength of " +
         (English(unitSystem) ? "10442.7 lbs/ft^2" : "500 kPa") + ".\r\nCheck " +
         (one ? "its" : "their") + " strength in the soil layer dialog.";
}

StrengthInputStart StrengthInputDefaults(int layerType, int kind, int pileType, int unitSystem) {
  const bool en = English(unitSystem);
  constexpr double kKPaPerPsf = 0.04788025903135139;
  constexpr double kPsiPerMPa = 145.03773757567412;
  auto stress = [en](double kPa) { return en ? kPa / kKPaPerPsf : kPa; };
  auto mpa = [en](double value) { return en ? value * kPsiPerMPa : value; };
  StrengthInputStart d;
  switch (kind) {
    case kSptN: {
      // A medium-dense soil (weathered rock: refusal), with the widely used
      // SPT correlations: fs = alpha + beta N (2 kPa a blow for a driven
      // pile, 1 for a bored one) and qb = Kb N (clay about 9 x 5 N; sand
      // 400 N driven, 120 N bored; rock 200 N).
      const bool bored = pileType == kBoredPile;
      d.blowCount = layerType == kRock ? 50 : 10;
      d.alpha = 0.0;
      d.beta = stress(bored ? 1.0 : 2.0);
      const double kb = layerType == kCohesiveSoil ? 45.0
                        : layerType == kRock       ? 200.0
                        : bored                    ? 120.0
                                                   : 400.0;
      d.kb = stress(kb);
      d.maxFs = DefaultMaxShaft(unitSystem);
      d.maxFb = DefaultMaxBase(unitSystem);
      break;
    }
    case kCpt:
      // Cone resistances that match the direct defaults: a clay of Su about
      // 25 kPa, a sand of about 30 degrees, a rock at cone refusal.
      d.strength = mpa(layerType == kCohesiveSoil ? 0.5 : layerType == kRock ? 20.0 : 5.0);
      break;
    default:
      d.strength = layerType == kCohesiveSoil ? (en ? 522.135855272427 : 25.0)
                   : layerType == kRock       ? (en ? 725.1886878783705 : 5.0)
                                              : 30.0;
      break;
  }
  return d;
}
