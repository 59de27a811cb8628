#include "kit/binary_file.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <vector>

#include "kit/kit.h"
#include "kit/kit_detail.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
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

}  // namespace

int IFileOpen(const std::string& path, int mode) {
  if (path.empty() || (mode != kFileRead && mode != kFileWrite)) return -1;
  std::FILE* file = std::fopen(path.c_str(), mode == kFileRead ? "rb" : "wb");
  if (file == nullptr) {
    detail::RecordError(kErrFile, QStringLiteral("cannot open ") + QString::fromStdString(path));
    return -1;
  }
  static int nextHandle = 1;
  const int handle = nextHandle++;
  Files()[handle] = OpenFile{file, mode == kFileWrite, false};
  return handle;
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

// Where a save really lands: a link is followed to the file it names, so
// the link stays a link and its target gets the new content.
std::string SaveTarget(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p(path);
  if (!std::filesystem::is_symlink(p, ec)) return path;
  std::filesystem::path target = std::filesystem::read_symlink(p, ec);
  if (ec) return path;
  if (target.is_relative()) target = p.parent_path() / target;
  return target.lexically_normal().string();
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
  out.temporary = target + ".saving";
#if defined(__unix__) || defined(__APPLE__)
  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  // A file nobody may write was made read-only on purpose; even a user who
  // could override that (root) is not to replace it without being asked.
  const bool readOnly = (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  if (exists && (readOnly || ::access(target.c_str(), W_OK) != 0)) {
    if (why) *why = "The file is read-only.";
    return false;
  }
#endif
  const int handle = IFileOpen(out.temporary, kFileWrite);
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
#if defined(__unix__) || defined(__APPLE__)
  if (exists) {
    ::chmod(out.temporary.c_str(), old.st_mode & 07777);
    // Only the owner or root can hand a file to another owner; a failure
    // leaves the new file with the saving user, who may write the folder.
    if (::chown(out.temporary.c_str(), old.st_uid, old.st_gid) != 0) {
    }
  }
#endif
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
      if (WriteBeside(SaveTarget(f.path), f.bytes, p, why)) {
        pending.push_back(p);
        continue;
      }
    }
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
