#pragma once
// Rules of the result curves that need no drawing.
#include <string>
#include <vector>

#include "project/core/result_data.h"

// Palette colour and marker symbol of t-z curve k (1-based): the colours
// repeat after 25 curves, the markers after 13, and curves past the 104th
// take the first marker.
int TzCurveColour(int k);
int TzCurveMarker(int k);

// The pile-top settlement as the load-settlement graph writes it:
// millimetres in SI, inches otherwise, trimmed.
std::string PileTopSettlementText(double topSettlement, int unitSystem);

// The capacity summary written into the load-settlement graph, top line
// first: capacity, pile weight, end bearing, shaft resistance, settlement
// method.
std::vector<std::string> LoadSettlementSummaryLines(const SettlementResults& s, int loadingType,
                                                    int settlementMethod, int unitSystem);
