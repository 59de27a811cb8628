// Raw binary file access: the byte layout the project file relies on, and
// failures that must be reported rather than read as data.
#include "kit/binary_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class BinaryFile : public ::testing::Test, protected ScratchFolder {
 protected:
  BinaryFile() : ScratchFolder("morvane_binfile_") {}
};

TEST_F(BinaryFile, WritesLittleEndianFieldsAndReadsThemBack) {
  // Another byte order or a padded field would make files unreadable on the
  // machines that wrote the existing projects.
  const std::string path = Path("a.bin");
  const int h = kit::IFileOpen(path, kit::kFileWrite);
  ASSERT_GE(h, 0);
  EXPECT_TRUE(kit::KitWriteChars(h, "Soil"));
  EXPECT_TRUE(kit::KitWriteInteger(h, -2));
  EXPECT_TRUE(kit::KitWriteDouble(h, 1.0));
  EXPECT_TRUE(kit::KitCloseFile(h));
  EXPECT_EQ(Bytes(path), std::string("Soil\xFE\xFF\xFF\xFF\0\0\0\0\0\0\xF0\x3F", 16));

  const int r = kit::IFileOpen(path, kit::kFileRead);
  ASSERT_GE(r, 0);
  std::string word;
  int i = 0;
  double d = 0;
  EXPECT_TRUE(kit::KitReadChars(r, word, 4));
  EXPECT_TRUE(kit::KitReadInteger(r, i));
  EXPECT_TRUE(kit::KitReadDouble(r, d));
  EXPECT_EQ(word, "Soil");
  EXPECT_EQ(i, -2);
  EXPECT_EQ(d, 1.0);
  // Past the end: the read fails and the target keeps its value.
  EXPECT_FALSE(kit::KitReadDouble(r, d));
  EXPECT_EQ(d, 1.0);
  EXPECT_TRUE(kit::IFileSeek(r, 4, kit::kSeekFromStart));
  EXPECT_TRUE(kit::IFileSeek(r, 4, kit::kSeekFromCurrent));
  EXPECT_TRUE(kit::KitReadDouble(r, d));
  EXPECT_EQ(d, 1.0);
  EXPECT_TRUE(kit::KitCloseFile(r));
}

TEST_F(BinaryFile, ShortReadLeavesTargetAndPositionUnchanged) {
  // A truncated file must not yield a half-read number or lose its place.
  const std::string path = Path("short.bin");
  std::ofstream(path, std::ios::binary) << std::string("\x01\x02\x03", 3);
  const int r = kit::IFileOpen(path, kit::kFileRead);
  ASSERT_GE(r, 0);
  int i = 77;
  EXPECT_FALSE(kit::KitReadInteger(r, i));
  EXPECT_EQ(i, 77);
  std::string rest = "unchanged";
  EXPECT_FALSE(kit::KitReadChars(r, rest, 4));
  EXPECT_EQ(rest, "unchanged");
  EXPECT_TRUE(kit::KitReadRest(r, rest));
  EXPECT_EQ(rest, std::string("\x01\x02\x03", 3));
  EXPECT_TRUE(kit::KitCloseFile(r));
}

TEST_F(BinaryFile, FailedOpensAndBadHandlesAreReported) {
  // A missing file or a folder that cannot be written must give handle -1,
  // and operations on a handle that is not open must fail, not crash.
  EXPECT_EQ(kit::IFileOpen(Path("missing.bin"), kit::kFileRead), -1);
  EXPECT_EQ(kit::IFileOpen(Path("no/such/dir/x.bin"), kit::kFileWrite), -1);
  EXPECT_EQ(kit::IFileOpen(Path("x.bin"), 7), -1);
  int i = 0;
  EXPECT_FALSE(kit::KitReadInteger(12345, i));
  EXPECT_FALSE(kit::KitWriteInteger(12345, 1));
  EXPECT_FALSE(kit::KitCloseFile(12345));
}

