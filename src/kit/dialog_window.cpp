// The dialog window: showing it (modes, placement, a dialog larger than
// the screen fitted to it), hiding it, its title and size, its place on
// the screen, and handing it to a pane of the main window.
#include <QApplication>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <vector>

#include "kit/dialog_registry.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"

namespace kit {
namespace dlg {

KitDialog::KitDialog(int id, QWidget* parent) : QDialog(parent), id_(id) {}

void KitDialog::reject() {
  // A dialog held by a pane has no close box; Escape there means nothing.
  if (!isWindow()) return;
  // The program decides what the close box and Escape do: they arrive as
  // its Cancel button, and the dialog stays until the program hides it.
  detail::PostEvent(Event{PushButtonEvent, id_, 2, 0, 0, 0});
}

void KitDialog::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  Dialog* d = Find(id_);
  if (!d) return;
  for (auto& [cid, c] : d->controls) {
    if (c.fill && c.widget) c.widget->setGeometry(rect());
  }
  if (d->scroller) d->scroller->setGeometry(0, 0, width() - d->rightBand, height() - d->bottomBand);
}

int NextShowing() {
  // Never reused, even by a dialog loaded again.
  static int showings = 0;
  return ++showings;
}

void PlaceInPane(int dialogId, QWidget* pane, int paneNumber) {
  Dialog* d = Find(dialogId);
  if (!d || d->ownerId != 0 || !d->widget) return;
  QWidget* w = d->widget;
  const QSize size = SizeOf(*d, d->desc);
  if (pane) {
    w->setParent(pane, Qt::Widget);
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (pane->layout()) pane->layout()->addWidget(w);
    d->pane = paneNumber;
    if (!w->isVisible()) d->showing = NextShowing();
    w->show();
  } else {
    if (d->buttonRow) {
      for (auto& [cid, c] : d->controls) {
        if (!c.widget || c.widget->parentWidget() != d->buttonRow) continue;
        const QRect r = c.widget->geometry();
        c.widget->setParent(w);
        c.widget->setGeometry(r.translated(0, d->buttonRowTop));
        c.widget->setVisible(c.state != kHidden);
      }
      delete d->buttonRow.data();
    }
    w->hide();
    w->setParent(nullptr, Qt::Dialog);
    w->setFixedSize(size);
    d->pane = 0;
  }
}

QWidget* TakeButtonRow(int dialogId, QWidget* parent) {
  Dialog* d = Find(dialogId);
  if (!d || !d->widget || d->pane == 0 || d->buttonRow) return nullptr;
  QWidget* w = d->widget;
  auto isButton = [](const Control& c) { return c.kind == QStringLiteral("button"); };
  int contentBottom = 0;
  for (auto& [cid, c] : d->controls) {
    if (!c.widget || c.fill || isButton(c) || c.widget->parentWidget() != w) continue;
    contentBottom = std::max(contentBottom, c.widget->geometry().bottom() + 1);
  }
  std::vector<Control*> row;
  for (auto& [cid, c] : d->controls) {
    if (c.widget && isButton(c) && c.widget->parentWidget() == w &&
        c.widget->geometry().top() >= contentBottom)
      row.push_back(&c);
  }
  const int height = w->height() - contentBottom;
  if (row.empty() || height <= 0) return nullptr;
  auto* band = new QWidget(parent);
  band->setFixedHeight(height);
  band->setMinimumWidth(w->width());
  for (Control* c : row) {
    const QRect r = c->widget->geometry();
    c->widget->setParent(band);
    c->widget->setGeometry(r.translated(0, -contentBottom));
    c->widget->setVisible(c->state != kHidden);
  }
  d->buttonRow = band;
  d->buttonRowTop = contentBottom;
  return band;
}

}  // namespace dlg

using dlg::Control;
using dlg::Dialog;

