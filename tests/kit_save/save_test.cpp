// Replacing a file on disk: what a save leaves beside the file when it is
// refused, planted against or killed half-way, and what it clears up after
// saves that were killed before it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "kit/binary_file.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class Save : public ::testing::Test, protected ScratchFolder {
 protected:
  Save() : ScratchFolder("morvane_save_") {}
  void SetUp() override { kit::test::ClearFileSeams(); }
  void TearDown() override { kit::test::ClearFileSeams(); }
  static void Spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

// A lock on a file, as a save that is still running holds on its temporary.
class HeldLock {
 public:
  explicit HeldLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ >= 0) locked_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
  }
  ~HeldLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool locked() const { return locked_; }

 private:
  int fd_ = -1;
  bool locked_ = false;
};

TEST_F(Save, LeftoversOfKilledSavesOfThisFileAreRemovedAndNothingElse) {
  // Wrong: every killed save left its temporary for ever; a sweep that took
  // a running save's temporary, a link, a folder or another file's
  // temporary for a leftover would break that save or lose what is not its.
  const std::string path = Path("p.WQN");
  Spit(path, "old");
  Spit(Path("p.WQN.saving-aB3xY9"), "killed half-way");
  Spit(Path("p.WQN.saving-Zz0000"), "killed before its rename");
  Spit(Path("p.WQN.saving-held01"), "a save still writing");
  Spit(Path("q.WQN.saving-aB3xY9"), "another file's");
  Spit(Path("p.WQN.saving-toolong"), "not the pattern");
  Spit(Path("p.WQN.saving-ab.cd1"), "not the pattern");
  Spit(Path("elsewhere.txt"), "someone else's file");
  fs::create_symlink(Path("elsewhere.txt"), Path("p.WQN.saving-link01"));
  fs::create_directory(Path("p.WQN.saving-fold01"));
  {
    HeldLock running(Path("p.WQN.saving-held01"));
    ASSERT_TRUE(running.locked());
    ASSERT_TRUE(kit::KitReplaceFile(path, "new"));
    EXPECT_EQ(Bytes(path), "new");
    EXPECT_EQ(Names(), (std::vector<std::string>{"elsewhere.txt", "p.WQN", "p.WQN.saving-ab.cd1",
                                                 "p.WQN.saving-fold01", "p.WQN.saving-held01",
                                                 "p.WQN.saving-link01", "p.WQN.saving-toolong",
                                                 "q.WQN.saving-aB3xY9"}));
    EXPECT_EQ(Bytes(Path("p.WQN.saving-held01")), "a save still writing");
    EXPECT_TRUE(fs::is_symlink(Path("p.WQN.saving-link01")));
    EXPECT_EQ(Bytes(Path("elsewhere.txt")), "someone else's file");
  }
  // Once no save holds it, it is a leftover like the others.
  ASSERT_TRUE(kit::KitReplaceFile(path, "newer"));
  EXPECT_FALSE(fs::exists(Path("p.WQN.saving-held01")));
  EXPECT_EQ(Bytes(path), "newer");
}

TEST_F(Save, ALinkPlantedUnderTheTemporaryNameIsNeverWrittenThrough) {
  // Wrong: a temporary opened over whatever holds its name (no exclusive
  // creation) writes through a link planted there into any file the user
  // may write, or fails the save.
  const std::string path = Path("p.WQN");
  Spit(path, "old");
  Spit(Path("elsewhere.txt"), "someone else's file");
  fs::create_symlink(Path("elsewhere.txt"), Path("p.WQN.saving-PLANT1"));
  kit::test::FixNextSaveSuffix("PLANT1");
  std::string why;
  ASSERT_TRUE(kit::KitReplaceFile(path, "new", &why)) << why;
  EXPECT_EQ(Bytes(path), "new");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(Bytes(Path("elsewhere.txt")), "someone else's file");
  EXPECT_TRUE(fs::is_symlink(Path("p.WQN.saving-PLANT1")));
  // A dangling link is not created through either.
  fs::create_symlink(Path("made-through-a-link.txt"), Path("p.WQN.saving-PLANT2"));
  kit::test::FixNextSaveSuffix("PLANT2");
  ASSERT_TRUE(kit::KitReplaceFile(path, "newer", &why)) << why;
  EXPECT_EQ(Bytes(path), "newer");
  EXPECT_FALSE(fs::exists(Path("made-through-a-link.txt")));
}

