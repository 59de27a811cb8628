// Resource dialogs: loading from their JSON description, the current
// dialog, showing and hiding, and every field operation.
#include "kit/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

#include "kit/dialog_registry.h"
#include "kit/events.h"
#include "kit/format.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"
#include "kit/messages.h"

namespace kit {
namespace dlg {
namespace {

// Holds all the dialog state, reached only through Reg(). dialogs owns every loaded dialog and
// page by id, and current is the id that field operations act on (0 for none). The three empty
// values are what the Get functions hand back when a field yields no number. refusalMessages
// decides whether a refused value also raises a message box.
struct Registry {
  std::map<int, std::unique_ptr<Dialog>> dialogs;
  int current = 0;
  int emptyInteger = -999;
  float emptyReal = -999.0F;
  double emptyDouble = -999.0;
  bool refusalMessages = true;
};
// The registry is a function-local static, so it is built on first use whatever order other
// statics start in.
Registry& Reg() {
  static Registry r;
  return r;
}

// The string is taken as UTF-8 by its length, so it needs no terminating null.
QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Only trailing whitespace is dropped: "A  " becomes "A", but "  A" keeps its leading blanks.
QString TrimRight(QString s) {
  while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
  return s;
}

// CR LF (or a lone CR) of the program's texts become line breaks.
QString ToLines(const QString& text) {
  QString t = text;
  // Pairs are replaced before lone CRs. Done the other way round, "a\r\nb" would become "a\n\nb".
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

// Rounds halves away from zero: 10 units at 1.75 px per unit is 17.5, giving 18.
int Px(double units, double perUnit) { return static_cast<int>(std::lround(units * perUnit)); }

}  // namespace

KitDialog::KitDialog(int id, QWidget* parent) : QDialog(parent), id_(id) {}

void KitDialog::reject() {
  // A dialog held by a pane has no close box; Escape there means nothing.
  if (!isWindow()) return;
  // The program decides what the close box and Escape do: they arrive as
  // its Cancel button, and the dialog stays until the program hides it.
  detail::PostEvent(Event{PushButtonEvent, id_, 2, 0, 0, 0});
}

// Filling controls are kept exactly the dialog's size. The scroll area, once there is one, covers
// the dialog less the bottom and right button bands, so a resize never slides it over those
// buttons.
void KitDialog::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  Dialog* d = Find(id_);
  if (!d) return;
  for (auto& [cid, c] : d->controls) {
    if (c.fill && c.widget) c.widget->setGeometry(rect());
  }
  if (d->scroller) d->scroller->setGeometry(0, 0, width() - d->rightBand, height() - d->bottomBand);
}

// Gives null for an id that was never loaded or has been unloaded. The registry keeps ownership of
// what it returns.
Dialog* Find(int id) {
  auto it = Reg().dialogs.find(id);
  return it == Reg().dialogs.end() ? nullptr : it->second.get();
}

// Walks up through ownerId, from a page to the dialog holding its tab control, until a dialog with
// no owner. A null start, or an owner no longer loaded, gives null.
Dialog* Top(Dialog* d) {
  while (d && d->ownerId != 0) d = Find(d->ownerId);
  return d;
}

const std::map<int, std::unique_ptr<Dialog>>& All() { return Reg().dialogs; }

namespace {

// The dialog font's average character width and height give the dialog
// unit, as the window system of the original defines it: a horizontal unit
// is a quarter of the average width, a vertical unit an eighth of the
// height.
void SetUnits(Dialog& d, const QFont& font) {
  const QFontMetrics fm(font);
  static const QString alphabet =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The per-letter advance is halved with rounding up. For example, an alphabet 364 px wide gives
  // 364/26 = 14, then (14+1)/2 = 7, so unitX is 1.75; a font height of 16 gives unitY 2.
  const int average = (fm.horizontalAdvance(alphabet) / 26 + 1) / 2;
  // The max with 1 keeps both units positive even for degenerate font metrics.
  d.unitX = std::max(average, 1) / 4.0;
  d.unitY = std::max(fm.height(), 1) / 8.0;
}

QFont DialogFont(const QJsonObject& desc) {
  // Starts from the application font, so a missing font object, a size of 0 or less, or a face
  // that is not installed keeps that part of it.
  QFont font = QApplication::font();
  const QJsonValue f = desc.value(QStringLiteral("font"));
  if (f.isObject()) {
    const int size = f.toObject().value(QStringLiteral("size")).toInt(0);
    if (size > 0) font.setPointSize(size);
    // A face named by the resource is used where it is installed; the faces
    // of the original window system are not, and keep the program's font.
    const QString face = f.toObject().value(QStringLiteral("face")).toString();
    if (!face.isEmpty() && QFontDatabase::hasFamily(face)) font.setFamily(face);
  }
  return font;
}

QRect RectOf(const Dialog& d, const QJsonObject& c) {
  // Missing entries default to 0, 0, 40 by 12 dialog units. Width and height are at least one
  // pixel. For example, [10, 20, 50, 14] at 1.75 by 2 px per unit gives x 18, y 40, width 88 and
  // height 28.
  const QJsonArray r = c.value(QStringLiteral("rect")).toArray();
  const double x = r.size() > 0 ? r[0].toDouble() : 0;
  const double y = r.size() > 1 ? r[1].toDouble() : 0;
  const double w = r.size() > 2 ? r[2].toDouble() : 40;
  const double h = r.size() > 3 ? r[3].toDouble() : 12;
  return QRect(Px(x, d.unitX), Px(y, d.unitY), std::max(Px(w, d.unitX), 1),
               std::max(Px(h, d.unitY), 1));
}

QSize SizeOf(const Dialog& d, const QJsonObject& desc) {
  // A resource without a size gets 200 by 120 dialog units.
  const QJsonArray s = desc.value(QStringLiteral("size")).toArray();
  const double w = s.size() > 0 ? s[0].toDouble() : 200;
  const double h = s.size() > 1 ? s[1].toDouble() : 120;
  return QSize(std::max(Px(w, d.unitX), 1), std::max(Px(h, d.unitY), 1));
}

Qt::Alignment AlignmentOf(const QJsonObject& c) {
  // Any value other than center, centre or right, including none, gives left alignment. Vertical
  // centring is always added.
  const QString a = c.value(QStringLiteral("align")).toString();
  Qt::Alignment h = Qt::AlignLeft;
  if (a == QStringLiteral("center") || a == QStringLiteral("centre")) h = Qt::AlignHCenter;
  if (a == QStringLiteral("right")) h = Qt::AlignRight;
  return h | Qt::AlignVCenter;
}

void PostFieldChanged(int dialogId, int field) {
  // Changes the program makes while filling raise nothing, so only the user's edits reach the
  // queue.
  if (detail::ProgramIsFilling()) return;
  detail::PostEvent(Event{FieldChangedEvent, dialogId, field, field, 0, 0});
}

// Declared ahead because MakeControl and LoadInto call each other for tab pages, and MakeControl
// uses the colour and read-only helpers defined further down.
void ApplyColours(Control& c);
void LookReadOnly(QWidget* w, bool readOnly);
bool LoadInto(int id, int ownerId, int tabControl, QWidget* pageWidget);

// Recurses through a menu resource's items. Separators are skipped and every '&' is removed from
// the texts. Each item keeps its menu id under Qt::UserRole, which the tree functions search by,
// and an item with sub-items starts expanded.
void BuildTree(QTreeWidget* tree, const QJsonArray& items, QTreeWidgetItem* parent) {
  for (const QJsonValue& v : items) {
    const QJsonObject o = v.toObject();
    if (o.value(QStringLiteral("separator")).toBool()) continue;
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, o.value(QStringLiteral("text")).toString().remove(QLatin1Char('&')));
    item->setData(0, Qt::UserRole, o.value(QStringLiteral("id")).toInt());
    if (o.contains(QStringLiteral("items"))) {
      BuildTree(tree, o.value(QStringLiteral("items")).toArray(), item);
      item->setExpanded(true);
    }
  }
}

// Makes one control of dialog `d` on `parent`. Returns false for a kind
// the loader does not know (the control is then left out).
bool MakeControl(Dialog& d, QWidget* parent, const QJsonObject& desc) {
  // The control is filled in here, then copied into the dialog's map further down.
  Control c;
  c.id = desc.value(QStringLiteral("id")).toInt();
  c.kind = desc.value(QStringLiteral("kind")).toString();
  c.desc = desc;
  c.format = desc.value(QStringLiteral("format")).toString();
  c.group = desc.value(QStringLiteral("group")).toInt();
  c.multiline = desc.value(QStringLiteral("multiline")).toBool();
  const QString text = ToLines(desc.value(QStringLiteral("text")).toString());
  // The rectangle in pixels, from the dialog's units.
  const QRect rect = RectOf(d, desc);
  const int dialogId = d.id;
  const int id = c.id;
  // w stays null until a kind is recognised. The last branch handles every unknown kind.
  QWidget* w = nullptr;
  if (c.kind == QStringLiteral("label")) {
    auto* l = new QLabel(parent);
    // Texts of the program are never markup ("<=", "<<" in captions).
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(AlignmentOf(desc) | Qt::AlignTop);
    // Labels wrap unless the resource sets wrap to false.
    l->setWordWrap(desc.value(QStringLiteral("wrap")).toBool(true));
    w = l;
  } else if (c.kind == QStringLiteral("text") || c.kind == QStringLiteral("real") ||
             c.kind == QStringLiteral("integer")) {
    // Only a multiline text field becomes a plain-text editor. Real and integer fields are always
    // one-line edits, which IsNumericEdit relies on to accept them.
    if (c.kind == QStringLiteral("text") && c.multiline) {
      auto* e = new QPlainTextEdit(parent);
      QTextOption option = e->document()->defaultTextOption();
      option.setAlignment(AlignmentOf(desc) & Qt::AlignHorizontal_Mask);
      option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
      e->document()->setDefaultTextOption(option);
      e->setPlainText(text);
      // The plain-text editor has no length limit of its own. maxLength (0 for none) is applied
      // only when SetFieldText puts text in, not to what the user types.
      c.maxLength = desc.value(QStringLiteral("maxlength")).toInt(0);
      w = e;
    } else {
      auto* e = new QLineEdit(text, parent);
      if (desc.contains(QStringLiteral("maxlength"))) {
        // A maxlength key whose value is not an integer falls back to 32767.
        e->setMaxLength(desc.value(QStringLiteral("maxlength")).toInt(32767));
      }
      e->setAlignment(AlignmentOf(desc));
      // A field the user edited raises its change when he leaves it.
      QObject::connect(e, &QLineEdit::editingFinished, e, [e, dialogId, id] {
        // isModified is set by the user's edits and cleared by SetFieldText, so a field that only
        // holds what the program put raises nothing when focus leaves it.
        if (!e->isModified()) return;
        e->setModified(false);
        PostFieldChanged(dialogId, id);
      });
      w = e;
    }
    // A two-entry range sets the limits, and a null entry leaves that side open. For example, [0,
    // null] means 0 or more. Any other length leaves the field unranged until WDialogRangeDouble
    // gives it a range.
    const QJsonArray range = desc.value(QStringLiteral("range")).toArray();
    if (range.size() == 2) {
      c.hasRange = true;
      c.min = range[0].isNull() ? kNoLowerLimit : range[0].toDouble();
      c.max = range[1].isNull() ? kNoUpperLimit : range[1].toDouble();
    }
  } else if (c.kind == QStringLiteral("combo")) {
    auto* b = new QComboBox(parent);
    // activated fires only for the user's choice, so the program's setCurrentIndex calls raise no
    // change.
    QObject::connect(b, &QComboBox::activated, b,
                     [dialogId, id](int) { PostFieldChanged(dialogId, id); });
    w = b;
  } else if (c.kind == QStringLiteral("list")) {
    auto* l = new QListWidget(parent);
    // currentRowChanged also fires when the program changes the row; PostFieldChanged's filling
    // check is what filters those changes out.
    QObject::connect(l, &QListWidget::currentRowChanged, l,
                     [dialogId, id](int) { PostFieldChanged(dialogId, id); });
    w = l;
  } else if (c.kind == QStringLiteral("check")) {
    auto* b = new QCheckBox(text, parent);
    b->setChecked(desc.value(QStringLiteral("checked")).toBool());
    // clicked fires only on the user's click, not on setChecked.
    QObject::connect(b, &QCheckBox::clicked, b,
                     [dialogId, id](bool) { PostFieldChanged(dialogId, id); });
    w = b;
  } else if (c.kind == QStringLiteral("radio")) {
    auto* b = new QRadioButton(text, parent);
    // Looked up by reference, so the first radio with a given group number creates the group and
    // later ones join it. A radio with no group key joins group 0.
    QButtonGroup*& group = d.radioGroups[c.group];
    if (!group) {
      group = new QButtonGroup(parent);
      group->setExclusive(true);
    }
    group->addButton(b);
    b->setChecked(desc.value(QStringLiteral("checked")).toBool());
    QObject::connect(b, &QRadioButton::clicked, b,
                     [dialogId, id](bool) { PostFieldChanged(dialogId, id); });
    w = b;
  } else if (c.kind == QStringLiteral("button")) {
    auto* b = new QPushButton(text, parent);
    // Auto-default is off, so Enter does not fall to whichever button has focus; only a button
    // marked default in the resource takes it.
    b->setAutoDefault(false);
    if (desc.value(QStringLiteral("default")).toBool()) b->setDefault(true);
    if (desc.contains(QStringLiteral("icon"))) {
      b->setIcon(state::IconResource(desc.value(QStringLiteral("icon")).toInt()));
    }
    // The button posts its own id as a PushButtonEvent, the event kind that WDialogShow's modal
    // wait looks for.
    QObject::connect(b, &QPushButton::clicked, b, [dialogId, id](bool) {
      detail::PostEvent(Event{PushButtonEvent, dialogId, id, 0, 0, 0});
    });
    w = b;
  } else if (c.kind == QStringLiteral("groupbox")) {
    w = new QGroupBox(text, parent);
  } else if (c.kind == QStringLiteral("graphics")) {
    w = detail::CreateCanvas(parent, -1, dialogId, id);
  } else if (c.kind == QStringLiteral("grid")) {
    w = detail::CreateGrid(parent, dialogId, id, desc);
  } else if (c.kind == QStringLiteral("progress")) {
    auto* p = new QProgressBar(parent);
    const QJsonArray range = desc.value(QStringLiteral("range")).toArray();
    // Without a two-entry range the bar runs from 0 to 100. It starts at its minimum with no
    // percentage text.
    p->setRange(range.size() == 2 ? range[0].toInt() : 0,
                range.size() == 2 ? range[1].toInt() : 100);
    p->setValue(p->minimum());
    p->setTextVisible(false);
    w = p;
  } else if (c.kind == QStringLiteral("tree")) {
    auto* t = new QTreeWidget(parent);
    t->setHeaderHidden(true);
    // The tree's items come from the menu resource named by the control's menu key.
    const QJsonObject menu =
        state::Resource(QStringLiteral("menus"), desc.value(QStringLiteral("menu")).toInt());
    BuildTree(t, menu.value(QStringLiteral("items")).toArray(), nullptr);
    if (desc.contains(QStringLiteral("selected"))) {
      const int first = desc.value(QStringLiteral("selected")).toInt();
      // The loop does not stop at the first match, so the last item carrying the id becomes
      // current.
      for (QTreeWidgetItemIterator it(t); *it; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == first) t->setCurrentItem(*it);
      }
    }
    // A tree click is reported as a PushButtonEvent with the tree's id, not as a field change, and
    // never while the program is filling.
    QObject::connect(t, &QTreeWidget::itemClicked, t, [dialogId, id](QTreeWidgetItem*, int) {
      if (!detail::ProgramIsFilling())
        detail::PostEvent(Event{PushButtonEvent, dialogId, id, 0, 0, 0});
    });
    w = t;
  } else if (c.kind == QStringLiteral("image") || c.kind == QStringLiteral("icon")) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignCenter);
    if (desc.contains(QStringLiteral("icon"))) {
      const QIcon icon = state::IconResource(desc.value(QStringLiteral("icon")).toInt());
      // The icon is drawn at the label's size, capped at 64 by 64 pixels.
      l->setPixmap(icon.pixmap(rect.size().boundedTo(QSize(64, 64))));
    }
    w = l;
  } else if (c.kind == QStringLiteral("tab")) {
    auto* t = new QTabWidget(parent);
    w = t;
  } else {
    // The control is left out. LoadInto ignores the false return and carries on with the next
    // control.
    detail::RecordError(kErrResource, QStringLiteral("dialog %1: control %2 of unknown kind '%3'")
                                          .arg(dialogId)
                                          .arg(id)
                                          .arg(c.kind));
    return false;
  }
  // Controls take the font of what they are placed on: the dialog's font, or a page's inherited
  // one.
  w->setFont(parent->font());
  if (qobject_cast<QComboBox*>(w)) {
    // A combo's resource height includes its dropped-down list; closed, it
    // is one line high.
    w->setGeometry(QRect(rect.topLeft(),
                         QSize(rect.width(), std::min(rect.height(), w->sizeHint().height()))));
  } else {
    w->setGeometry(rect);
  }
  if (desc.contains(QStringLiteral("tooltip")))
    w->setToolTip(desc.value(QStringLiteral("tooltip")).toString());
  // A control as large as its dialog follows the dialog's size.
  const QSize whole = SizeOf(d, d.desc);
  // The resource's fill key decides when present. Otherwise a control fills when its rect starts
  // at 0, 0 with exactly the dialog's size, such as [0, 0, 200, 120] in a dialog of 200 by 120
  // units.
  c.fill = desc.value(QStringLiteral("fill"))
               .toBool(rect.topLeft() == QPoint(0, 0) && rect.size() == whole);
  c.widget = w;
  // From here on, settings go to `placed`, the stored copy, because changes to c would be lost.
  d.controls[id] = c;
  // order records resource order, which WrapInScrollArea uses to restore the tab order.
  d.order.push_back(id);
  Control& placed = d.controls[id];
  // A group box is lowered so the controls drawn inside its frame stay above it.
  if (c.kind == QStringLiteral("groupbox")) w->lower();
  // Combos and lists may be filled by the resource.
  const QJsonArray entries = desc.value(QStringLiteral("entries")).toArray();
  if (!entries.isEmpty()) {
    // Entries are added inside a FillGuard so the list's currentRowChanged raises nothing. Index
    // -1 then leaves no entry selected.
    detail::FillGuard guard;
    QStringList list;
    for (const QJsonValue& v : entries) list << TrimRight(v.toString());
    if (auto* b = qobject_cast<QComboBox*>(w)) {
      b->addItems(list);
      b->setCurrentIndex(-1);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
      l->addItems(list);
      l->setCurrentRow(-1);
    }
  }
  // These flags are applied in turn and the last one set wins the stored state. A control marked
  // both readonly and hidden ends as kHidden, with its read-only look kept.
  if (desc.value(QStringLiteral("readonly")).toBool()) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(true);
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) e->setReadOnly(true);
    LookReadOnly(w, true);
    placed.state = kReadOnly;
  }
  if (desc.value(QStringLiteral("disabled")).toBool()) {
    w->setEnabled(false);
    placed.state = kDisabled;
  }
  if (desc.value(QStringLiteral("hidden")).toBool()) {
    w->setVisible(false);
    placed.state = kHidden;
  }
  if (desc.contains(QStringLiteral("color")) || desc.contains(QStringLiteral("background"))) {
    // A missing key stays -1, which ApplyColours treats as no colour of that kind.
    placed.textColour = desc.value(QStringLiteral("color")).toInt(-1);
    placed.background = desc.value(QStringLiteral("background")).toInt(-1);
    ApplyColours(placed);
  }
  if (c.kind == QStringLiteral("tab")) {
    auto* t = qobject_cast<QTabWidget*>(w);
    for (const QJsonValue& v : desc.value(QStringLiteral("pages")).toArray()) {
      const int page = v.toInt();
      if (Find(page)) {
        // A page lives in one tab control only (this also stops a dialog
        // from listing itself).
        detail::RecordError(
            kErrResource,
            QStringLiteral("dialog %1: page %2 is already loaded").arg(dialogId).arg(page));
        continue;
      }
      // The page widget starts without a parent and addTab takes it. If the page fails to load it
      // is deleted here, since no tab holds it.
      auto* pageWidget = new QWidget;
      pageWidget->setFont(parent->font());
      if (!LoadInto(page, dialogId, id, pageWidget)) {
        delete pageWidget;
        continue;
      }
      const Dialog* p = Find(page);
      // The tab's caption is the page resource's title.
      t->addTab(pageWidget, p->desc.value(QStringLiteral("title")).toString());
      // Recorded on the stored control, in tab order. TabOf, WDialogGetTab and the handler below
      // all map between tab index and page id through this list.
      d.controls[id].pages.push_back(page);
    }
    // The handler looks the dialog up again on every change, so it does nothing once the dialog is
    // unloaded. It reports the page id, not the tab index.
    QObject::connect(t, &QTabWidget::currentChanged, t, [dialogId, id](int index) {
      if (detail::ProgramIsFilling() || index < 0) return;
      const Dialog* owner = Find(dialogId);
      if (!owner) return;
      auto it = owner->controls.find(id);
      if (it == owner->controls.end() || index >= static_cast<int>(it->second.pages.size())) return;
      detail::PostEvent(Event{TabChangedEvent, dialogId, id,
                              it->second.pages[static_cast<std::size_t>(index)], 0, 0});
    });
  }
  return true;
}