namespace {

bool IsPushButton(const Control& c) { return c.kind == QStringLiteral("button"); }

// What of the dialog's controls scrolls: all of them, but no further right
// than the width the program gave the dialog, whose part beyond it the
// program keeps covered (a table it uncovers on request).
QSize ScrolledSize(const Dialog& top) {
  QSize size = top.controlsExtent;
  if (top.setWidth > 0) size.setWidth(std::min(size.width(), top.setWidth - top.rightBand));
  return size;
}

// The dialog's controls move into a scroll area, all but the controls that
// fill it and the push buttons of a row under every other control or of a
// column beside them: those stay on the dialog, in bands along its bottom
// and right edges, and so in view wherever the user scrolls.
void WrapInScrollArea(Dialog& top) {
  QWidget* w = top.widget;
  const QSize whole = w->size();
  auto inBands = [](const Control& c) { return !c.widget || c.fill; };
  int contentBottom = 0;
  int contentRight = 0;
  for (auto& [cid, c] : top.controls) {
    if (inBands(c) || IsPushButton(c) || c.widget->parentWidget() != w) continue;
    const QRect r = c.widget->geometry();
    contentBottom = std::max(contentBottom, r.bottom() + 1);
    contentRight = std::max(contentRight, r.right() + 1);
  }
  bool row = false;
  bool column = false;
  for (auto& [cid, c] : top.controls) {
    if (inBands(c) || !IsPushButton(c)) continue;
    const QRect r = c.widget->geometry();
    if (r.top() >= contentBottom) {
      row = true;
    } else if (r.left() >= contentRight) {
      column = true;
    }
  }
  top.bottomBand = row ? std::max(whole.height() - contentBottom, 0) : 0;
  top.rightBand = column ? std::max(whole.width() - contentRight, 0) : 0;
  const QRect view(0, 0, whole.width() - top.rightBand, whole.height() - top.bottomBand);

  auto* content = new QWidget;
  content->setFont(w->font());
  QSize size = view.size();
  QWidget* previous = nullptr;
  for (int cid : top.order) {
    Control& c = top.controls[cid];
    if (inBands(c) || c.widget->parentWidget() != w) continue;
    const QRect r = c.widget->geometry();
    if (IsPushButton(c) && !view.contains(r.topLeft())) continue;
    c.widget->setParent(content);
    c.widget->setGeometry(r);
    c.widget->setVisible(c.state != kHidden);
    if (c.kind == QStringLiteral("groupbox")) c.widget->lower();
    size = size.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
  }
  top.controlsExtent = size;
  content->resize(ScrolledSize(top));
  auto* area = new QScrollArea(w);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(content);
  area->setGeometry(view);
  area->lower();
  area->show();
  top.scroller = area;
  // Keep the program's tab order, the order of the resource.
  for (int cid : top.order) {
    QWidget* cw = top.controls[cid].widget;
    if (!cw || cw->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, cw);
    previous = cw;
  }
}

// The controls of a dialog or page that its resource lets give up width
// ("narrows": a plot or a table, which show what they hold at any width,
// and the tab control that holds such pages).
bool Narrows(const Control& c) {
  return c.widget && c.desc.value(QStringLiteral("narrows")).toBool(false);
}

// Moves `by` pixels of width out of dialog or page `d`: each control that
// narrows gives them up, and the controls that keep to the right of one
// (their middle right of its middle: beside it, or a button row's right
// end under it) move left as far.
void NarrowControls(Dialog& d, int by) {
  std::vector<QRect> givers;
  for (auto& [cid, c] : d.controls)
    if (Narrows(c)) givers.push_back(c.widget->geometry());
  for (auto& [cid, c] : d.controls) {
    if (!c.widget || c.fill) continue;
    QRect r = c.widget->geometry();
    if (Narrows(c)) {
      r.setWidth(r.width() - by);
    } else if (std::any_of(givers.begin(), givers.end(),
                           [&](const QRect& g) { return r.center().x() > g.center().x(); })) {
      r.translate(-by, 0);
    }
    c.widget->setGeometry(r);
  }
}

// A dialog wider than the screen first narrows the controls its resource
// lets narrow, each by what the dialog is too wide (down to two thirds of
// its own width), and the pages of a tab control that narrows with it:
// a plot or a table shown whole at the screen's width reads better than
// one the user must scroll across. A frame that the window manager puts
// around the dialog after it is shown may leave less room than it was
// narrowed for: it narrows again by the difference, while its controls
// have width left to give. What is still too wide then scrolls.
void NarrowToScreen(Dialog& top, int roomWidth) {
  QWidget* w = top.widget;
  const int excess = w->width() - roomWidth;
  if (excess <= 0 || top.scroller || top.pane != 0) return;
  std::vector<Dialog*> parts{&top};
  for (const auto& [id, d] : dlg::All())
    if (d->ownerId == top.id && d->widget) parts.push_back(d.get());
  int most = excess;
  bool any = false;
  for (Dialog* d : parts)
    for (auto& [cid, c] : d->controls)
      if (Narrows(c)) {
        // A third of the width the control had before it first narrowed.
        const int third = (c.widget->width() + top.narrowedBy) / 3;
        most = std::min(most, third - top.narrowedBy), any = true;
      }
  if (!any || most <= 0) return;
  for (Dialog* d : parts) {
    NarrowControls(*d, most);
    if (d != &top) d->widget->setMinimumWidth(std::max(d->widget->minimumWidth() - most, 0));
  }
  w->setFixedSize(w->width() - most, w->height());
  top.narrowedBy += most;
}

// A dialog larger than the screen is narrowed (or shortened) to fit, and
// its controls scroll (room is made for the scroll bars where the screen
// has it); its push buttons stay in view, those past the new edge moved
// back inside, so every button and the close box stay within reach.
// Dialogs that fit are left as drawn.
void FitToScreen(Dialog& top, const QSize& room) {
  QWidget* w = top.widget;
  NarrowToScreen(top, room.width());
  auto* area = qobject_cast<QScrollArea*>(top.scroller.data());
  const QSize whole = area && area->widget()
                          ? area->widget()->size() + QSize(top.rightBand, top.bottomBand)
                          : w->size();
  if (!area) {
    if (whole.width() <= room.width() && whole.height() <= room.height()) return;
    WrapInScrollArea(top);
    area = qobject_cast<QScrollArea*>(top.scroller.data());
  }
  const QSize content = area->widget()->size();
  const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  QSize size = whole.boundedTo(room);
  bool across = false;
  bool down = false;
  for (int pass = 0; pass < 2; ++pass) {
    across = content.width() > size.width() - top.rightBand - (down ? bar : 0);
    down = content.height() > size.height() - top.bottomBand - (across ? bar : 0);
    size = (whole + QSize(down ? bar : 0, across ? bar : 0)).boundedTo(room);
  }
  const QSize old = w->size();
  constexpr int kMargin = 6;
  for (auto& [cid, c] : top.controls) {
    QWidget* cw = c.widget;
    if (!cw || cw->parentWidget() != w || c.fill || !IsPushButton(c)) continue;
    QRect r = cw->geometry();
    // The row keeps to the bottom edge, the column to the right one.
    if (r.top() >= old.height() - top.bottomBand) r.translate(0, size.height() - old.height());
    if (r.left() >= old.width() - top.rightBand) r.translate(size.width() - old.width(), 0);
    if (r.right() >= size.width()) r.moveRight(size.width() - kMargin);
    if (r.bottom() >= size.height()) r.moveBottom(size.height() - kMargin);
    r.moveLeft(std::max(r.left(), 0));
    r.moveTop(std::max(r.top(), 0));
    cw->setGeometry(r);
  }
  w->setFixedSize(size);
  area->setGeometry(0, 0, size.width() - top.rightBand, size.height() - top.bottomBand);
}

// Fits the dialog with its frame into the screen and moves it, wherever it
// was asked to go, so that the whole frame lies on the screen: the windows'
// one rule, with the dialog's controls scrolling where it is shortened.
void KeepOnScreen(Dialog& top) {
  const int id = top.id;
  detail::KeepWindowOnScreen(top.widget, [id](const QSize& room) {
    if (Dialog* d = dlg::Find(id); d && d->widget) FitToScreen(*d, room);
  });
}

}  // namespace

