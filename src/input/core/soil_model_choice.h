#pragma once
// Which analysis model a soil layer gets, and which methods its Advanced
// page offers: one table for the read-back, the method pages and the resets.
#include <string>
#include <vector>

#include "project/core/analysis_models.h"
#include "project/core/project_data.h"

// The five families of method lists: pile type by soil type.
enum SoilClass { kNoSoilClass = 0, kDrivenClay, kDrivenSand, kBoredClay, kBoredSand, kBoredRock };

SoilClass SoilClassOf(int pileType, int layerType);

// Model of a layer from pile type, soil type, the method entry of the
// Advanced page (1-based) and the strength input kind; SPT-N input takes the
// SPT-based model whatever the method entry. Null layers take 100 above and
// 150 below the water table. 0 when the combination has no model (a rock
// layer under a driven pile, a method entry beyond the list).
int ChooseAnalysisModel(int pileType, int layerType, int method, int strengthInput, int waterState);

// The SPT-based model of a soil class (0 for none).
int SptModelOf(SoilClass c);
// Soil class and method entry of a model with a method page; entry 0 and
// kNoSoilClass for the null and SPT-based models.
SoilClass SoilClassOfModel(int model);
int MethodEntryOfModel(int model);
// Model behind a method entry of a class (0 when the entry is not listed).
int ModelOfMethodEntry(SoilClass c, int entry);

// Entries of the method combo of a class, as the combo shows them.
std::vector<std::string> MethodList(SoilClass c);

// The method combo of a layer of `layerType` holding `model` under
// `pileType`: the pile type's list for the soil type, the layer's method
// selected. A method of the other pile type follows the list as one more
// entry, by its own name, and is the one selected: the page names the
// method the layer holds, and an untouched page keeps it, until the user
// chooses one of the list.
struct MethodChoice {
  std::vector<std::string> entries;
  int selected = 0;  // 1-based; 0: none of the entries
};
MethodChoice MethodChoiceOf(int pileType, int layerType, int model);
// The model a layer takes from its pages: `entry` of the method combo
// above and the strength input kind, as ChooseAnalysisModel; the entry
// past the pile type's list keeps `storedModel`, the layer's method of the
// other pile type, while the input kind is still the one it was made for.
int ModelOfMethodChoice(int pileType, int layerType, int entry, int strengthInput, int waterState,
                        int storedModel);