TEST_F(Save, ARefusedRenameKeepsTheOldFileAndLeavesNoTemporary) {
  // Wrong: a rename refused by the folder (a sticky folder, EPERM) was
  // reported without the system's reason, or left its temporary behind.
  const std::string path = Path("p.DAT");
  Spit(path, "old echo");
  kit::test::FailNextRenameOnto(path, EPERM);
  std::string why;
  EXPECT_FALSE(kit::KitReplaceFile(path, "new echo", &why));
  EXPECT_EQ(Bytes(path), "old echo");
  EXPECT_EQ(Names(), std::vector<std::string>{"p.DAT"});
  EXPECT_NE(why.find("operation not permitted"), std::string::npos) << why;
}

TEST_F(Save, AFolderInThePlaceOfTheFileIsToldAndLeftAlone) {
  // Wrong: a folder named like the file was met only at the rename, after a
  // whole temporary had been written beside it.
  fs::create_directory(Path("p.DAT"));
  std::string why;
  EXPECT_FALSE(kit::KitReplaceFile(Path("p.DAT"), "echo", &why));
  EXPECT_EQ(why, "A folder of that name is in the way.");
  EXPECT_TRUE(fs::is_directory(Path("p.DAT")));
  EXPECT_EQ(Names(), std::vector<std::string>{"p.DAT"});
}

TEST_F(Save, SaveTargetIsTheFileAtTheEndOfTheLinks) {
  // Wrong: a caller that places a companion file beside the saved one put
  // it beside the link instead of beside the file the link leads to.
  fs::create_directory(Path("store"));
  Spit(Path("store/p.WQN"), "old");
  fs::create_symlink("store/p.WQN", Path("middle.WQN"));
  fs::create_symlink(Path("middle.WQN"), Path("first.WQN"));
  std::string target;
  ASSERT_TRUE(kit::KitSaveTarget(Path("first.WQN"), target));
  EXPECT_TRUE(fs::equivalent(target, Path("store/p.WQN")));
  EXPECT_EQ(fs::path(target).parent_path(), fs::path(Path("store")));
  ASSERT_TRUE(kit::KitSaveTarget(Path("plain.WQN"), target));
  EXPECT_EQ(target, Path("plain.WQN"));
}

TEST_F(Save, ASecondSaveOfTheSameFileLeavesTheFirstOnesTemporaryAlone) {
  // Wrong: a temporary not locked from its creation to its rename looked
  // like a leftover to a save of the same file running meanwhile, which
  // removed it, and the first save failed at its rename.
  const std::string path = Path("p.WQN");
  Spit(path, "old");
  bool inner = false;
  bool innerSaved = false;
  kit::test::OnSaveStep([&](kit::test::SaveStep step, const std::string&) {
    if (step != kit::test::SaveStep::kWritten || inner) return;
    inner = true;
    innerSaved = kit::KitReplaceFile(path, "second");
  });
  std::string why;
  EXPECT_TRUE(kit::KitReplaceFile(path, "first", &why)) << why;
  EXPECT_TRUE(innerSaved);
  EXPECT_EQ(Bytes(path), "first");  // the one that finished last
  EXPECT_EQ(Names(), std::vector<std::string>{"p.WQN"});
}

// Another user's link in a folder everyone may write, as /tmp: the save
// follows it only where the system's own rule (protected_symlinks) would.
// Making files of another user needs root.
constexpr uid_t kPlanter = 4242;      // plants the link
constexpr uid_t kFolderOwner = 4343;  // owns the shared folder

