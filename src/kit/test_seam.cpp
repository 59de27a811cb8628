/*
 * Drives the toolkit from tests. Setup calls fill the shared TestScript (scripted answers, screen,
 * clock, folders), which the common dialogs and other toolkit files read. Query and action calls
 * reach into dialogs through the dialog registry by dialog id and field id. Most actions touch
 * only reachable controls and then emit the signals a person's action would, so the program's own
 * handlers run. ResetToolkit clears the toolkit between tests but keeps test mode and the settings
 * folder. Queries give empty, zero or -1 when a dialog or control is missing, rather than failing.
 */
#include "kit/test_seam.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <algorithm>

#include "kit/dialog_registry.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"

namespace kit::test {

// A QApplication is made only when none exists yet, so repeated calls only set test mode. argc is
// taken by reference because QApplication keeps it.
void StartToolkitForTests(int& argc, char** argv) {
  static QApplication* app = nullptr;
  if (!app && !QApplication::instance()) app = new QApplication(argc, argv);
  state::Script().testMode = true;
}

bool InTestMode() { return state::Script().testMode; }

// Dialogs and windows are torn down before graphics, and pending work runs before the event and
// core state are cleared. The script is then replaced wholesale, so queued answers, logs, clock
// and screen size all return to their defaults; only testMode and settingsDir are carried over.
void ResetToolkit() {
  state::ResetDialogs();
  state::ResetWindows();
  detail::ResetGraphics();
  ProcessPending();
  state::ResetEvents();
  state::ResetCore();
  auto& s = state::Script();
  const bool mode = s.testMode;
  const QString settings = s.settingsDir;
  s = state::TestScript{};
  s.testMode = mode;
  s.settingsDir = settings;
  state::CommandWords().clear();
}

// A ProgramExit carries its own exited flag and status. A normal return counts as exited with the
// returned status. Any other exception passes through to the caller.
RunResult RunProgramUntilExit(const std::function<int()>& program) {
  try {
    const int status = program();
    return RunResult{true, status};
  } catch (const ProgramExit& exit) {
    return RunResult{exit.exited, exit.status};
  }
}

void SetScreenSize(int width, int height) {
  state::Script().screenWidth = width;
  state::Script().screenHeight = height;
}

void SetCommandArguments(const std::vector<std::string>& words) {
  state::CommandWords() = words;
  state::Script().argumentsScripted = true;
}

void SetToday(int year, int month, int day) {
  state::Script().today = std::array<int, 3>{year, month, day};
}

// AdvanceClock does nothing until StopClock has set clockMs. For example, StopClock followed by
// AdvanceClock(250) twice leaves the clock at 500.
void StopClock() { state::Script().clockMs = 0; }

void AdvanceClock(int milliseconds) {
  auto& clock = state::Script().clockMs;
  if (clock) *clock += milliseconds;
}

void SetSettingsDirectory(const std::string& dir) {
  state::Script().settingsDir = QString::fromStdString(dir);
}

void AddDialogResourceDirectory(const std::string& dir) {
  // Prepending means the folder added last is searched first by Resource.
  state::Script().dialogDirs.prepend(QString::fromStdString(dir));
}

std::vector<std::string> OpenedDocuments() { return state::Script().openedDocuments; }
void SetDesktopOpens(bool opens) { state::Script().desktopOpens = opens; }
void UseMachineDesktop(bool on) { state::Script().machineDesktop = on; }
void SetClipboardTakes(bool takes) { state::Script().clipboardTakes = takes; }

// Answers are appended behind any already queued; each message box takes one from the front.
void AnswerMessageBoxes(const std::vector<int>& answers) {
  for (int a : answers) state::Script().messageAnswers.push_back(a);
}
// A queued empty optional makes that file dialog report cancel.
void AnswerFileDialog(const std::optional<std::string>& path) {
  state::Script().fileAnswers.push_back(path);
}
void AnswerColourDialog(const std::optional<int>& colour) {
  state::Script().colourAnswers.push_back(colour);
}
const std::vector<ShownMessage>& MessageBoxes() { return state::Script().messages; }
const std::vector<ShownFileDialog>& FileDialogs() { return state::Script().fileDialogs; }

// --- dialogs ---------------------------------------------------------------------

namespace {
// Null when the dialog is not loaded, the field is not in its control table, or the control has no
// widget. Callers can therefore use c->widget without checking it again.
dlg::Control* ControlOf(int dialogId, int field) {
  dlg::Dialog* d = dlg::Find(dialogId);
  if (!d) return nullptr;
  auto it = d->controls.find(field);
  if (it == d->controls.end() || !it->second.widget) return nullptr;
  return &it->second;
}

// A user can only act on a control he can see and reach.
bool Reachable(const dlg::Control* c) {
  return c && c->widget && c->widget->isEnabled() && c->state != 3;
}
}  // namespace

// Button 2 rejects the topmost dialog of this dialog's stack directly, without looking for a
// control 2 or checking reachability. It falls through to clicking control 2 only when the stack
// has no top widget.
void PressButton(int dialogId, int buttonId) {
  if (buttonId == 2) {
    dlg::Dialog* top = dlg::Top(dlg::Find(dialogId));
    if (top && top->widget) {
      if (auto* d = qobject_cast<QDialog*>(top->widget.data())) d->reject();
      return;
    }
  }
  dlg::Control* c = ControlOf(dialogId, buttonId);
  if (!Reachable(c)) return;
  if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) b->click();
}

