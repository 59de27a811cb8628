#pragma once
// The two older formatted-text layouts of a project, each written once as a
// walk over the record in file order: every line is one record with its
// edit descriptors, every field its change-check code and comparison rule.
// The reader and the change check are visitors of the same walk, so the
// field order exists in one place per layout.
//
// A visitor provides
//   bool Record(std::string_view format, const TextField<G>&... fields);
//   bool Derived(const TextField<G>& field, double fileValue);
//   const TextProjectRecord& File() const;   // the values read so far
// Record and Derived return false once the walk must stop (an error or,
// for the check, a difference); the walk then returns at once.
#include <string_view>

#include "lateral/core/lateral_input.h"
#include "project/core/project_data.h"
#include "project/core/project_record.h"
#include "project/core/result_data.h"

// What the older text layouts hold: the project, the lateral input and the
// few result fields they carry.
struct TextProjectRecord {
  ProjectDataSet Project;
  LateralInput Lateral;
  int LoadSettleNo = 0;
  // Ground-surface angle and pile batter of the lateral input (degrees):
  // nothing in the program sets them, so in memory they are always 0.
  double SurfaceAngle = 0;
  double PileBatter = 0;
  int TZNodeCount = 0;
  Arr1<int, kTzNodeCapacity> TZNodeList;
};

// How a field read from a file is compared with the one in memory.
enum class TextRule {
  kNone,       // read, never compared
  kExact,      // integers
  kText,       // equal after trailing blanks
  kRelative,   // reals: 1 per mille of the memory value, absolute near zero
  kParameter,  // layer parameters: the same rule, traced as it is compared
};

// One field of a line: `get` gives the field in a record, `code` names it
// in the change check, `lo`..`hi` bound a count or an index (a value
// outside refuses the file before it is used).
template <class Get>
struct TextField {
  int code;
  TextRule rule;
  Get get;
  int lo = 0;
  int hi = -1;  // hi < lo: no bounds
};
template <class Get>
TextField(int, TextRule, Get) -> TextField<Get>;
template <class Get>
TextField(int, TextRule, Get, int, int) -> TextField<Get>;

// Codes of the change check of the lateral layout (0: no difference).
enum TextCompareCode {
  kTextNoDifference = 0,
  kTextTitle = 11,
  kTextJobNumber = 12,
  kTextEngineer = 13,
  kTextClient = 14,
  kTextDescription = 15,
  kTextLoadSettleNo = 21,
  kTextMaxIterations = 22,
  kTextMaxHeadDisplacement = 23,
  kTextConvergenceTolerance = 24,
  kTextInitialLoadStep = 25,
  kTextNumIncrements = 26,
  kTextUnitSystem = 27,
  kTextPileType = 31,
  kTextSectionType = 32,
  kTextSectionDim1 = 33,
  kTextSectionDim2 = 34,
  kTextSectionDim3 = 35,
  kTextSectionDim4 = 36,
  kTextSectionPerimeter = 37,
  kTextSectionArea = 38,
  kTextSectionSecondMoment = 39,
  kTextPileDiameter = 391,
  kTextPileModulus = 392,
  kTextPileLength = 393,
  kTextSurfaceAngle = 394,
  kTextPileBatter = 395,
  kTextGroundSurfaceLevel = 396,
  kTextSegmentNo = 397,
  kTextSegmentLength = 398,
  kTextSegmentEI = 399,
  kTextHeadConnection = 3991,
  kTextRotationalSpring = 3992,
  // Each field has a code of its own: the separate second-moment line and
  // the bending-stiffness mode are told apart from the section line's
  // second moment and from the ground level.
  kTextSecondMoment = 3993,
  kTextBendingStiffnessMode = 3994,
  kTextLayerNo = 41,
  kTextLayerName = 42,
  kTextLayerWaterState = 43,
  kTextLayerThk = 44,
  kTextLayerType = 45,
  kTextLayerParams = 46,
  kTextCyclicLoadOption = 51,
  kTextCycleCount = 52,
  kTextAxialLoad = 531,
  kTextShearForce = 532,
  kTextHeadMoment = 533,
  kTextDistributedLoadOption = 54,
  kTextDistLoadCount = 55,
  kTextDistLoadNode = 561,
  kTextDistLoadShear = 562,
  kTextDistLoadMoment = 563,
  kTextGroupEffectOption = 57,
  kTextPMultiplier = 58,
  kTextLayerColour = 61,
  kTextDefaultStiffness = 62,
  kTextDefaultStrength = 63,
  kTextDefaultPYPara = 64,
  // The file could not be read: no file (as the binary check's 111), or a
  // missing line, a bad field or a count beyond the arrays (112).
  kTextNoFile = 111,
  kTextBadFile = 112,
};