// Builds dialog or page `id` from its resource. A page is built on
// `pageWidget`, which the caller puts into its tab control.
bool LoadInto(int id, int ownerId, int tabControl, QWidget* pageWidget) {
  const QJsonObject desc = detail::DialogResource(id);
  // A missing resource reads as an empty object, so no dialog is registered.
  if (desc.isEmpty()) {
    detail::RecordError(kErrNoDialog, QStringLiteral("dialog %1 has no resource").arg(id));
    return false;
  }
  auto d = std::make_unique<Dialog>();
  d->id = id;
  d->desc = desc;
  d->ownerId = ownerId;
  d->tabControl = tabControl;
  QWidget* w = pageWidget;
  if (!w) {
    // Only a top-level dialog gets a KitDialog window, with no parent, its resource title and its
    // resource font.
    auto* dialog = new KitDialog(id, nullptr);
    dialog->setWindowTitle(desc.value(QStringLiteral("title")).toString());
    dialog->setFont(DialogFont(desc));
    dialog->setSizeGripEnabled(false);
    w = dialog;
  }
  // A page's units come from the font the caller gave its widget.
  SetUnits(*d, w->font());
  d->widget = w;
  Dialog* raw = d.get();
  // Registered before any control is made, so a tab control's Find(page) check also catches a
  // dialog that lists itself as a page.
  Reg().dialogs[id] = std::move(d);
  // The guard covers the whole build, so nothing set up while loading raises a change event.
  detail::FillGuard guard;
  // Fixed labels and frames need no id; they get numbers of their own
  // that no program uses.
  int nextStatic = -1000;
  for (const QJsonValue& v : desc.value(QStringLiteral("controls")).toArray()) {
    QJsonObject c = v.toObject();
    int cid = c.value(QStringLiteral("id")).toInt();
    if (cid <= 0) {
      // For example, the first two controls without an id get -1000 and -1001.
      cid = nextStatic--;
      c[QStringLiteral("id")] = cid;
    }
    // The first control with a given id wins, and any later one with that id is skipped.
    if (raw->controls.count(cid) != 0) {
      detail::RecordError(kErrResource,
                          QStringLiteral("dialog %1: control id %2 twice").arg(id).arg(cid));
      continue;
    }
    MakeControl(*raw, w, c);
  }
  // A page is given only a minimum size, so its tab control can be larger. A dialog window is
  // fixed at its resource size.
  const QSize size = SizeOf(*raw, desc);
  if (pageWidget) {
    pageWidget->setMinimumSize(size);
  } else {
    w->setFixedSize(size);
  }
  // Keep the program's own tab order: the order of the resource.
  return true;
}

