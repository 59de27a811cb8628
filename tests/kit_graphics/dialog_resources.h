#pragma once
// Dialog resources the grid and graphics-control tests load: a grid of six
// columns on a five-column template, and a dialog with a graphics control.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/dialogs.h"
#include "kit/test_seam.h"

namespace kitgfx_test {

inline constexpr int kTemplateDialog = 9901;
inline constexpr int kGridDialog = 9900;
inline constexpr int kGrid = 1404;
inline constexpr int kPicture = 1500;
inline constexpr int kMaxRows = 50;

// A folder of this test process's own: tests run in parallel processes.
inline std::filesystem::path ScratchDir() {
  const auto dir =
      std::filesystem::temp_directory_path() / ("kitgfx_test_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // Removed when the test process ends.
  static const struct Cleanup {
    std::filesystem::path path;
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  } cleanup{dir};
  return dir;
}

inline void WriteTestDialogs() {
  const auto dir = ScratchDir() / "dialogs";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "9901.json")
      << R"json({ "id": 9901, "title": "row template", "size": [300, 20],
    "controls": [
      { "id": 1, "kind": "check", "rect": [0, 0, 20, 10], "text": "NSF" },
      { "id": 2, "kind": "integer", "rect": [0, 0, 20, 10], "text": "No", "format": "(I3)", "readonly": true },
      { "id": 3, "kind": "text", "rect": [0, 0, 60, 10], "text": "Layer Name" },
      { "id": 4, "kind": "real", "rect": [0, 0, 40, 10], "text": "Thickness (m)", "format": "(F8.2)" },
      { "id": 5, "kind": "combo", "rect": [0, 0, 40, 10], "text": "Node", "entries": ["Node", "one", "two", "three"] } ] })json";
  std::ofstream(dir / "9900.json")
      << R"json({ "id": 9900, "title": "Grid and picture", "size": [400, 300],
    "controls": [
      { "id": 1404, "kind": "grid", "rect": [5, 5, 390, 150], "template": 9901, "rows": 50, "columns": 6 },
      { "id": 1500, "kind": "graphics", "rect": [5, 160, 200, 100] } ] })json";
  kit::test::AddDialogResourceDirectory(dir.string());
}

// Loads the test dialog fresh and makes it current.
inline void LoadGridDialog() {
  kit::test::ResetToolkit();
  WriteTestDialogs();
  kit::WDialogLoad(kGridDialog);
  kit::WDialogSelect(kGridDialog);
}

}  // namespace kitgfx_test
