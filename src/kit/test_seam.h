#pragma once
// Seam through which tests drive the real program: start the toolkit
// offscreen, queue events as a user would cause them, answer message boxes
// and file dialogs from a script, and read back what is shown.
//
// A scripted run of the whole program:
//     kit::test::ResetToolkit();
//     kit::test::QueueMenu(40041);                 // events in advance...
//     kit::test::AnswerMessageBoxes({1});          // ...and answers
//     auto run = kit::test::RunProgramUntilExit([] { return MainProgram(argc, argv); });
//     EXPECT_TRUE(run.exited); EXPECT_EQ(run.status, 0);
// Under the seam KitExitProcess unwinds back to RunProgramUntilExit, and
// KitNextEvent, once the queue is empty and the window system has nothing
// left to deliver, unwinds too (run.exited false: the script ran out).
// Nothing here blocks: message boxes and file dialogs are never shown, they
// take the next scripted answer.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/events.h"

namespace kit::test {

// Creates the application object once for the test process and puts the
// toolkit into test mode.
void StartToolkitForTests(int& argc, char** argv);
// Whether the toolkit runs under the seam.
bool InTestMode();
// Closes every window and dialog, forgets loaded dialogs, empties the event
// queue, the scripted answers and the records, and restores the defaults
// (empty values, error state, screen size, command line).
void ResetToolkit();

// --- running the program ----------------------------------------------------
struct RunResult {
  bool exited = false;  // true: KitExitProcess/KitAbnormalExit ended it, or it returned
  int status = 0;       // exit status (or the program's return value)
};
RunResult RunProgramUntilExit(const std::function<int()>& program);
// Thrown (internally) to unwind a program under the seam; tests never need
// to catch it themselves when they use RunProgramUntilExit.
struct ProgramExit {
  bool exited;
  int status;
};

// Takes the next queued event without waiting (after letting the window
// system deliver what it has pending); false when there is none.
bool TakeEvent(Event& e);
// Lets the window system deliver pending events (no waiting).
void ProcessPending();
// Whether the queue holds an event of this type (taking none).
bool QueueHoldsEventOfType(int type);

// --- what the program sees as the machine -----------------------------------
void SetScreenSize(int width, int height);
// Words of the command line after the program name; they stand even when
// the program hands its own argv to KitStartup (until ResetToolkit).
void SetCommandArguments(const std::vector<std::string>& words);
void SetToday(int year, int month, int day);
// The toolkit's clock (what paces a progress bar's painting) stands still
// at 0 until ResetToolkit, moving only when AdvanceClock moves it.
void StopClock();
void AdvanceClock(int milliseconds);
// Settings go to an INI store under `dir`; without one (or with ""), to a
// scratch folder of the test process, never to the user's own.
void SetSettingsDirectory(const std::string& dir);
// Extra folder searched first for dialog resources (<id>.json).
void AddDialogResourceDirectory(const std::string& dir);
// Trace file name (instead of "debug" in the current directory); the next
// trace line creates it anew.
void SetTraceFile(const std::string& path);
// Documents KitShowHelp was asked to open (opened only on the machine's
// desktop, UseMachineDesktop).
std::vector<std::string> OpenedDocuments();
// Whether the desktop opens the documents KitShowHelp hands it (a machine
// with a PDF viewer and a browser; the default) or opens none (a machine
// without them), until ResetToolkit.
void SetDesktopOpens(bool opens);
// KitShowHelp acts as on the machine, until ResetToolkit: it looks for the
// opener on PATH and for the desktop's programs in the XDG data folders of
// the environment, and starts the opener (a test puts stand-ins of its own
// there first).
void UseMachineDesktop(bool on);
// Whether the clipboard keeps the pictures put on it (the default) or
// refuses them, until ResetToolkit.
void SetClipboardTakes(bool takes);

// --- queueing user actions (each posts what the real widget would) ----------
// A menu item or tool-bar button; nothing when it (or its popup) is greyed.
// Dialogs shown semi-modeless do not stop it: scripts act in an order a
// user could.
void QueueMenu(int commandId);
// An event just as given, for what no user action above posts: a redraw
// or a resize reported by the window system, or a field change whatever
// the field holds.
void QueueEvent(const Event& e);
void PressButton(int dialogId, int buttonId);  // clicks the real button (2: close box)
// Sets an edit field's text as if typed, then leaves the field.
void TypeField(int dialogId, int field, const std::string& text);
// Picks entry `entry` (1-based) of a combo or list.
void ChooseEntry(int dialogId, int field, int entry);
// Clicks a check box or radio button.
void ClickCheck(int dialogId, int field);
// Chooses a tab page as the user would.
void SelectTab(int dialogId, int tabControl, int page);
// A press or double click at (x, y) pixels of a window's drawing surface.
void ClickAt(int window, int x, int y);
void DoubleClickAt(int window, int x, int y);
// Opens a child window as WindowOpenChild does (same numbering and
// events); returns its number.
int OpenChildWindow(int flags, int width, int height, const std::string& title);
// The close box of a window (0: the main window).
void CloseWindow(int window);
// Activates a tree item as the user would.
void ChooseTreeItem(int dialogId, int field, int item);

// --- scripted answers ----------------------------------------------------------
// Answers for the next message boxes, in order (1 OK/Yes, 2 No, 0 Cancel).
// Without an answer a box takes its default button.
void AnswerMessageBoxes(const std::vector<int>& answers);
// Next file dialog returns this path; nullopt: Cancel. Without an answer a
// file dialog is cancelled.
void AnswerFileDialog(const std::optional<std::string>& path);
// Next colour chooser returns this colour; nullopt: Cancel.
void AnswerColourDialog(const std::optional<int>& colour);

struct ShownMessage {
  int buttons = 0;
  int icon = 0;
  std::string text;
  std::string title;
  int answer = 0;
};
const std::vector<ShownMessage>& MessageBoxes();
struct ShownFileDialog {
  std::string title;
  std::string filter;
  int flags = 0;
  std::string startPath;
};
const std::vector<ShownFileDialog>& FileDialogs();

// --- reading back what is shown -----------------------------------------------
std::string WindowTitleText(int window = 0);
std::string StatusBarText(int part);
bool MainWindowVisible();
// Pane numbers that exist now (empty: the main window is whole).
std::vector<int> Panes();
// Ids of the dialogs that are visible (top-level ones and those held by panes).
std::vector<int> VisibleDialogs();
bool DialogLoaded(int dialogId);
bool DialogVisible(int dialogId);
// The modality a dialog was last shown with (0 never shown).
int DialogShowModeOf(int dialogId);
std::string DialogTitle(int dialogId);
// Width and height in pixels of a dialog's widget.
int DialogWidth(int dialogId);
int DialogHeight(int dialogId);
// Where a dialog's window lies on the screen, frame included.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
};
ScreenRect DialogFrameOnScreen(int dialogId);
// The frame (title bar and borders) that a window manager puts around every
// top-level window; the offscreen platform has none (the default, all 0).
void SetWindowFrame(int left, int top, int right, int bottom);
// Where a window (0 the main window, or a child window) lies on the screen,
// frame included, and where its status bar lies (all zero without one).
ScreenRect WindowFrameOnScreen(int window = 0);
ScreenRect StatusBarOnScreen(int window = 0);
// A dialog's push buttons that are not hidden: where each lies on the
// screen, and whether it lies wholly inside its window and its holder.
struct ButtonOnScreen {
  int id = 0;
  ScreenRect rect;
  bool insideWindow = false;
};
std::vector<ButtonOnScreen> ButtonsOnScreen(int dialogId);
// Whether a control is shown and lies wholly inside its window and every
// holder (a pane or a scrolled part shows only what is in view).
bool FieldSeenWhole(int dialogId, int field);
// The texts of the shown labels of a dialog or page that do not fit their
// rectangle, wrapped at blanks where the label wraps.
std::vector<std::string> CutLabels(int dialogId);
// The labels of a dialog or page that are not hidden, with their texts and
// where each lies in the dialog's drawing, as the program placed it.
struct PlacedLabel {
  int id = 0;
  std::string text;
  ScreenRect rect;
};
std::vector<PlacedLabel> PlacedLabels(int dialogId);
// The colour (r + 256 g + 65536 b) just inside the top edge of a
// control's box as it is drawn now (-1: no such control).
int FieldBoxColour(int dialogId, int field);
// Whether a multi-line text box shows every line of its text without
// scrolling.
bool TextBoxShowsAllLines(int dialogId, int field);
// Where a control lies in its dialog or page, in pixels of the dialog's
// drawing (as the program placed it, scrolled or not).
ScreenRect FieldRect(int dialogId, int field);
// A dialog too large for the screen scrolls: the part of it in view and
// the whole of what scrolls (all zero when the dialog does not scroll).
struct ScrollExtent {
  int viewWidth = 0, viewHeight = 0, contentWidth = 0, contentHeight = 0;
};
ScrollExtent DialogScrollExtent(int dialogId);
// Text shown by a control (edit text, label, button caption, selected
// combo/list entry).
std::string FieldText(int dialogId, int field);
// Whether a control is where the user types next, in a window on the
// screen: its window's focus, with the whole of its text selected.
bool FieldSelected(int dialogId, int field);
// Entries of a combo or list.
std::vector<std::string> FieldEntries(int dialogId, int field);
// Text of a tree view's item ("" when there is no such item).
std::string TreeItemText(int dialogId, int field, int item);
// 0 disabled, 1 enabled, 2 read-only, 3 hidden (-1: no such control).
int FieldState(int dialogId, int field);
// Check box / radio button checked (1/0), progress bar value.
int FieldValue(int dialogId, int field);
std::string FieldTooltip(int dialogId, int field);
// From this call on, the value a progress bar shows each time it is
// painted on the screen; PaintedProgress gives them, oldest first.
void WatchProgressPaints(int dialogId, int field);
std::vector<int> PaintedProgress(int dialogId, int field);
// Menu item or tool-bar button state: kind 1 enabled, kind 2 ticked.
int MenuState(int item, int kind);
// Whether the user can choose a command: it is enabled and so is every
// popup above it (false for an id no menu or tool bar holds).
bool MenuReachable(int commandId);
bool MenuHasCheckBox(int item);  // a tick box shown beside the item, ticked or not
std::string MenuText(int item);
// Every level of the menus the program's windows show: each menu bar, then
// each popup below it, as the texts of its items ("&" before the key
// letter), separators left out.
std::vector<std::vector<std::string>> MenuLevels();
// Ids of the tool-bar buttons shown in a window, in order (0 = separator).
std::vector<int> ToolBarButtons(int window);
std::string ToolBarTooltip(int buttonId);

