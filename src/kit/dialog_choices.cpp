// Selection fields: check boxes, radio groups, combos and lists, and tree
// views.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>

#include "kit/dialog_registry.h"
#include "kit/dialogs.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"

namespace kit {
namespace dlg {
namespace {

// Looks up the control's group number in the dialog's radio groups; a control with no registered
// group gives null, which the callers report as the wrong kind of field.
QButtonGroup* GroupOf(Dialog& d, const Control& c) {
  auto it = d.radioGroups.find(c.group);
  return it == d.radioGroups.end() ? nullptr : it->second;
}

}  // namespace
}  // namespace dlg

using dlg::Control;
using dlg::Dialog;

// Any checkable button is accepted, not only a check box; any nonzero `on` checks it.
void WDialogPutCheckBox(int field, int on) {
  Control* c = dlg::Field(field, "WDialogPutCheckBox");
  if (!c) return;
  auto* b = qobject_cast<QAbstractButton*>(c->widget.data());
  if (!b || !b->isCheckable()) {
    dlg::WrongKind(*c, "WDialogPutCheckBox");
    return;
  }
  // The guard is held only over the programmatic change to the button.
  detail::FillGuard guard;
  b->setChecked(on != 0);
}

void WDialogGetCheckBox(int field, int& on) {
  // Cleared first, so a missing field or a wrong kind of widget reads as unchecked.
  on = 0;
  Control* c = dlg::Field(field, "WDialogGetCheckBox");
  if (!c) return;
  auto* b = qobject_cast<QAbstractButton*>(c->widget.data());
  if (!b || !b->isCheckable()) {
    dlg::WrongKind(*c, "WDialogGetCheckBox");
    return;
  }
  on = b->isChecked() ? 1 : 0;
}

void WDialogPutRadioButton(int field) {
  Control* c = dlg::Field(field, "WDialogPutRadioButton");
  if (!c) return;
  auto* b = qobject_cast<QRadioButton*>(c->widget.data());
  if (!b) {
    dlg::WrongKind(*c, "WDialogPutRadioButton");
    return;
  }
  detail::FillGuard guard;
  b->setChecked(true);
}

// `position` counts from 1 in the group's button order: a group of three takes 1 to 3, and 4
// records kErrBadArgument and leaves the group unchanged.
void WDialogPutRadioButton(int field, int position) {
  Control* c = dlg::Field(field, "WDialogPutRadioButton");
  if (!c) return;
  Dialog* d = dlg::Find(dlg::Reg().current);
  QButtonGroup* g = dlg::GroupOf(*d, *c);
  if (!g || c->kind != QStringLiteral("radio")) {
    dlg::WrongKind(*c, "WDialogPutRadioButton");
    return;
  }
  const QList<QAbstractButton*> buttons = g->buttons();
  if (position < 1 || position > buttons.size()) {
    detail::RecordError(kErrBadArgument,
                        QStringLiteral("WDialogPutRadioButton: group of %1 has no position %2")
                            .arg(field)
                            .arg(position));
    return;
  }
  detail::FillGuard guard;
  buttons[position - 1]->setChecked(true);
}

void WDialogGetRadioButton(int field, int& position) {
  // Stays 0 when no button in the group is checked.
  position = 0;
  Control* c = dlg::Field(field, "WDialogGetRadioButton");
  if (!c) return;
  Dialog* d = dlg::Find(dlg::Reg().current);
  QButtonGroup* g = dlg::GroupOf(*d, *c);
  if (!g || c->kind != QStringLiteral("radio")) {
    dlg::WrongKind(*c, "WDialogGetRadioButton");
    return;
  }
  const QList<QAbstractButton*> buttons = g->buttons();
  // The loop runs to the end, so it keeps the last checked button it finds.
  for (int i = 0; i < buttons.size(); ++i) {
    if (buttons[i]->isChecked()) position = i + 1;
  }
}

void WDialogPutMenu(int field, const std::vector<std::string>& list, int n, int selected) {
  Control* c = dlg::Field(field, "WDialogPutMenu");
  if (!c) return;
  // Asking for more entries than the list holds still fills what is there. With n = 5 and three
  // strings, count is 3, an error is recorded, and three entries are shown. A negative n gives no
  // entries and no error.
  const int count = std::clamp(n, 0, static_cast<int>(list.size()));
  if (n > count) {
    detail::RecordError(
        kErrBadArgument,
        QStringLiteral("WDialogPutMenu: %1 entries asked, %2 given").arg(n).arg(list.size()));
  }
  QStringList entries;
  for (int i = 0; i < count; ++i)
    entries << dlg::TrimRight(QString::fromStdString(list[static_cast<std::size_t>(i)]));
  detail::FillGuard guard;
  if (auto* b = qobject_cast<QComboBox*>(c->widget.data())) {
    b->clear();
    b->addItems(entries);
    // `selected` counts from 1; 0 or anything past count gives -1, which leaves no entry current.
    b->setCurrentIndex(selected >= 1 && selected <= count ? selected - 1 : -1);
  } else if (auto* l = qobject_cast<QListWidget*>(c->widget.data())) {
    l->clear();
    l->addItems(entries);
    l->setCurrentRow(selected >= 1 && selected <= count ? selected - 1 : -1);
  } else {
    dlg::WrongKind(*c, "WDialogPutMenu");
  }
}

void WDialogPutOption(int field, int selected) {
  Control* c = dlg::Field(field, "WDialogPutOption");
  if (!c) return;
  detail::FillGuard guard;
  if (auto* b = qobject_cast<QComboBox*>(c->widget.data())) {
    // This is checked against the entries already in the widget, so WDialogPutMenu must fill them
    // first.
    b->setCurrentIndex(selected >= 1 && selected <= b->count() ? selected - 1 : -1);
  } else if (auto* l = qobject_cast<QListWidget*>(c->widget.data())) {
    l->setCurrentRow(selected >= 1 && selected <= l->count() ? selected - 1 : -1);
  } else {
    dlg::WrongKind(*c, "WDialogPutOption");
  }
}

// Reads only the entry number; the text is read and thrown away.
void WDialogGetMenu(int field, int& entry) {
  std::string text;
  WDialogGetMenu(field, entry, text);
}

void WDialogGetMenu(int field, int& entry, std::string& text) {
  entry = 0;
  text.clear();
  Control* c = dlg::Field(field, "WDialogGetMenu");
  if (!c) return;
  if (auto* b = qobject_cast<QComboBox*>(c->widget.data())) {
    // A current index of -1 becomes entry 0, and the text is then left empty.
    entry = b->currentIndex() + 1;
    if (entry > 0) text = b->currentText().toStdString();
  } else if (auto* l = qobject_cast<QListWidget*>(c->widget.data())) {
    entry = l->currentRow() + 1;
    // The row and the item are checked apart, so a current row with no current item gives a number
    // but no text.
    if (entry > 0 && l->currentItem()) text = l->currentItem()->text().toStdString();
  } else {
    dlg::WrongKind(*c, "WDialogGetMenu");
  }
}

namespace {
// Walks every item of the tree in the iterator's order and returns the first whose column-0
// UserRole value equals `item`, or null.
QTreeWidgetItem* FindTreeItem(QTreeWidget* t, int item) {
  QTreeWidgetItemIterator it(t);
  while (*it) {
    if ((*it)->data(0, Qt::UserRole).toInt() == item) return *it;
    ++it;
  }
  return nullptr;
}
}  // namespace

void WDialogGetTreeView(int field, int& item) {
  item = 0;
  Control* c = dlg::Field(field, "WDialogGetTreeView");
  if (!c) return;
  auto* t = qobject_cast<QTreeWidget*>(c->widget.data());
  if (!t) {
    dlg::WrongKind(*c, "WDialogGetTreeView");
    return;
  }
  // The result is the id stored in the current item, not its position; it is 0 when nothing is
  // current.
  if (t->currentItem()) item = t->currentItem()->data(0, Qt::UserRole).toInt();
}

void WDialogSetTreeViewString(int field, int item, std::string_view text) {
  Control* c = dlg::Field(field, "WDialogSetTreeViewString");
  if (!c) return;
  auto* t = qobject_cast<QTreeWidget*>(c->widget.data());
  // A widget that is not a tree and an id that no item holds both lead to the same bad-argument
  // error.
  QTreeWidgetItem* i = t ? FindTreeItem(t, item) : nullptr;
  if (!i) {
    detail::RecordError(
        kErrBadArgument,
        QStringLiteral("WDialogSetTreeViewString: no item %1 in %2").arg(item).arg(field));
    return;
  }
  // Only column 0 is set, with trailing blanks trimmed.
  i->setText(0, dlg::TrimRight(dlg::Q(text)));
}

}  // namespace kit
