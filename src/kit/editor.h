#pragma once
// Stand-alone child windows: a read-only rich-text editor on a text built
// by the program or on a file, and a grid editor over a dialog grid's
// columns. Editor positions are 1-based character numbers in which carriage
// return and line feed each count.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// A new top-level child window that becomes the current window; handle
// receives its number. x, y < 0: default position; background -1: the
// default colour. flags: 1 system menu, 2 minimise box, 4 maximise box,
// 32 status bar, 128 created hidden (KitRaiseWindow shows it). Its close box
// posts CloseRequestEvent with its number; WindowCloseChild closes it.
void WindowOpenChild(int& handle, int flags, int x, int y, int width, int height,
                     std::string_view title, int background = -1);

// Turns the current child window into a read-only rich-text editor, empty
// when the file name is blank, else showing the file's text. options bit 1:
// long lines wrap (else they scroll sideways). fontCode 1
// Courier New, 2 Times New Roman, 3 Arial, 4 Courier New; size in points.
// Only a regular file is read (KitNotAFile says why another is not); false,
// with the editor empty, when the named file could not be read.
bool WEditFile(const std::string& fileName, int mode = 3, int menuId = 0, int options = 0,
               int fontCode = 3, int pointSize = 8);
// Replaces the whole text of the current window's editor.
void WEditPutText(const std::string& text);
// Inserts text at a position (past the end: appended).
void WEditPutTextPart(const std::string& text, int position);
// code 2: position of the first character of line `value` (0 when there
// is no such line); code 1: the line that holds position `value`.
int WEditPos(int code, int value);
// Sets the given attributes on positions first..last (inclusive); where the
// range lies beyond the end of the text, on the text inserted next there.
void WEditFormatText(int first, int last, std::optional<bool> bold = {},
                     std::optional<bool> underline = {}, std::optional<int> textColour = {},
                     std::optional<int> background = {});
// The current editor's text (CR LF line ends), for the program's own checks.
std::string WEditGetText();

// Turns the current child window into a grid editor with the rows, columns
// and row-label heading of grid `grid` of the current dialog; grid
// operations on grid 0 then address it. The editor has no menu bar and no
// tool bar whatever the flags; a status bar of the window (flags bit 32)
// shows the current row and column. The window stays hidden until
// KitRaiseWindow shows it; its close box reaches the program like any child
// window's.
void WGridEdit(int grid, int mode = 3, int flags = 0);
// Values 1..count into rows 1..count of column `column` (at most the rows
// there are); without a format the column's own.
void WGridPutDouble(int grid, int column, const double* values, int count,
                    const std::string& format = "");

}  // namespace kit
