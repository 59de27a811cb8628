#pragma once
// The p-y soil models of the lateral pile analysis, one row per
// PYModelCode in one table: its curve, its ultimate resistance, the
// deflections at which its curve is sampled for display, and where its
// moduli sit among a layer's eight parameters. Units: kN, m, kPa, kN/m,
// degrees; rock strengths in MPa.
//
// kind: the load type, 1 static, any other value cyclic.
#include <vector>
//
// Every routine here returns finite values for finite arguments: input that
// leaves a curve or a resistance undefined (a width, a strength, a reference
// deflection or a modulus of zero or less) gives no resistance.

constexpr int kPYCurvePointCount = 25;  // sample deflections of a displayed curve

// The soil resistance per unit length p (kN/m) at the deflection |y|, for
// the curve of `code` scaled by the ultimate resistance pu, the residual
// resistance pr and the reference deflection y50. K is the modulus the
// code reads (subgrade reaction, rock or soil modulus, spring modulus), nu
// its Poisson's ratio, EI the pile's bending stiffness, N the number of load
// cycles. A code outside the table writes nothing.
void PyCurveValue(int code, int kind, int N, double b, double x, double K, double nu, double EI,
                  double pu, double pr, double y50, double y, double& p);

// Why a resistance was set to zero rather than computed; kPYComputed when it
// was computed as the model says.
enum PYResistanceNote {
  kPYComputed = 0,
  kPYNoWidth,       // pile width zero or negative
  kPYNoStrength,    // strength (c, phi or rock strength) out of its range
  kPYNoUnitWeight,  // effective unit weight negative, or zero where it divides
  kPYNotFinite,     // the model's formulas give no finite value here
};
const char* PYResistanceNoteText(PYResistanceNote note);

// The pile batter and ground-slope angles (degrees) that the corrections of
// the ultimate resistance are made for: a batter within a quarter turn of
// the vertical, and a slope below 45 degrees, where the slope factor of a
// load towards the downhill side has its pole. Beyond them the factors mean
// nothing: the batter factor's cubic turns negative past about 590 degrees
// and overflows for absurd angles, the slope factor turns negative.
constexpr double kLargestBatterAngle = 90.0;
constexpr double kSlopeAnglePole = 45.0;
bool InclinationsInRange(double batterAngle, double slopeAngle);

// Ultimate resistance f, second resistance g (kN/m) and reference deflection
// yRef (m) of the model `code` at depth x, corrected for a sloping ground
// (slopeAngle) and a battered pile (batterAngle); only the sign of H, the
// horizontal head load, matters. s is c (kPa), phi (degrees) or the rock
// strength (MPa); pa and pb the model's two parameters. A model that sets no
// yRef leaves it; a code outside the table only applies the batter factor.
PYResistanceNote PYUltimateResistance(int code, int soilClass, int waterState, double gammaEff,
                                      double s, double pa, double pb, int kind, double slopeAngle,
                                      double batterAngle, double H, double b, double x, double& f,
                                      double& g, double& yRef);

// The 25 sample deflections of the curve of `code` at depth x, scaled by the
// width b or the reference deflection yRef. A code without a list leaves y.
void PYDeflectionPoints(int code, int kind, double b, double x, double yRef,
                        double (&y)[kPYCurvePointCount]);

// Display name of a p-y model; empty for a code with none.
const char* PYModelName(int code);

// Every code of the table, in order.
std::vector<int> PYModelCodes();

// The model code as a layer stores it, a real in parameter slot 6,
// truncated; a value beyond any code reads as 0, no model.
constexpr int kPYModelCodeSlot = 6;
int PYModelCodeOf(double stored);

// How the spring stiffness and the displayed curve of a model read a node.
enum class PYFirstDeflection {
  kHundredthOfReference,  // y_r / 100
  kHalfReference,         // clays: y_r / 2, step y_r / 10
  kReference,             // elastic laws: y_r
  kWeakRock,              // from the initial modulus of weak rock
  kLiquefiedSand,         // by the size of y_r against the width
};
struct PYStiffnessRule {
  bool known = false;             // the code has a row in the table
  bool noResistance = false;      // air and water
  int modulusSlot = 0;            // parameter slot of E_m, 0 none
  int poissonSlot = 0;            // parameter slot of nu, 0 none
  bool elasticReference = false;  // y_r = f / (0.65 E_m / (1 - nu^2)), not the stored y_ref
  PYFirstDeflection first = PYFirstDeflection::kHundredthOfReference;
};
PYStiffnessRule PYStiffnessRuleOf(int code);
