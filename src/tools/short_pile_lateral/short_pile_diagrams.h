#pragma once
// Pictures of the short-pile tool in graphics control 1357 of dialog 148:
// the load sketch (DrawLateralShortPileSketch, short_pile_tool.h) and one
// result diagram per method, drawn to the calculated length. Lengths in m,
// forces in kN, moments in kN.m, pressures in kPa, resistances in kN/m.
#include <string>

void PlotLateralShortPileCohesive(double D, double Su, double H, double BM, double L, double topGap,
                                  double f, double g, double resistance);
void PlotLateralShortPileCohesionless(double D, double gamma, double phiDeg, double H, double BM,
                                      double L, double f, double toePressure);
void PlotLateralShortPileRock(double D, double qu, double H, double BM, double L,
                              double rotationDepth, double resistance);

// From now on the picture is the load sketch again (inputs have changed, or
// the tool was opened): later redraws draw the sketch.
void ForgetShortPileDiagram();

// A number as the tool shows it: two decimals, no blanks ("(F12.2)"; a value
// too wide for that shows as asterisks).
std::string ShortPileNumberText(double value);