TEST_F(BinaryFile, WriteModeTruncatesAndRenameReplaces) {
  // Saving twice must replace a file, never append to it; the rename is how
  // a finished file takes an old one's place.
  const std::string path = Path("t.bin");
  std::ofstream(path, std::ios::binary) << "a much longer old content";
  int h = kit::IFileOpen(path, kit::kFileWrite);
  ASSERT_GE(h, 0);
  kit::KitWriteChars(h, "new");
  ASSERT_TRUE(kit::KitCloseFile(h));
  EXPECT_EQ(Bytes(path), "new");

  const std::string other = Path("u.bin");
  h = kit::IFileOpen(other, kit::kFileWrite);
  kit::KitWriteChars(h, "newer");
  ASSERT_TRUE(kit::KitCloseFile(h));
  EXPECT_TRUE(kit::KitRenameFile(other, path));
  EXPECT_EQ(Bytes(path), "newer");
  EXPECT_FALSE(fs::exists(other));
  EXPECT_TRUE(kit::KitDeleteFile(path));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(BinaryFile, ReplaceKeepsTheOldFileWhenTheNewOneCannotBeWritten) {
  // A failed save must never leave the user with a truncated project: the
  // old file stays whole, and no stray file is left behind either way.
  const std::string path = Path("p.WQN");
  std::ofstream(path, std::ios::binary) << "old project";
  EXPECT_TRUE(kit::KitReplaceFile(path, "new project"));
  EXPECT_EQ(Bytes(path), "new project");
  EXPECT_EQ(Names(), std::vector<std::string>{"p.WQN"});

  fs::permissions(path, fs::perms::owner_read);  // made read-only on purpose
  EXPECT_FALSE(kit::KitReplaceFile(path, "lost"));
  EXPECT_EQ(Bytes(path), "new project");
  EXPECT_EQ(Names(), std::vector<std::string>{"p.WQN"});
  EXPECT_FALSE(kit::KitReplaceFile(Path("no/such/dir/p.WQN"), "x"));
}

}  // namespace

namespace {

TEST_F(BinaryFile, ReplaceKeepsPermissionsRefusesReadOnlyFilesAndFollowsLinks) {
  const std::string path = Path("p.WQN");
  std::ofstream(path, std::ios::binary) << "old";
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(kit::KitReplaceFile(path, "new"));
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);

  // A file made read-only is not replaced behind the user's back.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  std::string why;
  EXPECT_FALSE(kit::KitReplaceFile(path, "lost", &why));
  EXPECT_EQ(why, "The file is read-only.");
  EXPECT_EQ(Bytes(path), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"p.WQN"});
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);

  // A link stays a link; the file it names gets the new content.
  const std::string link = Path("link.WQN");
  fs::create_symlink("p.WQN", link);
  ASSERT_TRUE(kit::KitReplaceFile(link, "through the link"));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Bytes(path), "through the link");
}

TEST_F(BinaryFile, AChainOfLinksKeepsEveryLinkAndWritesTheFileAtItsEnd) {
  // Wrong: the middle link of a chain was replaced by a plain file, so the
  // project the chain leads to kept its old content and the links parted.
  fs::create_directory(Path("store"));
  const std::string real = Path("store/p.WQN");
  std::ofstream(real, std::ios::binary) << "old";
  fs::create_symlink("store/p.WQN", Path("middle.WQN"));  // relative to its folder
  fs::create_symlink(Path("middle.WQN"), Path("first.WQN"));
  ASSERT_TRUE(kit::KitReplaceFile(Path("first.WQN"), "new"));
  EXPECT_TRUE(fs::is_symlink(Path("first.WQN")));
  EXPECT_TRUE(fs::is_symlink(Path("middle.WQN")));
  EXPECT_EQ(Bytes(real), "new");
  EXPECT_EQ(Names(), (std::vector<std::string>{"first.WQN", "middle.WQN", "store"}));

  // A chain that leads round in a circle is refused, and nothing is made.
  fs::create_symlink("loop2.WQN", Path("loop1.WQN"));
  fs::create_symlink("loop1.WQN", Path("loop2.WQN"));
  std::string why;
  EXPECT_FALSE(kit::KitReplaceFile(Path("loop1.WQN"), "x", &why));
  EXPECT_FALSE(why.empty());
  EXPECT_TRUE(fs::is_symlink(Path("loop1.WQN")));
  EXPECT_TRUE(fs::is_symlink(Path("loop2.WQN")));
}

TEST_F(BinaryFile, ALinkPlantedBesideTheFileIsNeverWrittenThrough) {
  // Wrong: the file written first had a fixed name beside the project, so a
  // link planted under that name sent the project into the link's target
  // (anywhere the saving user may write) and left a link in its place.
  const std::string path = Path("p.WQN");
  const std::string elsewhere = Path("elsewhere.txt");
  std::ofstream(path, std::ios::binary) << "old";
  std::ofstream(elsewhere, std::ios::binary) << "someone else's file";
  fs::create_symlink(elsewhere, path + ".saving");
  ASSERT_TRUE(kit::KitReplaceFile(path, "new"));
  EXPECT_EQ(Bytes(path), "new");
  EXPECT_FALSE(fs::is_symlink(path));
  EXPECT_EQ(Bytes(elsewhere), "someone else's file");
  EXPECT_TRUE(fs::is_symlink(path + ".saving"));
  EXPECT_EQ(Names(), (std::vector<std::string>{"elsewhere.txt", "p.WQN", "p.WQN.saving"}));

  // A new file gets the mode the user's file-creation mask gives, not the
  // owner-only mode of a private scratch file.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(kit::KitReplaceFile(Path("fresh.WQN"), "fresh"));
  ::umask(mask);
  EXPECT_EQ(fs::status(Path("fresh.WQN")).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

}  // namespace
