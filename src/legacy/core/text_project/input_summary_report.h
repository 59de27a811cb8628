#pragma once
// The fixed-column summary of a project's axial input that the older
// project viewer writes to "New.DAT" and shows: banner, options, pile, the
// soil tables with their notes, and the load. Every line ends with "\n".
#include <string>

#include "project/core/project_data.h"

std::string InputSummaryReport(const ProjectDataSet& project);
// The "Soil Layer Information" section alone.
std::string SoilLayerInformation(const SoilLayerTable& soil);
