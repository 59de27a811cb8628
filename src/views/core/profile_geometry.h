#pragma once
// Geometry of the main picture: the world coordinates of the ground profile
// (the soil column and the pile, x fixed from -50 to 50), the outlines of the
// layer bands and of the pile in them, the hit test of a mouse position, and
// the scales of the result plots. Plain computations over the project; the
// drawing routines and the hit test use the same numbers, so a click lands
// on exactly what was drawn.
#include <vector>

#include "project/core/project_data.h"
#include "project/core/result_data.h"

// World coordinates of the ground profile, computed afresh at every use.
struct ProfileFrame {
  double T = 0;           // ground surface
  double S = 0;           // column depth: the sum of the layers' thicknesses
  double soilBottom = 0;  // level of the last layer's bottom (B without layers)
  double B = 0;           // bottom of the picture's column: the soil's, or the toe's below it
  double H0 = 0;          // T - B
  double Ymax = 0, Ymin = 0;
  double Xmin = -50, Xmax = 50;
  double H = 0;  // picture height Ymax - Ymin
  double M = 0;  // the profile's top margin Ymax - T (a legend's band above it aside)
  // The results view's legend has a band of its own at the picture's top,
  // above every text of the profile (see ComputeResultsViewFrame).
  bool legendBand = false;
};
ProfileFrame ComputeProfileFrame(const ProjectDataSet& p);

// The texts of the profile above the ground surface: the load's text and
// the pile-section block stand from this share of the picture's height
// above the pile top and the ground surface.
constexpr double kTopTextsShare = 0.135;
// The elevation scale's unit a line or more above the ground surface, and
// its title a line or more above the unit, for texts `line` high.
struct ElevationTitleLevels {
  double unit = 0, title = 0;
};
ElevationTitleLevels ComputeElevationTitleLevels(const ProfileFrame& f, double line);
// The water-table sign reaches this share of the picture's height above
// the water level.
constexpr double kWaterSignHeight = 0.015;
// The pile-section block as laid out: its lines (its rows as broken to
// its columns) and whether it stands above the elevation scale's title
// (from the picture's left edge) rather than beside it.
struct PileSectionShape {
  int lines = 0;
  bool aboveElevationTitle = false;
};
// The lowest level the pile-section block may reach: above the ground and
// above a water-table sign that stands on the ground surface, and above the
// elevation scale's title where the block stands over it.
double PileSectionFloor(const ProfileFrame& f, double line, bool aboveElevationTitle = false);
// The top edge of the pile-section block, its lines down from there: a
// share of the picture's height above the ground surface, or higher where
// the block needs more room to stand whole above its floor; never above
// the picture's top edge.
double PileSectionTop(const ProfileFrame& f, double line, const PileSectionShape& section);
// The highest level the profile's own texts reach above the ground
// surface, for texts `line` high and the pile-section block `section`
// (no lines: none).
double ProfileTextsTop(const ProfileFrame& f, double line, const PileSectionShape& section = {});
// Whether a picture `heightPixels` high, with texts `linePixels` high,
// makes room for the pile-section block `section` whole: in the profile
// (`titleLines` 0) or in the results view beside its value axis's texts,
// whose title takes `titleLines`.
bool PileSectionHeld(double linePixels, int heightPixels, const PileSectionShape& section,
                     int titleLines);
// The frame of the ground profile in a picture `heightPixels` high with
// texts `linePixels` high: the profile's own, reaching further up where
// the pile-section block would otherwise leave the picture, so that it
// stands whole (M, the profile's own top margin, stays as it is); the
// profile's own frame where the picture is too low to hold it at all.
ProfileFrame ComputeProfileViewFrame(const ProjectDataSet& p, double linePixels, int heightPixels,
                                     const PileSectionShape& section);

// The results view's legend: one row per curve, `lines` lines of text in
// all (a name too wide for the picture takes more than one). Its rows stand
// a pitch apart, the further lines of a row a line apart; its height runs
// from its lowest row's level to its highest line's.
struct LegendShape {
  int rows = 0, lines = 0;
};
double ResultLegendPitch(const ProfileFrame& f, double line);
double ResultLegendHeight(const ProfileFrame& f, double line, const LegendShape& s);
// The level of the legend's lowest row where it stands at the picture's
// top, its highest line half a line and a little below the picture's top
// edge (inside the part that printing takes).
double LegendTopLowestRow(const ProfileFrame& f, double line, const LegendShape& s);

