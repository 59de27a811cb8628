#pragma once
// The project data set: everything the engineer enters for one project.
// One project exists at a time (gProject); dialogs fill from it and read back
// into it, the analysis works on converted copies of it.
#include <string>

#include "base/core/fixed_text.h"
#include "base/core/one_based.h"

constexpr int kMaxLayers = 50;
constexpr int kLayerParamSlots = 8;
constexpr int kMaxIncrements = 300;  // nodes 1..301 fit the result arrays
constexpr int kMaxNodes = kMaxIncrements + 1;
constexpr int kMaxSegments = 10;

enum UnitSystemKind { kUnitsSI = 1, kUnitsEnglish = 2 };
enum DesignCodeKind {
  kWorkingLoad = 1,
  kAashto = 2,
  kEc7UkAnnex = 3,
  kEc7Others = 4,
  kAs2159 = 5,
  kEc7Singapore = 6,
  kEc7Malaysia = 7
};
enum PileTypeKind { kDrivenPile = 1, kBoredPile = 2 };
enum SectionTypeKind {
  kCircular = 1,
  kRectangular = 2,
  kOctagonal = 3,
  kHSection = 4,
  kPipeSection = 5,
  kUserDefinedSection = 6
};
enum LayerTypeKind { kNullMaterial = 1, kCohesiveSoil = 2, kCohesionlessSoil = 3, kRock = 4 };
enum StrengthInputKind { kDirectStrength = 1, kSptN = 2, kCpt = 3 };
enum LoadingTypeKind { kCompression = 1, kUplift = 2 };
enum PlugConditionKind { kPlugged = 1, kUnplugged = 2 };
enum SettlementMethodKind { kLoadTransferMethod = 1, kFlemingMethod = 2 };

struct ProjectInfo {
  FixedText<64> ProjectTitle;
  FixedText<64> JobNumber;
  FixedText<64> ProjectDate;
  FixedText<64> DesignEngineer;
  FixedText<64> ProjectDescription;
  FixedText<64> ClientName;
  // Working path of the project; not part of the project file, and not cut
  // to the file's 256-character field inside the program.
  std::string ProjectFilePath;
};

struct AnalysisOptions {
  int NumIncrements = 0;
  int PileLNE = 0;
  int UnitSystem = 0;
  int PlugCondition = 0;
  double InternalShaftFactor = 0;
  double DepthParamX1 = 0;
  double DepthParamX2 = 0;
  double MinPileLength = 0;  // shown by the options dialog only
  double PL = 0;             // maximum pile length Lmax
  double PileModulus = 0;
  int SettlementMethod = 0;
  double FlemingMs = 0;
  double FlemingKe = 0;
  double FlemingEb = 0;
};

struct DesignSettings {
  int DesignCode = 0;
  Arr1<double, 4> FactoredLoad;
  double ModelFactor = 0;
  Arr1<double, 8> ResistanceFactor;
  int ExplicitSLS = 0;
};

struct PileData {
  int PileType = 0;
  int SectionType = 0;
  Arr1<double, 4> SectionDim;
  double PilePerimeter = 0;
  double ToeArea = 0;
  double SecondMoment = 0;
  double PileDiameter = 0;
  double SettlementPileLength = 0;
  double GroundSurfaceLevel = 0;
  double DBGS = 0;    // depth of the pile top below the existing ground
  double PileLC = 0;  // pile length of the result plots, copied from PL
  // Ground-surface slope and pile batter of the lateral input (degrees);
  // no input page sets them yet, so they stay 0 (not stored).
  double SurfaceAngle = 0;
  double PileBatter = 0;
  // Bending-stiffness input of the lateral-pile routines (not stored).
  int BendingStiffnessMode = 0;
  int SegmentNo = 0;
  Arr1<double, kMaxSegments> SegmentLength;
  Arr1<double, kMaxSegments> SegmentEI;
};

struct PileHeadLoads {
  int LoadingType = 0;
  double AxialLoad = 0;
  double ShearForce = 0;  // lateral input only, not stored
  double HeadMoment = 0;  // lateral input only, not stored
};

struct SoilLayerTable {
  int LayerNo = 0;
  Arr1<FixedText<256>, kMaxLayers> LayerName;
  Arr1<int, kMaxLayers> LayerColour;
  Arr1<double, kMaxLayers> LayerThk;
  Arr1<int, kMaxLayers> LayerType;
  Arr1<int, kMaxLayers> LayerWaterState;
  Arr1<int, kMaxLayers> StrengthInput;
  Arr1<int, kMaxLayers> AnalysisModel;
  Arr2<double, kLayerParamSlots, kMaxLayers> LayerParams;  // (slot, layer)
  Arr1<double, kMaxLayers> MaxFs;
  Arr1<double, kMaxLayers> MaxFb;
  Arr1<int, kMaxLayers> DefaultMaxResistance;
  Arr1<int, kMaxLayers> DefaultStrength;
  Arr1<int, kMaxLayers> DefaultStiffness;
  Arr1<int, kMaxLayers> DefaultPYPara;
  Arr1<int, kMaxLayers> TZCurveOption;
  Arr1<int, kMaxLayers> QWCurveOption;
  Arr1<int, kMaxLayers> NSFFlag;
  Arr1<double, kMaxLayers> DowndragForce;
  // Lateral input only, not stored: a layer carries its full soil
  // resistance until group effects are entered.
  Arr1<double, kMaxLayers> PMultiplier;

  SoilLayerTable() { PMultiplier.fill(1.0); }
};

// The six records of one project.
struct ProjectDataSet {
  ProjectInfo Info;
  AnalysisOptions Options;
  DesignSettings Design;
  PileData Pile;
  PileHeadLoads Loads;
  SoilLayerTable Soil;
};

// The one project of the process; zero until a project is created or opened.
extern ProjectDataSet gProject;

// Fills every field that has a new-project default. `today` is the creation
// date as dd/mm/yyyy. Layer entries beyond 2 and the lateral inputs keep
// their previous contents.
void ApplyNewProjectDefaults(ProjectDataSet& p, const std::string& today);

// Colour as stored: red + 256*green + 65536*blue.
constexpr int RgbColour(int r, int g, int b) { return r + 256 * g + 65536 * b; }
