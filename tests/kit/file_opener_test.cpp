// The one opener of files (IFileOpen): only a regular file is opened. What
// is not one is refused by its name before anything opens it; a name given
// to something else between that look and the open is refused too, without
// waiting on it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/inotify.h>
#endif

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/binary_file.h"
#include "kit/files.h"
#include "kit_fixture.h"
#include "support/deadline.h"
#include "support/scratch_folder.h"

namespace fs = std::filesystem;

namespace {

class FileOpener : public KitTest {
 protected:
  void TearDown() override {
    kit::test::ClearFileSeams();
    KitTest::TearDown();
  }
  ScratchFolder scratch_{"kit_file_opener_"};
};

struct Thing {
  const char* name;
  void (*make)(const std::string& path);
  const char* says;
};

const Thing kNotFiles[] = {
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     "It is a FIFO (named pipe), not a file."},
    {"a folder", [](const std::string& p) { fs::create_directory(p); },
     "It is a folder, not a file."},
    {"a link to a device", [](const std::string& p) { fs::create_symlink("/dev/null", p); },
     "It is a device, not a file."},
};

TEST_F(FileOpener, ANameGivenToSomethingElseAfterItWasLookedAtIsRefusedWithoutWaiting) {
  // Wrong: the opener trusted its look at the name. A FIFO put in the
  // file's place between the look and the open held the open for good (a
  // FIFO nobody writes for reading, nobody reads for writing), or was taken
  // for an empty file, as a folder or a device was.
  for (const int mode : {kit::kFileRead, kit::kFileWrite}) {
    for (const Thing& thing : kNotFiles) {
      const std::string path =
          scratch_.Path(std::string(mode == kit::kFileRead ? "read " : "write ") + thing.name);
      SCOPED_TRACE(path);
      std::ofstream(path, std::ios::binary) << "a regular file when looked at";
      ASSERT_TRUE(kit::KitNotAFile(path).empty());
      kit::test::BetweenLookAndOpen([&](const std::string& opened) {
        EXPECT_EQ(opened, path);
        fs::remove(path);
        thing.make(path);
      });
      int handle = 0;
      {
        const Deadline deadline("IFileOpen of " + path, {path});
        handle = kit::IFileOpen(path, mode);
      }
      EXPECT_EQ(handle, -1);
      if (handle >= 0) kit::KitCloseFile(handle);
      EXPECT_EQ(kit::KitNotAFile(path), thing.says);
      kit::test::BetweenLookAndOpen(nullptr);
    }
  }
  // A regular file still opens, and is emptied for writing.
  const std::string file = scratch_.Path("file");
  std::ofstream(file, std::ios::binary) << "old";
  const int handle = kit::IFileOpen(file, kit::kFileWrite);
  ASSERT_GE(handle, 0);
  EXPECT_TRUE(kit::KitCloseFile(handle));
  EXPECT_EQ(fs::file_size(file), 0u);
}

#if defined(__linux__)
// Opens of the watched FIFO since the last call (the system's notices of
// them, read without waiting).
int OpensSeen(int watcher) {
  int opens = 0;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(watcher, buffer, sizeof buffer);
    if (n <= 0) return opens;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if ((event->mask & IN_OPEN) != 0) ++opens;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
}
#endif

TEST_F(FileOpener, AFifoIsNeverOpenedSoWhoeverHoldsItsOtherEndSeesNothing) {
  // Wrong: a FIFO was refused only once it had been opened. The open alone
  // acts on it: a program reading it gets the end of its stream, one
  // writing it a broken pipe.
#if defined(__linux__)
  const std::string fifo = scratch_.Path("pipe.WQN");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const int watcher = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watcher < 0) GTEST_SKIP() << "no file-system notices here";
  ASSERT_GE(::inotify_add_watch(watcher, fifo.c_str(), IN_OPEN), 0);
  // A reader at the other end, as another program would be, so that an
  // open for writing would succeed at once.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(OpensSeen(watcher), 1);  // the reader's own open is seen
  for (const int mode : {kit::kFileRead, kit::kFileWrite}) {
    SCOPED_TRACE(mode);
    const Deadline deadline("IFileOpen of a FIFO", {fifo});
    EXPECT_EQ(kit::IFileOpen(fifo, mode), -1);
    EXPECT_EQ(OpensSeen(watcher), 0);
  }
  ::close(reader);
  ::close(watcher);
#else
  GTEST_SKIP() << "file-system notices are read on Linux only";
#endif
}

}  // namespace