// The results view's value axis runs along the pile toe; its numbers stand
// a line below it and its title a line below them (centred on these
// levels), for texts `line` high in the picture's units; a title too wide
// for the picture takes `titleLines` lines, down from its level. `bottom`
// is the lowest level the title's last line reaches, with a little room
// under it.
struct ResultAxisLevels {
  double numbers = 0, title = 0, bottom = 0;
};
ResultAxisLevels ComputeResultAxisLevels(const ProfileFrame& f, double toe, double line,
                                         int titleLines = 1);
// The frame of the results view: the profile's, reaching further down
// where the value axis's texts below the toe would otherwise leave the
// picture (the toe on the profile's bottom, or a little above it), so that
// the axis is always numbered and titled. For texts `linePixels` high in a
// picture `heightPixels` high; the profile's own frame where the picture
// is too low to hold the texts at all.
// With a `legend` (rows above 0) the picture reaches further up too: a
// band at its top holds the legend above every text of the profile
// (legendBand), so that the legend covers nothing of it. Without room for
// both the band is left out.
// It starts from the profile's frame for the pile-section block
// `section` (ComputeProfileViewFrame), or from the profile's own where the
// picture is too low for the block beside the value axis's texts.
ProfileFrame ComputeResultsViewFrame(const ProjectDataSet& p, double linePixels, int heightPixels,
                                     int titleLines = 1, const LegendShape& legend = {},
                                     const PileSectionShape& section = {});

// x extent of the soil column and of the pile (drawn 1.25 wide at x = 0
// whatever its real section).
constexpr double kColumnLeft = -42.5;
constexpr double kColumnRight = 45.0;
constexpr double kPileHalfWidth = 0.625;

// Number of layers to walk: LayerNo kept within the table.
int ProfileLayerCount(const ProjectDataSet& p);

// Top and bottom edge of the band of layer i (1 .. layer count): the first
// band starts at the ground surface, each ends at its layer's bottom.
struct BandEdges {
  double top = 0, bottom = 0;
};
BandEdges LayerBandEdges(const ProjectDataSet& p, const ProfileFrame& f, int i);
// The band as a polygon: left top, left bottom, right bottom, right top.
void LayerBandPolygon(const BandEdges& e, float xs[4], float ys[4]);

// Pile top Pt and toe Pb.
struct PileOutline {
  double top = 0, toe = 0;
};
PileOutline ComputePileOutline(const ProjectDataSet& p);
// (-0.625, Pt), (0.625, Pt), (0.625, Pb), (-0.625, Pb).
void PilePolygon(const PileOutline& o, float xs[4], float ys[4]);

// What lies under a point of the picture: 0 nothing, i layer i, -1 the pile.
// The pile wins over the layers it crosses. A band holds its top edge but not
// its bottom edge (the last band holds both), so a point on the boundary of
// two layers belongs to the lower one, as a depth on a boundary does
// everywhere else in the program. A project without layers hits nothing.
struct HitTestTrace {
  bool insidePile = false;
  std::vector<bool> insideLayer;  // per tested layer, in order
};
int HitTestProfileAt(const ProjectDataSet& p, double x, double y, HitTestTrace* trace = nullptr);

// Tick steps of the elevation scale: minor step h, medium 5h, major 10h.
double ElevationMinorStep(const ProfileFrame& f);
// Tick levels for the step s from the ground surface down to B.
// Of the numbered ticks `step` apart, every how many carries its number
// (1, 2, 5, 10, ...) so that numbers `lineHeight` high stand at least a
// third of a line apart.
double ElevationLabelEvery(double step, double lineHeight);
std::vector<double> ElevationTicks(const ProfileFrame& f, double s);

// --- results view -----------------------------------------------------------

// A result plot number that the design code defines: numbers beyond the
// code's own list fall back to its last quantity, numbers below 1 to the
// first; 0 when the code defines none.
int DefinedResultPlot(int designCode, int plot);

// Number of nodes of the current run: NumIncrements + 1, kept within the
// result arrays; 0 when the run has no increments.
int RunNodeCount(const ProjectDataSet& p);

// Axis maximum of quantity k against which the results view scales its
// curve, taken over the nodes of the current run only.
double ResultAxisMaximum(const ProjectDataSet& p, const CapacityResults& r, int k);
// Largest ultimate total Qs + Qb over the nodes of the current run.
double UltimateTotalMaximum(const ProjectDataSet& p, const CapacityResults& r);

