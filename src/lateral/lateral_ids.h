#pragma once
#include "base/analyze_dialog_ids.h"

// Dialogs of the dormant lateral-pile routines and the controls that the
// shell's tables name.

constexpr int kDistributedLoadOptionDialog = 112;
constexpr int kGroupEffectOptionDialog = 123;
constexpr int kCyclicLoadDialog = 125;
constexpr int kPMultiplierDialog = 127;
constexpr int kDistributedLoadTableDialog = 131;
constexpr int kAdvancedStiffnessDialog = 134;
constexpr int kStiffnessInputDialog = 137;

constexpr int kDistributedLoadPlot = 1163;     // dialog 131
constexpr int kAdvancedStiffnessRadio = 1077;  // dialog 134

// Dialog 129 "Run" of the lateral analysis and its controls.
namespace lateral_ids {

constexpr int kRunDialog = 129;
constexpr int kStartAnalysisButton = 1062;
constexpr int kRunProgressBar = 1071;

// The outcome goes into the run report of the analysis dialog
// (kAnalyzeDialog, kAnalyzeReportText: base/analyze_dialog_ids.h).

}  // namespace lateral_ids

// The lateral input pages: their templates and controls.
namespace lateral_page_ids {

// 125 "Cyclic Load Option".
constexpr int kStaticLoadRadio = 1013;
constexpr int kCyclicLoadRadio = 1036;
constexpr int kCycleLabel = 1002;
constexpr int kCycleField = 1035;
constexpr int kCyclicOkButton = 1249;

// 112 "Distributed Load Input Option".
constexpr int kNoDistributedLoadRadio = 1119;
constexpr int kManualDistributedLoadRadio = 1120;
constexpr int kDefineDistributedLoadButton = 1112;
constexpr int kDistributedOkButton = 1250;

// 131 "Distributed Load Table" and its column templates 132 and 128.
constexpr int kDistributedLoadGrid = 1116;
constexpr int kUnusedLoadGrid = 1103;
constexpr int kAddLoadRowButton = 1166;
constexpr int kDeleteLoadRowButton = 1167;
constexpr int kApplyLoadTableButton = 1168;
constexpr int kDistributedLoadColumns = 132;
constexpr int kUnusedLoadColumns = 128;
constexpr int kNodeColumn = 1;
constexpr int kDepthColumn = 2;
constexpr int kShearColumn = 3;
constexpr int kMomentColumn = 4;
constexpr int kDisplacementColumn = 5;

// 123 "Group Effect Input Option".
constexpr int kNoGroupEffectRadio = 1113;
constexpr int kManualGroupEffectRadio = 1114;
constexpr int kDefinePMultiplierButton = 1111;
constexpr int kGroupOkButton = 1251;

// 127 "Input Table for P-Multipliers" and its column template 111.
constexpr int kPMultiplierGrid = 1117;
constexpr int kPMultiplierColumns = 111;
constexpr int kLayerColumn = 1;
constexpr int kMultiplierColumn = 2;

// 134 "Advanced Bending Stiffness Option".
constexpr int kNonLinearStiffnessRadio = 1088;
constexpr int kNonLinearSegmentsButton = 1034;
constexpr int kLinearSegmentsButton = 1161;

// 137 "Bending Stiffness Input".
constexpr int kSegmentSketch = 1164;
constexpr int kSegmentList = 1147;
constexpr int kAddSegmentButton = 1165;
constexpr int kDeleteSegmentButton = 1162;
constexpr int kSaveSegmentButton = 1145;
constexpr int kStiffnessHeading = 1209;
constexpr int kSegmentLengthField = 1211;
constexpr int kSegmentLengthUnit = 1212;
constexpr int kElasticStiffnessField = 1213;
constexpr int kElasticStiffnessUnit = 1214;
constexpr int kDefaultStiffnessButton = 1215;
constexpr int kPlasticMomentRadio = 1216;
constexpr int kStructureSectionsRadio = 1217;
constexpr int kDefineSectionsButton = 1218;
constexpr int kPlasticMomentField = 1219;
constexpr int kPlasticMomentUnit = 1220;

// 154, the pile page built from one-row grids, and its templates 155-159.
constexpr int kGridPilePage = 154;
constexpr int kPileTypeGrid = 1375;
constexpr int kSectionTypeGrid = 1376;
constexpr int kSectionSketchField = 1140;
constexpr int kPilePropertiesGrid = 1377;
constexpr int kLoadingGrid = 1378;
constexpr int kAxialForceGrid = 1379;
constexpr int kGridPileApplyButton = 1246;
constexpr int kGridPileRunButton = 1075;

}  // namespace lateral_page_ids
