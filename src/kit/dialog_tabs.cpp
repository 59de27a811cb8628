// Tab controls: which page a tab control shows, and a page's state in it.
#include <QTabWidget>

#include "kit/dialog_registry.h"
#include "kit/dialogs.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"

namespace kit {

using dlg::Control;

namespace {
// The tab control `tabControl` of the current dialog and the index of `page`.
QTabWidget* TabOf(int tabControl, int page, int& index, const char* op) {
  // index is reset to -1 first, so each failure path that returns null leaves a negative index.
  // Callers read it only when a widget comes back.
  index = -1;
  Control* c = dlg::Field(tabControl, op);
  if (!c) return nullptr;
  auto* tabs = qobject_cast<QTabWidget*>(c->widget.data());
  if (!tabs) {
    dlg::WrongKind(*c, op);
    return nullptr;
  }
  // pages holds the page ids in the order they were added as tabs, so a page's position in it is
  // its tab index.
  for (std::size_t i = 0; i < c->pages.size(); ++i) {
    if (c->pages[i] == page) index = static_cast<int>(i);
  }
  if (index < 0) {
    detail::RecordError(kErrBadArgument, QStringLiteral("%1: tab %2 has no page %3")
                                             .arg(QLatin1String(op))
                                             .arg(tabControl)
                                             .arg(page));
    return nullptr;
  }
  return tabs;
}
}  // namespace

void WDialogSetTab(int tabControl, int page) {
  int index = 0;
  QTabWidget* tabs = TabOf(tabControl, page, index, "WDialogSetTab");
  if (!tabs) return;
  // The switch is made inside a FillGuard, so the currentChanged handler, which checks
  // detail::ProgramIsFilling(), raises no TabChangedEvent for it.
  detail::FillGuard guard;
  tabs->setCurrentIndex(index);
}

void WDialogTabState(int tabControl, int page, int state) {
  int index = 0;
  QTabWidget* tabs = TabOf(tabControl, page, index, "WDialogTabState");
  if (!tabs) return;
  detail::FillGuard guard;
  // A read-only page stays selectable. Every state other than kEnabled and kReadOnly disables the
  // tab, and only kHidden also hides it.
  tabs->setTabEnabled(index, state == kEnabled || state == kReadOnly);
  tabs->setTabVisible(index, state != kHidden);
}

int WDialogGetTab(int tabControl) {
  Control* c = dlg::Field(tabControl, "WDialogGetTab");
  if (!c) return 0;
  auto* tabs = qobject_cast<QTabWidget*>(c->widget.data());
  // Reads 0 when no tab is current or the index lies past the recorded pages.
  if (!tabs || tabs->currentIndex() < 0 ||
      tabs->currentIndex() >= static_cast<int>(c->pages.size()))
    return 0;
  return c->pages[static_cast<std::size_t>(tabs->currentIndex())];
}

}  // namespace kit