// --- grids and child-window editors ------------------------------------------
// What a grid shows, and what a user does to it. `dialogId` above 0: grid
// control `grid` of that dialog; 0: the grid editor of child window `grid`.
std::string GridCellText(int dialogId, int grid, int column, int row);
int GridCellBackground(int dialogId, int grid, int column, int row);  // -1: none set
int GridCellForeground(int dialogId, int grid, int column, int row);  // -1: none set
int GridCellState(int dialogId, int grid, int column, int row);       // -1: no such cell
std::string GridHeading(int dialogId, int grid, int column);
// Whether a column's heading (every line of it, in the heading row's
// height) and a cell's text are shown whole, not cut at the column's edges.
bool GridHeadingShownWhole(int dialogId, int grid, int column);
bool GridCellShownWhole(int dialogId, int grid, int column, int row);
// The columns of a grid that the user cannot bring whole into view, clear
// of the grid's own vertical scroll bar, by scrolling the grid across (none
// when every column can be read); the grid is scrolled back as it was.
std::vector<int> GridColumnsOutOfReach(int dialogId, int grid);
std::string GridRowLabel(int dialogId, int grid, int row);
int GridRowCount(int dialogId, int grid);
int GridColumnCount(int dialogId, int grid);
int GridLineColour(int dialogId, int grid);
void SetGridCurrentCell(int dialogId, int grid, int column, int row);
// As a user: tick or untick a check-box cell, choose option k of a combo
// cell, type into a cell. Cells that do not take input are left alone.
void UserToggleGridCheckBox(int dialogId, int grid, int column, int row);
void UserChooseGridOption(int dialogId, int grid, int column, int row, int option);
void UserTypeGridCell(int dialogId, int grid, int column, int row, const std::string& text);
// What the status bar of grid editor window `window` says of the current
// cell ("Row r, Column c"; empty when there is none).
std::string GridEditorStatusText(int window);
struct EditorFormat {
  bool bold = false;
  bool underline = false;
  int colour = 0;
  int background = -1;
};
// Format of character `position` (1-based) of the editor in child window
// `window`; the format new text at the end would take when past the end.
EditorFormat EditorCharFormat(int window, int position);
// The text the editor in child window `window` shows, as UTF-8 (a line
// break as LF).
std::string EditorShownText(int window);

