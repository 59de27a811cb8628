// Help never fails in silence: where the desktop cannot open the manual or
// the web page (no PDF viewer, no browser), the user is told so and where
// the manual stands, to open it by hand.
#include <filesystem>
#include <fstream>
#include <string>

#include "app_fixture.h"
#include "kit/settings.h"
#include "project/recent_files.h"
#include "support/stub_desktop.h"

namespace {

namespace fs = std::filesystem;

using HelpSaid = AppTest;

TEST_F(HelpSaid, ManualTheDesktopCannotOpenIsNamedWithWhereItStands) {
  // Wrong: on a machine without a PDF viewer Help > Morvane User Manual and
  // the tool bar's Help did nothing visible; only the trace said so.
  { std::ofstream(Path(kUserManualName)) << "%PDF-1.4"; }
  kit::test::SetDesktopOpens(false);
  StartWithNewProject();
  for (int command : {cmd::UserManual, cmd::HelpButton}) {
    SCOPED_TRACE(command);
    const std::size_t before = kit::test::MessageBoxes().size();
    Menu(command);
    ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1);
    const kit::test::ShownMessage& m = kit::test::MessageBoxes().back();
    EXPECT_EQ(m.title, "Morvane User Manual");
    EXPECT_NE(m.text.find("could not open"), std::string::npos) << m.text;
    // Its full path, on a line of its own.
    EXPECT_NE(m.text.find("\r" + Path(kUserManualName) + "\r"), std::string::npos) << m.text;
    EXPECT_EQ(kit::test::OpenedDocuments().back(), Path(kUserManualName));
  }
  // Where the desktop opens it, nothing more is said.
  kit::test::SetDesktopOpens(true);
  const std::size_t before = kit::test::MessageBoxes().size();
  Menu(cmd::UserManual);
  EXPECT_EQ(kit::test::MessageBoxes().size(), before);
}

TEST_F(HelpSaid, WhatTheDesktopLacksIsNamedWithItsPackage) {
  // Wrong: with a PDF viewer but no xdg-open Help said that no program
  // opens PDF files, so a user who installed a viewer was told to install
  // one; or a failure the opener reported after Help came back was never
  // told.
  { std::ofstream(Path(kUserManualName)) << "%PDF-1.4"; }
  struct Case {
    const char* what;
    bool opener, viewer;
    std::vector<std::string> said;  // each in the message
    const char* notSaid;
  };
  const Case cases[] = {
      {"a viewer, no opener", false, true, {"xdg-open", "xdg-utils"}, "no program"},
      {"an opener, no viewer",
       true,
       false,
       {"no program on this machine opens PDF files", "PDF viewer", "evince"},
       "xdg-utils"},
  };
  StartWithNewProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StubDesktop desktop(c.opener, c.viewer);
    const std::size_t before = kit::test::MessageBoxes().size();
    Menu(cmd::UserManual);
    ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1);
    const std::string& text = kit::test::MessageBoxes().back().text;
    for (const std::string& words : c.said)
      EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
    EXPECT_EQ(text.find(c.notSaid), std::string::npos) << text;
    EXPECT_NE(text.find("\r" + Path(kUserManualName) + "\r"), std::string::npos) << text;
  }
  // Both there: Help says nothing, and the opener's later failure is told
  // when it comes.
  StubDesktop desktop(true, true);
  const std::size_t before = kit::test::MessageBoxes().size();
  Menu(cmd::UserManual);
  EXPECT_EQ(kit::test::MessageBoxes().size(), before);
  ASSERT_TRUE(desktop.WaitUntilHanded());
  desktop.Open(3);
  ASSERT_TRUE(WaitForQueuedEvent(kit::DesktopFailedEvent));
  ASSERT_FALSE(Continue().exited);
  ASSERT_EQ(kit::test::MessageBoxes().size(), before + 1);
  const kit::test::ShownMessage& m = kit::test::MessageBoxes().back();
  EXPECT_EQ(m.title, "Morvane User Manual");
  EXPECT_NE(m.text.find("xdg-open, reported a failure (status 3)"), std::string::npos) << m.text;
  EXPECT_NE(m.text.find("\r" + Path(kUserManualName) + "\r"), std::string::npos) << m.text;
}

TEST_F(HelpSaid, MissingManualNamesEveryPlaceItWasLookedFor) {
  // Wrong: the message said the manual was not found "beside the program
  // or in the current folder", naming neither.
  // The installation folder the machine's settings name (written by the
  // installer, never by the program), where no manual stands.
  const fs::path install = Path("installed here");
  fs::create_directories(Path("settings/machine/Corvenna"));
  std::ofstream(Path("settings/machine/Corvenna/Morvane.ini"))
      << "[General]\nInstallDir=" << install.string() << "\n";
  StartWithNewProject();
  Menu(cmd::HelpButton);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  const kit::test::ShownMessage& m = kit::test::MessageBoxes().back();
  EXPECT_EQ(m.title, "Morvane User Manual");
  EXPECT_NE(m.text.find("was not found"), std::string::npos) << m.text;
  for (const fs::path& place : {install / kUserManualName,
                                fs::read_symlink("/proc/self/exe").parent_path() / kUserManualName,
                                fs::path(Path(kUserManualName))})
    EXPECT_NE(m.text.find("\r" + place.string()), std::string::npos) << place << "\n" << m.text;
  EXPECT_TRUE(kit::test::OpenedDocuments().empty());
}

TEST_F(HelpSaid, WebAddressTheDesktopCannotOpenIsNamed) {
  // Wrong: Help > Online Resource on a machine without a browser did
  // nothing visible.
  kit::IOsRegistryPut(kSettingsKey, "https://example.org/morvane", kOnlineResourceValue);
  kit::test::SetDesktopOpens(false);
  StartWithNewProject();
  Menu(cmd::OnlineResource);
  ASSERT_EQ(kit::test::MessageBoxes().size(), 1u);
  const kit::test::ShownMessage& m = kit::test::MessageBoxes().back();
  EXPECT_EQ(m.title, "Online Resource");
  EXPECT_NE(m.text.find("\rhttps://example.org/morvane\r"), std::string::npos) << m.text;
}

}  // namespace
