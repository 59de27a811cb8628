#pragma once
// Seams between the parts of the toolkit layer. Included only by src/kit/.
// Windows and dialogs (windows.cpp, dialog_*.cpp) own the widgets; graphics
// (canvas.cpp, graphics_*.cpp) owns the drawing surfaces and what is drawn
// on them; grids.cpp owns the grid controls.
#include <QJsonObject>
#include <QMargins>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

class QStatusBar;

#include "kit/events.h"

namespace kit::detail {

// A widget's place and size by the info codes the window and field queries
// share: 1 x, 2 y, 3 width, 4 height (0 for any other code).
inline int GeometryInfo(const QRect& g, int code) {
  switch (code) {
    case 1:
      return g.x();
    case 2:
      return g.y();
    case 3:
      return g.width();
    case 4:
      return g.height();
    default:
      return 0;
  }
}

// Saves a picture of `widget` as a PNG file: the whole of it, or the
// rectangle x, y, width, height of it when that has a size (the test
// seam's grabs).
bool SaveWidgetPicture(QWidget* widget, const std::string& pngPath, int x, int y, int width,
                       int height);

// --- owned by windows.cpp / dialog_*.cpp ---------------------------------
// Id of the current dialog (or tab page), 0 when none.
int CurrentDialogId();
// The widget of control `controlId` of loaded dialog (or tab page)
// `dialogId`, or nullptr.
QWidget* DialogControl(int dialogId, int controlId);
// The drawing surface of window `windowNumber` (0 main window, 1..4 panes),
// or nullptr.
QWidget* WindowSurface(int windowNumber);
// Current window number (KitSelectWindow).
int CurrentWindow();
// Opens a top-level child window (what WindowOpenChild does) and makes it
// current; returns its number (11 and up). width x height pixels, x, y < 0:
// default position; background -1: default colour; flags bit 32: status
// bar, bit 128: created hidden (KitRaiseWindow shows it). It holds a
// drawing surface until SetWindowContent puts something else in; its close
// box posts CloseRequestEvent with its number; WindowCloseChild closes it.
int OpenChildWindow(int flags, int x, int y, int width, int height, const QString& title,
                    int background);
// Puts `content` into window `windowNumber` (a child window or a pane) in
// place of what it held, filling it; the window takes ownership.
void SetWindowContent(int windowNumber, QWidget* content);
// The part of the screen windows and dialogs may cover: the desktop's work
// area, or under the test seam the screen size a test set (none set: no
// limit).
QRect ScreenArea();
// The frame (title bar and borders) the window system puts around a
// top-level window: its own once the window manager has framed it, before
// that the one last seen around another window, or a usual title bar when
// none was seen yet; under the test seam the frame a test set (none: no
// frame).
QMargins FrameMargins(const QWidget* window);
// Where a top-level window lies on the screen with its frame.
QRect FrameRect(const QWidget* window);
// Puts the top-left corner of a window's frame at `corner`.
void MoveFrameTo(QWidget* window, QPoint corner);
// The one placement rule of every window and dialog: its frame within the
// screen's available area. `fit` brings the inside within the room the frame
// leaves (a dialog scrolls its controls); without it a window larger than
// the room is resized to it. A window never placed is centred on the screen;
// one placed stays where it was asked to go, moved only as far as it must.
// The window is watched until it is framed, and placed again if its real
// frame differs from the one it was placed with.
void KeepWindowOnScreen(QWidget* window, std::function<void(const QSize&)> fit = {});
// The status bar of child window `windowNumber` when it was opened with one
// (flags bit 32), else nullptr.
QStatusBar* ChildStatusBar(int windowNumber);
// The dialog resource of `dialogId` as parsed from its JSON (empty when
// there is none); a grid reads its template dialog through this.
QJsonObject DialogResource(int dialogId);
// Text of a number by an edit descriptor such as "(F10.2)", without leading
// and trailing blanks. In a field or cell the user can edit it is written
// whole, so that its text reads back as the value (EditableNumber); where
// it is only shown, as a table or label shows it (ShownNumber). Empty when
// the descriptor cannot be read.
QString FormatNumber(double value, const QString& format, bool editable);
QString FormatNumber(int value, const QString& format, bool editable);
// Records a toolkit error (KitErrorInfo) and traces it.
void RecordError(int code, const QString& what);
// What the user typed could not be read (KitErrorInfo gives `code`): the
// caller tells the user; the trace records it as an ordinary line.
void RecordInputError(int code, const QString& what);
// A value the user entered that a read refused (error 1013 for
// KitErrorInfo): traced as an ordinary line, since it is the user's input
// and no fault of the toolkit, and kept for KitTakeRefusal when it is the
// first since that last asked.
void RecordRefusal(int dialog, int field, const QString& what);
// Appends one line to the trace file.
void TraceLine(const QString& line);
// Whether the program is filling fields: widgets must not raise
// FieldChangedEvent while this is true.
bool ProgramIsFilling();
// Holds ProgramIsFilling() true for its lifetime.
class FillGuard {
 public:
  FillGuard();
  ~FillGuard();
  FillGuard(const FillGuard&) = delete;
  FillGuard& operator=(const FillGuard&) = delete;
};
// Whether a queued event satisfies `test`.
bool QueueHolds(const std::function<bool(const kit::Event&)>& test);
// Whether the toolkit runs under the test seam (no blocking dialogs).
bool TestMode();
// Dialogs create their graphics controls with CreateCanvas(parent, -1,
// dialogId, controlId) and their grids with CreateGrid; panes that draw
// get CreateCanvas(pane, paneNumber, 0, -1), the whole main window
// CreateCanvas(window, 0, 0, -1).

// --- owned by canvas.cpp ----------------------------------------------------
// A drawing surface that keeps its picture in an image: a pane of the main
// window (dialogId 0, controlId -1) or a graphics control of a dialog. Its
// paint event only copies the image; expose and resize post
// RedrawControlEvent / ControlResizedEvent; mouse presses and double clicks
// post MouseDownEvent / DoubleClickEvent in the window's user units.
QWidget* CreateCanvas(QWidget* parent, int windowNumber, int dialogId, int controlId);
// The current window as KitSelectWindow (and WindowOpenChild) made it; the
// graphics target of IGrSelect(1) without an id. Windows call the setter.
void NoteCurrentWindow(int windowNumber);
int CurrentWindowNumber();
// Answer of the last common dialog (print options, file, colour): 1
// confirmed, 0 cancelled. Every such dialog sets it; KitDialogInfo(4)
// reads it.
void NoteCommonDialogAnswer(int confirmed);
int CommonDialogAnswer();
// Error code of the last failed graphics operation (1020: a bitmap could
// not be made), 0 when none; reading it clears it. KitErrorInfo reads it.
int TakeGraphicsError();
// Frees every memory bitmap and restores the drawing defaults (palette,
// colour mode, lines, fills, font, no target). For the toolkit's reset
// between tests and its shut-down.
void ResetGraphics();

// --- owned by grids.cpp -----------------------------------------------------
// A grid control built from its resource description (template dialog,
// columns, row maximum).
QWidget* CreateGrid(QWidget* parent, int dialogId, int controlId, const QJsonObject& desc);

// The program's texts as Qt's strings, shared by the toolkit's files (each
// names the ones it uses: `using detail::texts::Q;`).
namespace texts {
// A text of the program (UTF-8).
QString Q(std::string_view s);
// The text without its trailing blanks.
QString TrimRight(QString s);
// CR LF (or a lone CR) of the program's texts become line breaks.
QString ToLines(const QString& text);
}  // namespace texts

}  // namespace kit::detail
