/*
 * Default values of a layer: the resistance limits for each unit system, the starting parameters
 * of each analysis method, and the routines that fill a layer's default boxes or build a whole new
 * layer. MakeNewLayer sets the layer's basic inputs and then hands over to SetLayerDefaults.
 * SetLayerDefaults branches on the model's kind from ModelUnitsOf. For methods with boxes, it
 * passes the layer's strength, top depth and limits to MethodStartValues.
 */
#include "project/core/new_layer.h"

#include "project/core/analysis_models.h"
#include "project/core/soil_correlations.h"
#include "project/core/units.h"

double DefaultMaxShaft(int unitSystem) {
  return unitSystem == kUnitsEnglish ? 62656.30263269123 : 3000.0;
}

double DefaultMaxBase(int unitSystem) {
  return unitSystem == kUnitsEnglish ? 18796890.789807368 : 900000.0;
}

namespace {

// Slot 4 is the rock mass modulus derived from the strength in MPa; the other four are fixed.
void GeneralRockValues(double rockStrengthMPa, int unitSystem, MethodParams& s) {
  s[1] = 0.63;
  s[2] = 0.5;
  s[3] = 2.5;
  s[4] = RockMassModulus(rockStrengthMPa, unitSystem);
  s[5] = 0.25;
}

}  // namespace

MethodParams MethodStartValues(int model, double f, int inputKind, int unitSystem, double z,
                               double maxFs, double maxFb) {
  MethodParams s;
  // Models not listed return the parameters as constructed.
  switch (model) {
    case kApiClay:
    case kUsaceClay:
      s[1] = 0.5;
      break;
    case kIcpClay:
      s[1] = 2.0;
      s[2] = 5.0;
      s[3] = 25.0;
      break;
    case kApiSand:
    case kUsaceSand: {
      const double phi = StrengthAsFrictionAngle(f, inputKind, unitSystem);
      s[1] = SandBeta(phi);
      // API sand takes its own Nq; USACE sand gets s[2] through BearingFactorNq's output argument.
      if (model == kApiSand)
        s[2] = ApiSandNq(phi);
      else
        BearingFactorNq(phi, s[2]);
      break;
    }
    case kIcpSand:
    case kFugroSand:
    case kUwaSand:
      s[1] = 29.0;
      break;
    case kFhwaClay:
      s[1] = FhwaClayAlpha(StrengthAsShearStrengthKPa(f, inputKind, unitSystem));
      break;
    // The FHWA betas follow the depth of the layer's top, wherever the
    // layer stands; a method change proposes the same as the page shown.
    case kFhwaSand:
      s[1] = FhwaSandBeta(z);
      break;
    case kFhwaGravellySand:
      s[1] = FhwaGravellySandBeta(z);
      break;
    case kFhwaGravel:
      s[1] = FhwaGravelBeta(z);
      break;
    case kRationalBeta: {
      double phi = 0, n = 0;
      RationalBetaInputs(f, inputKind, unitSystem, phi, n);
      s[1] = RationalBetaK0(phi, n);
      s[2] = 1.0;
      s[3] = 0.47;
      s[4] = 0.8;
      break;
    }
    case kGeneralRock:
      GeneralRockValues(StrengthAsRockStrengthMPa(f, inputKind, unitSystem), unitSystem, s);
      break;
    case kUserDrivenClay:
    case kUserDrivenSand:
    case kUserBoredSand:
      // These start from the limits passed in, so a downdrag layer, whose limits are 0, starts at
      // 0.
      s[1] = maxFs;
      s[2] = maxFb;
      break;
    case kUserBoredClay:
      s[1] = 50.0;
      s[2] = 1000.0;
      break;
    case kUserRock:
      s[1] = 500.0;
      s[2] = 7500.0;
      s[3] = RockMassModulus(StrengthAsRockStrengthMPa(f, inputKind, unitSystem), unitSystem);
      s[4] = 0.25;
      break;
    default:
      break;
  }
  return s;
}