void Unload(int id) {
  Dialog* d = Find(id);
  if (!d) return;
  // Page ids are gathered before any page is unloaded, then each page is unloaded in turn, depth
  // first.
  std::vector<int> pages;
  for (const auto& [cid, c] : d->controls)
    pages.insert(pages.end(), c.pages.begin(), c.pages.end());
  for (int p : pages) Unload(p);
  // Only a top-level dialog's widget is deleted here. As Qt parent it takes its controls and the
  // page widgets inside its tab controls with it.
  if (d->ownerId == 0 && d->widget) delete d->widget.data();
  if (Reg().current == id) Reg().current = 0;
  Reg().dialogs.erase(id);
}

// Records an error naming the operation when no dialog is current.
Dialog* Current(const char* op) {
  Dialog* d = Find(Reg().current);
  if (!d)
    detail::RecordError(kErrNoDialog,
                        QStringLiteral("%1: no current dialog").arg(QLatin1String(op)));
  return d;
}

// Looks only in the current dialog. A control whose widget pointer is null counts as missing.
Control* Field(int field, const char* op) {
  Dialog* d = Current(op);
  if (!d) return nullptr;
  auto it = d->controls.find(field);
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

// A one-line field that shows a value but takes no input looks it: its box
// takes the dialog's own colour instead of the white of a field to type in.
void LookReadOnly(QWidget* w, bool readOnly) {
  // Only one-line edits change look. Their Base colour becomes the application palette's Window
  // colour when read-only, or its Base colour again when not.
  if (!qobject_cast<QLineEdit*>(w)) return;
  QPalette pal = w->palette();
  const QPalette normal = QApplication::palette(w);
  pal.setColor(QPalette::Base,
               readOnly ? normal.color(QPalette::Window) : normal.color(QPalette::Base));
  w->setPalette(pal);
}

void ApplyColours(Control& c) {
  // The style sheet is rebuilt from both colours each time, so passing -1 for one removes it. A
  // label fills its background only while it has a background colour.
  if (!c.widget) return;
  QString style;
  if (c.textColour >= 0) style += QStringLiteral("color: %1;").arg(state::ColourName(c.textColour));
  if (c.background >= 0)
    style += QStringLiteral("background-color: %1;").arg(state::ColourName(c.background));
  c.widget->setStyleSheet(style);
  if (auto* l = qobject_cast<QLabel*>(c.widget.data())) l->setAutoFillBackground(c.background >= 0);
}

// A combo or list with nothing selected, and kinds with no text of their own (progress bars,
// trees, tabs), give an empty string.
QString FieldTextOf(const Control& c) {
  QWidget* w = c.widget;
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  if (auto* b = qobject_cast<QComboBox*>(w))
    return b->currentIndex() >= 0 ? b->currentText() : QString();
  if (auto* l = qobject_cast<QListWidget*>(w))
    return l->currentItem() ? l->currentItem()->text() : QString();
  return {};
}

void SetFieldText(Control& c, const QString& text) {
  QWidget* w = c.widget;
  // Any text put clears the record of the last number put. PutNumber sets it again afterwards, so
  // ReadNumber never compares against text that is no longer shown.
  c.hasPutNumber = false;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
    // Cleared so that editingFinished does not report the program's own text. The cursor is set to
    // 0 to show the start of long text.
    e->setModified(false);
    e->setCursorPosition(0);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    // The length limit is applied after the line breaks are converted.
    e->setPlainText(c.maxLength > 0 ? ToLines(text).left(c.maxLength) : ToLines(text));
    // A text box that fills its dialog (a strip held by a pane) asks for
    // the height of its lines, so the pane grows to show them all.
    if (c.fill) {
      // For example, 3 lines at a line spacing of 16 with 12 px of margins ask for 3*16 + 12 + 2 =
      // 62 px.
      const int lines = std::max({1, e->document()->lineCount(), e->document()->blockCount()});
      const QFontMetrics fm(e->font());
      const int margins =
          2 * (e->frameWidth() + static_cast<int>(e->document()->documentMargin())) +
          e->contentsMargins().top() + e->contentsMargins().bottom();
      e->setMinimumHeight(lines * fm.lineSpacing() + margins + 2);
    }
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(ToLines(text));
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(text);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(text);
  } else {
    WrongKind(c, "WDialogPutString");
  }
}

