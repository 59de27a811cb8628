#pragma once
// The program's event queue. Qt signals only append records; the program's
// own loop takes them one at a time with KitNextEvent and dispatches them.

namespace kit {

enum EventType {
  NoEvent = 0,
  MenuCommandEvent = 2,     // value1: command id
  PushButtonEvent = 3,      // win: dialog id; value1: button id (2 = Cancel/close box)
  MouseDownEvent = 4,       // win: window number; x, y: user units; value1: mouse button
  WindowResizedEvent = 5,   // the main window was resized
  RedrawControlEvent = 7,   // win: window number or dialog id; value1: control id, -1 for a window
  ControlResizedEvent = 8,  // as RedrawControlEvent
  CloseRequestEvent = 9,    // win: window number (0 or less: the main window)
  FieldChangedEvent = 10,   // win: dialog id; value1: field left; value2: field changed
  TabChangedEvent = 11,     // win: dialog id of the tab control's dialog; value1: tab control;
                            // value2: dialog id of the newly selected page
  DoubleClickEvent = 16,    // as MouseDownEvent
  DesktopFailedEvent = 17   // the opener KitShowHelp started could not open its document:
                            // value1: its exit status (-1: it did not start, or crashed);
                            // value2: kDesktopFile or kDesktopWebAddress (kit/files.h)
};

struct Event {
  int type = NoEvent;
  int win = 0;
  int value1 = 0;
  int value2 = 0;
  double x = 0;
  double y = 0;
};

// Next event, waiting for one when the queue is empty.
int KitNextEvent(Event& e);

// Ask the toolkit to report event kinds that are off by default (5, 10, 11, 16).
void KitEnableEvent(int type, int on);

namespace detail {
// Appends an event to the queue; the only way events enter it.
void PostEvent(const Event& e);
// Whether an enabled-on-request kind is currently reported.
bool EventEnabled(int type);
}  // namespace detail

}  // namespace kit
