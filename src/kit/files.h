#pragma once
// File dialogs and file-system queries. (Raw binary file access is in
// binary_file.h.)
#include <string>
#include <string_view>

#include "kit/dialogs.h"  // KitDialogInfo(4): the answer

namespace kit {

// Flags of KitSelectFile (they add up as in the program's calls: 40 open,
// 42 open that accepts a name of a file that does not exist yet, 43 save
// that asks before overwriting).
enum SelectFileFlags {
  kSaveDialog = 1,       // a save dialog (asks before overwriting an existing file)
  kAllowNewFile = 2,     // an open dialog that accepts a missing file
  kMustExist = 8,        // kept for compatibility
  kChangeDirectory = 32  // kept; the current directory always follows the choice
};

// File dialog. `filter` is "description|pattern|description|pattern|..."
// (e.g. "Morvane File|*.WQN|"). `path` gives the starting name and
// receives the chosen one; on Cancel it keeps its value. Returns 1 when a
// file was chosen, 0 on Cancel (also KitDialogInfo(4)). After a choice the
// process's current directory is the chosen file's folder.
int KitSelectFile(std::string_view filter, int flags, std::string& path, std::string_view title);

// Whether `path` names an existing file (trailing blanks ignored).
bool KitFileExists(std::string_view path);
// Why what `path` names (at the end of any links) cannot be read as a file:
// one sentence such as "It is a FIFO (named pipe), not a file.", or empty
// when it is a regular file or there is nothing of that name.
std::string KitNotAFile(std::string_view path);
// Whether `path` itself is a symbolic link.
bool KitIsLink(std::string_view path);
// Whether `a` and `b`, each at the end of its links, are one and the same
// existing file (the same device and inode): a file and its links, or two
// hard links of one file.
bool KitSameFile(std::string_view a, std::string_view b);
// The process's current directory.
void IOsDirName(std::string& dir);
// Makes `dir` the process's current directory; false (and the error
// recorded) when it cannot.
bool IOsChangeDir(std::string_view dir);
// Absolute path of `name` (relative names against the current directory).
void IOsFullPathname(std::string_view name, std::string& full);

// What became of a document handed to the desktop.
enum class DesktopOpening {
  Started,    // the desktop's opener (xdg-open) was started with it
  NotFound,   // a file that is not there
  NoOpener,   // no opener on the machine (xdg-open, of Debian's xdg-utils)
  NoProgram,  // the desktop knows no program for the file's type (no PDF viewer)
};
// What a DesktopFailedEvent's value2 says the document was.
inline constexpr int kDesktopFile = 1;
inline constexpr int kDesktopWebAddress = 2;

// Opens a document (a file path or a web address) with the program the
// desktop associates with it, through the desktop's opener, and comes back
// at once: it never waits on the desktop. Never goes through a shell.
// Anything but Started is traced; the caller tells the user. Where the
// opener, once started, soon says that it could not open the document, a
// DesktopFailedEvent follows in the event queue. `topic` is accepted and
// ignored.
DesktopOpening KitShowHelp(std::string_view document, std::string_view topic = {});

}  // namespace kit