// Any one-line edit counts, whatever its kind, so text fields also take and give numbers.
bool IsNumericEdit(const Control& c) {
  return qobject_cast<QLineEdit*>(c.widget.data()) != nullptr;
}

QString NumberText(double value, const QString& format, bool integer) {
  if (!format.isEmpty()) return detail::FormatNumber(value, format);
  // Without a format, an integer rounds half away from zero (2.5 shows as 3), and other values
  // take 12 significant digits (0.1 shows as 0.1).
  if (integer) return QString::number(static_cast<long long>(std::llround(value)));
  return QString::number(value, 'g', 12);
}

// Reads a number from a numeric field. 0: a number; otherwise the error
// code (empty field, not a number, out of range). A number the user typed
// outside the field's range is refused: the field shows the number it was
// last given again, which is the value read, and kErrRefused tells the
// caller to say so. A field never given a number brings such a value to the
// nearer bound instead.
int ReadNumber(Control& c, double& value, bool integer) {
  // t is the trimmed field text, compared with putText, which was trimmed the same way.
  QString t = FieldTextOf(c).trimmed();
  if (t.isEmpty()) return kErrEmptyField;
  // For example, a field ranged 0 to 100 that the program filled with 150 and the user left
  // untouched reads as 150 with no error. For an integer read, a stored fraction fails this test
  // and is parsed below instead.
  if (c.hasPutNumber && t == c.putText && (!integer || c.putNumber == std::floor(c.putNumber))) {
    // Opening a dialog and accepting it unchanged changes no value, even
    // one outside the range that the program itself put there.
    value = c.putNumber;
    return 0;
  }
  // Exponents written with D, as the program's own formats may show them.
  t.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('E'));
  bool ok = false;
  double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return kErrNotANumber;
  if (integer) {
    // An integer must be whole and fit in an int, or it reads as not a number.
    if (v != std::floor(v) || v > std::numeric_limits<int>::max() ||
        v < std::numeric_limits<int>::min()) {
      return kErrNotANumber;
    }
  }
  // For example, in a range of 0 to 100 where 50 was last put, a typed 150 puts "50" back, yields
  // 50 and returns kErrRefused. Had no number ever been put, 150 would be clamped to 100, shown,
  // recorded as kErrOutOfRange, and 0 returned.
  if (c.hasRange && (v < c.min || v > c.max)) {
    if (c.hasPutNumber) {
      const double kept = c.putNumber;
      const QString keptText = c.putText;
      {
        detail::FillGuard guard;
        // SetFieldText clears the put-number record, so the kept value and text are saved first
        // and restored afterwards.
        SetFieldText(c, keptText);
      }
      c.hasPutNumber = true;
      c.putNumber = kept;
      c.putText = keptText;
      value = kept;
      return kErrRefused;
    }
    v = std::clamp(v, c.min, c.max);
    detail::RecordError(kErrOutOfRange,
                        QStringLiteral("control %1: value outside [%2, %3] taken as %4")
                            .arg(c.id)
                            .arg(c.min)
                            .arg(c.max)
                            .arg(v));
    detail::FillGuard guard;
    SetFieldText(c, NumberText(v, c.format, integer));
  }
  value = v;
  return 0;
}

