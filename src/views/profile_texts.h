#pragma once
// The texts of the ground profile and of the result plots, composed from the
// project: layer strengths and models, dimensions, the pile-section block,
// plot titles with their units. Numbers enter a text formatted by their edit
// descriptor with the blanks around them removed.
#include <string>

#include "project/core/design_code_texts.h"
#include "project/core/project_data.h"

// A print sets the texts at the printer's size with their advances
// unhinted: a line can come out a few hundredths wider than on the screen.
// Texts placed against a picture's edges are measured this much wider, so
// that the paper holds them whole too.
inline constexpr double kPrintWidening = 1.05;

// A number by its edit descriptor, leading and trailing blanks removed.
std::string FormattedNumber(double value, const std::string& descriptor);

// Name of the analysis model as the profile shows it.
std::string ModelText(int analysisModel);
// "Phi = 35.000 (deg)", "SPT-N = 20 (Blow Counts)", "No Strength", ...
std::string StrengthText(const ProjectDataSet& p, int layer);
// The label and value columns of a layer's text block (lines separated by
// carriage returns), for the flags that are on; both empty when all are off.
void LayerTextBlock(const ProjectDataSet& p, int layer, std::string& labels, std::string& values);
// "Layer No   7 #"
std::string LayerNumberLabel(int layer);

std::string PileLengthText(const ProjectDataSet& p);
std::string AxialForceText(const ProjectDataSet& p);
// Label and value columns of the pile-section block.
void PileSectionBlock(const ProjectDataSet& p, std::string& labels, std::string& values);

// " (kPa)" / " (lbs/ft^2)" for quantity 1 (a unit resistance), " (kN)" /
// " (tons)" for the forces.
std::string QuantityUnitText(int k, int unitSystem);
// The capacity plot's title: the quantity's title, the code suffix, and the
// plug condition of a driven H or pipe section, with the unit.
std::string CapacityPlotTitle(const ProjectDataSet& p, const std::string& quantityTitle, int k);
