// Edits of the layer list between two unit switches: a layer that moves
// keeps its own values through the switch back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "input/core/soil_layer_editing.h"
#include "project/core/input_difference.h"
#include "project/core/project_record.h"
#include "project/core/units.h"

namespace {

// Every field of layer i, bit for bit.
class LayerBits : public RecordVisitorDefaults {
 public:
  template <int N>
  void Text(const FixedText<N>& t, const FieldRule&) {
    bits.append(t.raw());
  }
  void Int(int v, const FieldRule&) { Append(&v, sizeof v); }
  void Real(double v, const FieldRule&, const double*) { Append(&v, sizeof v); }
  void Kept(const double& v, const FieldRule&) { Append(&v, sizeof v); }
  std::string bits;

 private:
  void Append(const void* p, std::size_t n) { bits.append(static_cast<const char*>(p), n); }
};

std::string LayerImage(const ProjectDataSet& p, int i) {
  LayerBits b;
  WalkOneLayer(b, p.Soil, i);
  return b.bits;
}

// Layers of 10, 15 and 5 m, each with values of its own, downdrag included.
std::unique_ptr<ProjectDataSet> ThreeLayers() {
  auto p = std::make_unique<ProjectDataSet>();
  ApplyNewProjectDefaults(*p, "05/03/2021");
  SoilLayerTable& s = p->Soil;
  s.LayerNo = 3;
  CopyLayer(s, 1, 3);
  const double thickness[3] = {10.0, 15.0, 5.0};
  for (int i = 1; i <= 3; ++i) {
    s.LayerThk[i] = thickness[i - 1];
    s.LayerParams(1, i) = 17.3 + 0.7 * i;
    s.MaxFs[i] = 90.0 + 13.7 * i;
    s.NSFFlag[i] = i == 2 ? 0 : 1;
    s.DowndragForce[i] = 11.1 * i;
  }
  return p;
}

void Switch(UnitSwitchMemory& memory, ProjectDataSet& p, int target) {
  const auto before = std::make_unique<ProjectDataSet>(p);
  memory.Convert(p, target);
  memory.Remember(*before, p);
}

TEST(UnitSwitchMemory, ALayerAnEditMovesOrCopiesComesBackBitForBit) {
  // Wrong: the switch remembered a value by its place in the record, so a
  // layer that an edit of the list moved or copied came back by the plain
  // conversion (15 m as 14.999999999999998 m). Each layer after the edit
  // holds exactly what the layer it came from held before the switch.
  const struct {
    const char* what;
    std::function<void(ProjectDataSet&)> edit;
    std::vector<int> from;  // for each layer after the edit, the one it was (0: new)
  } cases[] = {
      {"delete layer 1", [](ProjectDataSet& p) { DeleteLayer(p.Soil, 1); }, {2, 3}},
      {"delete layer 2", [](ProjectDataSet& p) { DeleteLayer(p.Soil, 2); }, {1, 3}},
      {"insert at 1",
       [](ProjectDataSet& p) { InsertLayer(p.Soil, 1, p.Pile.PileType, kUnitsEnglish); },
       {0, 1, 2, 3}},
      {"insert at 4",
       [](ProjectDataSet& p) { InsertLayer(p.Soil, 4, p.Pile.PileType, kUnitsEnglish); },
       {1, 2, 3, 0}},
      {"copy layer 2 onto layer 3", [](ProjectDataSet& p) { CopyLayer(p.Soil, 2, 3); }, {1, 2, 2}},
      {"swap layers 1 and 3",
       [](ProjectDataSet& p) {
         CopyLayer(p.Soil, 1, 4);
         CopyLayer(p.Soil, 3, 1);
         CopyLayer(p.Soil, 4, 3);
       },
       {3, 2, 1}},
      {"layer 3 moved to the top",
       [](ProjectDataSet& p) {
         InsertLayer(p.Soil, 1, p.Pile.PileType, kUnitsEnglish);
         CopyLayer(p.Soil, 4, 1);
         DeleteLayer(p.Soil, 4);
       },
       {3, 1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto p = ThreeLayers();
    const auto original = std::make_unique<ProjectDataSet>(*p);
    UnitSwitchMemory memory;
    Switch(memory, *p, kUnitsEnglish);
    c.edit(*p);
    Switch(memory, *p, kUnitsSI);
    ASSERT_EQ(p->Soil.LayerNo, static_cast<int>(c.from.size()));
    for (std::size_t j = 0; j < c.from.size(); ++j) {
      if (c.from[j] == 0) continue;
      EXPECT_EQ(LayerImage(*p, static_cast<int>(j) + 1), LayerImage(*original, c.from[j]))
          << "layer " << j + 1 << ", was " << c.from[j];
    }
    // What lies outside the layers is untouched by their moves.
    EXPECT_EQ(p->Options.PL, original->Options.PL);
  }
}

TEST(UnitSwitchMemory, AFieldEditedInAMovedLayerTakesThePlainConversionAlone) {
  // Wrong: a moved layer took back its whole self, the edit with it, or
  // lost every value to the plain conversion. The edited field converts
  // plainly, the rest of its layer comes back.
  const auto p = ThreeLayers();
  const auto original = std::make_unique<ProjectDataSet>(*p);
  UnitSwitchMemory memory;
  Switch(memory, *p, kUnitsEnglish);
  DeleteLayer(p->Soil, 1);
  p->Soil.LayerThk[1] = 40.0;  // ft, layer 2 before
  Switch(memory, *p, kUnitsSI);
  EXPECT_EQ(p->Soil.LayerThk[1], 40.0 * kLengthToSI);
  auto expected = std::make_unique<ProjectDataSet>(*original);
  expected->Soil.LayerThk[2] = 40.0 * kLengthToSI;
  EXPECT_EQ(LayerImage(*p, 1), LayerImage(*expected, 2));
  EXPECT_EQ(LayerImage(*p, 2), LayerImage(*original, 3));
}

TEST(UnitSwitchMemory, BitsMadeOfTwoValuesAreNoLayersAndConvertPlainly) {
  // Wrong: a moved layer whose switched value the switch had made of two
  // different values took back one of them, which need not be its own.
  const auto p = ThreeLayers();
  // Two thicknesses a bit apart that the switch to feet makes one.
  double a = 15.0;
  double b = std::nextafter(a, 16.0);
  while (a * kLengthToEnglish != b * kLengthToEnglish && a < 15.0001) {
    a = b;
    b = std::nextafter(b, 16.0);
  }
  ASSERT_EQ(a * kLengthToEnglish, b * kLengthToEnglish);
  // The larger one first, so that taking the first one remembered is no
  // plain conversion (which gives back the smaller).
  p->Soil.LayerThk[1] = b;
  p->Soil.LayerThk[2] = a;
  UnitSwitchMemory memory;
  Switch(memory, *p, kUnitsEnglish);
  const double feet = p->Soil.LayerThk[2];
  // Layers 2 and 3 swapped: layer 3 now holds the shared bits.
  CopyLayer(p->Soil, 2, 4);
  CopyLayer(p->Soil, 3, 2);
  CopyLayer(p->Soil, 4, 3);
  Switch(memory, *p, kUnitsSI);
  EXPECT_EQ(p->Soil.LayerThk[1], b);    // unmoved: its place knows it
  EXPECT_EQ(p->Soil.LayerThk[2], 5.0);  // moved, its bits made of one value
  EXPECT_EQ(p->Soil.LayerThk[3], feet * kLengthToSI);
}

}  // namespace
