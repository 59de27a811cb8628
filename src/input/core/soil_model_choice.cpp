/*
 * Maps pile type and soil type to a soil class through one table, kClasses, and each class to its
 * SPT model and its ordered method list. Lookups run forward, from class and 1-based method entry
 * to model, and back, from model to class and entry. MethodList must list its names in the same
 * order as kClasses, because one entry number indexes both. MethodChoiceOf builds the combo and
 * ModelOfMethodChoice reads it back. Both treat a stored model of the other pile type as one extra
 * entry past the list.
 */
#include "input/core/soil_model_choice.h"

#include <array>

namespace {

// The method arrays are padded with 0 to six entries, so an entry within six but past a short list
// yields 0.
struct ClassModels {
  SoilClass soilClass;
  int sptModel;
  std::array<int, 6> methods;  // by method entry; 0 past the list
};

// The first method of each list is the one that resets and new layers take (ModelOfMethodEntry
// with entry 1).
constexpr ClassModels kClasses[] = {
    {kDrivenClay, kSptDrivenClay, {kApiClay, kUsaceClay, kIcpClay, kUserDrivenClay, 0, 0}},
    {kDrivenSand,
     kSptDrivenSand,
     {kApiSand, kUsaceSand, kIcpSand, kFugroSand, kUwaSand, kUserDrivenSand}},
    {kBoredClay, kSptBoredClay, {kFhwaClay, kUserBoredClay, 0, 0, 0, 0}},
    {kBoredSand,
     kSptBoredSand,
     {kFhwaSand, kFhwaGravellySand, kFhwaGravel, kRationalBeta, kUserBoredSand, 0}},
    {kBoredRock, kSptBoredRock, {kGeneralRock, kUserRock, 0, 0, 0, 0}},
};

const ClassModels* Find(SoilClass c) {
  for (const ClassModels& m : kClasses)
    if (m.soilClass == c) return &m;
  return nullptr;
}

}  // namespace

// Null layers, rock under a driven pile and any other pile type all fall through to kNoSoilClass.
SoilClass SoilClassOf(int pileType, int layerType) {
  if (pileType == kDrivenPile) {
    if (layerType == kCohesiveSoil) return kDrivenClay;
    if (layerType == kCohesionlessSoil) return kDrivenSand;
  } else if (pileType == kBoredPile) {
    if (layerType == kCohesiveSoil) return kBoredClay;
    if (layerType == kCohesionlessSoil) return kBoredSand;
    if (layerType == kRock) return kBoredRock;
  }
  return kNoSoilClass;
}

int ChooseAnalysisModel(int pileType, int layerType, int method, int strengthInput,
                        int waterState) {
  // Null layers are settled before the class lookup, by water state alone: 1 gives the below-water
  // model, any other value the above-water one.
  if (layerType == kNullMaterial) return waterState == 1 ? kNullBelowWater : kNullAboveWater;
  const ClassModels* m = Find(SoilClassOf(pileType, layerType));
  if (m == nullptr) return 0;
  if (strengthInput == kSptN) return m->sptModel;
  // Past the array this gives 0; inside it the padding gives 0 too. For example, a bored clay
  // layer with entry 3 reads the padding and gets 0.
  if (method < 1 || method > static_cast<int>(m->methods.size())) return 0;
  return m->methods[static_cast<std::size_t>(method - 1)];
}

int SptModelOf(SoilClass c) {
  const ClassModels* m = Find(c);
  return m == nullptr ? 0 : m->sptModel;
}

SoilClass SoilClassOfModel(int model) {
  for (const ClassModels& m : kClasses)
    for (int code : m.methods)
      if (code != 0 && code == model) return m.soilClass;
  return kNoSoilClass;
}

int MethodEntryOfModel(int model) {
  for (const ClassModels& m : kClasses)
    for (std::size_t i = 0; i < m.methods.size(); ++i)
      if (m.methods[i] != 0 && m.methods[i] == model) return static_cast<int>(i) + 1;
  return 0;
}

int ModelOfMethodEntry(SoilClass c, int entry) {
  const ClassModels* m = Find(c);
  if (m == nullptr || entry < 1 || entry > static_cast<int>(m->methods.size())) return 0;
  return m->methods[static_cast<std::size_t>(entry - 1)];
}

// Names are in kClasses method order, so entry i here is methods[i-1] there.
std::vector<std::string> MethodList(SoilClass c) {
  switch (c) {
    case kDrivenClay:
      return {"API Method", "USACE Method", "ICP Method", "User Defined"};
    case kDrivenSand:
      return {"API Method",   "USACE Method", "ICP Method",
              "Fugro Method", "UWA Method",   "User Defined"};
    case kBoredClay:
      return {"FHWA Method", "User Defined"};
    case kBoredSand:
      return {"FHWA Method - Sand", "FHWA Method - Gravelly Sand", "FHWA Method - Gravel",
              "FHWA Method - Rational Beta", "User Defined"};
    case kBoredRock:
      return {"General Rock", "User Defined"};
    case kNoSoilClass:
      break;
  }
  return {};
}

namespace {

bool IsSptBased(int model) {
  for (const ClassModels& m : kClasses)
    if (m.sptModel == model) return true;
  return false;
}

// The layer's own method, of the other pile type, and of its soil type;
// 0 for a method of the pile type (or none at all).
int MethodOfOtherPile(int pileType, int layerType, int model) {
  // The older user-defined driven clay code is treated as the current one before the lookup. The
  // result is 0 when the model is unknown, is for another material, or already belongs to this
  // pile type.
  if (model == kOlderUserDrivenClay) model = kUserDrivenClay;
  const AnalysisModel* m = FindAnalysisModel(model);
  if (m == nullptr || m->material != layerType || ModelBelongsToPileType(model, pileType)) return 0;
  return model;
}

}  // namespace

MethodChoice MethodChoiceOf(int pileType, int layerType, int model) {
  MethodChoice c;
  const SoilClass own = SoilClassOf(pileType, layerType);
  c.entries = MethodList(own);
  // The foreign method is appended and selected. For example, a driven clay list has 4 entries, so
  // a bored method shows as entry 5. Otherwise an entry is selected only when the model is in this
  // class's own list; if not, nothing is selected.
  if (MethodOfOtherPile(pileType, layerType, model) != 0) {
    c.entries.emplace_back(
        AnalysisModelName(model == kOlderUserDrivenClay ? kUserDrivenClay : model));
    c.selected = static_cast<int>(c.entries.size());
    return c;
  }
  if (SoilClassOfModel(model) == own) c.selected = MethodEntryOfModel(model);
  return c;
}

int ModelOfMethodChoice(int pileType, int layerType, int entry, int strengthInput, int waterState,
                        int storedModel) {
  const int other = MethodOfOtherPile(pileType, layerType, storedModel);
  // The extra entry's number is the list size plus 1; a driven clay layer gets 5, where
  // ChooseAnalysisModel would read padding and return 0.
  const int past = static_cast<int>(MethodList(SoilClassOf(pileType, layerType)).size()) + 1;
  // The stored model is kept only while the SPT-ness of the input kind still matches it. After a
  // switch the choice falls through to ChooseAnalysisModel, which ignores the method entry for
  // SPT-N input.
  if (other != 0 && entry == past && (strengthInput == kSptN) == IsSptBased(other))
    return storedModel;
  return ChooseAnalysisModel(pileType, layerType, strengthInput == kSptN ? 0 : entry, strengthInput,
                             waterState);
}
