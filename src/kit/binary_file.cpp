#include "kit/binary_file.h"

#include <sys/stat.h>
#if defined(__unix__) || defined(__APPLE__)
#include <sys/file.h>
#endif

#include <QString>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "kit/files.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace kit {
namespace {

// Failures are recorded and traced as the toolkit does for every error;
// the caller goes on and decides what the user is told.
void Report(const char* what, int handle) {
  detail::RecordError(kErrFile, QString::fromLatin1(what) + QStringLiteral(" (file handle ") +
                                    QString::number(handle) + QStringLiteral(")"));
}

struct OpenFile {
  std::FILE* file = nullptr;
  bool writing = false;
  bool failed = false;  // a write failed since the open
};

std::map<int, OpenFile>& Files() {
  static std::map<int, OpenFile> files;
  return files;
}

OpenFile* Find(int handle) {
  auto it = Files().find(handle);
  return it == Files().end() ? nullptr : &it->second;
}

bool ReadBytes(int handle, unsigned char* out, std::size_t n) {
  OpenFile* f = Find(handle);
  if (f == nullptr || f->writing) {
    Report("read from a file not open for reading", handle);
    return false;
  }
  const long start = std::ftell(f->file);
  if (std::fread(out, 1, n, f->file) == n) return true;
  // Leave the position where it was, as if nothing had been read.
  std::clearerr(f->file);
  if (start >= 0) std::fseek(f->file, start, SEEK_SET);
  Report("read past the end of a file", handle);
  return false;
}

bool WriteBytes(int handle, const void* data, std::size_t n) {
  OpenFile* f = Find(handle);
  if (f == nullptr || !f->writing) {
    Report("write to a file not open for writing", handle);
    return false;
  }
  if (n == 0) return !f->failed;
  if (std::fwrite(data, 1, n, f->file) != n) {
    if (!f->failed) Report("write failed", handle);
    f->failed = true;
  }
  return !f->failed;
}

int AddHandle(std::FILE* file, bool writing) {
  static int nextHandle = 1;
  const int handle = nextHandle++;
  Files()[handle] = OpenFile{file, writing, false};
  return handle;
}

}  // namespace

namespace {

// What a test plants between the look at a name and its open (kit::test).
std::function<void(const std::string&)>& LookAndOpenHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

#if defined(__unix__) || defined(__APPLE__)
// `path` opened with `flags` as a stdio file in `mode` when what was opened
// is a regular file (emptied for writing only then); nullptr otherwise. The
// name may have been given to something else since it was looked at, so the
// open does not wait (a FIFO with nobody at its other end would hold it for
// ever) and the type is looked at again on what was opened. A regular
// file's reads and writes never wait on the flag, so it stays set.
std::FILE* OpenRegular(const std::string& path, int flags, const char* mode) {
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
      (*mode == 'w' && ::ftruncate(fd, 0) != 0)) {
    ::close(fd);
    return nullptr;
  }
  std::FILE* file = ::fdopen(fd, mode);
  if (file == nullptr) ::close(fd);
  return file;
}
#endif

// A file to read or to write (created, or emptied when it exists), opened
// only when it is a regular file. What is not one is refused by its name
// before anything opens it, since an open acts on it: it wakes whoever waits
// at the other end of a FIFO (a reader then gets an empty stream, a writer a
// broken pipe), and it may set a device going.
std::FILE* OpenAsFile(const std::string& path, int mode) {
  if (!KitNotAFile(path).empty()) return nullptr;
  if (LookAndOpenHook()) LookAndOpenHook()(path);
#if defined(__unix__) || defined(__APPLE__)
  if (mode == kFileRead) return OpenRegular(path, O_RDONLY, "rb");
  return OpenRegular(path, O_WRONLY | O_CREAT, "wb");
#else
  return std::fopen(path.c_str(), mode == kFileRead ? "rb" : "wb");
#endif
}

}  // namespace

