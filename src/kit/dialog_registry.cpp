// The loaded dialogs: the registry of dialogs and pages, the current
// dialog, loading, selecting and unloading, and the lookups of a dialog's
// controls that every dialog operation starts from.
#include "kit/dialog_registry.h"

#include <QString>
#include <QWidget>
#include <cmath>
#include <memory>
#include <vector>

#include "kit/dialogs.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"

namespace kit {
namespace dlg {

// A function-local static, so the single registry is built on first use and is shared by every
// dialog operation.
Registry& Reg() {
  static Registry r;
  return r;
}

// Rounds to the nearest pixel, halves away from zero. For example, 3 vertical units at 1.625 give
// 4.875, which becomes 5.
int Px(double units, double perUnit) { return static_cast<int>(std::lround(units * perUnit)); }

Dialog* Find(int id) {
  auto it = Reg().dialogs.find(id);
  return it == Reg().dialogs.end() ? nullptr : it->second.get();
}

// Walks ownerId links up to the dialog with no owner. It yields nullptr when d is null or an owner
// along the way is not loaded.
Dialog* Top(Dialog* d) {
  while (d && d->ownerId != 0) d = Find(d->ownerId);
  return d;
}

const std::map<int, std::unique_ptr<Dialog>>& All() { return Reg().dialogs; }

namespace {
// Page ids are gathered first, and each page is unloaded (with its own pages) before this entry is
// erased. Only an ownerless dialog deletes its widget here.
void Unload(int id) {
  Dialog* d = Find(id);
  if (!d) return;
  std::vector<int> pages;
  for (const auto& [cid, c] : d->controls)
    pages.insert(pages.end(), c.pages.begin(), c.pages.end());
  for (int p : pages) Unload(p);
  if (d->ownerId == 0 && d->widget) delete d->widget.data();
  // Clearing current keeps it from naming an id that is gone.
  if (Reg().current == id) Reg().current = 0;
  Reg().dialogs.erase(id);
}
}  // namespace

Dialog* Current(const char* op) {
  Dialog* d = Find(Reg().current);
  if (!d)
    detail::RecordError(kErrNoDialog,
                        QStringLiteral("%1: no current dialog").arg(QLatin1String(op)));
  return d;
}

Control* Field(int field, const char* op) {
  Dialog* d = Current(op);
  if (!d) return nullptr;
  auto it = d->controls.find(field);
  // A control whose widget has been destroyed (the QPointer is null) counts as missing.
  if (it == d->controls.end() || !it->second.widget) {
    detail::RecordError(kErrNoControl, QStringLiteral("%1: dialog %2 has no control %3")
                                           .arg(QLatin1String(op))
                                           .arg(d->id)
                                           .arg(field));
    return nullptr;
  }
  return &it->second;
}

void WrongKind(const Control& c, const char* op) {
  detail::RecordError(
      kErrWrongKind,
      QStringLiteral("%1: control %2 is a %3").arg(QLatin1String(op)).arg(c.id).arg(c.kind));
}

}  // namespace dlg

using dlg::Dialog;

namespace detail {

int CurrentDialogId() { return dlg::Reg().current; }

// Unlike Field, this works on any loaded dialog or page, not just the current one, and records no
// error.
QWidget* DialogControl(int dialogId, int controlId) {
  Dialog* d = dlg::Find(dialogId);
  if (!d) return nullptr;
  auto it = d->controls.find(controlId);
  return it == d->controls.end() ? nullptr : it->second.widget.data();
}

}  // namespace detail

namespace state {
// Top-level ids are copied out first because Unload erases from the map being walked. The clear
// afterwards drops any entry Unload did not reach.
void ResetDialogs() {
  std::vector<int> tops;
  for (const auto& [id, d] : dlg::Reg().dialogs) {
    if (d->ownerId == 0) tops.push_back(id);
  }
  for (int id : tops) dlg::Unload(id);
  dlg::Reg().dialogs.clear();
  dlg::Reg().current = 0;
  dlg::Reg().emptyInteger = -999;
  dlg::Reg().emptyReal = -999.0F;
  dlg::Reg().emptyDouble = -999.0;
  dlg::Reg().refusedDialog = 0;
  dlg::Reg().refusedField = 0;
}
}  // namespace state

// An already loaded id is only selected. Otherwise current is cleared first, so a failed load
// leaves no current dialog.
void WDialogLoad(int id) {
  if (dlg::Find(id)) {
    dlg::Reg().current = id;
    return;
  }
  dlg::Reg().current = 0;
  if (dlg::LoadInto(id, 0, 0, nullptr)) dlg::Reg().current = id;
}

void WDialogSelect(int id) {
  // Selecting an unloaded id records an error and also leaves no current dialog.
  if (!dlg::Find(id)) {
    detail::RecordError(kErrNoDialog,
                        QStringLiteral("WDialogSelect: dialog %1 is not loaded").arg(id));
    dlg::Reg().current = 0;
    return;
  }
  dlg::Reg().current = id;
}

int WDialogCurrent() { return dlg::Reg().current; }

void WDialogUnload() {
  Dialog* cur = dlg::Current("WDialogUnload");
  if (!cur) return;
  // Unloading while a page is current unloads its whole top-level dialog. A pane-held dialog is
  // first handed back with pane 0.
  Dialog* top = dlg::Top(cur);
  if (top->pane != 0) dlg::PlaceInPane(top->id, nullptr, 0);
  dlg::Unload(top->id);
  dlg::Reg().current = 0;
}

}  // namespace kit
