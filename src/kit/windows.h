#pragma once
// The main window (window 0) with its menu bar, tool bars, status bar and
// panes (windows 1 and up), child windows, and the menu and tool-bar state.
//
// Window numbers: 0 is the main window; panes are numbered from 1 in the
// order WindowSplit makes them; child windows (WindowOpenChild, editor.h)
// get numbers from 11 up. Many operations act on the "current window", chosen
// with KitSelectWindow (graphics target, tool-bar mirroring of
// WMenuSetState).
//
// Events the main window posts (see events.h): MenuCommandEvent for a menu
// item or tool-bar button (value1 = its id); CloseRequestEvent with win 0
// for the close box (the window stays open: the program decides);
// WindowResizedEvent when its size changes. Child windows post
// CloseRequestEvent with their number.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

// Opens the main window. x, y < 0: position left to the window system.
// `menuId` names resources/menus/<id>.json (0: no menu bar); `toolbars`
// lists resources/toolbars/<id>.json to show under it, zeros ignored.
// `background` is a colour r + 256 g + 65536 b, -1 for the default. `flags`
// are accepted for compatibility; the window always has a caption, a
// resizable frame, the menu, its tool bars and a status bar.
void WindowOpen(int flags, int x, int y, int width, int height, int menuId,
                std::span<const int> toolbars, std::string_view title, int background = -1);
// Caption of the current window (the main window when a pane is current).
void WindowTitle(std::string_view title);

// One side of a split (see WindowSplit).
struct PaneSpec {
  std::string title;          // caption shown across the top of the pane; empty: none
  int style = 0;              // the original toolkit's style value; kept, not interpreted
  int dialogId = 0;           // >0: the pane holds this dialog (loaded if need be),
                              // filling it, without a frame; 0: a drawing surface
  std::vector<int> toolbars;  // tool-bar resources shown across the top of the pane
};
// Divides `window` (0 the main window, or a pane that is not yet divided)
// into two panes. direction 1: side by side (first on the left);
// 2: one above the other (first on top). `share` is the first pane's width
// or height in units of 1/9999 of the main window's width or height. The two
// new panes take the next free pane numbers (the first split of the main
// window gives 1 and 2; splitting 2 then gives 3 and 4). A divided pane
// keeps its title and tool bars above the two it now holds.
void WindowSplit(int window, int direction, int share, const PaneSpec& first,
                 const PaneSpec& second);

// Makes `window` the current window (0 main, panes, child windows).
void KitSelectWindow(int window);
// Current window number.
int KitCurrentWindow();
// Closes a child window, or, for a pane, undoes the division of the main
// window: every pane goes, a dialog held by a pane is hidden (it stays
// loaded with its contents) and the main window is whole again.
void WindowCloseChild(int window);
// Shows, enables, raises and focuses a window.
void KitRaiseWindow(int window);
// Size and position of the current window in pixels.
void KitPlaceWindow(int width, int height, int x, int y);
// Facts about the current window: 1 left, 2 top, 3 width, 4 height (pixels,
// inside the frame); 10 the main window's kind (whatever window is
// current): 5 while it is divided into panes, 1 otherwise, 0 when closed.
int KitWindowInfo(int code);

// Status bar of the main window: n parts, widths in 1/9999 of the window's
// width (the last part takes what is left when widths are missing).
void KitStatusBarParts(int n, std::span<const int> widths);
// Text of status-bar part `part` (1-based; 0 is treated as 1).
void WindowOutStatusBar(int part, std::string_view text);

// kind 1: enable (value 1) or grey (0); kind 2: tick (1) or clear (0).
// Acts on the menu item or popup with that id, on every tool-bar button
// with the same id, and on the item's tool-bar twin named in the menu
// resource, so a command and its button never disagree.
void WMenuSetState(int item, int kind, int value);
// Text of a menu item (the recent-file entries).
void WMenuSetString(int item, std::string_view text);
// Current state of an item: kind 1 enabled, kind 2 ticked (1 or 0; -1 when
// no such item or button exists).
int WMenuGetState(int item, int kind);

}  // namespace kit