TEST_F(Save, ALinkInASharedStickyFolderIsFollowedOnlyWhereTheSystemWould) {
  // Wrong: the save read the link and wrote the file at its end itself, so
  // a link another user planted in a sticky shared folder had the saver's
  // save replace any file the saver may write, without a word.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a link owned by another user";
  struct Case {
    const char* name;
    mode_t folderMode;
    uid_t linkOwner;
    bool followed;
  } cases[] = {
      {"another user's link in a sticky shared folder", 01777, kPlanter, false},
      {"the saver's own link there", 01777, ::geteuid(), true},
      {"the folder owner's link there", 01777, kFolderOwner, true},
      {"another user's link in a shared folder without the sticky bit", 0777, kPlanter, true},
      {"another user's link in a sticky folder only its group may write", 01775, kPlanter, true},
  };
  fs::create_directory(Path("elsewhere"));
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = Path("shared" + std::to_string(++n));
    const std::string victim = Path("elsewhere/file" + std::to_string(n));
    const std::string link = folder + "/P.DAT";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::chown(folder.c_str(), kFolderOwner, kFolderOwner), 0);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    Spit(victim, "the file at the end of the link");
    fs::create_symlink(victim, link);
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, c.linkOwner), 0);

    std::string why;
    std::string target;
    EXPECT_EQ(kit::KitSaveTarget(link, target), c.followed);
    EXPECT_EQ(kit::KitReplaceFile(link, "echo", &why), c.followed) << why;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), fs::path(victim));
    EXPECT_EQ(Bytes(victim), c.followed ? "echo" : "the file at the end of the link");
    if (!c.followed) {
      EXPECT_EQ(why, "The link " + link +
                         " was not followed: it lies in a folder everyone may write (sticky) and "
                         "belongs to another user (uid 4242), neither you nor the folder's "
                         "owner. Nothing was written through it.");
    }
    // Nothing of the save is left in either folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(Path("elsewhere")), fs::directory_iterator()),
            static_cast<std::ptrdiff_t>(std::size(cases)));

  // A chain is refused at its planted link, wherever that is in the chain,
  // and the message names that link, not the one the save was given.
  fs::create_symlink(Path("shared1/P.DAT"), Path("mine.DAT"));
  std::string why;
  EXPECT_FALSE(kit::KitReplaceFile(Path("mine.DAT"), "echo", &why));
  EXPECT_NE(why.find("The link " + Path("shared1/P.DAT") + " was not followed"), std::string::npos)
      << why;
  EXPECT_EQ(Bytes(Path("elsewhere/file1")), "the file at the end of the link");
}

// A save run in a child process that is killed at step `stopAt` (counted
// over every step the save passes); the child's status says whether it
// got there.
bool SaveKilledAt(const std::string& path, const std::string& bytes, int stopAt) {
  const pid_t child = ::fork();
  if (child == 0) {
    int steps = 0;
    kit::test::OnSaveStep([&](kit::test::SaveStep, const std::string&) {
      if (++steps == stopAt) ::_exit(9);  // as sudden as a kill: no clean-up runs
    });
    kit::KitReplaceFile(path, bytes);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 9;
}

TEST_F(Save, AKilledSaveLeavesTheOldOrTheNewFileWholeAndTheNextSaveClearsUp) {
  // Wrong: a save killed half-way left a cut file under the file's name, or
  // its temporary beside it for ever.
  const std::string path = Path("p.WQN");
  const std::string oldBytes(5000, 'o');
  const std::string newBytes(7000, 'n');
  int stopAt = 1;
  for (; stopAt < 10; ++stopAt) {
    SCOPED_TRACE(stopAt);
    Spit(path, oldBytes);
    if (!SaveKilledAt(path, newBytes, stopAt)) break;  // the save got through
    const std::string left = Bytes(path);
    EXPECT_TRUE(left == oldBytes || left == newBytes) << left.size() << " bytes";
    ASSERT_TRUE(kit::KitReplaceFile(path, "after"));
    EXPECT_EQ(Names(), std::vector<std::string>{"p.WQN"});
  }
  // Created, half written, written, replaced: four places to be killed.
  EXPECT_EQ(stopAt, 5);
  EXPECT_EQ(Bytes(path), newBytes);
}

}  // namespace