// A line edit gets the text, is marked modified and emits editingFinished, so the program reacts
// as if a person typed and left the field. A plain text box only has its text replaced. Read-only
// fields are left unchanged.
void TypeField(int dialogId, int field, const std::string& text) {
  dlg::Control* c = ControlOf(dialogId, field);
  if (!Reachable(c)) return;
  if (auto* e = qobject_cast<QLineEdit*>(c->widget.data())) {
    if (e->isReadOnly()) return;
    e->setText(QString::fromStdString(text));
    e->setModified(true);
    emit e->editingFinished();
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(c->widget.data())) {
    if (!e->isReadOnly()) e->setPlainText(QString::fromStdString(text));
  }
}

// entry is 1-based, so entry 3 selects index 2; entries out of range are ignored. activated is
// emitted by hand because setCurrentIndex alone does not emit it. For a list, choosing the row
// that is already current re-emits currentRowChanged, since setCurrentRow would emit nothing.
void ChooseEntry(int dialogId, int field, int entry) {
  dlg::Control* c = ControlOf(dialogId, field);
  if (!Reachable(c)) return;
  if (auto* b = qobject_cast<QComboBox*>(c->widget.data())) {
    if (entry < 1 || entry > b->count()) return;
    b->setCurrentIndex(entry - 1);
    emit b->activated(entry - 1);
  } else if (auto* l = qobject_cast<QListWidget*>(c->widget.data())) {
    if (entry < 1 || entry > l->count()) return;
    if (l->currentRow() == entry - 1) {
      emit l->currentRowChanged(entry - 1);
    } else {
      l->setCurrentRow(entry - 1);
    }
  }
}

void ClickCheck(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  if (!Reachable(c)) return;
  if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) b->click();
}

// pages holds the page id of each tab by position. Disabled tabs are never selected. If a page id
// repeats, the last enabled tab that matches wins.
void SelectTab(int dialogId, int tabControl, int page) {
  dlg::Control* c = ControlOf(dialogId, tabControl);
  if (!Reachable(c)) return;
  auto* tabs = qobject_cast<QTabWidget*>(c->widget.data());
  if (!tabs) return;
  for (std::size_t i = 0; i < c->pages.size(); ++i) {
    if (c->pages[i] == page && tabs->isTabEnabled(static_cast<int>(i)))
      tabs->setCurrentIndex(static_cast<int>(i));
  }
}

// Unlike the actions, this needs no reachability, so hidden or disabled trees can still be read.
// Items are matched by the id stored in column 0's user data; the first match in walk order is
// used.
std::string TreeItemText(int dialogId, int field, int item) {
  dlg::Control* c = ControlOf(dialogId, field);
  auto* t = c ? qobject_cast<QTreeWidget*>(c->widget.data()) : nullptr;
  if (!t) return {};
  for (QTreeWidgetItemIterator it(t); *it; ++it) {
    if ((*it)->data(0, Qt::UserRole).toInt() == item) return (*it)->text(0).toStdString();
  }
  return {};
}

