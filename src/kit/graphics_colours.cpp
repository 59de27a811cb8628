// Colours: the palette, the colour mode and the drawing colour.
#include <QColor>
#include <algorithm>
#include <array>

#include "kit/graphics.h"
#include "kit/graphics_detail.h"

namespace kit::detail {

// Sixteen bands of sixteen entries: band g picks the channels that are lit, and entry j steps the
// level by 4. Entry 0 is 255 grey, which packs to 0xffffff (white background); entry 223 (band 13,
// j 15) is 60 - 60 = 0, black.
std::array<int, 256> DefaultPalette() {
  // 16 bands of 16 entries, 4 units a step.
  std::array<int, 256> pal{};
  for (int g = 0; g < 16; ++g) {
    for (int j = 0; j < 16; ++j) {
      // At j = 15, hi reaches 255 and lo reaches 191.
      const int hi = 195 + 4 * j, lo = 131 + 4 * j;
      int r = 0, gr = 0, b = 0;
      switch (g) {
        case 0:
          r = gr = b = 255 - 4 * j;
          break;
        case 1:
          r = hi;
          break;
        case 2:
          r = lo;
          break;
        case 3:
          r = gr = hi;
          break;
        case 4:
          r = gr = lo;
          break;
        case 5:
          gr = hi;
          break;
        case 6:
          gr = lo;
          break;
        case 7:
          gr = b = hi;
          break;
        case 8:
          gr = b = lo;
          break;
        case 9:
          b = hi;
          break;
        case 10:
          b = lo;
          break;
        case 11:
          r = b = hi;
          break;
        case 12:
          r = b = lo;
          break;
        case 13:
          r = gr = b = 60 - 4 * j;
          break;
        case 14:
          r = gr = b = 124 - 4 * j;
          break;
        // Only band 15 reaches here, since g stays below 16.
        default:
          r = gr = b = 191 - 4 * j;
          break;
      }
      // Packed as red + 256 green + 65536 blue, the same layout KitRgb returns.
      pal[static_cast<std::size_t>(16 * g + j)] = r + 256 * gr + 65536 * b;
    }
  }
  return pal;
}

QColor Rgb(int rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

QColor Background() { return Rgb(G().palette[0]); }

QColor ColourOf(int colour) {
  GraphicsState& g = G();
  if (g.colourMode == 8)
    return Rgb(g.palette[static_cast<std::size_t>(((colour % 256) + 256) % 256)]);
  return Rgb(colour);
}

QColor DrawColour() { return ColourOf(G().colour); }

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

int KitRgb(int red, int green, int blue) {
  // Each component is clamped, so 300 counts as 255 and -5 as 0.
  auto c = [](int v) { return std::clamp(v, 0, 255); };
  return c(red) + 256 * c(green) + 65536 * c(blue);
}

void KitColourMode(int mode) {
  // Any other mode leaves the setting unchanged.
  if (mode == 8 || mode == 24) G().colourMode = mode;
}

void IGrColourN(int colour) { G().colour = colour; }

void KitDefineColour(int index, int rgb) {
  // Bits above 24 are dropped; an index outside 0..255 is ignored.
  if (index >= 0 && index < 256) G().palette[static_cast<std::size_t>(index)] = rgb & 0xffffff;
}

int KitPaletteColour(int index) {
  return index >= 0 && index < 256 ? G().palette[static_cast<std::size_t>(index)] : 0;
}

}  // namespace kit
