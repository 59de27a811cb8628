#pragma once
// Drawing: graphics targets and their coordinates, colours, lines, fills,
// shapes and text. Every operation draws into the picture of the current
// target (a window pane, a dialog's graphics control or a memory bitmap);
// the picture stays until the program draws again.
//
// Coordinates: IGrArea chooses a part of the target in fractions 0 to 1
// (x from the left, y from the bottom); IGrUnits maps user coordinates onto
// that area, y upward, each axis scaled by itself. Arguments left out keep
// the current setting.
#include <optional>
#include <string>

namespace kit {

// --- targets and coordinates ---------------------------------------------
enum GraphicsTargetKind { TargetWindow = 1, TargetBitmap = 2, TargetControl = 3 };

// 1: a window (id its number; left out: the current window), 2: a memory
// bitmap by handle, 3: a graphics control of the current dialog. Selecting
// a target resets the area to the whole target; the user units are those
// last set on that target (0..1 both ways at first). An unknown target
// leaves the selection as it was.
void IGrSelect(int type, std::optional<int> id = {});
void IGrArea(double x1, double y1, double x2, double y2);
void IGrUnits(double left, double bottom, double right, double top);
// 4: width, 5: height of the current target in pixels; 0 without a target.
int KitGraphicsInfo(int code);
// Fills the graphics area with colour index 0 (the background).
void KitClearArea();

// --- colours ---------------------------------------------------------------
// red + 256 green + 65536 blue
int KitRgb(int red, int green, int blue);
// 8: colours are indices of the palette; 24: colours are RGB values.
void KitColourMode(int mode);
// The drawing colour for lines, fills, markers and text.
void IGrColourN(int colour);
// Redefines palette entry `index` (0 is the background of KitClearArea).
void KitDefineColour(int index, int rgb);
// RGB value of palette entry `index` (0..255) as now defined.
int KitPaletteColour(int index);

// --- lines, fills, shapes ------------------------------------------------
// 0 solid, 1..7 dash patterns (on/off runs in pixels).
void KitLineType(int type);
void KitLineThickness(int pixels);
// 0 outline only; 1 hatched; 2 cross-hatched; 3 half-tone (colour and
// background in a pixel checker); 4 solid. A non-negative style also draws
// the outline in the fill colour; a negative style fills without outline.
// density 1 (sparse) .. 5 (dense) sets the hatch spacing; angle 1 rising
// lines, 2 falling lines, 3 horizontal, 4 vertical.
void KitFillStyle(int style, std::optional<int> density = {}, std::optional<int> angle = {});

// The current point moves to the end of every line.
void KitMoveTo(double x, double y);
void KitLineTo(double x, double y);
void KitLineBy(double dx, double dy);
void KitLine(double x1, double y1, double x2, double y2);
void KitPolyline(const double* x, const double* y, int n);
void KitPolyline(const float* x, const float* y, int n);
// Closed polygons, filled by the fill style in force. KitPolygonComplex
// accepts self-intersecting outlines (odd-even filling).
void KitPolygon(const double* x, const double* y, int n);
void KitPolygon(const float* x, const float* y, int n);
void KitPolygonComplex(const double* x, const double* y, int n);
void KitPolygonComplex(const float* x, const float* y, int n);
void IGrRectangle(double x1, double y1, double x2, double y2);
void IGrTriangle(double x1, double y1, double x2, double y2, double x3, double y3);
// Radius in user units of the x axis.
void IGrCircle(double x, double y, double radius);
// Angles in degrees counter-clockwise from three o'clock; an open arc.
void IGrArc(double x, double y, double radius, double startAngle, double sweepAngle);
void KitPoint(double x, double y);
// A marker symbol (1..40) centred on the point, sized from the character
// size; 14 is a filled circle.
void KitMarker(double x, double y, int symbol);
// A smooth curve through the n points (n > 2), drawn as a polyline of
// `points` points (the number given last when left out).
void KitInterpolatedCurve(const double* x, const double* y, int n, std::optional<int> points = {});
// Inside, or on the boundary of, the closed polygon; false for fewer than
// three vertices.
bool KitPointInPolygon(const double* xp, const double* yp, int n, double x, double y);
bool KitPointInPolygon(const float* xp, const float* yp, int n, float x, float y);

// --- text --------------------------------------------------------------------
// The smallest text drawn on a picture, as the face's pixel size (its
// capitals stand about 8.5 pixels high, its digits tell apart): a text that
// the character size would make smaller is drawn at this size and widened
// with it, and KitTextWidth and KitTextHeight measure it so, so that a
// drawing without room thins its labels instead of shrinking them.
constexpr int kSmallestTextPixels = 12;
// font 100 the named face (Arial when none), 101 Courier New, 102 Arial,
// 103 Times New Roman, 104 Symbol; style bits 1 bold, 2 italic,
// 4 underline, 8 opaque background; width and height of a character as
// fractions of the graphics area. Left-out arguments keep their setting.
void WGrTextFont(std::optional<int> font = {}, std::optional<int> style = {},
                 std::optional<double> width = {}, std::optional<double> height = {},
                 const std::string& face = "");
// justification 0 left, 1 centred, 2 right of the anchor along the text's
// direction; angle in degrees counter-clockwise; numberJustification 0
// draws KitDrawReal's field with its blanks, anything else trimmed.
void KitTextAttributes(std::optional<int> justification = {}, std::optional<double> angle = {},
                       std::optional<int> style = {}, std::optional<int> numberJustification = {});
void KitTextOption(int option, int value);
// The text is vertically centred on the anchor.
void KitDrawText(double x, double y, const std::string& text);
// How wide (along x) and how high (along y) a text would be drawn now by
// KitDrawText unrotated, in user units (0 without a target), so a drawing
// can keep its texts inside its frame.
double KitTextWidth(const std::string& text);
double KitTextHeight();
// The value formatted by the edit descriptor (for example "(F8.2)"; left
// out: a short general form), trailing blanks dropped, the digits placed in
// the field by the number justification, then drawn as by KitDrawText.
void KitDrawReal(double x, double y, double value, const std::string& format = "");
// Lines split at carriage returns (line feeds dropped), a line wider than
// the box broken at a blank, stacked downward from the top of the box and
// justified within its x range; the box's height does not limit them.
// size scales the current character size.
void KitTextBetween(double x1, double y1, double x2, double y2, const std::string& text,
                    double size = 1.0, int flags = 2);
// How many lines KitTextBetween draws `text` in, in a box from x1 to x2
// (0 without a target).
int KitTextBetweenLines(double x1, double x2, const std::string& text, double size = 1.0);

}  // namespace kit
