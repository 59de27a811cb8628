// Presentation graphs.
#include "kit/graph.h"

namespace kit {

void KitGraphNew(int, int, int) { }
void KitGraphOptionString(const std::string&) { }
void KitGraphSetStyle(int, int, int, int, int, int, int) { }
void KitGraphSetMarker(int, int) { }
void KitGraphLayoutCounts(int, int) { }
void IPgUnits(double, double, double, double) { }
void KitGraphArea(double, double, double, double) { }
void KitGraphPolyline(const double*, const double*, int) { }
void KitGraphLine(double, double, double, double) { }
void KitGraphToUnits(double, double, double&, double&) { }
void KitGraphXFraction(double) { }
void KitGraphYFraction(double) { }
void KitGraphSizeFraction(double) { }
void KitGraphXTitle(const std::string&, const std::string&) { }
void KitGraphXTitleAlt(const std::string&, const std::string&) { }
void KitGraphYTitle(const std::string&, const std::string&) { }
void KitGraphExtraAxisTitle(const std::string&, const std::string&) { }
void KitGraphFrame() { }
void KitGraphAxisOptionA(int, double) { }
void KitGraphAxisOptionB(int, double) { }
void KitGraphXValue(double) { }
void KitGraphYValue(double) { }
void KitGraphDecimals(int) { }
void KitGraphXTicks(const std::vector<double>&) { }
void KitGraphYTicks(const std::vector<double>&) { }
void KitGraphXAngle(double, double) { }
void KitGraphYAngle(double, double) { }
void KitGraphXTickLength(double) { }
void KitGraphYTickLength(double) { }
void KitGraphXNumbers(const std::string&) { }
void KitGraphYNumbers(const std::string&) { }
void KitGraphExtraAxisNumbers(const std::string&) { }
void KitGraphXAxis(int) { }
void KitGraphYAxis(int) { }
void KitGraphPlotPairs(const double*, const double*, std::optional<int>) { }
void KitGraphKeyArea(double, double, double, double) { }
void KitGraphKey(const std::vector<std::string>&, const std::string&, std::optional<int>) { }

}  // namespace kit