// setCurrentItem does not emit itemClicked, so it is emitted here for the first matching item.
void ChooseTreeItem(int dialogId, int field, int item) {
  dlg::Control* c = ControlOf(dialogId, field);
  if (!Reachable(c)) return;
  auto* t = qobject_cast<QTreeWidget*>(c->widget.data());
  if (!t) return;
  QTreeWidgetItemIterator it(t);
  while (*it) {
    if ((*it)->data(0, Qt::UserRole).toInt() == item) {
      t->setCurrentItem(*it);
      emit t->itemClicked(*it, 0);
      return;
    }
    ++it;
  }
}

// Only owner-less dialogs (ownerId 0) whose widget is visible are listed, in the order dlg::All()
// yields them.
std::vector<int> VisibleDialogs() {
  std::vector<int> out;
  for (const auto& [id, d] : dlg::All()) {
    if (d->ownerId == 0 && d->widget && d->widget->isVisible()) out.push_back(id);
  }
  return out;
}

bool DialogLoaded(int dialogId) { return dlg::Find(dialogId) != nullptr; }

// A dialog counts as visible only when its stack's top is visible and it is either that top or
// visible itself.
bool DialogVisible(int dialogId) {
  dlg::Dialog* top = dlg::Top(dlg::Find(dialogId));
  if (!top || !top->widget || !top->widget->isVisible()) return false;
  dlg::Dialog* d = dlg::Find(dialogId);
  return d == top || (d->widget && d->widget->isVisible());
}

// Gives 0 when the dialog is not loaded; otherwise the show mode of the top of its stack.
int DialogShowModeOf(int dialogId) {
  dlg::Dialog* top = dlg::Top(dlg::Find(dialogId));
  return top ? top->showMode : 0;
}

std::string DialogTitle(int dialogId) {
  dlg::Dialog* top = dlg::Top(dlg::Find(dialogId));
  return top && top->widget ? top->widget->windowTitle().toStdString() : std::string();
}

int DialogWidth(int dialogId) {
  dlg::Dialog* d = dlg::Find(dialogId);
  return d && d->widget ? d->widget->width() : 0;
}

int DialogHeight(int dialogId) {
  dlg::Dialog* d = dlg::Find(dialogId);
  return d && d->widget ? d->widget->height() : 0;
}

namespace {
// Whether a widget lies wholly inside its window and every holder (a
// scrolled holder shows only its part in view).
bool SeenWhole(QWidget* w) {
  const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
  QRect seen = r;
  for (QWidget* holder = w->parentWidget(); holder; holder = holder->parentWidget()) {
    seen &= QRect(holder->mapToGlobal(QPoint(0, 0)), holder->size());
    if (holder->isWindow()) break;
  }
  return seen == r && w->isVisible();
}
}  // namespace

bool FieldSeenWhole(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  return c && c->widget && SeenWhole(c->widget);
}

// Only labels in the control table are checked, and only while visible and not blank.
std::vector<std::string> CutLabels(int dialogId) {
  std::vector<std::string> cut;
  dlg::Dialog* d = dlg::Find(dialogId);
  if (!d) return cut;
  for (const auto& [id, c] : d->controls) {
    auto* label = qobject_cast<QLabel*>(c.widget);
    if (!label || !label->isVisible() || label->text().isEmpty()) continue;
    // The room the text takes, broken into lines at blanks where the
    // label wraps: a word wider than the label, or more lines than it
    // holds (a label a little lower than a line still holds one), is cut.
    const QRect room = label->contentsRect();
    const QFontMetrics fm = label->fontMetrics();
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    // The 1 << 20 height is never the limit, so only the label's width shapes the wrapping.
    const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, label->text());
    // Rounds to the nearest whole line. With lineSpacing 16, a needed height of 40 gives (40 + 8)
    // / 16 = 3 lines, while a room height of 30 holds only 2, so the label is cut.
    const int lines = (needed.height() + fm.lineSpacing() / 2) / fm.lineSpacing();
    const int held = std::max(1, (room.height() + fm.lineSpacing() / 2) / fm.lineSpacing());
    if (needed.width() > room.width() || lines > held) cut.push_back(label->text().toStdString());
  }
  return cut;
}

