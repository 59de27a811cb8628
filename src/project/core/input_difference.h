#pragma once
// The input of a project as the unit switch converts it (which leaves what
// the project describes as it was) and remembers it, and the image of the
// input by which the results are known to belong to it (ResultsMismatch).
#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "project/core/converted_reals.h"
#include "project/core/project_data.h"

// Converts the project record to `target` units (kUnitsSI or kUnitsEnglish)
// as Define > Unit does (ConvertInputToEnglish, ConvertInputToSI), and sets
// its unit system to `target`. A project that was not in the other system
// (already in `target`, or in none) gets its unit system set and nothing
// converted.
void ConvertProjectUnits(ProjectDataSet& project, int target);

// A unit switch there and back gives back, bit for bit, every value that
// was not edited between, which scaling by the factors alone cannot (15 m to
// feet and back is 14.999999999999998 m). The memory keeps, for each real
// the switch converts (converted_reals.h), the value it held before the
// last switch and the bits that switch made of it, keyed by its place in the
// record. The next switch takes a value back where its place still holds
// exactly those bits and still converts the same way (the same unit
// family). A layer's fields move with their layer when layers are
// inserted, deleted or copied, so a field of a layer takes back, wherever
// its layer now lies, what the same field of the one layer whose switched
// value it holds had before; bits that the switch made of two different
// values are no layer's and take the plain conversion. Every other real
// takes the plain conversion: one edited, one a page derived anew from an
// edit, one whose meaning changed with its layer's strength input or
// model. So an edit between costs the edited field alone its round trip,
// and an edit of the layer list costs the layers it did not touch nothing.
// Opening or creating a project forgets everything (Forget), so that no
// value of another project comes back.
class UnitSwitchMemory {
 public:
  // Converts `project` to `target` units as ConvertProjectUnits does (and
  // like it, only from the other system), except that each real still
  // holding what the last switch made of it takes back the value it held
  // before that switch.
  void Convert(ProjectDataSet& project, int target) const;
  // Remembers a switch from `before` to `after` (the project as the switch
  // and the pages it refilled left it); what an earlier switch made is
  // forgotten.
  void Remember(const ProjectDataSet& before, const ProjectDataSet& after);
  void Forget();

 private:
  struct Made {
    RealConversion conversion;
    std::uint64_t bits;  // of the value the switch made
    double before;       // the value it held before the switch
  };
  // A field of a layer as the switch left it, whichever layer it is in now:
  // its order among the reals of one layer (WalkOneLayer), how it
  // converts, and the bits the switch made.
  struct LayerField {
    int field;
    UnitFamily family;
    bool water;
    std::uint64_t bits;
    auto operator<=>(const LayerField&) const = default;
  };
  struct Before {
    double value;
    bool several;  // the same bits were made of different values
  };
  std::map<std::ptrdiff_t, Made> made_;  // by the real's place in the record
  std::map<LayerField, Before> layerMade_;
  int units_ = 0;  // the system the remembered switch made; 0: none
};

// Every field of the input that an edit can change, as bits in walk order:
// two projects with the same image hold the same input bit for bit.
std::string InputImage(const ProjectDataSet& project);
