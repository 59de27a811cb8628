#pragma once
// The load-settlement curve at the pile head: dialog 144 with its graph,
// capacity summary, working-load marker and table.
#include <string>
#include <vector>

// Draws the curve of n points (loads in kN or tons, settlements in m or
// inches as stored) into graphics field 1181 of dialog 144.
void PlotLoadSettlement(const double* loads, const double* settlements, int n, int unitSystem);

// The pile-top settlement as the graph writes it: millimetres in SI,
// inches otherwise, trimmed.
std::string PileTopSettlementText(double topSettlement, int unitSystem);

// The capacity summary written into the graph, top line first: capacity,
// pile weight, end bearing, shaft resistance, settlement method.
std::vector<std::string> LoadSettlementSummaryLines(int unitSystem);
