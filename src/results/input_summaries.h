#pragma once
// The pile and soil input summaries of the Define menu: the project's
// input as entered, in texts, one property per row.
#include <string>

#include "project/core/one_based.h"
#include "project/core/project_data.h"

constexpr int kPileSummaryRows = 13;
constexpr int kSoilSummaryRows = 31;

using PileSummaryTexts = Arr1<std::string, kPileSummaryRows>;
using SoilSummaryTexts = Arr1<std::string, kSoilSummaryRows>;

// Row labels of the pile summary in the unit system, and the value texts of
// the pile; "-" where the section type has no such dimension. For a
// user-defined section the entered perimeter and area become the pile's
// derived perimeter and area first.
void PileSummaryLabels(int unitSystem, PileSummaryTexts& labels);
void PileSummaryValues(PileData& pile, const AnalysisOptions& options, PileSummaryTexts& values);

// Row labels of the soil summary in the unit system.
void SoilSummaryLabels(int unitSystem, SoilSummaryTexts& labels);
// The 31 texts of layer `layer` of the project: the common rows, then the
// rows its analysis model uses; "-" elsewhere, and everywhere for a layer
// number the table does not hold.
void FormatSoilSummaryColumn(SoilSummaryTexts& texts, int layer);