// Saves a picture of a window (0 main, panes) or of a dialog to a PNG file:
// the whole of it, or only `part` (pixels of the window or dialog) when
// that has a size.
bool GrabWindow(int window, const std::string& pngPath, ScreenRect part = {});
bool GrabDialog(int dialogId, const std::string& pngPath, ScreenRect part = {});

// --- pictures ---------------------------------------------------------------
// What tests read of the pictures: a copy of a target's pixels, in RGB
// values (red + 256 green + 65536 blue), without any Qt type.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<int> rgb;  // row by row from the top-left pixel

  int at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)];
  }
};

// The whole picture of the current graphics target.
Picture CurrentPicture();
// The graphics area of the current target drawn again from what it is made
// of, as printing draws it, `scale` pixels to each of its own; empty when
// the picture keeps only its pixels.
Picture RedrawnPicture(double scale);
// The texts drawn on the current graphics target since it was last cleared
// whole, in the order drawn, each with the box (pixels, edges exclusive at
// right and bottom) that its line covers.
struct DrawnText {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
  double size = 0;      // the face's pixel size it was drawn in
  bool opaque = false;  // on a box of the background that hides what it is drawn over
  int order = 0;        // when it was drawn among the texts and lines (1 first)
};
std::vector<DrawnText> CurrentTexts();
// The same texts as a print `scale` device pixels to each of the picture's
// own sets them: each face at the printer's size with its advances
// unhinted, placed from its anchor as drawn; boxes given back in the
// picture's pixels, so that they compare with CurrentTexts.
std::vector<DrawnText> PrintedTexts(double scale);
// The lines drawn on the current graphics target since it was last
// cleared whole (polylines, and the edges of filled shapes), in pixels,
// leaving out what was painted over since.
struct DrawnLine {
  std::vector<std::pair<double, double>> points;
  int rgb = 0;
  int thickness = 1;
  bool closed = false;
  bool filled = false;  // the edge of a filled shape that has no outline of its own
  int order = 0;        // when it was drawn among the texts and lines (1 first)
};
std::vector<DrawnLine> CurrentLines();
// How many drawing steps a print of the current target draws again (-1:
// it keeps no record).
int RecordedSteps();
// The picture of memory bitmap `handle`, empty when there is none.
Picture BitmapPicture(int handle);
// The texts drawn on memory bitmap `handle` since it was last cleared
// whole, one line each (as UTF-8), in the order drawn.
std::vector<std::string> BitmapTexts(int handle);
// Pixel position of a user point on the current target (the same mapping
// the drawing operations use).
void UserToPixel(double x, double y, int& px, int& py);
// Saves the current target's picture as a PNG file.
bool SavePicture(const std::string& path);
// An off-screen target of the given size, selected as a window (kind 1)
// would be: for drawing tests that need no dialog. Returns its window
// number (above 1000).
int MakeTestSurface(int width, int height);
// Show, resize or click a test surface as a user would (posts the events
// a real pane posts). button 1 left, 2 right.
void ShowTestSurface(int windowNumber);
// How often a test surface has been painted on the screen.
int TestSurfacePaintCount(int windowNumber);
void ResizeTestSurface(int windowNumber, int width, int height);
void ClickTestSurface(int windowNumber, int px, int py, int button = 1, bool doubleClick = false);
// Frees every memory bitmap and restores the drawing defaults, as a new
// process would have them.
void ResetGraphics();
// The image on the clipboard, empty when it holds none.
Picture ClipboardPicture();

// --- printing -----------------------------------------------------------------
// Answers the next print options dialog without showing it: confirmed or
// cancelled, printing to this PDF file.
void AnswerNextPrintDialog(bool confirm, const std::string& pdfPath);

}  // namespace kit::test
