#pragma once
// Editing the soil layer table: new layers, insert and delete, the numbered
// list, the unit labels of the Basic page, and the values a layer gets when
// its soil type or the pile type changes. The table never holds more than
// kMaxLayers layers, and no operation writes outside entries 1..kMaxLayers.
#include <string>
#include <vector>

#include "project/core/project_data.h"

// Colour of an added layer n: ten colours, repeated every ten layers.
int LayerPaletteColour(int n);

// Copies every field of layer `from` into layer `to` (both 1..kMaxLayers),
// so that a layer moves whole: the fields the record walk lists for one
// layer (WalkOneLayer), those the file holds and those kept in memory.
void CopyLayer(SoilLayerTable& soil, int from, int to);

// Fills layer n (1..kMaxLayers) with the defaults of an added layer. False,
// changing nothing, for a position outside the table.
bool SetAddedLayerDefaults(SoilLayerTable& soil, int n, int pileType, int unitSystem);
// Makes room at k (1..LayerNo+1) and fills it with the defaults of an
// inserted layer. False, changing nothing, when the table is full or k is
// outside that range.
bool InsertLayer(SoilLayerTable& soil, int k, int pileType, int unitSystem);
// Removes layer k (1..LayerNo). False, changing nothing, for a position
// outside the table or when it is the only layer left.
bool DeleteLayer(SoilLayerTable& soil, int k);

// Entries of the numbered layer list, 128 characters at most: the number,
// blanks so that names start in one column, the name.
std::vector<std::string> LayerListEntries(const SoilLayerTable& soil);
// The layer a list should pick for a wished one: 1..LayerNo (0 when the
// table is empty).
int ExistingLayer(const SoilLayerTable& soil, int wished);

// Unit and caption labels of the strength and its increment on the Basic
// page, by soil type and strength input kind (one table for every caller).
struct StrengthLabels {
  const char* strengthUnit;
  const char* incrementUnit;     // nullptr: the increment is not shown
  const char* incrementCaption;  // nullptr: the increment is not shown
};
StrengthLabels StrengthLabelsFor(int layerType, int inputKind, int unitSystem);

// Values a layer takes when its soil type is changed to `layerType`: the
// type's default strength and the first method of its list, with the
// defaults every new layer takes (SetLayerDefaults). False for a
// combination the soil type list does not offer (rock under a driven pile);
// the layer is then left as it is.
bool SetSoilTypeDefaults(SoilLayerTable& soil, int k, int layerType, int pileType, int unitSystem);
// The method of layer k after a change of the pile type: the first method
// of its soil type's list for the new pile type, with the defaults its page
// gives the layer as it is (SetLayerDefaults, from its strength taken by
// its input kind). SPT-based layers move to the SPT model of the new
// pile type and keep their blow count and constants; a rock layer under a
// driven pile becomes cohesive soil. Null layers are left alone. Returns
// whether the layer became cohesive from rock.
bool ResetLayerForPileType(SoilLayerTable& soil, int k, int pileType, int unitSystem);
// What the user is told of the rock layers (numbers in order) that a change
// to a driven pile turned into cohesive soil; "" when there are none.
std::string RockLayersMadeClayText(const std::vector<int>& layers, int unitSystem);

// The values a strength input kind starts from when the user picks it for a
// layer (in the project's units): the strength, or for SPT-N input the blow
// count, its constants and the limits of fs and fb.
struct StrengthInputStart {
  double strength = 0;
  int blowCount = 0;
  double alpha = 0, beta = 0, kb = 0;
  double maxFs = 0, maxFb = 0;
};
StrengthInputStart StrengthInputDefaults(int layerType, int kind, int pileType, int unitSystem);