int IFileOpen(const std::string& path, int mode) {
  if (path.empty() || (mode != kFileRead && mode != kFileWrite)) return -1;
  std::FILE* file = OpenAsFile(path, mode);
  if (file == nullptr) {
    if (const std::string kind = KitNotAFile(path); !kind.empty()) {
      detail::RecordError(kErrFile,
                          QString::fromLatin1(mode == kFileRead ? "not read: " : "not written: ") +
                              QString::fromStdString(path) + QStringLiteral(": ") +
                              QString::fromStdString(kind));
      return -1;
    }
    detail::RecordError(kErrFile, QStringLiteral("cannot open ") + QString::fromStdString(path));
    return -1;
  }
  return AddHandle(file, mode == kFileWrite);
}

bool KitReadChars(int handle, std::string& text, int n) {
  if (n < 0) return false;
  std::string buf(static_cast<std::size_t>(n), '\0');
  if (!ReadBytes(handle, reinterpret_cast<unsigned char*>(buf.data()), buf.size())) return false;
  text = std::move(buf);
  return true;
}

bool KitReadInteger(int handle, int& value) {
  unsigned char b[4];
  if (!ReadBytes(handle, b, 4)) return false;
  const std::uint32_t u =
      static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
      (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  value = static_cast<std::int32_t>(u);
  return true;
}

bool KitReadDouble(int handle, double& value) {
  unsigned char b[8];
  if (!ReadBytes(handle, b, 8)) return false;
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i) u = (u << 8) | b[i];
  std::memcpy(&value, &u, sizeof value);
  return true;
}

bool KitReadRest(int handle, std::string& bytes) {
  OpenFile* f = Find(handle);
  if (f == nullptr || f->writing) return false;
  std::string out;
  char buf[65536];
  std::size_t n = 0;
  // A file larger than the memory can hold is unreadable, not the end of
  // the program.
  try {
    while ((n = std::fread(buf, 1, sizeof buf, f->file)) > 0) out.append(buf, n);
  } catch (const std::exception&) {
    Report("file too large to read", handle);
    return false;
  }
  if (std::ferror(f->file)) {
    std::clearerr(f->file);
    return false;
  }
  bytes = std::move(out);
  return true;
}

bool KitWriteChars(int handle, std::string_view text) {
  return WriteBytes(handle, text.data(), text.size());
}

bool KitWriteInteger(int handle, int value) {
  const std::uint32_t u = static_cast<std::uint32_t>(value);
  const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                              static_cast<unsigned char>(u >> 16),
                              static_cast<unsigned char>(u >> 24)};
  return WriteBytes(handle, b, 4);
}

bool KitWriteDouble(int handle, double value) {
  std::uint64_t u = 0;
  std::memcpy(&u, &value, sizeof u);
  unsigned char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
  return WriteBytes(handle, b, 8);
}

bool IFileSeek(int handle, long offset, int origin) {
  OpenFile* f = Find(handle);
  if (f == nullptr || (origin != kSeekFromStart && origin != kSeekFromCurrent)) return false;
  return std::fseek(f->file, offset, origin == kSeekFromStart ? SEEK_SET : SEEK_CUR) == 0;
}

bool KitCloseFile(int handle) {
  auto it = Files().find(handle);
  if (it == Files().end()) return false;
  OpenFile f = it->second;
  Files().erase(it);
  bool ok = !f.failed;
  if (f.writing) {
    if (std::fflush(f.file) != 0) ok = false;
#if defined(__unix__) || defined(__APPLE__)
    if (ok && ::fsync(::fileno(f.file)) != 0) ok = false;
#endif
  }
  if (std::fclose(f.file) != 0) ok = false;
  return ok;
}