void WDialogShow(int x, int y, int focusField, int mode) {
  Dialog* cur = dlg::Current("WDialogShow");
  if (!cur) return;
  Dialog* top = dlg::Top(cur);
  if (!top || !top->widget) return;
  QWidget* w = top->widget;
  if (cur != top) {
    // Showing a page shows it within its dialog.
    if (auto* tabs = qobject_cast<QTabWidget*>(
            dlg::Find(cur->ownerId)->controls[cur->tabControl].widget.data())) {
      detail::FillGuard guard;
      tabs->setCurrentWidget(cur->widget);
    }
  }
  top->showMode = mode;
  if (!w->isVisible()) top->showing = dlg::NextShowing();
  if (top->pane == 0) {
    const Qt::WindowModality modality = mode == kModeless ? Qt::NonModal : Qt::ApplicationModal;
    if (w->windowModality() != modality) {
      if (w->isVisible()) w->hide();
      w->setWindowModality(modality);
    }
    // Its size for the screen first, then its place: where it was asked to
    // go, or centred on the main window, frames and all.
    KeepOnScreen(*top);
    if (x != kDefaultPosition && y != kDefaultPosition) {
      detail::MoveFrameTo(w, QPoint(x, y));
    } else if (!w->isVisible()) {
      QWidget* anchor = nullptr;
      for (QWidget* t : QApplication::topLevelWidgets()) {
        if (t->property("kitMainWindow").toBool() && t->isVisible()) anchor = t;
      }
      const QRect area = anchor ? detail::FrameRect(anchor) : detail::ScreenArea();
      const QSize outer = detail::FrameRect(w).size();
      detail::MoveFrameTo(w, area.center() - QPoint(outer.width() / 2, outer.height() / 2));
    }
    KeepOnScreen(*top);
    w->show();
    // The real frame may be known once shown.
    KeepOnScreen(*top);
  } else {
    w->show();
  }
  if (!detail::TestMode()) {
    w->raise();
    w->activateWindow();
  }
  if (focusField != 0) {
    auto it = cur->controls.find(focusField);
    if (it != cur->controls.end() && it->second.widget) it->second.widget->setFocus();
  }
  if (mode == kModal) {
    // Wait for one of its buttons (or the close box); the event stays queued
    // for the program, which reads the answer from it.
    std::vector<int> ids{top->id};
    for (const auto& [id, d] : dlg::All()) {
      if (dlg::Top(d.get()) == top) ids.push_back(id);
    }
    auto answered = [&ids] {
      return detail::QueueHolds([&ids](const Event& e) {
        return e.type == PushButtonEvent && std::find(ids.begin(), ids.end(), e.win) != ids.end();
      });
    };
    if (!detail::TestMode()) {
      while (!answered() && w->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
      QCoreApplication::processEvents();
    }
    if (answered()) w->hide();
  }
}

void WDialogHide() {
  Dialog* cur = dlg::Current("WDialogHide");
  if (!cur) return;
  Dialog* top = dlg::Top(cur);
  if (top && top->widget) top->widget->hide();
}

void WDialogTitle(std::string_view caption, int icon) {
  Dialog* cur = dlg::Current("WDialogTitle");
  if (!cur) return;
  Dialog* top = dlg::Top(cur);
  top->widget->setWindowTitle(dlg::Q(caption));
  if (icon != 0) top->widget->setWindowIcon(state::IconResource(icon));
}

void WDialogTitle(int icon) {
  Dialog* cur = dlg::Current("WDialogTitle");
  if (!cur) return;
  if (icon != 0) dlg::Top(cur)->widget->setWindowIcon(state::IconResource(icon));
}

void WDialogSize(int width, int height) {
  Dialog* cur = dlg::Current("WDialogSize");
  if (!cur) return;
  Dialog* top = dlg::Top(cur);
  if (width <= 0) {
    detail::RecordError(kErrBadArgument, QStringLiteral("WDialogSize: width %1").arg(width));
    return;
  }
  QWidget* w = top->widget;
  const int px = dlg::Px(width, top->unitX);
  const int py = height > 0 ? dlg::Px(height, top->unitY) : w->height();
  if (top->pane == 0) {
    top->setWidth = px;
    if (auto* area = qobject_cast<QScrollArea*>(top->scroller.data()); area && area->widget())
      area->widget()->resize(ScrolledSize(*top));
    w->setFixedSize(px, py);
    // A dialog that grows while shown moves back onto the screen, so that
    // what it grew by is not left beyond the screen's edge.
    if (w->isVisible()) KeepOnScreen(*top);
  } else {
    w->resize(px, py);
  }
}

int KitDialogInfo(int code) {
  if (code == 4) return state::DialogAnswer();
  if (code == 1) return dlg::Reg().current;
  Dialog* cur = dlg::Find(dlg::Reg().current);
  Dialog* top = dlg::Top(cur);
  if (!top || !top->widget) return 0;
  if (code == 10) return top->widget->isVisible() ? top->showing : 0;
  // 6 x, 7 y, 8 width, 9 height of the dialog with its frame.
  if (code < 6 || code > 9) return 0;
  return detail::GeometryInfo(top->widget->frameGeometry(), code - 5);
}

}  // namespace kit