// What the user reads beside a field: the label on its left in the same
// row, and a unit label in brackets on its right.
QString CaptionOf(const Dialog& d, const Control& field) {
  // Uses the resource rects, not current geometry, so controls moved by narrowing or scrolling
  // still pair up as drawn.
  const QRect f = RectOf(d, field.desc);
  const int row = f.center().y();
  const Control* left = nullptr;
  const Control* unit = nullptr;
  int leftEdge = -1;
  int rightEdge = std::numeric_limits<int>::max();
  for (const auto& [id, c] : d.controls) {
    // isVisibleTo the window lets a label count while the dialog itself is not shown.
    if (c.kind != QStringLiteral("label") || !c.widget ||
        !c.widget->isVisibleTo(c.widget->window()))
      continue;
    const QRect r = RectOf(d, c.desc);
    if (row < r.top() || row > r.bottom()) continue;
    // Among labels spanning the field's middle row, the nearest one ending left of the field is
    // the caption, and the nearest one starting right of it is the unit. Labels overlapping the
    // field are ignored.
    if (r.right() <= f.left() && r.right() > leftEdge) {
      leftEdge = r.right();
      left = &c;
    } else if (r.left() >= f.right() && r.left() < rightEdge) {
      rightEdge = r.left();
      unit = &c;
    }
  }
  QString caption = left ? FieldTextOf(*left).simplified() : QString();
  while (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QLatin1Char(','))) caption.chop(1);
  if (caption.isEmpty()) caption = QStringLiteral("The value");
  const QString unitText = unit ? FieldTextOf(*unit).simplified() : QString();
  // For example, "Width:" and "(mm)" give "Width (mm)". A right-hand label not starting with "("
  // is dropped.
  return unitText.startsWith(QLatin1Char('(')) ? caption + QLatin1Char(' ') + unitText : caption;
}

// Uses 10 significant digits, so 0.5 shows as 0.5 and 1e12 as 1e+12.
QString Bound(double x) { return QString::number(x, 'g', 10); }

// Only radios create groups, but the lookup is by group number alone, so callers also check that
// the control is a radio.
QButtonGroup* GroupOf(Dialog& d, const Control& c) {
  auto it = d.radioGroups.find(c.group);
  return it == d.radioGroups.end() ? nullptr : it->second;
}

void SetState(Control& c, int state) {
  QWidget* w = c.widget;
  auto* line = qobject_cast<QLineEdit*>(w);
  auto* plain = qobject_cast<QPlainTextEdit*>(w);
  // Each shown state sets visibility itself, so any of them brings back a hidden control.
  // kDisabled leaves the read-only flag as it was, and kHidden leaves enabled as it was.
  switch (state) {
    case kDisabled:
      w->setVisible(true);
      w->setEnabled(false);
      break;
    case kEnabled:
      w->setVisible(true);
      w->setEnabled(true);
      if (line) line->setReadOnly(false);
      if (plain) plain->setReadOnly(false);
      LookReadOnly(w, false);
      break;
    case kReadOnly:
      w->setVisible(true);
      if (line || plain) {
        w->setEnabled(true);
        if (line) line->setReadOnly(true);
        if (plain) plain->setReadOnly(true);
        LookReadOnly(w, true);
      } else {
        // A selection field or button that shows its value but takes no input.
        w->setEnabled(false);
      }
      break;
    case kHidden:
      w->setVisible(false);
      break;
    default:
      detail::RecordError(kErrBadArgument,
                          QStringLiteral("field state %1 of control %2").arg(state).arg(c.id));
      // An unknown state leaves the control and its stored state unchanged.
      return;
  }
  c.state = state;
}

}  // namespace

int NextShowing() {
  // Never reused, even by a dialog loaded again.
  static int showings = 0;
  // A dialog gets a new number each time it goes from hidden to shown, which KitDialogInfo reports
  // while it is visible.
  return ++showings;
}

void PlaceInPane(int dialogId, QWidget* pane, int paneNumber) {
  Dialog* d = Find(dialogId);
  // Only top-level dialogs move to or from a pane.
  if (!d || d->ownerId != 0 || !d->widget) return;
  QWidget* w = d->widget;
  const QSize size = SizeOf(*d, d->desc);
  if (pane) {
    w->setParent(pane, Qt::Widget);
    // The fixed size is lifted so the pane's layout can size the dialog.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (pane->layout()) pane->layout()->addWidget(w);
    d->pane = paneNumber;
    if (!w->isVisible()) d->showing = NextShowing();
    w->show();
  } else {
    // With no pane, the dialog becomes a window again at its resource size and goes hidden until
    // the next WDialogShow.
    w->hide();
    w->setParent(nullptr, Qt::Dialog);
    w->setFixedSize(size);
    d->pane = 0;
  }
}

}  // namespace dlg

using dlg::Control;
using dlg::Dialog;

namespace detail {

int CurrentDialogId() { return dlg::Reg().current; }

QWidget* DialogControl(int dialogId, int controlId) {
  Dialog* d = dlg::Find(dialogId);
  if (!d) return nullptr;
  auto it = d->controls.find(controlId);
  // Gives null for an unknown dialog or control.
  return it == d->controls.end() ? nullptr : it->second.widget.data();
}

QString FormatNumber(double value, const QString& format) {
  const std::string text = FormatEditDescriptor(value, format.toStdString());
  // A format the formatter cannot use gives empty text, which falls back to 12 significant digits.
  // Padding from fixed-width formats is trimmed.
  if (text.empty()) return QString::number(value, 'g', 12);
  return QString::fromStdString(text).trimmed();
}

}  // namespace detail

namespace state {
void ResetDialogs() {
  // Unloading each top-level dialog unloads its pages. The clear then drops any page entries still
  // left.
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
}
}  // namespace state

// --- dialogs -----------------------------------------------------------------

void WDialogLoad(int id) {
  // A dialog already loaded is only made current; its resource is not read again.
  if (dlg::Find(id)) {
    dlg::Reg().current = id;
    return;
  }
  // current stays 0 if loading fails, so field operations report no current dialog.
  dlg::Reg().current = 0;
  if (dlg::LoadInto(id, 0, 0, nullptr)) dlg::Reg().current = id;
}

void WDialogSelect(int id) {
  if (!dlg::Find(id)) {
    detail::RecordError(kErrNoDialog,
                        QStringLiteral("WDialogSelect: dialog %1 is not loaded").arg(id));
    // Clearing current makes later field operations fail instead of acting on the previously
    // selected dialog.
    dlg::Reg().current = 0;
    return;
  }
  dlg::Reg().current = id;
}

int WDialogCurrent() { return dlg::Reg().current; }