std::vector<PlacedLabel> PlacedLabels(int dialogId) {
  std::vector<PlacedLabel> out;
  dlg::Dialog* d = dlg::Find(dialogId);
  if (!d || !d->widget) return out;
  // Labels without an id share the id 0 in the control table, so the
  // dialog's widgets are walked; the pages of its tab controls are dialogs
  // of their own and are left out.
  for (QLabel* label : d->widget->findChildren<QLabel*>()) {
    if (label->isHidden() || label->text().isEmpty()) continue;
    bool onPage = false;
    // Walks the label's holders up to the dialog; any tab widget on the way marks it as being on a
    // page. isHidden only checks the label's own flag, so labels in a dialog not yet shown are
    // still listed.
    for (QWidget* w = label->parentWidget(); w && w != d->widget; w = w->parentWidget())
      onPage = onPage || qobject_cast<QTabWidget*>(w) != nullptr;
    if (onPage) continue;
    int id = 0;
    // The id comes from whichever control-table entry holds this widget, the last one in map order
    // winning. Labels not in the table keep 0.
    for (const auto& [cid, c] : d->controls)
      if (c.widget == label) id = cid;
    const QRect r(label->mapTo(d->widget, QPoint(0, 0)), label->size());
    out.push_back({id, label->text().toStdString(), {r.x(), r.y(), r.width(), r.height()}});
  }
  return out;
}

ScreenRect DialogFrameOnScreen(int dialogId) {
  dlg::Dialog* d = dlg::Find(dialogId);
  if (!d || !d->widget) return {};
  // The frame is that of the top-level window holding the dialog, which may be an outer window
  // when the dialog sits inside one.
  const QRect r = detail::FrameRect(d->widget->window());
  return {r.x(), r.y(), r.width(), r.height()};
}

void SetWindowFrame(int left, int top, int right, int bottom) {
  state::Script().windowFrame = QMargins(left, top, right, bottom);
}

std::vector<ButtonOnScreen> ButtonsOnScreen(int dialogId) {
  std::vector<ButtonOnScreen> out;
  dlg::Dialog* d = dlg::Find(dialogId);
  if (!d) return out;
  for (const auto& [id, c] : d->controls) {
    QWidget* w = c.widget;
    // Only controls of kind "button" that have a widget and are not in state 3 are listed;
    // positions are screen coordinates.
    if (c.kind != QStringLiteral("button") || !w || c.state == 3) continue;
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    out.push_back({id, {r.x(), r.y(), r.width(), r.height()}, SeenWhole(w)});
  }
  return out;
}

int FieldBoxColour(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  // Widgets under 8 pixels on either side give -1. Otherwise one pixel is sampled, three rows down
  // at the horizontal middle of a grab of the widget, and packed as r + 256 g + 65536 b.
  if (!c || !c->widget || c->widget->width() < 8 || c->widget->height() < 8) return -1;
  const QImage image = c->widget->grab().toImage();
  const QColor colour = image.pixelColor(image.width() / 2, 3);
  return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

bool TextBoxShowsAllLines(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  auto* e = c ? qobject_cast<QPlainTextEdit*>(c->widget.data()) : nullptr;
  if (!e || !e->isVisible()) return false;
  // The height of the text as laid out at the box's width (wrapped lines
  // included), against the part of the box that its holders leave in view.
  double height = 2 * e->document()->documentMargin();
  for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next())
    height += e->document()->documentLayout()->blockBoundingRect(b).height();
  QWidget* view = e->viewport();
  QRect seen(view->mapToGlobal(QPoint(0, 0)), view->size());
  for (QWidget* holder = view->parentWidget(); holder; holder = holder->parentWidget()) {
    seen &= QRect(holder->mapToGlobal(QPoint(0, 0)), holder->size());
    if (holder->isWindow()) break;
  }
  // Both must hold: the laid-out height fits the part in view, and the scroll bar has no range
  // left.
  return height <= seen.height() && e->verticalScrollBar()->maximum() == 0;
}

ScreenRect FieldRect(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  if (!c || !c->widget) return {};
  // geometry is relative to the widget's parent, unlike the screen coordinates of ButtonsOnScreen.
  const QRect r = c->widget->geometry();
  return {r.x(), r.y(), r.width(), r.height()};
}

ScrollExtent DialogScrollExtent(int dialogId) {
  dlg::Dialog* d = dlg::Top(dlg::Find(dialogId));
  // Extent is reported only when the stack top's scroller is a QScrollArea with a content widget;
  // otherwise all values are zero.
  auto* area = d ? qobject_cast<QScrollArea*>(d->scroller.data()) : nullptr;
  if (!area || !area->widget()) return {};
  const QSize view = area->viewport()->size();
  const QSize content = area->widget()->size();
  return {view.width(), view.height(), content.width(), content.height()};
}

