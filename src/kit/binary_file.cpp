#include "kit/binary_file.h"

#include <sys/stat.h>

#include <QString>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <random>
#include <vector>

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

int IFileOpen(const std::string& path, int mode) {
  if (path.empty() || (mode != kFileRead && mode != kFileWrite)) return -1;
  std::FILE* file = std::fopen(path.c_str(), mode == kFileRead ? "rb" : "wb");
  if (file == nullptr) {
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

// Where a save really lands: a link is followed, through any links it
// names in turn, to the file at the end of the chain, so that every link
// stays a link and only that file gets the new content. False for a chain
// that never ends.
bool SaveTarget(const std::string& path, std::string& target) {
  constexpr int kMostLinks = 40;  // as many as the system itself follows
  std::filesystem::path p(path);
  for (int hop = 0; hop <= kMostLinks; ++hop) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(p, ec)) {
      target = p.string();
      return true;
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
  return false;
}

#if defined(__unix__) || defined(__APPLE__)
// Makes the folder's record of a rename durable.
void SyncFolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
#endif

// Six letters or digits drawn at random, so that no one can plant a file or
// a link under the name in advance.
std::string UniqueSuffix() {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937_64 draw{
      std::random_device{}() ^
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
  std::string s(6, 'x');
  for (char& c : s) c = kLetters[draw() % (sizeof kLetters - 1)];
  return s;
}

// Creates a new file beside `target` under a name nobody else holds and
// opens it for writing; its name goes to `temporary`. It is never an
// existing file or a link planted under that name: the creation fails
// instead and another name is drawn. A new file gets the mode the user's
// file-creation mask gives; with `owner` (the file it will replace) it
// takes that file's mode and owner before anything is written to it.
int CreateBeside(const std::string& target, std::string& temporary,
                 [[maybe_unused]] const struct stat* owner) {
  constexpr int kAttempts = 100;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    temporary = target + ".saving-" + UniqueSuffix();
#if defined(__unix__) || defined(__APPLE__)
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          owner != nullptr ? 0600 : 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    if (owner != nullptr) {
      ::fchmod(fd, owner->st_mode & 07777);
      // Only the owner or root can hand a file to another owner; a failure
      // leaves the new file with the saving user, who may write the folder.
      if (::fchown(fd, owner->st_uid, owner->st_gid) != 0) {
      }
    }
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
      ::close(fd);
      ::unlink(temporary.c_str());
      break;
    }
#else
    std::FILE* file = std::fopen(temporary.c_str(), "wbx");
    if (file == nullptr) {
      if (std::filesystem::exists(std::filesystem::symlink_status(temporary))) continue;
      break;
    }
#endif
    return AddHandle(file, true);
  }
  detail::RecordError(
      kErrFile, QStringLiteral("cannot create a file beside ") + QString::fromStdString(target));
  temporary.clear();
  return -1;
}

struct PendingFile {
  std::string target;     // the file that gets the new content
  std::string temporary;  // written beside it first
};

// Writes `bytes` to a file beside `target` that takes its place later. An
// existing target the user may not write refuses the save; its permissions
// and owner pass to the new file.
bool WriteBeside(const std::string& target, std::string_view bytes, PendingFile& out,
                 std::string* why) {
  out.target = target;
  [[maybe_unused]] struct stat old {};
  const struct stat* owner = nullptr;
#if defined(__unix__) || defined(__APPLE__)
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // A file nobody may write was made read-only on purpose; even a user who
  // could override that (root) is not to replace it without being asked.
  const bool readOnly = (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (exists && (readOnly || ::access(target.c_str(), W_OK) != 0)) {
    if (why) *why = "The file is read-only.";
    return false;
  }
  if (exists) owner = &old;
#endif
  const int handle = CreateBeside(target, out.temporary, owner);
  if (handle < 0) {
    if (why) *why = "The folder cannot be written.";
    return false;
  }
  const bool written = KitWriteChars(handle, bytes);
  const bool closed = KitCloseFile(handle);
  if (!written || !closed) {
    KitDeleteFile(out.temporary);
    if (why) *why = "The disk is full or the file cannot be written.";
    return false;
  }
  return true;
}

}  // namespace

bool KitReplaceFiles(const std::vector<FileContent>& files, std::string* why) {
  std::vector<PendingFile> pending;
  for (const FileContent& f : files) {
    if (f.path.empty()) {
      if (why) *why = "No file name.";
    } else {
      PendingFile p;
      std::string target;
      if (!SaveTarget(f.path, target)) {
        if (why) *why = "The file is a link that leads round in a circle.";
      } else if (WriteBeside(target, f.bytes, p, why)) {
        pending.push_back(p);
        continue;
      }
    }
    // Of files saved together, the user is told which one failed.
    if (why && files.size() > 1)
      *why = std::filesystem::path(f.path).filename().string() + ": " + *why;
    for (const PendingFile& p : pending) KitDeleteFile(p.temporary);
    return false;
  }
  // Every new content is complete on disk; only now do they replace the old.
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (KitRenameFile(pending[i].temporary, pending[i].target)) continue;
    for (std::size_t k = i; k < pending.size(); ++k) KitDeleteFile(pending[k].temporary);
    if (why) *why = "The file could not take the place of the old one.";
    return false;
  }
#if defined(__unix__) || defined(__APPLE__)
  for (const PendingFile& p : pending) SyncFolderOf(p.target);
#endif
  return true;
}

bool KitReplaceFile(const std::string& path, std::string_view bytes, std::string* why) {
  return KitReplaceFiles({FileContent{path, std::string(bytes)}}, why);
}

bool KitRenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool KitDeleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace kit