namespace {

// What the tests of a save plant (binary_file.h, kit::test).
struct SaveSeams {
  std::string fixedSuffix;
  std::string failingTarget;
  int failingError = 0;
  std::function<void(test::SaveStep, const std::string&)> hook;
};
SaveSeams& Seams() {
  static SaveSeams seams;
  return seams;
}

constexpr std::string_view kTemporaryMark = ".saving-";
constexpr std::size_t kSuffixLength = 6;
constexpr std::string_view kSuffixLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Six letters or digits drawn at random, so that no one can plant a file or
// a link under the name in advance.
std::string UniqueSuffix() {
  if (!Seams().fixedSuffix.empty()) return std::exchange(Seams().fixedSuffix, std::string());
  static std::mt19937_64 draw{
      std::random_device{}() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  std::string s(kSuffixLength, 'x');
  for (char& c : s) c = kSuffixLetters[draw() % kSuffixLetters.size()];
  return s;
}

}  // namespace

std::string KitNotAFile(std::string_view path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  switch (fs::status(fs::path(path), ec).type()) {
    case fs::file_type::regular:
    case fs::file_type::not_found:
    case fs::file_type::none:  // cannot be looked at: the open says why
      return {};
    case fs::file_type::directory:
      return "It is a folder, not a file.";
    case fs::file_type::fifo:
      return "It is a FIFO (named pipe), not a file.";
    case fs::file_type::block:
    case fs::file_type::character:
      return "It is a device, not a file.";
    case fs::file_type::socket:
      return "It is a socket, not a file.";
    default:
      return "It is not a file.";
  }
}

bool KitIsLink(std::string_view path) {
  std::error_code ec;
  return std::filesystem::is_symlink(
      std::filesystem::symlink_status(std::filesystem::path(path), ec));
}

bool KitSameFile(std::string_view a, std::string_view b) {
  std::error_code ec;
  return std::filesystem::equivalent(std::filesystem::path(a), std::filesystem::path(b), ec) && !ec;
}

namespace {

// A link the system would not follow (its protected_symlinks rule, here
// kept whatever the system is set to): one lying in a folder everyone may
// write that has the sticky bit, owned by neither the user who follows it
// nor the folder's owner. Anyone may plant such a link, to have another
// user's save replace a file of the planter's choice. One sentence naming
// the link, or empty when it may be followed.
std::string PlantedLink(const std::filesystem::path& link) {
#if defined(__unix__) || defined(__APPLE__)
  struct stat own {};
  if (::lstat(link.c_str(), &own) != 0) return {};
  const std::string folder = link.parent_path().empty() ? "." : link.parent_path().string();
  struct stat shared {};
  if (::stat(folder.c_str(), &shared) != 0) return {};
  constexpr mode_t kStickyAndOpen = S_ISVTX | S_IWOTH;
  if ((shared.st_mode & kStickyAndOpen) != kStickyAndOpen || own.st_uid == ::geteuid() ||
      own.st_uid == shared.st_uid)
    return {};
  return "The link " + link.string() +
         " was not followed: it lies in a folder everyone may write (sticky) and belongs to "
         "another user (uid " +
         std::to_string(own.st_uid) +
         "), neither you nor the folder's owner. Nothing was written through it.";
#else
  (void)link;
  return {};
#endif
}

}  // namespace

bool KitSaveTarget(const std::string& path, std::string& target, std::string* why) {
  constexpr int kMostLinks = 40;  // as many as the system itself follows
  std::filesystem::path p(path);
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(p, ec)) {
      target = p.string();
      return true;
    }
    if (std::string planted = PlantedLink(p); !planted.empty()) {
      if (why) *why = std::move(planted);
      return false;
    }
    std::filesystem::path next = std::filesystem::read_symlink(p, ec);
    if (ec) {
      target = p.string();
      return true;
    }
    // A relative link names its file from the folder the link lies in.
    if (next.is_relative()) next = p.parent_path() / next;
    p = next;
  }
  if (why) *why = "The file is a link that leads round in a circle.";
  return false;
}

#if defined(__unix__) || defined(__APPLE__)
namespace {

void Step(test::SaveStep step, const std::string& target) {
  if (Seams().hook) Seams().hook(step, target);
}

// The system's own words for an error, to go inside a sentence.
std::string SystemReason(int error) {
  std::string reason = std::strerror(error);
  if (!reason.empty())
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return reason;
}

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? std::string(".") : folder;
}