// Text is read according to the widget's kind. A combo box with no current index, or a list with
// no current item, gives "".
std::string FieldText(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  if (!c) return {};
  QWidget* w = c->widget;
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText().toStdString();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title().toStdString();
  if (auto* b = qobject_cast<QComboBox*>(w))
    return b->currentIndex() >= 0 ? b->currentText().toStdString() : std::string();
  if (auto* l = qobject_cast<QListWidget*>(w))
    return l->currentItem() ? l->currentItem()->text().toStdString() : std::string();
  return {};
}

bool FieldSelected(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  if (!c || !c->widget) return false;
  QWidget* w = c->widget;
  // Counts only when the field has focus in a visible window. A line edit must also have all its
  // text selected, so an empty line edit never counts; any other kind counts on focus alone.
  if (w->window()->focusWidget() != w || !w->window()->isVisible()) return false;
  auto* e = qobject_cast<QLineEdit*>(w);
  return e == nullptr || (e->hasSelectedText() && e->selectedText() == e->text());
}

std::vector<std::string> FieldEntries(int dialogId, int field) {
  std::vector<std::string> out;
  dlg::Control* c = ControlOf(dialogId, field);
  if (!c) return out;
  if (auto* b = qobject_cast<QComboBox*>(c->widget.data())) {
    for (int i = 0; i < b->count(); ++i) out.push_back(b->itemText(i).toStdString());
  } else if (auto* l = qobject_cast<QListWidget*>(c->widget.data())) {
    for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
  }
  return out;
}

int FieldState(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  // -1 also covers a control that exists but has lost its widget, since ControlOf drops it.
  return c ? c->state : -1;
}

int FieldValue(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  if (!c) return 0;
  // Buttons report checked as 1, progress bars report their value, and every other kind reads 0.
  if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) return b->isChecked() ? 1 : 0;
  if (auto* p = qobject_cast<QProgressBar*>(c->widget.data())) return p->value();
  return 0;
}

namespace {
// Notes the value of a progress bar at each of its paints.
class PaintWatch : public QObject {
 public:
  // The watch is a child of the bar, so it is deleted with it; its object name lets PaintWatchOf
  // find it among the bar's direct children.
  explicit PaintWatch(QProgressBar* bar) : QObject(bar), bar_(bar) {
    setObjectName(QStringLiteral("kitPaintWatch"));
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == bar_ && e->type() == QEvent::Paint) values.push_back(bar_->value());
    // Returning false lets every paint go ahead unchanged.
    return false;
  }
  std::vector<int> values;

 private:
  QProgressBar* bar_;
};

PaintWatch* PaintWatchOf(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  auto* p = c ? qobject_cast<QProgressBar*>(c->widget.data()) : nullptr;
  return p ? p->findChild<PaintWatch*>(QStringLiteral("kitPaintWatch"), Qt::FindDirectChildrenOnly)
           : nullptr;
}
}  // namespace

void WatchProgressPaints(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  auto* p = c ? qobject_cast<QProgressBar*>(c->widget.data()) : nullptr;
  if (!p) return;
  // Deleting an earlier watch removes its filter, so the recorded values start empty again.
  delete PaintWatchOf(dialogId, field);
  p->installEventFilter(new PaintWatch(p));
}

std::vector<int> PaintedProgress(int dialogId, int field) {
  PaintWatch* w = PaintWatchOf(dialogId, field);
  // Values painted since the last WatchProgressPaints; empty when the bar was never watched.
  return w ? w->values : std::vector<int>{};
}

std::string FieldTooltip(int dialogId, int field) {
  dlg::Control* c = ControlOf(dialogId, field);
  return c ? c->widget->toolTip().toStdString() : std::string();
}

void QueueEvent(const Event& e) { detail::PostEvent(e); }

bool GrabDialog(int dialogId, const std::string& pngPath, ScreenRect part) {
  dlg::Dialog* d = dlg::Find(dialogId);
  if (!d || !d->widget) return false;
  // Pending work is handled before the grab, so the picture reflects everything queued so far.
  ProcessPending();
  return detail::SaveWidgetPicture(d->widget, pngPath, part.x, part.y, part.width, part.height);
}

}  // namespace kit::test
