// Help hands a document to the desktop's opener and comes back at once:
// it says which of the two things the desktop needs is missing (the opener
// xdg-open, or a program for PDF files), hands the opener the document as
// one argument and no shell, and tells of a failure the opener reports
// later by an event, without the window ever waiting on the desktop.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/files.h"
#include "kit_fixture.h"
#include "support/deadline.h"
#include "support/stub_desktop.h"

namespace {

namespace fs = std::filesystem;

using kit::DesktopOpening;

class DesktopOpener : public KitTest {
 protected:
  // A manual whose name has blanks and a character a shell would read.
  static std::string Manual(const StubDesktop& desktop) {
    const std::string path = desktop.Path("folder $x/User Manual for Morvane.pdf");
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << "%PDF-1.4";
    return path;
  }
};

TEST_F(DesktopOpener, WhatIsMissingIsNamedAndNothingIsStarted) {
  // Wrong: a machine with a PDF viewer but no xdg-open was told that no
  // program opens PDF files (or the reverse), or a missing document was
  // handed on.
  struct Case {
    const char* what;
    bool opener, viewer, manualThere;
    DesktopOpening expected;
  };
  const Case cases[] = {
      {"viewer, no opener", false, true, true, DesktopOpening::NoOpener},
      {"neither", false, false, true, DesktopOpening::NoOpener},
      {"opener, no viewer", true, false, true, DesktopOpening::NoProgram},
      {"no manual", true, true, false, DesktopOpening::NotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StubDesktop desktop(c.opener, c.viewer);
    std::string manual = Manual(desktop);
    if (!c.manualThere) manual = desktop.Path("nowhere/User Manual for Morvane.pdf");
    EXPECT_EQ(kit::KitShowHelp(manual), c.expected);
    kit::test::ProcessPending();
    EXPECT_EQ(desktop.HandedText(), "") << "the opener was started";
    EXPECT_FALSE(kit::test::QueueHoldsEventOfType(kit::DesktopFailedEvent));
  }
}

TEST_F(DesktopOpener, TheWindowNeverWaitsOnTheOpener) {
  // Wrong: Help held the window while the opener ran (up to 7 s where it
  // did not answer), or handed it the path through a shell or in pieces.
  StubDesktop desktop(true, true);
  const std::string manual = Manual(desktop);
  {
    // The opener waits at its gate until the test opens it: a Help that
    // waits on it comes back only when the deadline opens the gate.
    const Deadline deadline("Help with an opener that does not answer", {desktop.Gate()},
                            std::chrono::seconds(3));
    EXPECT_EQ(kit::KitShowHelp(manual), DesktopOpening::Started);
  }
  ASSERT_TRUE(desktop.WaitUntilHanded()) << "the opener was not started";
  // One argument: the file's URL.
  EXPECT_EQ(desktop.HandedText(),
            "file://" + desktop.Path("folder%20$x/User%20Manual%20for%20Morvane.pdf") + "\n");
  // An opener that ends well brings no message.
  desktop.Open(0);
  kit::test::ProcessPending();
  EXPECT_FALSE(kit::test::QueueHoldsEventOfType(kit::DesktopFailedEvent));
}

TEST_F(DesktopOpener, AFailureTheOpenerReportsLaterComesAsAnEvent) {
  // Wrong: an opener that failed after Help came back was not heard of,
  // or its failure was not told apart for a file and a web address.
  for (const bool web : {false, true}) {
    SCOPED_TRACE(web ? "web address" : "file");
    kit::test::ResetToolkit();
    // A web address needs no program for PDF files.
    StubDesktop desktop(true, !web);
    const std::string document = web ? "https://example.org/morvane" : Manual(desktop);
    ASSERT_EQ(kit::KitShowHelp(document), DesktopOpening::Started);
    ASSERT_TRUE(desktop.WaitUntilHanded());
    if (web) {
      EXPECT_EQ(desktop.HandedText(), document + "\n");
    }
    desktop.Open(4);
    ASSERT_TRUE(WaitForQueuedEvent(kit::DesktopFailedEvent)) << "no event came";
    kit::Event e;
    do {
      ASSERT_TRUE(kit::test::TakeEvent(e));
    } while (e.type != kit::DesktopFailedEvent);
    EXPECT_EQ(e.value1, 4);
    EXPECT_EQ(e.value2, web ? kit::kDesktopWebAddress : kit::kDesktopFile);
  }
}

}  // namespace
