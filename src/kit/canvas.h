#pragma once
// What tests read of the pictures: a copy of a target's pixels, in RGB
// values (red + 256 green + 65536 blue), without any Qt type.
#include <string>
#include <vector>

namespace kit::test {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<int> rgb;  // row by row from the top-left pixel

  int at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

// The whole picture of the current graphics target.
Picture CurrentPicture();
// The picture of memory bitmap `handle`, empty when there is none.
Picture BitmapPicture(int handle);
// Pixel position of a user point on the current target (the same mapping
// the drawing operations use).
void UserToPixel(double x, double y, int& px, int& py);
// Saves the current target's picture as a PNG file.
bool SavePicture(const std::string& path);
// An off-screen target of the given size, selected as a window (kind 1)
// would be: for drawing tests that need no dialog. Returns its window
// number (above 1000).
int MakeTestSurface(int width, int height);
// Show, resize or click a test surface as a user would (posts the events
// a real pane posts). button 1 left, 2 right.
void ShowTestSurface(int windowNumber);
// How often a test surface has been painted on the screen.
int TestSurfacePaintCount(int windowNumber);
void ResizeTestSurface(int windowNumber, int width, int height);
void ClickTestSurface(int windowNumber, int px, int py, int button = 1, bool doubleClick = false);
// Frees every memory bitmap and restores the drawing defaults, as a new
// process would have them.
void ResetGraphics();
// The image on the clipboard, empty when it holds none.
Picture ClipboardPicture();

}  // namespace kit::test
