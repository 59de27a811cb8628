// The main window with its menu bar, tool bars, status bar and panes; child
// windows; menu and tool-bar state.
#include "kit/windows.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "kit/dialog_registry.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"

namespace kit {
namespace win {

using detail::texts::Q;

namespace {

// Window numbers from here up belong to child windows: TopOf looks them up among the children,
// while any smaller number resolves to the main window, and Undivide treats a current number from
// 1 below this as a pane.
constexpr int kFirstChildWindow = 11;

// A window whose close box and size changes become events for the program.
class EventWindow : public QMainWindow {
 public:
  // number_ is the number posted with this window's close requests: 0 for the main window, or the
  // child's handle.
  explicit EventWindow(int number) : number_(number) {}

 protected:
  // Ignoring the close keeps the window open: the click only posts CloseRequestEvent with the
  // window's number, and the program decides whether to close it.
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    detail::PostEvent(Event{CloseRequestEvent, number_, 0, 0, 0, 0});
  }
  void resizeEvent(QResizeEvent* e) override;

 private:
  int number_;
};

// One half of a division, keyed in Windows::panes by its number; a pane may itself be divided
// again, nesting a splitter inside its frame.
struct Pane {
  int number = 0;
  QPointer<QWidget> frame;    // title, tool bars and content, one above the other
  QPointer<QWidget> content;  // surface, dialog host or the splitter of a divided pane
  QPointer<QWidget> surface;  // the drawing surface (nullptr for a dialog pane)
  QPointer<QVBoxLayout> layout;
  // 0 for a drawing pane; the id of the dialog the pane holds otherwise (set only once that dialog
  // was found).
  int dialogId = 0;
  // Set once WindowSplit has divided this pane: its content is hidden, WindowSurface gives no
  // surface for it, and it cannot be divided a second time.
  bool divided = false;
  QPointer<QWidget> buttonRow;  // a held dialog's push buttons, kept under what scrolls
};

struct Child {
  QPointer<EventWindow> window;
  QPointer<QWidget> surface;
  // True when the child was opened with flag 32; ChildStatusBar gives nothing for a child without
  // it.
  bool statusBar = false;
};

// The single store of every window, reached only through W(); state::ResetWindows empties it and
// WindowOpen refills it.
struct Windows {
  QPointer<EventWindow> main;
  QPointer<QWidget> central;      // holds the whole-window surface or the split
  QPointer<QWidget> mainSurface;  // window 0's drawing surface
  QPointer<QSplitter> split;      // the main window's division, when divided
  std::map<int, Pane> panes;
  std::map<int, Child> children;
  // The window that title, placement and drawing calls address; every change is also handed to
  // NoteCurrentWindow so that the graphics layer follows.
  int current = 0;
  // Handed out and incremented by OpenChildWindow; numbers are not reused until ResetWindows sets
  // it back.
  int nextChild = kFirstChildWindow;
  // Every menu item, popup and tool-bar button by id (several per id: a
  // button may appear on more than one tool bar).
  std::multimap<int, QPointer<QAction>> actions;
  // Stored in both directions, so WMenuSetState on either id also changes the other; a later twin
  // for the same id overwrites the earlier one.
  std::map<int, int> twins;  // menu item -> tool-bar twin and back
  // Actions in the order shown, with nullptr standing for a separator, so that ToolBarButtons can
  // report 0 there.
  std::map<int, std::vector<QPointer<QAction>>> toolbarActions;  // by window
  // Each part's width as a share of 9999 of the main window's width; LayOutStatusBar turns it into
  // pixels.
  std::vector<int> statusWidths;
  std::vector<QPointer<QLabel>> statusParts;
};
// A function-local static, built on first use and living for the whole process.
Windows& W() {
  static Windows w;
  return w;
}

// Gives every status-bar part except the last a fixed width from its share, and lets the last
// part, and any part without a share, take whatever room is left.
void LayOutStatusBar() {
  Windows& w = W();
  if (!w.main) return;
  const int width = w.main->width();
  for (std::size_t i = 0; i < w.statusParts.size(); ++i) {
    QLabel* l = w.statusParts[i];
    if (!l) continue;
    const bool last = i + 1 == w.statusParts.size();
    if (last || i >= w.statusWidths.size()) {
      l->setMinimumWidth(0);
      l->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
      // Worked in long long so that share times width cannot overflow; for example a share of 2500
      // in an 800-pixel window gives 2500*800/9999 = 200 pixels, and a share of 0 is raised to 1
      // pixel below.
      const int px = static_cast<int>(static_cast<long long>(w.statusWidths[i]) * width / 9999);
      l->setFixedWidth(std::max(px, 1));
    }
  }
}

// Only the main window relays sizes: it re-lays its status bar on every resize, and it posts
// WindowResizedEvent only when visible with a real change, so the first sizing before it is shown
// (invalid old size) posts nothing.
void EventWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (number_ == 0) {
    LayOutStatusBar();
    if (isVisible() && e->oldSize().isValid() && e->oldSize() != e->size()) {
      detail::PostEvent(Event{WindowResizedEvent, 0, 0, 0, 0, 0});
    }
  }
}

// Declared ahead because AddMenuItems and AddMenuItem call each other for nested popups.
QAction* AddMenuItem(QMenu* menu, const QJsonObject& item);

void AddMenuItems(QMenu* menu, const QJsonArray& items) {
  for (const QJsonValue& v : items) AddMenuItem(menu, v.toObject());
}

// Reads one menu resource entry: a separator yields nullptr; an entry with "items" becomes a popup
// whose action posts nothing itself; any other entry posts MenuCommandEvent for window 0 with its
// id when chosen. Id 0 is never registered.
QAction* AddMenuItem(QMenu* menu, const QJsonObject& item) {
  Windows& w = W();
  if (item.value(QStringLiteral("separator")).toBool()) {
    menu->addSeparator();
    return nullptr;
  }
  const int id = item.value(QStringLiteral("id")).toInt();
  const QString text = item.value(QStringLiteral("text")).toString();
  QAction* action = nullptr;
  if (item.contains(QStringLiteral("items"))) {
    QMenu* sub = menu->addMenu(text);
    AddMenuItems(sub, item.value(QStringLiteral("items")).toArray());
    action = sub->menuAction();
  } else {
    action = menu->addAction(text);
    // The action is the connection's context, so the handler is disconnected when the action is
    // deleted.
    QObject::connect(action, &QAction::triggered, action, [id, action](bool checked) {
      // A tick shows what the program has stored, not the last click: Qt
      // flips a checkable item when clicked, so undo that and let the
      // command set the tick it means.
      if (action->isCheckable()) action->setChecked(!checked);
      detail::PostEvent(Event{MenuCommandEvent, 0, id, 0, 0, 0});
    });
  }
  // An item is checkable from the start only when the resource ticks it; otherwise it becomes
  // checkable on the first WMenuSetState of kind 2.
  if (item.value(QStringLiteral("checked")).toBool()) {
    action->setCheckable(true);
    action->setChecked(true);
  }
  if (item.contains(QStringLiteral("status")))
    action->setStatusTip(item.value(QStringLiteral("status")).toString());
  if (item.contains(QStringLiteral("twin"))) {
    const int twin = item.value(QStringLiteral("twin")).toInt();
    w.twins[id] = twin;
    w.twins[twin] = id;
  }
  // Registering under the id is what lets WMenuSetState, QueueMenu and the read-back functions
  // find the item; several actions may share one id.
  if (id != 0) w.actions.emplace(id, action);
  return action;
}

// Each top-level entry of the "menus" resource becomes a popup on the menu bar; a popup with an id
// is registered too, so greying it greys every item below it for Reachable.
void BuildMenuBar(QMainWindow* window, int menuId) {
  const QJsonObject menu = state::Resource(QStringLiteral("menus"), menuId);
  for (const QJsonValue& v : menu.value(QStringLiteral("items")).toArray()) {
    const QJsonObject popup = v.toObject();
    QMenu* m = window->menuBar()->addMenu(popup.value(QStringLiteral("text")).toString());
    AddMenuItems(m, popup.value(QStringLiteral("items")).toArray());
    const int id = popup.value(QStringLiteral("id")).toInt();
    if (id != 0) W().actions.emplace(id, m->menuAction());
  }
}

// Returns nullptr when the "toolbars" resource is empty. A button's icon id defaults to the
// button's own id, and a button whose icon cannot be loaded shows its tooltip as text. A click
// posts MenuCommandEvent carrying the bar's window number (0 or a pane).
QToolBar* BuildToolBar(int toolbarId, int windowNumber, QWidget* parent) {
  const QJsonObject desc = state::Resource(QStringLiteral("toolbars"), toolbarId);
  if (desc.isEmpty()) return nullptr;
  auto* bar = new QToolBar(parent);
  bar->setObjectName(QStringLiteral("toolbar%1").arg(toolbarId));
  bar->setIconSize(QSize(16, 16));
  bar->setMovable(false);
  bar->setFloatable(false);
  // Taken before the loop so that separators (as nullptr) and buttons land in one ordered list for
  // this window.
  auto& list = W().toolbarActions[windowNumber];
  for (const QJsonValue& v : desc.value(QStringLiteral("buttons")).toArray()) {
    const QJsonObject b = v.toObject();
    if (b.value(QStringLiteral("separator")).toBool()) {
      bar->addSeparator();
      list.push_back(nullptr);
      continue;
    }
    const int id = b.value(QStringLiteral("id")).toInt();
    const QString tip = b.value(QStringLiteral("tooltip")).toString();
    const QIcon icon = state::IconResource(b.value(QStringLiteral("icon")).toInt(id));
    QAction* a = icon.isNull() ? bar->addAction(tip) : bar->addAction(icon, tip);
    a->setToolTip(tip);
    QObject::connect(a, &QAction::triggered, a, [id, windowNumber] {
      detail::PostEvent(Event{MenuCommandEvent, windowNumber, id, 0, 0, 0});
    });
    W().actions.emplace(id, a);
    list.push_back(a);
  }
  return bar;
}

// Points into the map, and stays valid while other panes are added, but not after panes.clear().
Pane* FindPane(int number) {
  auto it = W().panes.find(number);
  return it == W().panes.end() ? nullptr : &it->second;
}

// Builds a pane's frame: its caption, its tool bars, then its content.
Pane MakePane(int number, const PaneSpec& desc) {
  Pane p;
  p.number = number;
  auto* frame = new QWidget;
  frame->setObjectName(QStringLiteral("pane%1").arg(number));
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A caption appears only for a non-empty title.
  if (!desc.title.empty()) {
    auto* caption = new QLabel(QString::fromStdString(desc.title), frame);
    caption->setObjectName(QStringLiteral("paneTitle"));
    caption->setContentsMargins(4, 2, 4, 2);
    caption->setStyleSheet(
        QStringLiteral("background-color: #dcdcdc; border-bottom: 1px solid #a0a0a0;"));
    layout->addWidget(caption);
  }
  if (!desc.toolbars.empty()) {
    auto* row = new QWidget(frame);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(0);
    for (int id : desc.toolbars) {
      // Id 0 in the list stands for no bar and is skipped; the stretch after the bars keeps them
      // at the left.
      if (id == 0) continue;
      if (QToolBar* bar = BuildToolBar(id, number, row)) rowLayout->addWidget(bar);
    }
    rowLayout->addStretch(1);
    layout->addWidget(row);
  }
  p.frame = frame;
  p.layout = layout;
  if (desc.dialogId > 0) {
    // The dialog fills the pane; when the pane is smaller than the dialog,
    // it scrolls.
    const int keep = WDialogCurrent();
    WDialogLoad(desc.dialogId);
    auto* scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    // With a resizable widget the host grows with the pane, and the dialog's minimum size decides
    // when scroll bars appear.
    scroll->setWidgetResizable(true);
    auto* host = new QWidget;
    auto* hostLayout = new QVBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(host);
    if (dlg::Dialog* d = dlg::Find(desc.dialogId)) {
      // The dialog's size is taken before PlaceInPane moves it into the host, since that size is
      // the one the program laid its fields out for.
      const QSize natural = d->widget ? d->widget->size() : QSize();
      dlg::PlaceInPane(desc.dialogId, host, number);
      // A dialog laid out in fixed places scrolls when the pane is smaller;
      // one whose control fills it (a text strip) just follows the pane.
      bool fills = false;
      for (const auto& [cid, c] : d->controls) fills = fills || c.fill;
      // A fixed-layout dialog keeps its natural size as its minimum, so a small pane scrolls
      // instead of squeezing fields; a filling dialog may shrink to nothing and follow the pane.
      if (d->widget) d->widget->setMinimumSize(fills ? QSize(0, 0) : natural);
      // A text strip follows the pane's width and is kept as tall as its
      // lines need, wrapped as they are shown (up to a share of the main
      // window), so that no line hides whatever share of a small window the
      // other pane asks for; never lower than its dialog.
      if (fills) {
        scroll->setMinimumHeight(natural.height());
        for (auto& [cid, c] : d->controls) {
          auto* text = c.fill ? qobject_cast<QPlainTextEdit*>(c.widget.data()) : nullptr;
          if (!text) continue;
          const int least = natural.height();
          // Guarded pointers make the fit a no-op once either the scroll area or the text box has
          // been deleted.
          QPointer<QScrollArea> area = scroll;
          QPointer<QPlainTextEdit> edit = text;
          // Height needed = the heights of all laid-out blocks plus both document margins, rounded
          // up, plus both frame edges and 2; capped at two fifths of the top window, and never
          // below the dialog's own height. Example: need 60, window 100 tall (cap 40), dialog 30
          // tall gives 40.
          auto fit = [area, edit, least] {
            if (!area || !edit) return;
            QTextDocument* doc = edit->document();
            double lines = 2 * doc->documentMargin();
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
              lines += doc->documentLayout()->blockBoundingRect(b).height();
            const int need = static_cast<int>(std::ceil(lines)) + 2 * edit->frameWidth() + 2;
            const QWidget* top = area->window();
            const int most = top ? top->height() * 2 / 5 : need;
            const int height = std::max(least, std::min(need, most));
            // Sets the minimum only when it changes, so a size report that needs the same height
            // does no layout work.
            if (area->minimumHeight() != height) area->setMinimumHeight(height);
          };
          // Refitted whenever the text's laid-out size changes (text added or rewrapped); the
          // scroll area as context ends the connection with it.
          QObject::connect(text->document()->documentLayout(),
                           &QAbstractTextDocumentLayout::documentSizeChanged, scroll,
                           [fit](const QSizeF&) { fit(); });
          // Fitted once now, for the text the box already holds.
          fit();
        }
      }
      // Such a pane is never narrower than its dialog (with room for the
      // scroll bar): only its height scrolls, so no field is cut at the side.
      if (!fills) {
        // The vertical scroll bar's width is added to the minimum, so that bar never covers the
        // right edge of the fields.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setMinimumWidth(natural.width() +
                                scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        // Its row of push buttons (Apply, Run) stays under the fields in
        // view, however short the pane: only the fields scroll.
        if (QWidget* row = dlg::TakeButtonRow(desc.dialogId, frame)) {
          // The scroll area is capped at the fields' height (the natural height less the button
          // row), so the buttons sit right under the fields; the stretch added below takes any
          // spare room.
          const QSize fields(natural.width(), natural.height() - row->height());
          if (d->widget) d->widget->setMinimumSize(fields);
          scroll->setMaximumHeight(fields.height());
          p.buttonRow = row;
        }
      }
      p.dialogId = desc.dialogId;
    }
    if (keep != 0 && dlg::Find(keep)) WDialogSelect(keep);
    p.content = scroll;
  } else {
    // A drawing pane gets its own canvas under the pane's number, so drawing and clicks can
    // address it as a window.
    p.surface = detail::CreateCanvas(frame, number, 0, -1);
    p.content = p.surface;
  }
  // Stretch 1 gives the content all height left after the caption and tool-bar row.
  layout->addWidget(p.content, 1);
  if (p.buttonRow) {
    layout->addWidget(p.buttonRow);
    // Room the fields do not need stays below the buttons.
    layout->addStretch();
  }
  return p;
}

// The lowest unused number from 1: with panes 1 and 2 present the next is 3; numbers freed by
// Undivide are used again.
int NextPaneNumber() {
  int n = 1;
  while (W().panes.count(n) != 0) ++n;
  return n;
}

// Undoes the main window's division: panes go, their dialogs stay loaded.
void Undivide() {
  // The panes are released before the splitter, which owns every pane frame, is deleted; their
  // tool-bar lists go with them.
  Windows& w = W();
  for (auto& [number, pane] : w.panes) {
    if (pane.dialogId != 0) dlg::PlaceInPane(pane.dialogId, nullptr, 0);
    w.toolbarActions.erase(number);
  }
  w.panes.clear();
  if (w.split) delete w.split.data();
  w.split = nullptr;
  if (w.mainSurface) w.mainSurface->show();
  // Only a pane number is replaced by 0; a current child window stays current.
  if (w.current >= 1 && w.current < kFirstChildWindow) {
    w.current = 0;
    detail::NoteCurrentWindow(0);
  }
  // Drop actions of buttons that went with the panes.
  for (auto it = w.actions.begin(); it != w.actions.end();) {
    it = it->second ? std::next(it) : w.actions.erase(it);
  }
}

// 0 counts as known only while the main window exists; other numbers must be a pane or a child.
bool KnownWindow(int window) {
  if (window == 0) return W().main != nullptr;
  return FindPane(window) != nullptr || W().children.count(window) != 0;
}

// Panes have no top-level window of their own, so any number below the first child number, pane or
// unknown, gives the main window (nullptr when there is none).
QWidget* TopOf(int window) {
  if (window >= kFirstChildWindow) {
    auto it = W().children.find(window);
    return it == W().children.end() ? nullptr : it->second.window.data();
  }
  return W().main;
}

}  // namespace
}  // namespace win