void SetLayerDefaults(SoilLayerTable& s, int k, int unitSystem) {
  // A position outside the table changes nothing.
  if (k < 1 || k > kMaxLayers) return;
  const ModelUnits kind = ModelUnitsOf(s.AnalysisModel[k]);
  if (kind == ModelUnits::None) return;  // a code no page offers
  if (kind == ModelUnits::Null) {
    // As the layer's page stores a null layer: nothing to default.
    s.StrengthInput[k] = 0;
    s.DefaultStrength[k] = 0;
    s.DefaultStiffness[k] = 0;
    s.DefaultPYPara[k] = 0;
    s.DefaultMaxResistance[k] = 0;
    s.TZCurveOption[k] = 0;
    s.QWCurveOption[k] = 0;
    s.MaxFs[k] = 0.0;
    s.MaxFb[k] = 0.0;
    return;
  }
  // Every modelled layer, SPT-based ones too, takes its method's own t-z and q-w curves.
  s.TZCurveOption[k] = 1;
  s.QWCurveOption[k] = 1;
  // SPT-based layers stop here, keeping their strength, constants and limits.
  if (kind == ModelUnits::Spt) return;
  s.DefaultStrength[k] = 1;
  s.DefaultStiffness[k] = 1;
  s.DefaultPYPara[k] = 1;
  // A layer with downdrag carries no shaft or base resistance: its limits
  // are 0, and the page, which hides them, has no box ticked for them.
  const bool downdrag = s.NSFFlag[k] != 0;
  s.DefaultMaxResistance[k] = downdrag ? 0 : 1;
  // The limits are set before MethodStartValues, which reads them for the user-defined driven
  // methods.
  s.MaxFs[k] = downdrag ? 0.0 : DefaultMaxShaft(unitSystem);
  s.MaxFb[k] = downdrag ? 0.0 : DefaultMaxBase(unitSystem);
  // "Set to Default Value" of the increment: the strength does not grow.
  s.LayerParams(8, k) = 0.0;
  // The strength is slot 2; the top depth comes from the thicknesses of the layers above.
  const MethodParams v =
      MethodStartValues(s.AnalysisModel[k], s.LayerParams(2, k), s.StrengthInput[k], unitSystem,
                        LayerTopDepth(s, k, unitSystem), s.MaxFs[k], s.MaxFb[k]);
  // Method parameters 1..5 land in slots 3..7, leaving slot 8 at the 0 set above.
  for (int i = 1; i <= 5; ++i) s.LayerParams(i + 2, k) = v[i];
}

bool MakeNewLayer(SoilLayerTable& s, int k, int pileType, int unitSystem) {
  if (k < 1 || k > kMaxLayers) return false;
  const bool en = unitSystem == kUnitsEnglish;
  const bool bored = pileType == kBoredPile;
  s.LayerType[k] = kCohesiveSoil;
  // 10 m, or the same depth in feet.
  s.LayerThk[k] = en ? 32.80839895013123 : 10.0;
  s.LayerWaterState[k] = 1;
  s.StrengthInput[k] = kDirectStrength;
  s.NSFFlag[k] = 0;
  s.DowndragForce[k] = 0.0;
  // Clearing every slot first keeps no value of the layer that held position k before.
  for (int slot = 1; slot <= kLayerParamSlots; ++slot) s.LayerParams(slot, k) = 0.0;
  s.LayerParams(1, k) = en ? 114.58584625466573 : 18.0;
  s.LayerParams(2, k) = en ? 730.9901973813977 : 35.0;
  // Bored piles start on FHWA clay, all others on API clay.
  s.AnalysisModel[k] = bored ? kFhwaClay : kApiClay;
  // Runs last because it reads the model, strength, input kind, downdrag flag and thicknesses just
  // set.
  SetLayerDefaults(s, k, unitSystem);
  return true;
}