// A field of the record by its path, e.g. TEXT_FIELD(Project.Options.PL).
#define TEXT_FIELD(path) \
  [&](auto& r) -> auto& { return r.path; }

namespace text_layout_detail {

template <class V>
bool SectionLine(V& v, int sectionType, bool compared) {
  const auto rule = compared ? TextRule::kRelative : TextRule::kNone;
  const TextField d1{kTextSectionDim1, rule, TEXT_FIELD(Project.Pile.SectionDim[1])};
  switch (SectionValueCount(sectionType)) {
    case 1:
      return v.Record("(ES24.14)", d1);
    case 2:
      return v.Record("(2ES24.14)", d1,
                      TextField{kTextSectionDim2, rule, TEXT_FIELD(Project.Pile.SectionDim[2])});
    case 4:
      if (sectionType == kUserDefinedSection) {
        return v.Record(
            "(4ES24.14)", d1,
            TextField{kTextSectionPerimeter, rule, TEXT_FIELD(Project.Pile.PilePerimeter)},
            TextField{kTextSectionArea, rule, TEXT_FIELD(Project.Pile.ToeArea)},
            TextField{kTextSectionSecondMoment, rule, TEXT_FIELD(Project.Pile.SecondMoment)});
      }
      return v.Record("(4ES24.14)", d1,
                      TextField{kTextSectionDim2, rule, TEXT_FIELD(Project.Pile.SectionDim[2])},
                      TextField{kTextSectionDim3, rule, TEXT_FIELD(Project.Pile.SectionDim[3])},
                      TextField{kTextSectionDim4, rule, TEXT_FIELD(Project.Pile.SectionDim[4])});
    default:
      return true;  // no section line for an unknown section type
  }
}

template <class V>
bool ProjectTexts(V& v, bool compared) {
  const auto rule = compared ? TextRule::kText : TextRule::kNone;
  // The version line and the section word "Title" are passed over.
  return v.Record("(//A)", TextField{kTextTitle, rule, TEXT_FIELD(Project.Info.ProjectTitle)}) &&
         v.Record("(A)", TextField{kTextJobNumber, rule, TEXT_FIELD(Project.Info.JobNumber)}) &&
         v.Record("(A)", TextField{kTextEngineer, rule, TEXT_FIELD(Project.Info.DesignEngineer)}) &&
         v.Record("(A)", TextField{kTextClient, rule, TEXT_FIELD(Project.Info.ClientName)}) &&
         v.Record("(A)", TextField{0, TextRule::kNone, TEXT_FIELD(Project.Info.ProjectDate)}) &&
         v.Record("(A)",
                  TextField{kTextDescription, rule, TEXT_FIELD(Project.Info.ProjectDescription)});
}

// The t-z plot's node selection closes both layouts; it is never compared.
template <class V>
bool TzNodes(V& v) {
  if (!v.Record("(I3)",
                TextField{0, TextRule::kNone, TEXT_FIELD(TZNodeCount), 0, kTzNodeCapacity})) {
    return false;
  }
  const int count = v.File().TZNodeCount;
  for (int k = 1; k <= count; ++k) {
    if (!v.Record("(I3)", TextField{0, TextRule::kNone, TEXT_FIELD(TZNodeList[k]), 1, kMaxNodes})) {
      return false;
    }
  }
  return true;
}

}  // namespace text_layout_detail

