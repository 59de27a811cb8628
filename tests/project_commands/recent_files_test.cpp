#include "project/recent_files.h"

#include <string>
#include <vector>

#include "app/command_table.h"
#include "fixture.h"
#include "kit/settings.h"

namespace {

using RecentFiles = ProjectWindowTest;

std::vector<std::string> List() {
  std::vector<std::string> v;
  for (int k = 1; k <= 4; ++k) v.push_back(gView.RecentFileList[k]);
  return v;
}

// The order of the list is the order the engineer used his files; a wrong
// move loses one or shows it twice.
TEST_F(RecentFiles, AddMovesAnEntryToTheHeadAndDropsTheOldest) {
  struct Case {
    std::string add;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {"/p/C.WQN", {"/p/C.WQN", "/p/A.WQN", "/p/B.WQN", "/p/D.WQN"}},  // entry 3
      {"/p/C.WQN", {"/p/C.WQN", "/p/A.WQN", "/p/B.WQN", "/p/D.WQN"}},  // already first
      {"/p/D.WQN", {"/p/D.WQN", "/p/C.WQN", "/p/A.WQN", "/p/B.WQN"}},  // entry 4
      {"/p/E.WQN", {"/p/E.WQN", "/p/D.WQN", "/p/C.WQN", "/p/A.WQN"}},  // new: B drops
      {"/p/e.WQN", {"/p/e.WQN", "/p/E.WQN", "/p/D.WQN", "/p/C.WQN"}},  // case differs
  };
  gView.RecentFileList[1] = "/p/A.WQN";
  gView.RecentFileList[2] = "/p/B.WQN";
  gView.RecentFileList[3] = "/p/C.WQN";
  gView.RecentFileList[4] = "/p/D.WQN";
  for (const Case& c : cases) {
    AddRecentFile(c.add);
    EXPECT_EQ(List(), c.after) << c.add;
  }
}

// The list must outlive the run (settings store) and show in the menu with
// its accelerators; empty entries must not be choosable.
TEST_F(RecentFiles, MenuShowsTheStoredListAndGreysEmptyEntries) {
  UpdateRecentFileMenu();
  EXPECT_EQ(kit::test::MenuState(cmd::PopupRecentFiles, 1), 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(kit::test::MenuState(cmd::RecentFile1 + k, 1), 0);

  AddRecentFile("/data/jobs/Wharf.WQN");
  AddRecentFile("/data/jobs/Bridge.WQN");
  gView = ViewState{};  // as in a later run
  UpdateRecentFileMenu();

  EXPECT_EQ(gView.RecentFileList[1], "/data/jobs/Bridge.WQN");
  EXPECT_EQ(gView.RecentFileCount, 2);
  EXPECT_EQ(kit::test::MenuState(cmd::PopupRecentFiles, 1), 1);
  EXPECT_EQ(kit::test::MenuText(cmd::RecentFile1), "&1 /data/jobs/Bridge.WQN");
  EXPECT_EQ(kit::test::MenuText(cmd::RecentFile1 + 1), "&2 /data/jobs/Wharf.WQN");
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(kit::test::MenuHasCheckBox(cmd::RecentFile1 + k));
  EXPECT_EQ(kit::test::MenuState(cmd::RecentFile1 + 1, 1), 1);
  EXPECT_EQ(kit::test::MenuState(cmd::RecentFile1 + 2, 1), 0);
  EXPECT_EQ(kit::test::MenuState(cmd::RecentFile4, 1), 0);

  // An empty entry chosen anyway opens nothing and asks nothing.
  OnMenuCommand(cmd::RecentFile4);
  EXPECT_TRUE(kit::test::MessageBoxes().empty());
  EXPECT_TRUE(kit::test::Panes().empty());
}

// A missing manual must be reported, not silently ignored; a manual in the
// current folder must be found.
TEST_F(RecentFiles, UserManualIsFoundOrReported) {
  OnMenuCommand(cmd::UserManual);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  EXPECT_NE(kit::test::MessageBoxes()[0].text.find("User Manual for Morvane.pdf"),
            std::string::npos);
  EXPECT_TRUE(kit::test::OpenedDocuments().empty());

  { std::ofstream(Path("User Manual for Morvane.pdf")) << "%PDF-1.4"; }
  OnMenuCommand(cmd::HelpButton);
  ASSERT_EQ(kit::test::OpenedDocuments().size(), 1u);
  EXPECT_EQ(kit::test::OpenedDocuments()[0], Path("User Manual for Morvane.pdf"));
}

// Without a web address set there is nothing to open; a setting that names
// anything but a web page must never be handed to the desktop to run.
TEST_F(RecentFiles, OnlineResourceOpensOnlyAConfiguredWebAddress) {
  UpdateRecentFileMenu();
  EXPECT_EQ(kit::test::MenuState(cmd::OnlineResource, 1), 0);
  OnMenuCommand(cmd::OnlineResource);
  EXPECT_TRUE(kit::test::OpenedDocuments().empty());

  kit::IOsRegistryPut(kSettingsKey, "/usr/bin/xterm", kOnlineResourceValue);
  UpdateRecentFileMenu();
  EXPECT_EQ(kit::test::MenuState(cmd::OnlineResource, 1), 0);
  OnMenuCommand(cmd::OnlineResource);
  EXPECT_TRUE(kit::test::OpenedDocuments().empty());

  kit::IOsRegistryPut(kSettingsKey, "https://example.org/morvane", kOnlineResourceValue);
  UpdateRecentFileMenu();
  EXPECT_EQ(kit::test::MenuState(cmd::OnlineResource, 1), 1);
  OnMenuCommand(cmd::OnlineResource);
  ASSERT_EQ(kit::test::OpenedDocuments().size(), 1u);
  EXPECT_EQ(kit::test::OpenedDocuments()[0], "https://example.org/morvane");
}

}  // namespace