using win::W;

namespace detail {

// Grabs only the given rectangle when both sizes are positive; otherwise the size of -1 by -1
// makes QWidget::grab take the whole widget. Returns whether the PNG was written.
bool SaveWidgetPicture(QWidget* widget, const std::string& pngPath, int x, int y, int width,
                       int height) {
  const QRect area =
      width > 0 && height > 0 ? QRect(x, y, width, height) : QRect(QPoint(0, 0), QSize(-1, -1));
  return widget->grab(area).save(QString::fromStdString(pngPath), "PNG");
}

QRect ScreenArea() {
  // Under the seam the scripted screen size is used when both sides are set; otherwise the area is
  // unbounded, so no window is shrunk or moved.
  if (TestMode()) {
    const auto& script = state::Script();
    if (script.screenWidth > 0 && script.screenHeight > 0)
      return QRect(0, 0, script.screenWidth, script.screenHeight);
    return QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  // The available area of the primary screen, without panels; 1024 x 768 when there is no screen.
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

namespace {
// The frame seen last around a framed window: the window manager frames
// the next window the same way, and a window is placed before it is framed.
std::optional<QMargins>& SeenFrame() {
  static std::optional<QMargins> seen;
  return seen;
}

// Keeps a placed window on the screen once the window manager has framed
// it: the frame arrives after the window is shown, and may differ from the
// one it was placed with (a title bar taller than the usual one).
class FrameWatcher : public QObject {
 public:
  // Parented to the window, so it is deleted with it; the object name is how KeepWindowOnScreen
  // finds the one watcher already installed on a window.
  FrameWatcher(QWidget* window, std::function<void(const QSize&)> fit)
      : QObject(window), fit_(std::move(fit)) {
    setObjectName(QStringLiteral("kitFrameWatcher"));
  }
  void SetFit(std::function<void(const QSize&)> fit) { fit_ = std::move(fit); }
  void NotePlaced(const QMargins& frame) { placedWith_ = frame; }

  // Never consumes an event (returns false). placing_ stops the move and resize that
  // KeepWindowOnScreen makes from re-entering here, and because that call records the new frame
  // through NotePlaced, the window is placed again only once per frame change.
  bool eventFilter(QObject* watched, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(watched);
    switch (e->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowActivate:
      case QEvent::UpdateRequest:
        // Only a frame that changed places the window again: a window the
        // user moved stays where the user put it.
        if (w && w->isVisible() && !placing_ && FrameMargins(w) != placedWith_) {
          placing_ = true;
          KeepWindowOnScreen(w, fit_);
          placing_ = false;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  std::function<void(const QSize&)> fit_;
  // The frame margins the window was last placed with.
  QMargins placedWith_;
  bool placing_ = false;
};
}  // namespace

// Margins of a visible window that has a real frame are remembered and used; otherwise the last
// frame seen; otherwise nothing under the seam (offscreen has no frame) or 4, 30, 4, 4. Scripted
// margins from SetWindowFrame are always added on top.
QMargins FrameMargins(const QWidget* w) {
  // A test stands a window manager's frame around the platform's own.
  const QMargins scripted = TestMode() ? state::Script().windowFrame : QMargins();
  if (w && w->isVisible()) {
    // Each margin is the gap between the framed outer rectangle and the window's inside at that
    // edge.
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    const QMargins own(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!own.isNull()) {
      SeenFrame() = own;
      return own + scripted;
    }
  }
  if (SeenFrame()) return *SeenFrame() + scripted;
  // No window framed yet: room for a usual title bar and thin borders.
  return TestMode() ? scripted : QMargins(4, 30, 4, 4);
}

// The window's inside grown by its frame: where the window lies on the screen with its frame; an
// empty rectangle for null.
QRect FrameRect(const QWidget* w) {
  if (!w) return {};
  return w->geometry().marginsAdded(FrameMargins(w));
}

// corner is the outer, framed top-left: with margins 4, 30 a corner of (0, 0) puts the inside at
// (4, 30). Nothing is set when the inside is already there, so no needless move event follows.
void MoveFrameTo(QWidget* w, QPoint corner) {
  if (!w) return;
  const QMargins m = FrameMargins(w);
  const QPoint inside = corner + QPoint(m.left(), m.top());
  // The inside placed, so the frame lands where it was worked out to go
  // whether or not the window manager has framed the window yet.
  if (inside != w->geometry().topLeft()) w->setGeometry(QRect(inside, w->size()));
}

// Room is the screen less the frame, at least 50 pixels each way. A fit callback sizes the window
// for that room itself; without one the window is only shrunk to it. A hidden window never placed
// is centred outside test mode, then the framed rectangle is clamped onto the screen.
void KeepWindowOnScreen(QWidget* w, std::function<void(const QSize&)> fit) {
  if (!w || !w->isWindow()) return;
  const QRect screen = ScreenArea();
  const QMargins m = FrameMargins(w);
  const QSize room(std::max(screen.width() - m.left() - m.right(), 50),
                   std::max(screen.height() - m.top() - m.bottom(), 50));
  if (fit) {
    fit(room);
  } else if (w->width() > room.width() || w->height() > room.height()) {
    w->resize(w->size().boundedTo(room));
  }
  QRect outer = QRect(w->geometry().topLeft(), w->size()).marginsAdded(m);
  if (!w->isVisible() && !w->testAttribute(Qt::WA_Moved) && !TestMode())
    outer.moveCenter(screen.center());
  // The upper bound is the left edge that puts the frame's right edge at the screen's right; max
  // keeps it at the screen's left when the window is wider. Example: screen 1280 wide, frame 400
  // wide at 1000 gives 880.
  const int left = std::clamp(outer.left(), screen.left(),
                              std::max(screen.left(), screen.right() + 1 - outer.width()));
  const int top = std::clamp(outer.top(), screen.top(),
                             std::max(screen.top(), screen.bottom() + 1 - outer.height()));
  MoveFrameTo(w, QPoint(left, top));

  auto* watcher = w->findChild<FrameWatcher*>(QStringLiteral("kitFrameWatcher"),
                                              Qt::FindDirectChildrenOnly);
  // One watcher per window: the first placement installs it, and later ones only hand it the new
  // fit.
  if (!watcher) {
    watcher = new FrameWatcher(w, fit);
    w->installEventFilter(watcher);
  } else {
    watcher->SetFit(fit);
  }
  watcher->NotePlaced(m);
}

// Gives nullptr for a divided pane, a child whose surface SetWindowContent replaced, and any
// unknown number.
QWidget* WindowSurface(int windowNumber) {
  auto& w = W();
  if (windowNumber == 0) return w.mainSurface;
  if (auto* p = win::FindPane(windowNumber)) return p->divided ? nullptr : p->surface.data();
  auto it = w.children.find(windowNumber);
  return it == w.children.end() ? nullptr : it->second.surface.data();
}

int CurrentWindow() { return W().current; }

// Takes ownership of content: it becomes a child window's central widget or replaces an undivided
// pane's content; for any other window an error is recorded and content is deleted, so the caller
// must not use it after a failure.
void SetWindowContent(int windowNumber, QWidget* content) {
  if (!content) return;
  auto& w = W();
  auto it = w.children.find(windowNumber);
  if (it != w.children.end() && it->second.window) {
    it->second.window->setCentralWidget(content);  // deletes the one before
    // The canvas was deleted with the old central widget, so the child has no drawing surface from
    // now on.
    it->second.surface = nullptr;
    return;
  }
  if (win::Pane* p = win::FindPane(windowNumber); p && !p->divided) {
    if (p->content) delete p->content.data();
    p->content = content;
    p->surface = nullptr;
    p->layout->addWidget(content, 1);
    return;
  }
  RecordError(kErrNoWindow, QStringLiteral("no window %1 to hold a view").arg(windowNumber));
  delete content;
}

}  // namespace detail

namespace state {
// Dialogs are released from their panes before the main window is deleted, since deleting it also
// deletes the panes and the splitter. Child numbering starts again at 11 and window 0 becomes
// current.
void ResetWindows() {
  auto& w = W();
  for (auto& [n, c] : w.children) {
    if (c.window) delete c.window.data();
  }
  w.children.clear();
  for (auto& [number, pane] : w.panes) {
    if (pane.dialogId != 0) dlg::PlaceInPane(pane.dialogId, nullptr, 0);
  }
  w.panes.clear();
  if (w.main) delete w.main.data();
  w.main = nullptr;
  w.split = nullptr;
  w.actions.clear();
  w.twins.clear();
  w.toolbarActions.clear();
  w.statusParts.clear();
  w.statusWidths.clear();
  w.current = 0;
  w.nextChild = win::kFirstChildWindow;
  detail::NoteCurrentWindow(0);
}
}  // namespace state

// --- the main window --------------------------------------------------------

void WindowOpen(int, int x, int y, int width, int height, int menuId, std::span<const int> toolbars,
                std::string_view title, int background) {
  // Opening the main window again first drops every earlier window, pane and menu or tool-bar
  // record.
  auto& w = W();
  if (w.main) state::ResetWindows();
  w.main = new win::EventWindow(0);
  w.main->setProperty("kitMainWindow", true);
  w.main->setWindowTitle(win::Q(title));
  // Menu id 0 gives no menu bar; tool-bar id 0 gives no bar. Tool-bar buttons post window 0.
  if (menuId != 0) win::BuildMenuBar(w.main, menuId);
  for (int id : toolbars) {
    if (id == 0) continue;
    if (QToolBar* bar = win::BuildToolBar(id, 0, w.main)) w.main->addToolBar(bar);
  }
  w.central = new QWidget(w.main);
  auto* layout = new QVBoxLayout(w.central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // A background of -1 or less keeps the style's colour; otherwise the central area is filled with
  // the given colour.
  if (background >= 0) {
    QPalette pal = w.central->palette();
    pal.setColor(QPalette::Window, QColor(state::ColourName(background)));
    w.central->setPalette(pal);
    w.central->setAutoFillBackground(true);
  }
  w.mainSurface = detail::CreateCanvas(w.central, 0, 0, -1);
  layout->addWidget(w.mainSurface, 1);
  w.main->setCentralWidget(w.central);
  // The status bar is created here, so the main window always has one, even before
  // KitStatusBarParts.
  w.main->statusBar()->setSizeGripEnabled(true);
  w.main->resize(std::max(width, 100), std::max(height, 100));
  // A position is used only when both coordinates are 0 or more; it is the framed corner, as
  // MoveFrameTo takes it.
  if (x >= 0 && y >= 0) detail::MoveFrameTo(w.main, QPoint(x, y));
  // A size asked for the whole screen (1280 x 720 on a screen of that size)
  // would put the title bar or the status bar off it.
  detail::KeepWindowOnScreen(w.main);
  w.current = 0;
  detail::NoteCurrentWindow(0);
  // Shown only after size and place are settled, so the window does not first appear elsewhere.
  w.main->show();
}

void WindowTitle(std::string_view title) {
  // A pane as the current window titles the main window, through TopOf.
  QWidget* top = win::TopOf(W().current);
  if (!top) {
    detail::RecordError(kErrNoWindow, QStringLiteral("WindowTitle: no window %1").arg(W().current));
    return;
  }
  top->setWindowTitle(win::Q(title));
}

// Divides the main window (0) or an undivided drawing pane into two new panes, side by side for
// direction 1 or one above the other for 2; share, out of 9999, goes to the first pane. Dividing
// the main window again first undoes its earlier division.
void WindowSplit(int window, int direction, int share, const PaneSpec& first,
                 const PaneSpec& second) {
  auto& w = W();
  if (!w.main) {
    detail::RecordError(kErrNoWindow, QStringLiteral("WindowSplit: no main window"));
    return;
  }
  if (direction != 1 && direction != 2) {
    detail::RecordError(kErrBadArgument,
                        QStringLiteral("WindowSplit: direction %1").arg(direction));
    return;
  }
  share = std::clamp(share, 0, 9999);
  const Qt::Orientation orientation = direction == 1 ? Qt::Horizontal : Qt::Vertical;
  QWidget* hostFrame = nullptr;
  QVBoxLayout* hostLayout = nullptr;
  win::Pane* parentPane = nullptr;
  if (window == 0) {
    if (!w.panes.empty()) win::Undivide();
    hostFrame = w.central;
    hostLayout = qobject_cast<QVBoxLayout*>(w.central->layout());
  } else {
    parentPane = win::FindPane(window);
    if (!parentPane || parentPane->divided || parentPane->dialogId != 0) {
      detail::RecordError(kErrNoWindow,
                          QStringLiteral("WindowSplit: window %1 cannot be divided").arg(window));
      return;
    }
    hostFrame = parentPane->frame;
    hostLayout = parentPane->layout;
  }
  auto* splitter = new QSplitter(orientation, hostFrame);
  splitter->setChildrenCollapsible(false);
  // The first pane is stored before the second number is chosen; otherwise both would get the same
  // lowest free number.
  const int firstNumber = win::NextPaneNumber();
  w.panes[firstNumber] = win::MakePane(firstNumber, first);
  const int secondNumber = win::NextPaneNumber();
  w.panes[secondNumber] = win::MakePane(secondNumber, second);
  splitter->addWidget(w.panes[firstNumber].frame);
  splitter->addWidget(w.panes[secondNumber].frame);
  // Stretch factors keep the proportion when the window is resized; the max of 1 leaves each pane
  // some stretch at a share of 0 or 9999.
  splitter->setStretchFactor(0, std::max(share, 1));
  splitter->setStretchFactor(1, std::max(9999 - share, 1));
  // The share is of the main window's whole width or height.
  const QSize whole = w.central->size();
  const int extent = direction == 1 ? whole.width() : whole.height();
  // Example: share 2500 of an 800-pixel-wide central area gives 200 pixels to the first pane and
  // 600 to the second.
  const int firstPx = static_cast<int>(static_cast<long long>(share) * extent / 9999);
  if (window == 0) {
    // The main surface is only hidden, and Undivide shows it again.
    if (w.mainSurface) w.mainSurface->hide();
    hostLayout->addWidget(splitter, 1);
    w.split = splitter;
  } else {
    // The divided pane keeps its caption and tool bars above the split.
    if (parentPane->content) parentPane->content->hide();
    parentPane->divided = true;
    hostLayout->addWidget(splitter, 1);
  }
  // Before layout the new splitter may still be small, so the larger of its size and the main
  // window's extent is split.
  const int total = std::max(direction == 1 ? splitter->width() : splitter->height(), extent);
  splitter->setSizes({firstPx, std::max(total - firstPx, 1)});
}

void KitSelectWindow(int window) {
  // An unknown number leaves the current window as it was and records an error.
  if (!win::KnownWindow(window)) {
    detail::RecordError(kErrNoWindow, QStringLiteral("KitSelectWindow: no window %1").arg(window));
    return;
  }
  W().current = window;
  detail::NoteCurrentWindow(window);
}

int KitCurrentWindow() { return W().current; }

// A child window is deleted with its tool-bar list. A pane number undoes the main window's whole
// division, so both panes and any nested ones go. Either way a closed current window hands
// currency back to 0.
void WindowCloseChild(int window) {
  auto& w = W();
  auto it = w.children.find(window);
  if (it != w.children.end()) {
    if (it->second.window) delete it->second.window.data();
    w.children.erase(it);
    w.toolbarActions.erase(window);
    if (w.current == window) {
      w.current = 0;
      detail::NoteCurrentWindow(0);
    }
    return;
  }
  if (win::FindPane(window)) {
    win::Undivide();
    return;
  }
  detail::RecordError(kErrNoWindow, QStringLiteral("WindowCloseChild: no window %1").arg(window));
}

QStatusBar* detail::ChildStatusBar(int windowNumber) {
  auto& w = W();
  auto it = w.children.find(windowNumber);
  // Only a child opened with flag 32 gives its status bar; any other number gives nullptr.
  if (it == w.children.end() || !it->second.window || !it->second.statusBar) return nullptr;
  return it->second.window->statusBar();
}

// Flag 32 gives the child a status bar, and flag 128 keeps it hidden until KitRaiseWindow. A size
// of 0 or less defaults to 640 x 480, and a position is used only when both coordinates are 0 or
// more. The new child becomes current.
int detail::OpenChildWindow(int flags, int x, int y, int width, int height, const QString& title,
                            int background) {
  auto& w = W();
  const int handle = w.nextChild++;
  auto* window = new win::EventWindow(handle);
  window->setWindowTitle(title);
  window->resize(width > 0 ? width : 640, height > 0 ? height : 480);
  if (x >= 0 && y >= 0) detail::MoveFrameTo(window, QPoint(x, y));
  QWidget* surface = detail::CreateCanvas(window, handle, 0, -1);
  window->setCentralWidget(surface);
  if (background >= 0) {
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, QColor(state::ColourName(background)));
    window->setPalette(pal);
  }
  if (flags & 32) window->statusBar();
  w.children[handle] = win::Child{window, surface, (flags & 32) != 0};
  w.current = handle;
  detail::NoteCurrentWindow(handle);
  if (!(flags & 128)) window->show();
  return handle;
}

void KitRaiseWindow(int window) {
  QWidget* top = win::TopOf(window);
  if (!top || !win::KnownWindow(window)) {
    detail::RecordError(kErrNoWindow, QStringLiteral("KitRaiseWindow: no window %1").arg(window));
    return;
  }
  // For a pane, the pane's frame is shown and the main window is raised.
  if (auto* p = win::FindPane(window)) {
    if (p->frame) p->frame->show();
  }
  top->setEnabled(true);
  const bool first = !top->isVisible();
  const bool child = W().children.count(window) > 0;
  // The first showing of a child is placed before it appears, with the frame known or guessed so
  // far.
  if (first && child) detail::KeepWindowOnScreen(top);
  top->show();
  // Where the frame is real once shown, the whole of it on the screen.
  if (first && child) detail::KeepWindowOnScreen(top);
  // Under the seam windows are not raised or activated, so tests do not depend on window-manager
  // focus.
  if (!detail::TestMode()) {
    top->raise();
    top->activateWindow();
  }
}

// Sizes are at least 50 pixels, and x, y are the framed corner; the window then goes back onto the
// screen, which may shrink or move it. A pane as current window places the main window.
void KitPlaceWindow(int width, int height, int x, int y) {
  QWidget* top = win::TopOf(W().current);
  if (!top) {
    detail::RecordError(kErrNoWindow, QStringLiteral("KitPlaceWindow: no current window"));
    return;
  }
  top->resize(std::max(width, 50), std::max(height, 50));
  detail::MoveFrameTo(top, QPoint(x, y));
  // Wherever it was asked to go, a window stays on the screen, as dialogs do.
  detail::KeepWindowOnScreen(top);
}

int KitWindowInfo(int code) {
  const int current = W().current;
  // The kind is asked of the main window, whichever window is current.
  if (code == 10) return !W().main ? 0 : (W().panes.empty() ? 1 : 5);
  QWidget* target = nullptr;
  // For a pane, the pane frame's geometry is used, which is relative to its parent rather than to
  // the screen.
  if (auto* p = win::FindPane(current)) {
    target = p->frame;
  } else {
    target = win::TopOf(current);
  }
  if (!target) return 0;
  const QRect g = target->geometry();
  return detail::GeometryInfo(g, code);
}

// --- status bar -----------------------------------------------------------------

void KitStatusBarParts(int n, std::span<const int> widths) {
  auto& w = W();
  if (!w.main) {
    detail::RecordError(kErrNoWindow, QStringLiteral("KitStatusBarParts: no main window"));
    return;
  }
  // Between 1 and 16 parts; the labels of the earlier parts are deleted and new ones made.
  n = std::clamp(n, 1, 16);
  for (auto& l : w.statusParts) {
    if (l) delete l.data();
  }
  w.statusParts.clear();
  w.statusWidths.assign(widths.begin(), widths.end());
  for (int i = 0; i < n; ++i) {
    auto* l = new QLabel(w.main->statusBar());
    l->setObjectName(QStringLiteral("statusPart%1").arg(i + 1));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setContentsMargins(2, 0, 2, 0);
    // Only the last part gets a stretch factor, so it takes the room the fixed parts leave.
    w.main->statusBar()->addWidget(l, i + 1 == n ? 1 : 0);
    w.statusParts.push_back(l);
  }
  win::LayOutStatusBar();
}

void WindowOutStatusBar(int part, std::string_view text) {
  auto& w = W();
  // Part 0 or less means the first part, and one part is made when none exists yet; a part past
  // the last records an error.
  if (part <= 0) part = 1;
  if (!w.main) {
    detail::RecordError(kErrNoWindow, QStringLiteral("WindowOutStatusBar: no main window"));
    return;
  }
  if (w.statusParts.empty()) KitStatusBarParts(1, {});
  if (part > static_cast<int>(w.statusParts.size())) {
    detail::RecordError(kErrBadArgument,
                        QStringLiteral("WindowOutStatusBar: no part %1").arg(part));
    return;
  }
  if (QLabel* l = w.statusParts[static_cast<std::size_t>(part - 1)])
    l->setText(win::Q(text).trimmed());
}

// --- menu and tool-bar state ----------------------------------------------------

void WMenuSetState(int item, int kind, int value) {
  // Kind 1 enables (value non-zero) or greys; kind 2 ticks or unticks and makes the item
  // checkable. The change reaches every action under the id and under its twin, and an error is
  // recorded only when none of them exists. Example: item 5 with twin 105 greys both.
  auto& w = W();
  if (kind != 1 && kind != 2) {
    detail::RecordError(kErrBadArgument, QStringLiteral("WMenuSetState: kind %1").arg(kind));
    return;
  }
  std::vector<int> ids{item};
  if (auto t = w.twins.find(item); t != w.twins.end()) ids.push_back(t->second);
  bool found = false;
  for (int id : ids) {
    auto [from, to] = w.actions.equal_range(id);
    for (auto it = from; it != to; ++it) {
      QAction* a = it->second;
      if (!a) continue;
      found = true;
      if (kind == 1) {
        a->setEnabled(value != 0);
      } else {
        a->setCheckable(true);
        a->setChecked(value != 0);
      }
    }
  }
  if (!found)
    detail::RecordError(kErrBadArgument, QStringLiteral("WMenuSetState: no item %1").arg(item));
}

void WMenuSetString(int item, std::string_view text) {
  // Renames every action registered under the id; a twin keeps its own text.
  auto [from, to] = W().actions.equal_range(item);
  bool found = false;
  for (auto it = from; it != to; ++it) {
    if (!it->second) continue;
    it->second->setText(win::Q(text));
    found = true;
  }
  if (!found)
    detail::RecordError(kErrBadArgument, QStringLiteral("WMenuSetString: no item %1").arg(item));
}

// Reads the first live action under the id, not its twin; -1 when none exists or kind is neither 1
// nor 2.
int WMenuGetState(int item, int kind) {
  auto [from, to] = W().actions.equal_range(item);
  for (auto it = from; it != to; ++it) {
    if (!it->second) continue;
    if (kind == 1) return it->second->isEnabled() ? 1 : 0;
    if (kind == 2) return it->second->isChecked() ? 1 : 0;
  }
  return -1;
}

// --- test seam: windows ---------------------------------------------------------

namespace test {

namespace {
// Whether the user can reach an action: it and every popup above it are
// enabled (a tool-bar button has no popup above it).
bool Reachable(QAction* a) {
  // Each place the action was added to counts: a non-menu holder (a menu bar or tool bar) makes it
  // reachable, a popup makes it reachable only when the popup's own action is, and an action added
  // nowhere counts as reachable.
  if (!a->isEnabled()) return false;
  for (QObject* o : a->associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(o);
    if (!menu) return true;  // on a tool bar
    if (menu->menuAction() && !Reachable(menu->menuAction())) continue;
    return true;
  }
  return a->associatedObjects().isEmpty();
}
}  // namespace

// Triggers only the first reachable command action under the id, in registration order, and only
// once; its handler posts the event, with window 0 for a menu item or the bar's window for a
// tool-bar button.
void QueueMenu(int commandId) {
  auto [from, to] = W().actions.equal_range(commandId);
  for (auto it = from; it != to; ++it) {
    // A greyed command produces nothing, as for the user.
    if (it->second && it->second->menu() == nullptr && Reachable(it->second)) {
      it->second->trigger();
      return;
    }
  }
}

// A pane number, or any unknown number below the first child, gives the main window's title; ""
// when there is none.
std::string WindowTitleText(int window) {
  QWidget* top = win::TopOf(window);
  return top ? top->windowTitle().toStdString() : std::string();
}

// Reads only the main window's parts, numbered from 1; "" for a part out of range.
std::string StatusBarText(int part) {
  auto& parts = W().statusParts;
  if (part < 1 || part > static_cast<int>(parts.size()) ||
      !parts[static_cast<std::size_t>(part - 1)])
    return {};
  return parts[static_cast<std::size_t>(part - 1)]->text().toStdString();
}

bool MainWindowVisible() { return W().main && W().main->isVisible(); }

// The framed rectangle of the window's top level, so a scripted frame from SetWindowFrame is
// included.
ScreenRect WindowFrameOnScreen(int window) {
  QWidget* top = window == 0 ? W().main.data() : win::TopOf(window);
  if (!top) return {};
  const QRect r = detail::FrameRect(top->window());
  return {r.x(), r.y(), r.width(), r.height()};
}

// All zero when the window has no status bar or it is hidden; a child opened without flag 32 never
// made one.
ScreenRect StatusBarOnScreen(int window) {
  QMainWindow* top = nullptr;
  if (window == 0) {
    top = W().main;
  } else if (auto it = W().children.find(window); it != W().children.end()) {
    top = it->second.window;
  }
  QStatusBar* bar = top ? top->findChild<QStatusBar*>() : nullptr;
  if (!bar || bar->isHidden()) return {};
  const QPoint at = bar->mapToGlobal(QPoint(0, 0));
  return {at.x(), at.y(), bar->width(), bar->height()};
}

// Ascending numbers, as the map keeps them.
std::vector<int> Panes() {
  std::vector<int> out;
  for (const auto& [n, p] : W().panes) out.push_back(n);
  return out;
}

int MenuState(int item, int kind) { return WMenuGetState(item, kind); }

// The same test QueueMenu uses, so true exactly when QueueMenu would post the command.
bool MenuReachable(int commandId) {
  auto [from, to] = W().actions.equal_range(commandId);
  for (auto it = from; it != to; ++it) {
    if (it->second && it->second->menu() == nullptr && Reachable(it->second)) return true;
  }
  return false;
}

// An item is checkable once a resource ticked it or WMenuSetState of kind 2 set it.
bool MenuHasCheckBox(int item) {
  auto [from, to] = W().actions.equal_range(item);
  for (auto it = from; it != to; ++it) {
    if (it->second && it->second->isCheckable()) return true;
  }
  return false;
}

// The text of the first live action under the id; "" for an unknown id.
std::string MenuText(int item) {
  auto [from, to] = W().actions.equal_range(item);
  for (auto it = from; it != to; ++it) {
    if (it->second) return it->second->text().toStdString();
  }
  return {};
}

namespace {
// Adds this list's texts as one level, then each popup's level depth first: a bar File, Edit with
// File holding Open, Save and Edit holding Copy gives [File, Edit], [Open, Save], [Copy].
void CollectMenuLevels(const QList<QAction*>& actions,
                       std::vector<std::vector<std::string>>& levels) {
  std::vector<std::string> level;
  for (QAction* a : actions)
    if (!a->isSeparator()) level.push_back(a->text().toStdString());
  levels.push_back(level);
  for (QAction* a : actions)
    if (a->menu()) CollectMenuLevels(a->menu()->actions(), levels);
}
}  // namespace

std::vector<std::vector<std::string>> MenuLevels() {
  std::vector<std::vector<std::string>> levels;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // Only main windows that have a menu widget are walked, so children without a menu bar add no
    // level.
    if (auto* window = qobject_cast<QMainWindow*>(top); window && window->menuWidget())
      CollectMenuLevels(window->menuBar()->actions(), levels);
  }
  return levels;
}

// Each recorded action is mapped back to its id by scanning the id map; separators, and buttons
// whose action has been deleted, come out as 0.
std::vector<int> ToolBarButtons(int window) {
  std::vector<int> out;
  auto it = W().toolbarActions.find(window);
  if (it == W().toolbarActions.end()) return out;
  for (const auto& a : it->second) {
    if (!a) {
      out.push_back(0);
      continue;
    }
    for (const auto& [id, action] : W().actions) {
      if (action == a) {
        out.push_back(id);
        break;
      }
    }
  }
  return out;
}

// The first tool-bar button with this id, in window-number order; "" when the id is only a menu
// item or unknown.
std::string ToolBarTooltip(int buttonId) {
  for (const auto& [window, list] : W().toolbarActions) {
    for (const auto& a : list) {
      if (!a) continue;
      auto [from, to] = W().actions.equal_range(buttonId);
      for (auto it = from; it != to; ++it) {
        if (it->second == a) return a->toolTip().toStdString();
      }
    }
  }
  return {};
}

namespace {
// Sends, synchronously and with the left button, press and release, and for a double click then
// double-click and release, the order a real double click arrives in. A window with no surface
// records an error instead.
void SendMouse(int window, int x, int y, bool twice) {
  QWidget* target = detail::WindowSurface(window);
  if (!target) {
    detail::RecordError(kErrNoWindow,
                        QStringLiteral("ClickAt: no surface for window %1").arg(window));
    return;
  }
  const QPointF local(x, y);
  const QPointF global = target->mapToGlobal(local);
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &release);
  if (twice) {
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &dbl);
    QMouseEvent release2(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(target, &release2);
  }
}
}  // namespace

void ClickAt(int window, int x, int y) { SendMouse(window, x, y, false); }
void DoubleClickAt(int window, int x, int y) { SendMouse(window, x, y, true); }

int OpenChildWindow(int flags, int width, int height, const std::string& title) {
  // No position and no background colour, so the child opens where the platform puts it.
  return detail::OpenChildWindow(flags, -1, -1, width, height, QString::fromStdString(title), -1);
}

void CloseWindow(int window) {
  QWidget* top = win::TopOf(window);
  // close() passes through closeEvent, which only posts CloseRequestEvent: the window stays until
  // the program closes it. An unknown number below the first child number reaches the main
  // window's close box.
  if (top) top->close();
}

bool GrabWindow(int window, const std::string& pngPath, ScreenRect part) {
  QWidget* target = nullptr;
  // A pane is grabbed as its frame, with caption and tool bars; other numbers as their top-level
  // window.
  if (auto* p = win::FindPane(window)) {
    target = p->frame;
  } else {
    target = win::TopOf(window);
  }
  if (!target) return false;
  // Pending events are delivered first so that the picture shows the latest layout and painting.
  ProcessPending();
  return detail::SaveWidgetPicture(target, pngPath, part.x, part.y, part.width, part.height);
}

}  // namespace test
}  // namespace kit