// The older text echo: the echo's section order with a smaller field set.
template <class V>
bool WalkOlderProjectEcho(V& v) {
  using namespace text_layout_detail;
  constexpr auto kNone = TextRule::kNone;
  if (!ProjectTexts(v, false)) return false;
  if (!v.Record("(/I10)", TextField{0, kNone, TEXT_FIELD(Project.Options.NumIncrements), 1,
                                    kMaxIncrements}) ||
      !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Design.ResistanceFactor[1])}) ||
      !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Design.ResistanceFactor[3])}) ||
      !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Design.ResistanceFactor[2])}) ||
      !v.Record("(ES24.14)",
                TextField{0, kNone, TEXT_FIELD(Project.Options.InternalShaftFactor)}) ||
      !v.Record("(I3)", TextField{0, kNone, TEXT_FIELD(Project.Options.PlugCondition)}) ||
      !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Options.DepthParamX1)}) ||
      !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Options.DepthParamX2)}) ||
      !v.Record("(/I1)", TextField{0, kNone, TEXT_FIELD(Project.Pile.PileType)}) ||
      !v.Record("(I1)", TextField{0, kNone, TEXT_FIELD(Project.Pile.SectionType)}) ||
      !SectionLine(v, v.File().Project.Pile.SectionType, false)) {
    return false;
  }
  // The pile width is the section line's first value, whatever the section.
  if (!v.Derived(TextField{0, kNone, TEXT_FIELD(Project.Pile.PileDiameter)},
                 v.File().Project.Pile.SectionDim[1]) ||
      !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Options.PileModulus)}) ||
      // A user-defined section's second moment is read twice; this one wins.
      !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Pile.SecondMoment)}) ||
      !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Options.PL)}) ||
      !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Pile.GroundSurfaceLevel)}) ||
      !v.Record("(/I2)", TextField{0, kNone, TEXT_FIELD(Project.Soil.LayerNo), 0, kMaxLayers})) {
    return false;
  }
  const int layers = v.File().Project.Soil.LayerNo;
  for (int i = 1; i <= layers; ++i) {
    const auto param = [&](int k) {
      return TextField{0, kNone,
                       [ i, k ](auto& r) -> auto& {return r.Project.Soil.LayerParams(k, i);
    }
  };
};
if (!v.Record("(A)", TextField{0, kNone, TEXT_FIELD(Project.Soil.LayerName[i])}) ||
    !v.Record("(I2)", TextField{0, kNone, TEXT_FIELD(Project.Soil.LayerWaterState[i])}) ||
    !v.Record("(ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Soil.LayerThk[i])}) ||
    !v.Record("(I2)", TextField{0, kNone, TEXT_FIELD(Project.Soil.LayerType[i])}) ||
    !v.Record("(I3)", TextField{0, kNone, TEXT_FIELD(Project.Soil.AnalysisModel[i])}) ||
    !v.Record("(I2)", TextField{0, kNone, TEXT_FIELD(Project.Soil.StrengthInput[i])}) ||
    !v.Record("(8ES24.14)", param(1), param(2), param(3), param(4), param(5), param(6), param(7),
              param(8)) ||
    !v.Record("(2I2)", TextField{0, kNone, TEXT_FIELD(Project.Soil.TZCurveOption[i])},
              TextField{0, kNone, TEXT_FIELD(Project.Soil.QWCurveOption[i])}) ||
    !v.Record("(2ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Soil.MaxFs[i])},
              TextField{0, kNone, TEXT_FIELD(Project.Soil.MaxFb[i])})) {
  return false;
}
}
if (!v.Record("(/ES24.14)", TextField{0, kNone, TEXT_FIELD(Project.Loads.AxialLoad)}) ||
    !v.Record("(I2)", TextField{0, kNone, TEXT_FIELD(Project.Loads.LoadingType)})) {
  return false;
}
for (int i = 1; i <= layers; ++i) {
  // The section word "GUI" is passed over by the first colour's read.
  if (!v.Record(i == 1 ? "(/I10)" : "(I10)",
                TextField{0, kNone, TEXT_FIELD(Project.Soil.LayerColour[i])}) ||
      !v.Record("(4I3)", TextField{0, kNone, TEXT_FIELD(Project.Soil.DefaultStiffness[i])},
                TextField{0, kNone, TEXT_FIELD(Project.Soil.DefaultStrength[i])},
                TextField{0, kNone, TEXT_FIELD(Project.Soil.DefaultPYPara[i])},
                TextField{0, kNone, TEXT_FIELD(Project.Soil.DefaultMaxResistance[i])})) {
    return false;
  }
}
return TzNodes(v);
}