// Both opens of a temporary, the save's own and the sweep's, refuse a link
// in its place.
constexpr int kTemporaryOpen = O_NOFOLLOW | O_CLOEXEC;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A file of the save's own name pattern: `<name>.saving-` and six letters or
// digits, nothing else.
bool IsTemporaryName(const std::string& entry, const std::string& name) {
  const std::size_t head = name.size() + kTemporaryMark.size();
  if (entry.size() != head + kSuffixLength || entry.compare(0, name.size(), name) != 0 ||
      entry.compare(name.size(), kTemporaryMark.size(), kTemporaryMark) != 0)
    return false;
  return entry.find_first_not_of(kSuffixLetters, head) == std::string::npos;
}

// Removes what earlier saves of `target` left when they were killed between
// creating their temporary and renaming it. A save holds the lock on its
// temporary from creation to rename, so a temporary whose lock can be taken
// belongs to no running save. Links, folders and other users' files under
// the pattern are left alone.
void SweepLeftovers(const std::string& target, const struct stat* old) {
  const std::filesystem::path t(target);
  const std::string name = t.filename().string();
  const std::string folder = FolderOf(target);
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return;
  for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (ec) return;
    const std::string entry = it->path().filename().string();
    if (!IsTemporaryName(entry, name)) continue;
    const std::string leftover = (std::filesystem::path(folder) / entry).string();
    const int fd = ::open(leftover.c_str(), O_RDONLY | O_NONBLOCK | kTemporaryOpen);
    if (fd < 0) continue;
    struct stat held {};
    const bool mine =
        ::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) &&
        (held.st_uid == ::geteuid() || (old != nullptr && held.st_uid == old->st_uid));
    // The lock is taken only when no save holds it. A save that finished
    // between the open and the lock has made this file the target itself,
    // under the target's name: that one stays.
    struct stat now {};
    if (mine && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        !(::stat(target.c_str(), &now) == 0 && SameFile(held, now))) {
      if (::unlink(leftover.c_str()) != 0)
        detail::RecordError(kErrFile, QStringLiteral("cannot remove the leftover ") +
                                          QString::fromStdString(leftover));
    }
    ::close(fd);
  }
}

// Makes the folder's record of a rename durable.
void SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Creates the temporary beside `target` under a name nobody else holds and
// locks it; its name goes to `temporary`. It is never an existing file or a
// link planted under that name: the creation fails instead and another name
// is drawn. A new file gets the mode the user's file-creation mask gives;
// with `owner` (the file it will replace) it takes that file's mode and
// owner before anything is written to it. -1 when no temporary can be made.
int CreateTemporary(const std::string& target, std::string& temporary, const struct stat* owner,
                    int& error) {
  constexpr int kAttempts = 100;
  error = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = target + std::string(kTemporaryMark) + UniqueSuffix();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | kTemporaryOpen,
                          owner != nullptr ? 0600 : 0666);
    if (fd < 0) {
      error = errno;
      if (error == EEXIST) continue;
      break;
    }
    // Between the creation and the lock a sweep of another save may have
    // taken the new file for a leftover and removed it: then another name.
    // (A file system without locks has no sweep that could take it either.)
    struct stat held {};
    struct stat named {};
    if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) || ::fstat(fd, &held) != 0 ||
        ::lstat(temporary.c_str(), &named) != 0 || !SameFile(held, named)) {
      ::close(fd);
      continue;
    }
    if (owner != nullptr) {
      ::fchmod(fd, owner->st_mode & 07777);
      // Only the owner or root can hand a file to another owner; a failure
      // leaves the new file with the saving user, who may write the folder.
      if (::fchown(fd, owner->st_uid, owner->st_gid) != 0) {
      }
    }
    return fd;
  }
  if (error == 0) error = EEXIST;
  temporary.clear();
  return -1;
}

