#pragma once
// Seams between the parts of the toolkit layer. Included only by src/kit/.
// Windows and dialogs (windows.cpp, dialogs.cpp) own the widgets; graphics
// (canvas.cpp, graphics.cpp) owns the drawing surfaces and what is drawn on
// them; grids.cpp owns the grid controls.
#include <QJsonObject>
#include <QWidget>

namespace kit::detail {

// --- owned by windows.cpp / dialogs.cpp -----------------------------------
// Id of the current dialog (or tab page), 0 when none.
int CurrentDialogId();
// The widget of control `controlId` of loaded dialog (or tab page)
// `dialogId`, or nullptr.
QWidget* DialogControl(int dialogId, int controlId);
// The drawing surface of window `windowNumber` (0 main window, 1..4 panes),
// or nullptr.
QWidget* WindowSurface(int windowNumber);

// --- owned by canvas.cpp ----------------------------------------------------
// A drawing surface that keeps its picture in an image: a pane of the main
// window (dialogId 0, controlId -1) or a graphics control of a dialog. Its
// paint event only copies the image; expose and resize post
// RedrawControlEvent / ControlResizedEvent; mouse presses and double clicks
// post MouseDownEvent / DoubleClickEvent in the window's user units.
QWidget* CreateCanvas(QWidget* parent, int windowNumber, int dialogId, int controlId);

// --- owned by grids.cpp -----------------------------------------------------
// A grid control built from its resource description (template dialog,
// columns, row maximum).
QWidget* CreateGrid(QWidget* parent, int dialogId, int controlId, const QJsonObject& spec);

}  // namespace kit::detail
