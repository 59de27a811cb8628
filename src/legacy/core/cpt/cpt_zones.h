#pragma once
// Zones of the normalised soil-behaviour-type chart (Robertson 1990):
// normalised friction ratio Fr (%) across, stress-normalised cone
// resistance Qtn up.

// The zone 1 to 9 of the chart that holds the point (Fr, Qtn), the point
// rounded to single precision as the chart's vertices are; 0 outside every
// zone and for values that are not finite. The boundary belongs to a zone;
// on a boundary two zones share, the lower number wins.
void CptSoilBehaviourZone(double fr_percent, double qtn, int& zone);
