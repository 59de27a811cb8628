#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kit/dialogs.h"
#include "kit_fixture.h"

using namespace kit;
namespace fs = std::filesystem;

namespace {

class ResourceTest : public KitTest {};

TEST_F(ResourceTest, EveryDialogResourceLoadsCleanly) {
  // Fails when a dialog resource of the program is malformed, uses a kind
  // the loader does not know, repeats a control id or names a missing page:
  // the dialog would open with controls missing. Each one is also saved as
  // a picture (dialog_<id>.png) for looking at it.
  const fs::path dir = fs::path(MORVANE_TESTS_DIR).parent_path() / "resources" / "dialogs";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    const int id = std::stoi(entry.path().stem().string());
    SCOPED_TRACE(entry.path().filename().string());
    // Each from a fresh toolkit: a tab page loaded on its own first would
    // make the dialog that holds it report the page as loaded already.
    test::ResetToolkit();
    test::AddDialogResourceDirectory(DataDir());
    KitErrorInfo(1);
    WDialogLoad(id);
    EXPECT_EQ(WDialogCurrent(), id);
    EXPECT_EQ(KitErrorInfo(1), kErrNone);
    test::GrabDialog(id, "dialog_" + std::to_string(id) + ".png");
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
