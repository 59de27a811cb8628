#pragma once
// Raw binary file access: texts as bytes, 32-bit integers and 64-bit reals,
// little-endian whatever the machine. Files are addressed by a handle.
//
// A read past the end of a file fails and leaves its target unchanged; a
// failed read or write returns false and does not stop the caller.
#include <functional>
#include <string>
#include <string_view>

namespace kit {

enum FileOpenMode { kFileRead = 0, kFileWrite = 1 };
enum FileSeekOrigin { kSeekFromStart = 0, kSeekFromCurrent = 1 };

// mode 0: an existing file for reading (others may read it too); only a
// regular file (or a link to one) is opened: a FIFO, a folder, a device or a
// socket is refused at once, without waiting on it (KitNotAFile says why);
// mode 1: created, or truncated when it exists, for writing; here too only
// a regular file, and what is not one is refused without waiting on it.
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
// half-written file there: the bytes go to a temporary beside it first
// (`<name>.saving-XXXXXX`), which takes the old file's place in one rename
// only when every byte reached the disk. On failure the old file (if any) is
// unchanged, no temporary is left, and false is returned.
// The temporary is created anew under a name no other file or link holds,
// so nothing planted beside the file is ever written through, and it stays
// locked until it has taken the file's place. Before writing, the save
// removes the temporaries of the same file that earlier saves left when they
// were killed (only unlocked plain files of that name pattern).
// A file that exists keeps its permissions and owner; one nobody may write
// is refused; a link, or a chain of links, is followed to the file at its
// end (KitSaveTarget), which gets the new content while every link stays;
// a link the system itself would not follow is refused and nothing is
// written through it.
// `why`, when given, gets one sentence on a failure.
bool KitReplaceFile(const std::string& path, std::string_view bytes, std::string* why = nullptr);
// The file a save of `path` really writes: `path` itself, or, for a link,
// the file at the end of its chain of links. False for a chain that leads
// round in a circle, and for a chain that passes a link lying in a folder
// everyone may write with the sticky bit (as /tmp) that neither the saving
// user nor the folder's owner owns: another user may have planted it there
// to have this user's save replace a file of their choice, and the system
// refuses to follow such a link too. `why`, when given, gets one sentence
// that names the link.
bool KitSaveTarget(const std::string& path, std::string& target, std::string* why = nullptr);
// Moves `from` over `to`, replacing `to` in one step.
bool KitRenameFile(const std::string& from, const std::string& to);
bool KitDeleteFile(const std::string& path);

}  // namespace kit

// Seams for the tests of a save that is refused, planted against or killed
// half-way; a program that never calls them saves as described above.
namespace kit::test {
// The next temporary's first name ends in `.saving-<suffix>` instead of a
// random suffix (later attempts draw again).
void FixNextSaveSuffix(const std::string& suffix);
// The next rename of a temporary onto `target` fails with the system error
// `error` (for example EPERM, as a sticky folder gives).
void FailNextRenameOnto(const std::string& target, int error);
// Where a save stands; `hook` is called at each step with the file being
// saved (a test ends the process there to see what a kill leaves).
enum class SaveStep { kTemporaryCreated, kHalfWritten, kWritten, kReplaced };
void OnSaveStep(std::function<void(SaveStep, const std::string& target)> hook);
// `hook` is called by every open of a file (IFileOpen) with its name after
// the name was looked at and before it is opened, so that a test can give
// the name to something else in between.
void BetweenLookAndOpen(std::function<void(const std::string& path)> hook);
// Forgets the seams above.
void ClearFileSeams();
}  // namespace kit::test