// The text layout of a project with the lateral-pile input beside the
// axial one; compared field by field by the change check.
template <class V>
bool WalkLateralProjectEcho(V& v) {
  using namespace text_layout_detail;
  constexpr auto kExact = TextRule::kExact;
  constexpr auto kRelative = TextRule::kRelative;
  const TextProjectRecord& file = v.File();
  if (!ProjectTexts(v, true)) return false;
  if (!v.Record("(/I3)", TextField{kTextLoadSettleNo, kExact, TEXT_FIELD(LoadSettleNo)}) ||
      !v.Record("(I3)", TextField{kTextMaxIterations, kExact,
                                  TEXT_FIELD(Lateral.Options.MaxIterationsPerStep)}) ||
      !v.Record("(ES24.14)", TextField{kTextMaxHeadDisplacement, kRelative,
                                       TEXT_FIELD(Lateral.Options.MaxHeadDisplacement)}) ||
      !v.Record("(ES24.14)", TextField{kTextConvergenceTolerance, kRelative,
                                       TEXT_FIELD(Lateral.Options.ConvergenceTolerance)}) ||
      !v.Record("(ES24.14)", TextField{kTextInitialLoadStep, kRelative,
                                       TEXT_FIELD(Lateral.Options.InitialLoadStep)}) ||
      !v.Record("(I3)",
                TextField{kTextNumIncrements, kExact, TEXT_FIELD(Project.Options.NumIncrements)}) ||
      !v.Record("(I1)",
                TextField{kTextUnitSystem, kExact, TEXT_FIELD(Project.Options.UnitSystem)}) ||
      !v.Record("(/I1)", TextField{kTextPileType, kExact, TEXT_FIELD(Project.Pile.PileType)}) ||
      !v.Record("(I1)",
                TextField{kTextSectionType, kExact, TEXT_FIELD(Project.Pile.SectionType)})) {
    return false;
  }
  const int section = file.Project.Pile.SectionType;
  if (!SectionLine(v, section, true)) return false;
  // The pile width against the section line's first value; an unknown
  // section type has no section line to compare with.
  if (SectionValueCount(section) > 0 &&
      !v.Derived(TextField{kTextPileDiameter, kRelative, TEXT_FIELD(Project.Pile.PileDiameter)},
                 file.Project.Pile.SectionDim[1])) {
    return false;
  }
  // The six pile reals are all read before any is compared, as the older
  // program does: a file broken among them is reported as broken even when
  // one read before the break differs.
  const TextField modulus{kTextPileModulus, kRelative, TEXT_FIELD(Project.Options.PileModulus)};
  const TextField moment{kTextSecondMoment, kRelative, TEXT_FIELD(Project.Pile.SecondMoment)};
  const TextField length{kTextPileLength, kRelative, TEXT_FIELD(Project.Options.PL)};
  const TextField surface{kTextSurfaceAngle, kRelative, TEXT_FIELD(SurfaceAngle)};
  const TextField batter{kTextPileBatter, kRelative, TEXT_FIELD(PileBatter)};
  const TextField ground{kTextGroundSurfaceLevel, kRelative,
                         TEXT_FIELD(Project.Pile.GroundSurfaceLevel)};
  auto readOnly = [](auto field) {
    field.rule = TextRule::kNone;
    return field;
  };
  auto compare = [&](const auto& field) { return v.Derived(field, field.get(file)); };
  if (!v.Record("(ES24.14)", readOnly(modulus)) || !v.Record("(ES24.14)", readOnly(moment)) ||
      !v.Record("(ES24.14)", readOnly(length)) || !v.Record("(ES24.14)", readOnly(surface)) ||
      !v.Record("(ES24.14)", readOnly(batter)) || !v.Record("(ES24.14)", readOnly(ground)) ||
      !compare(modulus) || !compare(moment) || !compare(length) || !compare(surface) ||
      !compare(batter) || !compare(ground) ||
      !v.Record("(I1)", TextField{kTextBendingStiffnessMode, kExact,
                                  TEXT_FIELD(Project.Pile.BendingStiffnessMode)}) ||
      !v.Record("(I2)", TextField{kTextSegmentNo, kExact, TEXT_FIELD(Project.Pile.SegmentNo), 0,
                                  kMaxSegments})) {
    return false;
  }
  for (int i = 1; i <= file.Project.Pile.SegmentNo; ++i) {
    if (!v.Record(
            "(2ES24.14)",
            TextField{kTextSegmentLength, kRelative, TEXT_FIELD(Project.Pile.SegmentLength[i])},
            TextField{kTextSegmentEI, kRelative, TEXT_FIELD(Project.Pile.SegmentEI[i])})) {
      return false;
    }
  }
  if (!v.Record("(I1)",
                TextField{kTextHeadConnection, kExact, TEXT_FIELD(Lateral.HeadCondition)})) {
    return false;
  }
  // The rotational spring belongs to the partially restrained head.
  if (file.Lateral.HeadCondition == kPartiallyRestrainedHead &&
      !v.Record("(ES24.14)", TextField{kTextRotationalSpring, kRelative,
                                       TEXT_FIELD(Lateral.RotationalSpring)})) {
    return false;
  }
  if (!v.Record("(/I2)",
                TextField{kTextLayerNo, kExact, TEXT_FIELD(Project.Soil.LayerNo), 0, kMaxLayers})) {
    return false;
  }
  const int layers = file.Project.Soil.LayerNo;
  for (int i = 1; i <= layers; ++i) {
    const auto param = [&](int k) {
      return TextField{kTextLayerParams, TextRule::kParameter,
                       [ i, k ](auto& r) -> auto& {return r.Project.Soil.LayerParams(k, i);
    }
  };
};
if (!v.Record("(A)",
              TextField{kTextLayerName, TextRule::kText, TEXT_FIELD(Project.Soil.LayerName[i])}) ||
    !v.Record("(I2)", TextField{kTextLayerWaterState, kExact,
                                TEXT_FIELD(Project.Soil.LayerWaterState[i])}) ||
    !v.Record("(ES24.14)",
              TextField{kTextLayerThk, kRelative, TEXT_FIELD(Project.Soil.LayerThk[i])}) ||
    !v.Record("(I2)", TextField{kTextLayerType, kExact, TEXT_FIELD(Project.Soil.LayerType[i])}) ||
    !v.Record("(8ES24.14)", param(1), param(2), param(3), param(4), param(5), param(6), param(7),
              param(8))) {
  return false;
}
}
if (!v.Record("(/I1)",
              TextField{kTextCyclicLoadOption, kExact, TEXT_FIELD(Lateral.LoadTypeOption)})) {
  return false;
}
if (file.Lateral.LoadTypeOption != kOptionDefault &&
    !v.Record("(I5)", TextField{kTextCycleCount, kExact, TEXT_FIELD(Lateral.CyclicLoadCount)})) {
  return false;
}
if (!v.Record("(3ES24.14)",
              TextField{kTextAxialLoad, kRelative, TEXT_FIELD(Project.Loads.AxialLoad)},
              TextField{kTextShearForce, kRelative, TEXT_FIELD(Project.Loads.ShearForce)},
              TextField{kTextHeadMoment, kRelative, TEXT_FIELD(Project.Loads.HeadMoment)}) ||
    !v.Record("(I2)", TextField{kTextDistributedLoadOption, kExact,
                                TEXT_FIELD(Lateral.DistributedLoadOption)})) {
  return false;
}
if (file.Lateral.DistributedLoadOption != kOptionDefault) {
  if (!v.Record("(I3)",
                TextField{kTextDistLoadCount, kExact, TEXT_FIELD(Lateral.DistributedLoadCount), 0,
                          kMaxDistributedLoadRows})) {
    return false;
  }
  for (int row = 1; row <= file.Lateral.DistributedLoadCount; ++row) {
    // The load columns are indexed by node, the row names the node: the
    // node is bounded before the columns are reached through it.
    const auto atNode = [row](auto& r) { return r.Lateral.DistributedLoadNode[row]; };
      if (!v.Record("(I4,2ES24.14)",
                    TextField{kTextDistLoadNode, kExact, TEXT_FIELD(Lateral.DistributedLoadNode[row]),
                              1, kMaxLateralNodes},
                    TextField{kTextDistLoadShear, kRelative,
                              [atNode](auto& r) -> auto& {
                                return r.Lateral.DistributedShear[atNode(r)];
  }
}
, TextField{kTextDistLoadMoment,
            kRelative, [atNode](auto& r) -> auto& {return r.Lateral.DistributedMoment[atNode(r)];
}
})) {
        return false;
      }
}
}
if (!v.Record("(I2)",
              TextField{kTextGroupEffectOption, kExact, TEXT_FIELD(Lateral.GroupEffectOption)})) {
  return false;
}
if (file.Lateral.GroupEffectOption != kOptionDefault) {
  for (int i = 1; i <= layers; ++i) {
    if (!v.Record("(ES24.14)", TextField{kTextPMultiplier, kRelative,
                                         TEXT_FIELD(Project.Soil.PMultiplier[i])})) {
      return false;
    }
  }
}
for (int i = 1; i <= layers; ++i) {
  if (!v.Record(i == 1 ? "(/I10)" : "(I10)",
                TextField{kTextLayerColour, kExact, TEXT_FIELD(Project.Soil.LayerColour[i])}) ||
      !v.Record(
          "(3I3)",
          TextField{kTextDefaultStiffness, kExact, TEXT_FIELD(Project.Soil.DefaultStiffness[i])},
          TextField{kTextDefaultStrength, kExact, TEXT_FIELD(Project.Soil.DefaultStrength[i])},
          TextField{kTextDefaultPYPara, kExact, TEXT_FIELD(Project.Soil.DefaultPYPara[i])})) {
    return false;
  }
}
return TzNodes(v);
}
