#pragma once
// A desktop of the test's own for Help: a folder standing first on PATH
// that holds a stand-in for the desktop's opener (xdg-open) or none, and
// XDG data folders that declare a PDF viewer or none. The stand-in writes
// what it was handed to a file, then waits at a gate (a FIFO) until the
// test opens it with the exit status the opener is to give. The
// environment is put back when the desktop goes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "kit/events.h"
#include "kit/test_seam.h"
#include "support/scratch_folder.h"

class StubDesktop {
 public:
  StubDesktop(bool opener, bool pdfViewer) : folder_("morvane_desktop_") {
    namespace fs = std::filesystem;
    fs::create_directories(folder_.Path("bin"));
    fs::create_directories(folder_.Path("data/applications"));
    if (opener) {
      const std::string script = folder_.Path("bin/xdg-open");
      std::ofstream(script) << "#!/bin/sh\n"
                            << "printf '%s\\n' \"$@\" > '" << Handed() << "'\n"
                            << "read status < '" << Gate() << "'\n"
                            << "exit \"$status\"\n";
      fs::permissions(script, fs::perms::owner_all);
      ::mkfifo(Gate().c_str(), 0600);
    }
    if (pdfViewer)
      std::ofstream(folder_.Path("data/applications/viewer.desktop"))
          << "[Desktop Entry]\nType=Application\nName=Viewer\nExec=viewer %U\n"
          << "MimeType=image/png;application/pdf;\n";
    for (const char* name : {"PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS"}) {
      const char* value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    ::setenv("PATH", folder_.Path("bin").c_str(), 1);
    ::setenv("XDG_DATA_HOME", folder_.Path("data").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", folder_.Path("data").c_str(), 1);
    kit::test::UseMachineDesktop(true);
  }
  ~StubDesktop() {
    // An opener still at its gate goes on and ends.
    if (std::filesystem::exists(Handed())) Open(0);
    for (const auto& [name, value] : saved_) {
      if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
      else
        ::unsetenv(name.c_str());
    }
  }
  StubDesktop(const StubDesktop&) = delete;
  StubDesktop& operator=(const StubDesktop&) = delete;

  // What the opener was handed, one argument a line ("" before it ran).
  std::string Handed() const { return folder_.Path("handed"); }
  std::string HandedText() const { return ScratchFolder::Bytes(Handed()); }
  std::string Gate() const { return folder_.Path("gate"); }
  // Lets a waiting opener end with `status`; an opener that never comes to
  // its gate fails the test within seconds instead of holding it.
  void Open(int status) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    int fd = -1;
    while ((fd = ::open(Gate().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 &&
           std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (fd < 0) {
      ADD_FAILURE() << "the opener never came to its gate";
    } else {
      const std::string line = std::to_string(status) + "\n";
      EXPECT_EQ(::write(fd, line.data(), line.size()), static_cast<ssize_t>(line.size()));
      ::close(fd);
    }
    std::filesystem::remove(Handed());
  }
  // Waits (pumping the window system) until the opener has been handed its
  // document; false when it was not within `limit`.
  bool WaitUntilHanded(std::chrono::seconds limit = std::chrono::seconds(30)) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (HandedText().empty()) {
      if (std::chrono::steady_clock::now() > end) return false;
      kit::test::ProcessPending();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }
  std::string Path(const std::string& name) const { return folder_.Path(name); }

 private:
  ScratchFolder folder_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// Pumps the window system until the event queue holds an event of `type`,
// leaving the queue as it was; false when none came within `limit`.
inline bool WaitForQueuedEvent(int type, std::chrono::seconds limit = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    kit::test::ProcessPending();
    if (kit::test::QueueHoldsEventOfType(type)) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}
