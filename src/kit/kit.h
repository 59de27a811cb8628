#pragma once
// The toolkit as a whole: start-up and shut-down, leaving the process, the
// last error, pauses and facts about the machine. Every operation of the
// toolkit lives in namespace kit; this header also brings in the ones the
// event loop needs.
#include <string>
#include <string_view>

#include "kit/events.h"

namespace kit {

// Error codes recorded by toolkit operations; KitErrorInfo(1) returns the
// last one and clears it. Every error also writes a line to the trace file
// while error mode 2 (KitErrorMode) is on.
enum KitError {
  kErrNone = 0,
  kErrNoDialog = 1001,     // unknown dialog id, or no current dialog
  kErrNoControl = 1002,    // the current dialog has no control of that id
  kErrWrongKind = 1003,    // the operation does not apply to that kind of control
  kErrBadArgument = 1004,  // an argument outside what the operation takes
  kErrEmptyField = 1010,   // a numeric field was read while empty
  kErrNotANumber = 1011,   // a numeric field holds text that is not a number
  kErrOutOfRange = 1012,   // unused: a value outside a field's range is refused (1013)
  kErrRefused = 1013,      // a value typed outside a field's range was refused, the user told
  kErrBitmap = 1020,       // a bitmap could not be created
  kErrNoWindow = 1030,     // unknown window number
  kErrResource = 1040,     // a resource (dialog, menu, tool bar, icon) is missing or bad
  kErrFile = 1050,         // a file or folder operation failed
  kErrSettings = 1060      // the settings store could not be read or written
};

// Starts the toolkit (creates the application object when there is none).
// The program's command line may be handed over for KitCommandArgument.
void KitStartup(int argc = 0, char** argv = nullptr);
// Closes every window and dialog and frees what the toolkit holds. Does not
// end the process (see KitExitProcess).
void KitShutdown();
// 0: the toolkit's own errors are only recorded; 2: they are also appended
// to the trace file (the default after KitStartup).
void KitErrorMode(int mode);
// Toolkit settings. Accepted and kept; no setting changes behaviour yet.
void KitOption(int option, int value);
// 1: screen width, 2: screen height in pixels; 0 for other codes.
int KitSystemInfo(int code);
// Word n of the command line (1 = the first argument after the program);
// blank when absent.
void KitCommandArgument(int n, std::string& word);

// Ends the process with `status` after shutting the toolkit down. Under the
// test seam it unwinds back to kit::test::RunProgramUntilExit instead, which
// reports the status; so never call it while the stack holds state that must
// be released by hand.
[[noreturn]] void KitExitProcess(int status);
// Ends the process at once with status 1 (same test-seam behaviour).
[[noreturn]] void KitAbnormalExit();

// Waits `hundredths` of a second while the window system goes on working.
void KitPause(int hundredths);

// 1: the last error code (KitError), which is then cleared; 2: the last
// error code, left as it is.
int KitErrorInfo(int code);
// 1: the text of the last error; 2: the operating system's text for error
// code `error` (empty for 0).
std::string KitErrorText(int code, int error = 0);
// The operating system's last error code (0: none).
int KitLastSystemError();

// Moves the text within its own width: 'L' to the left (leading blanks go
// to the end), 'R' to the right, 'C' to the centre. The length is kept.
void KitJustify(std::string& text, char mode);

}  // namespace kit
