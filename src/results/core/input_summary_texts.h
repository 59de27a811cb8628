#pragma once
// The pile and soil input summaries of the Define menu: the project's
// input as entered, in texts, one property per row.
#include <cstddef>
#include <string>

#include "base/core/one_based.h"
#include "project/core/project_data.h"

constexpr int kPileSummaryRows = 13;
constexpr int kSoilSummaryRows = 31;

using PileSummaryTexts = Arr1<std::string, kPileSummaryRows>;
using SoilSummaryTexts = Arr1<std::string, kSoilSummaryRows>;

// Row labels of the pile summary in the unit system, and the value texts of
// the pile; "-" where the section type has no such dimension. A
// user-defined section shows the perimeter and area entered for it.
void PileSummaryLabels(int unitSystem, PileSummaryTexts& labels);
void FormatPileSummaryColumn(const PileData& pile, const AnalysisOptions& options,
                             PileSummaryTexts& values);

// Row labels of the soil summary in the unit system.
void SoilSummaryLabels(int unitSystem, SoilSummaryTexts& labels);
// The 31 texts of layer `layer` of the soil table: the common rows, then the
// rows its analysis model uses; "-" elsewhere, and everywhere for a layer
// number the table does not hold.
void FormatSoilSummaryColumn(SoilSummaryTexts& texts, const SoilLayerTable& soil, int layer);

// Whether the soil summary has rows of its own for a model: an unknown code
// fills only the common rows.
bool SoilSummaryHasModelRows(int code);

// A text as a summary cell holds it: its first 100 characters.
constexpr std::size_t kSummaryCellWidth = 100;
std::string SummaryCell(std::string s);