namespace {

bool IsPushButton(const Control& c) { return c.kind == QStringLiteral("button"); }

// The dialog's controls move into a scroll area, all but the controls that
// fill it and the push buttons of a row under every other control or of a
// column beside them: those stay on the dialog, in bands along its bottom
// and right edges, and so in view wherever the user scrolls.
void WrapInScrollArea(Dialog& top) {
  QWidget* w = top.widget;
  const QSize whole = w->size();
  auto inBands = [](const Control& c) { return !c.widget || c.fill; };
  // The content's right and bottom edges come from the controls placed directly on the dialog,
  // leaving out push buttons and filling controls.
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
    // For example, in a 400 by 300 dialog whose content ends at y 250, an OK button with its top
    // at 260 makes a bottom band of 50 and a view of 400 by 250. A button above that line but
    // right of the content makes a right band instead.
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
    // A button whose top-left lies outside the view stays on the dialog in its band. Buttons among
    // the content scroll with it.
    if (IsPushButton(c) && !view.contains(r.topLeft())) continue;
    c.widget->setParent(content);
    c.widget->setGeometry(r);
    // setParent hides a widget, so its visibility is set again from its stored state.
    c.widget->setVisible(c.state != kHidden);
    // Reparenting stacks each moved control on top, so group boxes are lowered again.
    if (c.kind == QStringLiteral("groupbox")) c.widget->lower();
    // The content is at least the view's size and grows to hold every moved control.
    size = size.expandedTo(QSize(r.right() + 1, r.bottom() + 1));
  }
  content->resize(size);
  auto* area = new QScrollArea(w);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidget(content);
  area->setGeometry(view);
  // Lowered so the band buttons left on the dialog stay above the scroll area.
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

// A dialog larger than the screen is narrowed (or shortened) to fit, and
// its controls scroll (room is made for the scroll bars where the screen
// has it); its push buttons stay in view, those past the new edge moved
// back inside, so every button and the close box stay within reach.
// Dialogs that fit are left as drawn.
void FitToScreen(Dialog& top, const QSize& room) {
  QWidget* w = top.widget;
  auto* area = qobject_cast<QScrollArea*>(top.scroller.data());
  // For a dialog already wrapped, the whole size is the scrolled content plus the bands, so a fit
  // computed earlier can grow back when there is more room.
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
  // Two passes, because each scroll bar takes room from the other direction. For example, with a
  // room of 800 by 600, content of 900 by 500, no bands and a 16 px bar, pass one sets both bars
  // and a size of 800 by 516. Pass two then finds 500 px of height enough and keeps only the
  // horizontal bar.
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
// was asked to go, so that the whole frame lies on the screen.
void KeepOnScreen(Dialog& top, const QRect& screen, const QSize& frame) {
  QWidget* w = top.widget;
  // The room is the screen less the frame.
  FitToScreen(top, screen.size() - frame);
  const QSize outer = w->size() + frame;
  // For example, on a screen from x 0 to 1919, an outer width of 816 at x 1500 moves the dialog to
  // 1104. A dialog wider than the screen is pinned to its left edge.
  const int left = std::clamp(w->x(), screen.left(),
                              std::max(screen.left(), screen.right() + 1 - outer.width()));
  const int topEdge = std::clamp(w->y(), screen.top(),
                                 std::max(screen.top(), screen.bottom() + 1 - outer.height()));
  if (left != w->x() || topEdge != w->y()) w->move(left, topEdge);
}

}  // namespace

void WDialogShow(int x, int y, int focusField, int mode) {
  Dialog* cur = dlg::Current("WDialogShow");
  if (!cur) return;
  Dialog* top = dlg::Top(cur);
  if (!top || !top->widget) return;
  QWidget* w = top->widget;
  // When a page is current, its tab is made current inside a FillGuard, so no TabChangedEvent is
  // raised, and its top dialog is shown.
  if (cur != top) {
    // Showing a page shows it within its dialog.
    if (auto* tabs = qobject_cast<QTabWidget*>(
            dlg::Find(cur->ownerId)->controls[cur->tabControl].widget.data())) {
      detail::FillGuard guard;
      tabs->setCurrentWidget(cur->widget);
    }
  }
  top->showMode = mode;
  // A new showing number only on the change from hidden to shown.
  if (!w->isVisible()) top->showing = dlg::NextShowing();
  if (top->pane == 0) {
    const Qt::WindowModality modality = mode == kModeless ? Qt::NonModal : Qt::ApplicationModal;
    if (w->windowModality() != modality) {
      // Qt applies a changed modality only when the window is shown again, so a visible dialog is
      // hidden first.
      if (w->isVisible()) w->hide();
      w->setWindowModality(modality);
    }
    const QRect screen = detail::ScreenArea();
    // The window frame (title bar with the close box, borders) once shown;
    // before that, room for a usual one.
    const QSize frame = w->isVisible()       ? w->frameGeometry().size() - w->size()
                        : detail::TestMode() ? QSize(0, 0)
                                             : QSize(16, 40);
    FitToScreen(*top, screen.size() - frame);
    // An explicit place needs both coordinates. Otherwise the dialog is centred only on its first
    // showing, so a dialog shown again stays where it was.
    if (x != kDefaultPosition && y != kDefaultPosition) {
      w->move(x, y);
    } else if (!w->isVisible()) {
      QWidget* anchor = nullptr;
      for (QWidget* t : QApplication::topLevelWidgets()) {
        if (t->property("kitMainWindow").toBool() && t->isVisible()) anchor = t;
      }
      const QRect area = anchor ? anchor->frameGeometry() : screen;
      // Centred on the last visible main window found, or on the screen area when there is none.
      w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    KeepOnScreen(*top, screen, frame);
    w->show();
    // The real frame is known once shown.
    const QSize shownFrame = w->frameGeometry().size() - w->size();
    // Fitted again only when the real frame differs from the one assumed.
    if (shownFrame != frame) KeepOnScreen(*top, screen, shownFrame);
  } else {
    w->show();
  }
  if (!detail::TestMode()) {
    w->raise();
    w->activateWindow();
  }
  // The focus field is looked up in the current dialog or page. An unknown id is ignored without
  // an error.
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
      // Blocks in the event loop until a button event is queued or the dialog is hidden some other
      // way. In test mode the pending events are processed once.
      while (!answered() && w->isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
      QCoreApplication::processEvents();
    }
    // Hidden only when answered. The answering event stays queued for the program.
    if (answered()) w->hide();
  }
}

void WDialogHide() {
  Dialog* cur = dlg::Current("WDialogHide");
  if (!cur) return;
  Dialog* top = dlg::Top(cur);
  // Hides the top dialog, even when the current one is a page.
  if (top && top->widget) top->widget->hide();
}

void WDialogUnload() {
  Dialog* cur = dlg::Current("WDialogUnload");
  if (!cur) return;
  Dialog* top = dlg::Top(cur);
  // A dialog held by a pane is taken back out of it before unloading.
  if (top->pane != 0) dlg::PlaceInPane(top->id, nullptr, 0);
  dlg::Unload(top->id);
  // current is cleared even when a page of the dialog was current.
  dlg::Reg().current = 0;
}

void WDialogTitle(std::string_view caption, int icon) {
  Dialog* cur = dlg::Current("WDialogTitle");
  if (!cur) return;
  Dialog* top = dlg::Top(cur);
  // Title and icon go to the top dialog. An icon of 0 keeps the present one.
  top->widget->setWindowTitle(dlg::Q(caption));
  if (icon != 0) top->widget->setWindowIcon(state::IconResource(icon));
}

void WDialogTitle(int icon) {
  Dialog* cur = dlg::Current("WDialogTitle");
  if (!cur) return;
  // Changes only the icon; 0 leaves it as it is.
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
  // For example, a width of 100 units at 1.75 px per unit gives 175 px. A height of 0 or less
  // keeps the present height.
  const int px = dlg::Px(width, top->unitX);
  const int py = height > 0 ? dlg::Px(height, top->unitY) : w->height();
  if (top->pane == 0) {
    // A window is fixed at the new size, while a dialog in a pane is only resized and its layout
    // may change that again.
    w->setFixedSize(px, py);
  } else {
    w->resize(px, py);
  }
}

namespace {
// The tab control `tabControl` of the current dialog and the index of `page`.
QTabWidget* TabOf(int tabControl, int page, int& index, const char* op) {
  // The index stays -1 unless the page is found in the tab control's page list.
  index = -1;
  Control* c = dlg::Field(tabControl, op);
  if (!c) return nullptr;
  auto* tabs = qobject_cast<QTabWidget*>(c->widget.data());
  if (!tabs) {
    dlg::WrongKind(*c, op);
    return nullptr;
  }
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
  detail::FillGuard guard;
  tabs->setCurrentIndex(index);
}

void WDialogTabState(int tabControl, int page, int state) {
  int index = 0;
  QTabWidget* tabs = TabOf(tabControl, page, index, "WDialogTabState");
  if (!tabs) return;
  detail::FillGuard guard;
  tabs->setTabEnabled(index, state == kEnabled || state == kReadOnly);
  tabs->setTabVisible(index, state != kHidden);
}

int WDialogGetTab(int tabControl) {
  Control* c = dlg::Field(tabControl, "WDialogGetTab");
  if (!c) return 0;
  auto* tabs = qobject_cast<QTabWidget*>(c->widget.data());
  if (!tabs || tabs->currentIndex() < 0 ||
      tabs->currentIndex() >= static_cast<int>(c->pages.size()))
    return 0;
  return c->pages[static_cast<std::size_t>(tabs->currentIndex())];
}

// --- fields --------------------------------------------------------------------

void WDialogPutString(int field, std::string_view text) {
  Control* c = dlg::Field(field, "WDialogPutString");
  if (!c) return;
  // Put inside a FillGuard, and SetFieldText forgets any number last put there.
  detail::FillGuard guard;
  dlg::SetFieldText(*c, dlg::Q(text));
}

void WDialogGetString(int field, std::string& text) {
  text.clear();
  Control* c = dlg::Field(field, "WDialogGetString");
  if (!c) return;
  // Line breaks go back to CR LF, so "a\nb" is returned as "a\r\nb". A missing control leaves text
  // empty.
  text = dlg::FieldTextOf(*c).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

namespace {
void PutNumber(int field, double value, std::string_view format, bool integer, const char* op) {
  Control* c = dlg::Field(field, op);
  if (!c) return;
  // Labels take numbers too, for display only.
  if (!dlg::IsNumericEdit(*c) && !qobject_cast<QLabel*>(c->widget.data())) {
    dlg::WrongKind(*c, op);
    return;
  }
  // An empty format argument uses the control's resource format.
  const QString f = format.empty() ? c->format : dlg::Q(format);
  detail::FillGuard guard;
  dlg::SetFieldText(*c, dlg::NumberText(value, f, integer));
  // The number is recorded only for edits and finite values. A NaN put leaves no record, since
  // SetFieldText has cleared it.
  if (std::isfinite(value) && dlg::IsNumericEdit(*c)) {
    c->hasPutNumber = true;
    c->putNumber = value;
    c->putText = dlg::FieldTextOf(*c).trimmed();
  }
}

bool GetNumber(int field, double& value, bool integer, const char* op) {
  Control* c = dlg::Field(field, op);
  if (!c) return false;
  if (!dlg::IsNumericEdit(*c)) {
    dlg::WrongKind(*c, op);
    return false;
  }
  // The typed text is taken before ReadNumber, because a refusal rewrites the field.
  const QString typed = dlg::FieldTextOf(*c).trimmed();
  const int error = dlg::ReadNumber(*c, value, integer);
  // A refusal returns true, so the caller gets the kept value as a success.
  if (error == kErrRefused) {
    // Refused with a message that names the field and its range; the value
    // it held is kept.
    const dlg::Dialog* d = dlg::Find(dlg::Reg().current);
    const QString name = d ? dlg::CaptionOf(*d, *c) : QStringLiteral("The value");
    // For example, a range of 0 to 100 reads "from 0 to 100", and an open upper limit reads "0 or
    // more".
    const QString range =
        c->max >= kNoUpperLimit
            ? QStringLiteral("%1 or more").arg(dlg::Bound(c->min))
            : QStringLiteral("from %1 to %2").arg(dlg::Bound(c->min), dlg::Bound(c->max));
    detail::RecordError(kErrRefused, QStringLiteral("%1: control %2 of dialog %3: %4 refused")
                                         .arg(QLatin1String(op))
                                         .arg(field)
                                         .arg(dlg::Reg().current)
                                         .arg(typed));
    if (dlg::Reg().refusalMessages)
      WMessageBox(kOkOnly, kExclamationIcon, 1,
                  QStringLiteral("%1 must be %2.\r\nThe value entered, %3, was not taken; the "
                                 "previous value is kept.")
                      .arg(name, range, typed)
                      .toStdString(),
                  "Value Out of Range");
    return true;
  }
  if (error != 0) {
    detail::RecordError(error,
                        QStringLiteral("%1: control %2 of dialog %3 %4")
                            .arg(QLatin1String(op))
                            .arg(field)
                            .arg(dlg::Reg().current)
                            .arg(error == kErrEmptyField ? QStringLiteral("is empty")
                                                         : QStringLiteral("holds no number")));
    return false;
  }
  return true;
}
}  // namespace

void WDialogPutDouble(int field, double value, std::string_view format) {
  PutNumber(field, value, format, false, "WDialogPutDouble");
}
bool WDialogGetDouble(int field, double& value) {
  double v = 0;
  if (!GetNumber(field, v, false, "WDialogGetDouble")) {
    // On failure the caller gets the registry's empty value, -999 unless KitEmptyFieldValues
    // changed it.
    value = dlg::Reg().emptyDouble;
    return false;
  }
  value = v;
  return true;
}
void WDialogPutReal(int field, float value, std::string_view format) {
  PutNumber(field, static_cast<double>(value), format, false, "WDialogPutReal");
}
bool WDialogGetReal(int field, float& value) {
  double v = 0;
  if (!GetNumber(field, v, false, "WDialogGetReal")) {
    value = dlg::Reg().emptyReal;
    return false;
  }
  // The double read is narrowed to float.
  value = static_cast<float>(v);
  return true;
}
void WDialogPutInteger(int field, int value, std::string_view format) {
  Control* c = dlg::Field(field, "WDialogPutInteger");
  if (!c) return;
  if (!dlg::IsNumericEdit(*c) && !qobject_cast<QLabel*>(c->widget.data())) {
    dlg::WrongKind(*c, "WDialogPutInteger");
    return;
  }
  const QString f = format.empty() ? c->format : dlg::Q(format);
  QString text;
  if (f.isEmpty()) {
    text = QString::number(value);
  } else {
    // The int value goes straight to the formatter. Empty output falls back to plain digits.
    const std::string t = FormatEditDescriptor(value, f.toStdString());
    text = t.empty() ? QString::number(value) : QString::fromStdString(t).trimmed();
  }
  detail::FillGuard guard;
  dlg::SetFieldText(*c, text);
  // An int is always finite, so every edit records it, unlike PutNumber.
  if (dlg::IsNumericEdit(*c)) {
    c->hasPutNumber = true;
    c->putNumber = value;
    c->putText = dlg::FieldTextOf(*c).trimmed();
  }
}
bool WDialogGetInteger(int field, int& value) {
  double v = 0;
  if (!GetNumber(field, v, true, "WDialogGetInteger")) {
    value = dlg::Reg().emptyInteger;
    return false;
  }
  value = static_cast<int>(v);
  return true;
}

void WDialogRangeDouble(int field, double min, double max) {
  Control* c = dlg::Field(field, "WDialogRangeDouble");
  if (!c) return;
  // A reversed range is refused and the previous range is kept.
  if (min > max) {
    detail::RecordError(kErrBadArgument,
                        QStringLiteral("WDialogRangeDouble: %1 > %2").arg(min).arg(max));
    return;
  }
  // The text already in the field is not checked against the new range until the next read.
  c->hasRange = true;
  c->min = min;
  c->max = max;
}
void WDialogRangeInteger(int field, int min, int max) { WDialogRangeDouble(field, min, max); }

void KitRangeRefusalMessages(bool on) { dlg::Reg().refusalMessages = on; }

// These replace the values the Get functions return on failure, until ResetDialogs restores -999.
void KitEmptyFieldValues(int integerValue, float realValue, double doubleValue) {
  dlg::Reg().emptyInteger = integerValue;
  dlg::Reg().emptyReal = realValue;
  dlg::Reg().emptyDouble = doubleValue;
}

void WDialogPutCheckBox(int field, int on) {
  Control* c = dlg::Field(field, "WDialogPutCheckBox");
  if (!c) return;
  auto* b = qobject_cast<QAbstractButton*>(c->widget.data());
  // Any checkable button is accepted, so radios work here too.
  if (!b || !b->isCheckable()) {
    dlg::WrongKind(*c, "WDialogPutCheckBox");
    return;
  }
  detail::FillGuard guard;
  // For a radio in its exclusive group, unchecking the checked one has no effect.
  b->setChecked(on != 0);
}

void WDialogGetCheckBox(int field, int& on) {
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
  // Checking it unchecks the other radios in its exclusive group.
  b->setChecked(true);
}

void WDialogPutRadioButton(int field, int position) {
  Control* c = dlg::Field(field, "WDialogPutRadioButton");
  if (!c) return;
  Dialog* d = dlg::Find(dlg::Reg().current);
  // Field has already found the current dialog, so d is not null here.
  QButtonGroup* g = dlg::GroupOf(*d, *c);
  if (!g || c->kind != QStringLiteral("radio")) {
    dlg::WrongKind(*c, "WDialogPutRadioButton");
    return;
  }
  const QList<QAbstractButton*> buttons = g->buttons();
  // Positions count from 1 in the order QButtonGroup::buttons() lists the group. For example,
  // position 2 checks buttons[1].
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
  for (int i = 0; i < buttons.size(); ++i) {
    // Stays 0 when no radio in the group is checked.
    if (buttons[i]->isChecked()) position = i + 1;
  }
}

void WDialogPutMenu(int field, const std::vector<std::string>& list, int n, int selected) {
  Control* c = dlg::Field(field, "WDialogPutMenu");
  if (!c) return;
  // n is clipped to the list's size. For example, n 5 with 3 strings gives 3 entries and records
  // an error, while a negative n gives no entries and no error.
  const int count = std::clamp(n, 0, static_cast<int>(list.size()));
  if (n > count) {
    detail::RecordError(
        kErrBadArgument,
        QStringLiteral("WDialogPutMenu: %1 entries asked, %2 given").arg(n).arg(list.size()));
  }
  QStringList entries;
  for (int i = 0; i < count; ++i)
    entries << dlg::TrimRight(QString::fromStdString(list[static_cast<std::size_t>(i)]));
  // The widget is filled inside a FillGuard, so a list's currentRowChanged raises no change. A
  // selected value outside 1 to count leaves nothing selected.
  detail::FillGuard guard;
  if (auto* b = qobject_cast<QComboBox*>(c->widget.data())) {
    b->clear();
    b->addItems(entries);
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
    // Counts from 1. A value outside 1 to the entry count clears the selection.
    b->setCurrentIndex(selected >= 1 && selected <= b->count() ? selected - 1 : -1);
  } else if (auto* l = qobject_cast<QListWidget*>(c->widget.data())) {
    l->setCurrentRow(selected >= 1 && selected <= l->count() ? selected - 1 : -1);
  } else {
    dlg::WrongKind(*c, "WDialogPutOption");
  }
}

void WDialogGetMenu(int field, int& entry) {
  std::string text;
  // Gets the entry number only; the text is discarded.
  WDialogGetMenu(field, entry, text);
}

void WDialogGetMenu(int field, int& entry, std::string& text) {
  entry = 0;
  text.clear();
  Control* c = dlg::Field(field, "WDialogGetMenu");
  if (!c) return;
  if (auto* b = qobject_cast<QComboBox*>(c->widget.data())) {
    // currentIndex is -1 with nothing chosen, so entry reads 0 and the text stays empty.
    entry = b->currentIndex() + 1;
    if (entry > 0) text = b->currentText().toStdString();
  } else if (auto* l = qobject_cast<QListWidget*>(c->widget.data())) {
    entry = l->currentRow() + 1;
    if (entry > 0 && l->currentItem()) text = l->currentItem()->text().toStdString();
  } else {
    dlg::WrongKind(*c, "WDialogGetMenu");
  }
}

void WDialogFieldState(int field, int state) {
  Control* c = dlg::Field(field, "WDialogFieldState");
  if (!c) return;
  // An unknown state is recorded as an error and leaves the control unchanged.
  dlg::SetState(*c, state);
}

void WDialogColour(int field, int textColour, int background) {
  Control* c = dlg::Field(field, "WDialogColour");
  if (!c) return;
  // -1 for either colour removes that colour.
  c->textColour = textColour;
  c->background = background;
  dlg::ApplyColours(*c);
}

void WDialogPutImage(int field, int imageId, int) {
  Control* c = dlg::Field(field, "WDialogPutImage");
  if (!c) return;
  const QIcon icon = state::IconResource(imageId);
  // The third argument is ignored. Buttons get a 16 by 16 icon, and labels a pixmap at their size
  // capped at 64 by 64.
  if (auto* b = qobject_cast<QAbstractButton*>(c->widget.data())) {
    b->setIcon(icon);
    b->setIconSize(QSize(16, 16));
  } else if (auto* l = qobject_cast<QLabel*>(c->widget.data())) {
    l->setPixmap(icon.pixmap(l->size().boundedTo(QSize(64, 64))));
  } else {
    dlg::WrongKind(*c, "WDialogPutImage");
  }
}

void WDialogTooltip(int field, std::string_view text) {
  Control* c = dlg::Field(field, "WDialogTooltip");
  if (!c) return;
  c->widget->setToolTip(dlg::Q(text));
}

void WDialogPutProgressBar(int field, int value, int mode) {
  Control* c = dlg::Field(field, "WDialogPutProgressBar");
  if (!c) return;
  auto* p = qobject_cast<QProgressBar*>(c->widget.data());
  if (!p) {
    dlg::WrongKind(*c, "WDialogPutProgressBar");
    return;
  }
  // Mode 1 adds to the present value, and any other mode sets it. The sum is taken in long long
  // and clamped, so 90 plus 20 in a range of 0 to 100 gives 100.
  const long long v = mode == 1 ? static_cast<long long>(p->value()) + value : value;
  p->setValue(static_cast<int>(std::clamp<long long>(v, p->minimum(), p->maximum())));
}

void WDialogRangeProgressBar(int field, int min, int max) {
  Control* c = dlg::Field(field, "WDialogRangeProgressBar");
  if (!c) return;
  auto* p = qobject_cast<QProgressBar*>(c->widget.data());
  if (!p || min > max) {
    dlg::WrongKind(*c, "WDialogRangeProgressBar");
    return;
  }
  p->setRange(min, max);
}

namespace {
QTreeWidgetItem* FindTreeItem(QTreeWidget* t, int item) {
  // The iterator walks the whole tree, parents before children, and the first item carrying the id
  // is returned.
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
  // Stays 0 when no item is current.
  if (t->currentItem()) item = t->currentItem()->data(0, Qt::UserRole).toInt();
}

void WDialogSetTreeViewString(int field, int item, std::string_view text) {
  Control* c = dlg::Field(field, "WDialogSetTreeViewString");
  if (!c) return;
  auto* t = qobject_cast<QTreeWidget*>(c->widget.data());
  // A control that is not a tree and an item id not found are both reported as no such item.
  QTreeWidgetItem* i = t ? FindTreeItem(t, item) : nullptr;
  if (!i) {
    detail::RecordError(
        kErrBadArgument,
        QStringLiteral("WDialogSetTreeViewString: no item %1 in %2").arg(item).arg(field));
    return;
  }
  i->setText(0, dlg::TrimRight(dlg::Q(text)));
}

int KitFieldInfo(int field, int code) {
  Control* c = dlg::Field(field, "KitFieldInfo");
  if (!c) return 0;
  // This is the widget's present geometry in its parent, so after scrolling or narrowing it is
  // relative to the scrolled content and may differ from the resource rect.
  const QRect g = c->widget->geometry();
  return detail::GeometryInfo(g, code);
}

int KitDialogInfo(int code) {
  // Codes 4 and 1 need no dialog. The others read the top dialog of the current one, and give 0
  // when there is none or it has no widget.
  if (code == 4) return state::DialogAnswer();
  if (code == 1) return dlg::Reg().current;
  Dialog* cur = dlg::Find(dlg::Reg().current);
  Dialog* top = dlg::Top(cur);
  if (!top || !top->widget) return 0;
  // 0 while the dialog is hidden.
  if (code == 10) return top->widget->isVisible() ? top->showing : 0;
  const QRect g = top->widget->frameGeometry();
  switch (code) {
    case 6:
      return g.x();
    case 7:
      return g.y();
    case 8:
      return g.width();
    case 9:
      return g.height();
    default:
      return 0;
  }
}

}  // namespace kit