// Whether an axis maximum can scale a curve: finite and above zero.
bool UsableAxisMaximum(double a);

// Tick spacing of the results view's value axis: the multiple of 10 nearest
// to a tenth of the axis maximum, from 10 to 50 000 (ties: the smaller).
double ResultAxisTickStep(double axisMaximum);

// Curves of quantity k: the member quantities drawn (1 for a plain quantity,
// 3 for a combined one) in the order red, blue, green, with their legend
// titles' numbers.
struct CurveMembers {
  int count = 0;
  int quantity[3] = {0, 0, 0};
  int legend[3] = {0, 0, 0};
};
CurveMembers ResultCurveMembers(int k);
// The governing curve of a combined quantity (its first member: the total,
// or the smaller of two design resistances) runs along one of its parts
// wherever that part governs, and the part drawn later would hide it; the
// plots draw it once more over them in long dashes three pixels wide (odd,
// so that they lie centred on the part): kit line type and thickness.
constexpr int kGoverningLineType = 2;
constexpr int kGoverningThickness = 3;

// The nodes a result curve passes through. Every quantity is plotted over
// the pile lengths the run analysed, from the pile top down to the result
// plots' pile length (PileLC, Lmax of the run): the other quantities at the
// capacity nodes of the run, the unit shaft resistance (quantity 1) at the
// settlement nodes where the run computed it, those of a settlement pile
// longer than Lmax down to Lmax only. Count of the nodes, and the depth of
// node i below the pile top.
int ResultCurveNodeCount(const ProjectDataSet& p, int k);
double ResultCurveNodeDepth(const ProjectDataSet& p, int k, int i);

// Value of quantity q at node i of its curve (above) as the plots take it:
// Qs and Qb rounded to single precision before the factors apply.
float PlotQuantityAtNode(const DesignSettings& d, const CapacityResults& r, int q, int node);

// --- capacity-against-length plot -------------------------------------------

// The 36 tick spacings of the quantity axis, and the one nearest to `target`
// (ties: the earlier).
double NearestCapacityTickSpacing(double target);
// Step of the pile-length axis for the pile length L.
double PileLengthAxisStep(double L);

// The texts the capacity plot makes room for, each line's height as a share
// of the picture's height: the title below the frame in `titleLines` lines
// (of the axes' font, which the quantity axis's numbers take too), and the
// legend above the quantity axis's numbers, one entry per curve of
// `legendEntries[e]` lines.
struct CapacityPlotTexts {
  double titleLine = 0;
  int titleLines = 1;
  double legendLine = 0;
  std::vector<int> legendEntries;
};
// The legend's lines: an entry's lines a line apart, the entries this far
// apart (first line below last line), with a gap above and below them.
constexpr double kLegendEntryPitch = 1.4;
constexpr double kLegendGap = 0.35;

// World window and frame of the plot for the horizontal extent X and the
// pile length L. With texts, the window reaches further down for a title of
// more than one line, and further up for a band above the quantity axis's
// numbers that holds the legend (legendBand), so that neither a curve nor a
// grid line runs through its texts; a picture too low for them keeps the
// frame without the band.
struct CapacityPlotFrame {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double m = 0;             // left margin
  double topMargin = 0;     // T: the quantity axis's ticks and numbers
  double bottomMargin = 0;  // B
  double xL = 0, xR = 0, W = 0;
  bool legendBand = false;  // the legend stands from y2 down
};
CapacityPlotFrame ComputeCapacityPlotFrame(double X, double L, const CapacityPlotTexts& texts = {});

// Layer bands behind the curve: layer, top and bottom in plot coordinates
// (0 at the pile top, -L at the toe). Empty when the pile top or the toe lies
// beyond the last layer.
struct PlotBand {
  int layer = 0;
  double top = 0, bottom = 0;
};
std::vector<PlotBand> CapacityPlotBands(const SoilLayerTable& soil, double DBGS, double L);
// Whether the layer from depth `top` to `bottom` holds the pile top (a top
// on a boundary lies in the lower layer) or the toe (a toe on a boundary
// lies in the upper layer), at `depth` below the ground surface; depths a
// conversion's rounding apart are one depth.
bool HoldsPileTop(double top, double bottom, double depth);
bool HoldsPileToe(double top, double bottom, double depth);