bool WriteAll(int fd, std::string_view bytes, const std::string& target) {
  const std::size_t half = bytes.size() / 2;
  std::size_t done = 0;
  bool halfSaid = false;
  while (done < bytes.size()) {
    const std::size_t chunk = done < half ? half - done : bytes.size() - done;
    const ssize_t n = ::write(fd, bytes.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
    if (!halfSaid && done >= half) {
      halfSaid = true;
      Step(test::SaveStep::kHalfWritten, target);
    }
  }
  return true;
}

int Rename(const std::string& from, const std::string& to) {
  SaveSeams& seams = Seams();
  if (!seams.failingTarget.empty() && seams.failingTarget == to) {
    seams.failingTarget.clear();
    return seams.failingError;
  }
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool KitReplaceFile(const std::string& path, std::string_view bytes, std::string* why) {
  // The caller tells the user; a refused save is no fault of the toolkit.
  auto fail = [&](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (path.empty()) return fail("No file name.");
  std::string target;
  std::string refused;
  if (!KitSaveTarget(path, target, &refused)) return fail(refused);

  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return fail("A folder of that name is in the way.");
  if (exists && !S_ISREG(old.st_mode)) {
    const std::string kind = KitNotAFile(target);
    return fail(kind.empty() ? "Something that is not a file is in the way." : kind);
  }
  // A file nobody may write was made read-only on purpose; even a user who
  // could override that (root) is not to replace it without being asked.
  const bool readOnly = (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (exists && (readOnly || ::access(target.c_str(), W_OK) != 0))
    return fail("The file is read-only.");

  SweepLeftovers(target, exists ? &old : nullptr);

  std::string temporary;
  int error = 0;
  const int fd = CreateTemporary(target, temporary, exists ? &old : nullptr, error);
  if (fd < 0) return fail("The folder cannot be written (" + SystemReason(error) + ").");
  Step(test::SaveStep::kTemporaryCreated, target);
  // The lock goes with the descriptor, so it is held until the temporary
  // has taken the file's place and no sweep can take it for a leftover.
  auto give_up = [&](const std::string& reason) {
    ::unlink(temporary.c_str());
    ::close(fd);
    return fail(reason);
  };
  if (!WriteAll(fd, bytes, target) || ::fsync(fd) != 0)
    return give_up("The disk is full or the file cannot be written (" + SystemReason(errno) + ").");
  Step(test::SaveStep::kWritten, target);
  if (const int renameError = Rename(temporary, target); renameError != 0)
    return give_up("The new file could not take the place of the old one (" +
                   SystemReason(renameError) + ").");
  ::close(fd);
  SyncFolderOf(target);
  Step(test::SaveStep::kReplaced, target);
  return true;
}
#else
bool KitReplaceFile(const std::string& path, std::string_view bytes, std::string* why) {
  std::string target;
  if (path.empty() || !KitSaveTarget(path, target)) {
    if (why) *why = "No file name.";
    return false;
  }
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string temporary = target + std::string(kTemporaryMark) + UniqueSuffix();
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file == nullptr) {
      if (std::filesystem::exists(std::filesystem::symlink_status(temporary))) continue;
      break;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (written && closed) std::filesystem::rename(temporary, target, ec);
    if (written && closed && !ec) return true;
    std::remove(temporary.c_str());
    if (why) *why = "The file cannot be written.";
    return false;
  }
  if (why) *why = "The folder cannot be written.";
  return false;
}
#endif

bool KitRenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool KitDeleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace kit

namespace kit::test {

void FixNextSaveSuffix(const std::string& suffix) { Seams().fixedSuffix = suffix; }

void FailNextRenameOnto(const std::string& target, int error) {
  Seams().failingTarget = target;
  Seams().failingError = error;
}

void OnSaveStep(std::function<void(SaveStep, const std::string&)> hook) {
  Seams().hook = std::move(hook);
}

void BetweenLookAndOpen(std::function<void(const std::string& path)> hook) {
  LookAndOpenHook() = std::move(hook);
}

void ClearFileSeams() {
  Seams() = SaveSeams{};
  LookAndOpenHook() = nullptr;
}

}  // namespace kit::test
