#pragma once
// Controls of the soil layer dialog (120) and its Basic (121) and Advanced
// (122) pages, shared by the fill, read and list routines. The dialog, its
// pages and the fields of the record's values are bound in
// project/core/edit_places.h.
#include "project/core/edit_places.h"

namespace soil_ids {

// Dialog 120.
constexpr int kTab = 1001;
constexpr int kLayerList = 1005;
constexpr int kSoilTypeCombo = 1006;
constexpr int kLayerName = 1019;
constexpr int kColourBox = 1020;
constexpr int kAddButton = 1099;
constexpr int kInsertButton = 1100;
constexpr int kDeleteButton = 1101;
constexpr int kOkButton = 1097;
constexpr int kApplyButton = 1337;

// Page 121.
constexpr int kThicknessUnit = 1367;
constexpr int kBelowWater = 1294;
constexpr int kUnitWeightUnit = 1292;
constexpr int kDirectRadio = 1074;
constexpr int kSptRadio = 1256;
constexpr int kCptRadio = 1290;
constexpr int kStrengthUnit = 1258;
constexpr int kDefaultIncrement = 1008;
constexpr int kIncrementCaption = 1260;
constexpr int kIncrementUnit = 1259;
constexpr int kSptMaxFsLabel = 1441;
constexpr int kSptMaxFbLabel = 1442;

constexpr int kUnitWeightGroup[] = {1293, 1291, 1292};
constexpr int kStrengthRadios[] = {1257, 1074, 1256, 1290};
constexpr int kStrengthValue[] = {1288, 1258};
constexpr int kIncrementGroup[] = {1296, 1008, 1289, 1260, 1259};
constexpr int kSptGroup[] = {1431, 1433, 1443, 1435, 1434, 1444, 1436, 1437,
                             1432, 1439, 1440, 1438, 1441, 1445, 1442, 1446};

// Page 122.
constexpr int kMethodCombo = 1102;
constexpr int kDefaultParams = 1286;
constexpr int kParamGroup = 1037;
constexpr int kRowLabels[] = {1262, 1263, 1264, 1272, 1274};
constexpr int kRowUnits[] = {1284, 1285, 1265, 1273, 1275};
constexpr int kDefaultStiffness = 1009;
constexpr int kStiffnessControls[] = {1009, 1039, 1028, 1281};
constexpr int kDefaultMax = 1287;
constexpr int kMaxFsUnit = 1298;
constexpr int kMaxFbUnit = 1300;
constexpr int kMaxBlock[] = {1040, 1287, 1282, 1283, 1297, 1298, 1299, 1300};
constexpr int kTzGroup = 1266;
constexpr int kQwGroup = 1267;
constexpr int kTzMethodRadio = 1270;
constexpr int kTzUserRadio = 1271;
constexpr int kQwMethodRadio = 1268;
constexpr int kQwUserRadio = 1269;

}  // namespace soil_ids
