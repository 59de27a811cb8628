#include "kit/binary_file.h"

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>

#include "kit/kit.h"
#include "kit/kit_detail.h"

#if defined(__unix__) || defined(__APPLE__)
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
  while ((n = std::fread(buf, 1, sizeof buf, f->file)) > 0) out.append(buf, n);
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

bool KitReplaceFile(const std::string& path, std::string_view bytes) {
  if (path.empty()) return false;
  const std::string temporary = path + ".saving";
  const int handle = IFileOpen(temporary, kFileWrite);
  if (handle < 0) return false;
  const bool written = KitWriteChars(handle, bytes);
  const bool closed = KitCloseFile(handle);
  if (written && closed && KitRenameFile(temporary, path)) return true;
  KitDeleteFile(temporary);
  return false;
}

bool KitRenameFile(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

bool KitDeleteFile(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace kit
