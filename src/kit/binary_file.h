#pragma once
// Raw binary file access: texts as bytes, 32-bit integers and 64-bit reals,
// little-endian whatever the machine. Files are addressed by a handle.
//
// A read past the end of a file fails and leaves its target unchanged; a
// failed read or write returns false and does not stop the caller.
#include <string>
#include <string_view>
#include <vector>

namespace kit {

enum FileOpenMode { kFileRead = 0, kFileWrite = 1 };
enum FileSeekOrigin { kSeekFromStart = 0, kSeekFromCurrent = 1 };

// mode 0: an existing file for reading (others may read it too);
// mode 1: created, or truncated when it exists, for writing.
// Returns the handle, or -1 when the file cannot be opened.
int IFileOpen(const std::string& path, int mode);

// Reads exactly n bytes into `text`; false (text unchanged) when the file
// holds fewer.
bool KitReadChars(int handle, std::string& text, int n);
bool KitReadInteger(int handle, int& value);
bool KitReadDouble(int handle, double& value);
// Everything from the current position to the end of the file.
bool KitReadRest(int handle, std::string& bytes);

bool KitWriteChars(int handle, std::string_view text);
bool KitWriteInteger(int handle, int value);
bool KitWriteDouble(int handle, double value);

// origin 0: from the start; 1: from the current position.
bool IFileSeek(int handle, long offset, int origin);

// Closes the file. For a file written, true only when everything written
// reached the disk: a caller that replaces a file checks this before it
// lets the new one take the old one's place.
bool KitCloseFile(int handle);

// Writes `bytes` as the whole new content of `path` without ever leaving a
// half-written file there: the bytes go to a file beside it first, which
// takes the old file's place only when every byte reached the disk. On
// failure the old file (if any) is unchanged and false is returned.
// The file beside is created anew under a name of its own that no other
// file or link holds, so nothing planted beside the file is ever written
// through. A file that exists keeps its permissions and owner; one the user
// may not write is refused; a link, or a chain of links, is followed to the
// file at its end, which gets the new content while every link stays.
// `why`, when given, gets one sentence on a failure.
bool KitReplaceFile(const std::string& path, std::string_view bytes, std::string* why = nullptr);
// The same for several files that belong together: every new content is
// written completely before any old file is replaced, so a full disk leaves
// all of them as they were.
struct FileContent {
  std::string path;
  std::string bytes;
};
bool KitReplaceFiles(const std::vector<FileContent>& files, std::string* why = nullptr);
// Moves `from` over `to`, replacing `to` in one step.
bool KitRenameFile(const std::string& from, const std::string& to);
bool KitDeleteFile(const std::string& path);

}  // namespace kit
