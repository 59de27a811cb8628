// Building dialogs and tab pages from their resource descriptions: dialog
// units and fonts, and a widget for each kind of control, whose signals
// become the program's events.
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
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QTreeWidget>
#include <cmath>

#include "kit/dialog_registry.h"
#include "kit/dialogs.h"
#include "kit/events.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"

namespace kit {
namespace dlg {
namespace {

// The dialog font's average character width and height give the dialog
// unit, as the window system of the original defines it: a horizontal unit
// is a quarter of the average width, a vertical unit an eighth of the
// height.
void SetUnits(Dialog& d, const QFont& font) {
  const QFontMetrics fm(font);
  static const QString alphabet =
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int average = (fm.horizontalAdvance(alphabet) / 26 + 1) / 2;
  d.unitX = std::max(average, 1) / 4.0;
  d.unitY = std::max(fm.height(), 1) / 8.0;
}

QFont DialogFont(const QJsonObject& desc) {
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

}  // namespace

QRect RectOf(const Dialog& d, const QJsonObject& c) {
  const QJsonArray r = c.value(QStringLiteral("rect")).toArray();
  const double x = r.size() > 0 ? r[0].toDouble() : 0;
  const double y = r.size() > 1 ? r[1].toDouble() : 0;
  const double w = r.size() > 2 ? r[2].toDouble() : 40;
  const double h = r.size() > 3 ? r[3].toDouble() : 12;
  return QRect(Px(x, d.unitX), Px(y, d.unitY), std::max(Px(w, d.unitX), 1),
               std::max(Px(h, d.unitY), 1));
}

QSize SizeOf(const Dialog& d, const QJsonObject& desc) {
  const QJsonArray s = desc.value(QStringLiteral("size")).toArray();
  const double w = s.size() > 0 ? s[0].toDouble() : 200;
  const double h = s.size() > 1 ? s[1].toDouble() : 120;
  return QSize(std::max(Px(w, d.unitX), 1), std::max(Px(h, d.unitY), 1));
}

namespace {

Qt::Alignment AlignmentOf(const QJsonObject& c) {
  const QString a = c.value(QStringLiteral("align")).toString();
  Qt::Alignment h = Qt::AlignLeft;
  if (a == QStringLiteral("center") || a == QStringLiteral("centre")) h = Qt::AlignHCenter;
  if (a == QStringLiteral("right")) h = Qt::AlignRight;
  return h | Qt::AlignVCenter;
}

void PostFieldChanged(int dialogId, int field) {
  if (detail::ProgramIsFilling()) return;
  detail::PostEvent(Event{FieldChangedEvent, dialogId, field, field, 0, 0});
}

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

// One maker per kind of control: the widget on `parent` with its signals,
// from the resource description `c.desc`. `text` is the resource's caption
// with its line breaks, `rect` the control's place in pixels. A maker notes
// in `c` what the field operations read later (range, longest text).
using WidgetMaker = QWidget* (*)(Dialog& d, Control& c, QWidget* parent, const QString& text,
                                 const QRect& rect);

QWidget* MakeLabel(Dialog&, Control& c, QWidget* parent, const QString& text, const QRect&) {
  auto* l = new QLabel(parent);
  // Texts of the program are never markup ("<=", "<<" in captions).
  l->setTextFormat(Qt::PlainText);
  l->setText(text);
  l->setAlignment(AlignmentOf(c.desc) | Qt::AlignTop);
  l->setWordWrap(c.desc.value(QStringLiteral("wrap")).toBool(true));
  return l;
}

// Text, real and integer fields.
QWidget* MakeEdit(Dialog& d, Control& c, QWidget* parent, const QString& text, const QRect&) {
  const QJsonObject& desc = c.desc;
  const int dialogId = d.id;
  const int id = c.id;
  QWidget* w = nullptr;
  if (c.kind == QStringLiteral("text") && c.multiline) {
    auto* e = new QPlainTextEdit(parent);
    QTextOption option = e->document()->defaultTextOption();
    option.setAlignment(AlignmentOf(desc) & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    e->document()->setDefaultTextOption(option);
    e->setPlainText(text);
    c.maxLength = desc.value(QStringLiteral("maxlength")).toInt(0);
    w = e;
  } else {
    auto* e = new QLineEdit(text, parent);
    if (desc.contains(QStringLiteral("maxlength"))) {
      e->setMaxLength(desc.value(QStringLiteral("maxlength")).toInt(32767));
    }
    e->setAlignment(AlignmentOf(desc));
    // A field the user edited raises its change when he leaves it.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e, dialogId, id] {
      if (!e->isModified()) return;
      e->setModified(false);
      PostFieldChanged(dialogId, id);
    });
    w = e;
  }
  const QJsonArray range = desc.value(QStringLiteral("range")).toArray();
  if (range.size() == 2) {
    c.hasRange = true;
    c.min = range[0].isNull() ? kNoLowerLimit : range[0].toDouble();
    c.max = range[1].isNull() ? kNoUpperLimit : range[1].toDouble();
  }
  return w;
}

QWidget* MakeCombo(Dialog& d, Control& c, QWidget* parent, const QString&, const QRect&) {
  auto* b = new QComboBox(parent);
  QObject::connect(b, &QComboBox::activated, b,
                   [dialogId = d.id, id = c.id](int) { PostFieldChanged(dialogId, id); });
  return b;
}

QWidget* MakeList(Dialog& d, Control& c, QWidget* parent, const QString&, const QRect&) {
  auto* l = new QListWidget(parent);
  QObject::connect(l, &QListWidget::currentRowChanged, l,
                   [dialogId = d.id, id = c.id](int) { PostFieldChanged(dialogId, id); });
  return l;
}

QWidget* MakeCheck(Dialog& d, Control& c, QWidget* parent, const QString& text, const QRect&) {
  auto* b = new QCheckBox(text, parent);
  b->setChecked(c.desc.value(QStringLiteral("checked")).toBool());
  QObject::connect(b, &QCheckBox::clicked, b,
                   [dialogId = d.id, id = c.id](bool) { PostFieldChanged(dialogId, id); });
  return b;
}

// A radio button joins the exclusive group of its "group" number.
QWidget* MakeRadio(Dialog& d, Control& c, QWidget* parent, const QString& text, const QRect&) {
  auto* b = new QRadioButton(text, parent);
  QButtonGroup*& group = d.radioGroups[c.group];
  if (!group) {
    group = new QButtonGroup(parent);
    group->setExclusive(true);
  }
  group->addButton(b);
  b->setChecked(c.desc.value(QStringLiteral("checked")).toBool());
  QObject::connect(b, &QRadioButton::clicked, b,
                   [dialogId = d.id, id = c.id](bool) { PostFieldChanged(dialogId, id); });
  return b;
}

QWidget* MakeButton(Dialog& d, Control& c, QWidget* parent, const QString& text, const QRect&) {
  auto* b = new QPushButton(text, parent);
  b->setAutoDefault(false);
  if (c.desc.value(QStringLiteral("default")).toBool()) b->setDefault(true);
  if (c.desc.contains(QStringLiteral("icon"))) {
    b->setIcon(state::IconResource(c.desc.value(QStringLiteral("icon")).toInt()));
  }
  QObject::connect(b, &QPushButton::clicked, b, [dialogId = d.id, id = c.id](bool) {
    detail::PostEvent(Event{PushButtonEvent, dialogId, id, 0, 0, 0});
  });
  return b;
}

QWidget* MakeGroupBox(Dialog&, Control&, QWidget* parent, const QString& text, const QRect&) {
  return new QGroupBox(text, parent);
}

QWidget* MakeGraphics(Dialog& d, Control& c, QWidget* parent, const QString&, const QRect&) {
  return detail::CreateCanvas(parent, -1, d.id, c.id);
}

QWidget* MakeGrid(Dialog& d, Control& c, QWidget* parent, const QString&, const QRect&) {
  return detail::CreateGrid(parent, d.id, c.id, c.desc);
}

QWidget* MakeProgress(Dialog&, Control& c, QWidget* parent, const QString&, const QRect&) {
  auto* p = new QProgressBar(parent);
  const QJsonArray range = c.desc.value(QStringLiteral("range")).toArray();
  p->setRange(range.size() == 2 ? range[0].toInt() : 0, range.size() == 2 ? range[1].toInt() : 100);
  p->setValue(p->minimum());
  p->setTextVisible(false);
  return p;
}

// A tree view holds the items of a menu resource; a click on an item is a
// push of the tree control.
QWidget* MakeTree(Dialog& d, Control& c, QWidget* parent, const QString&, const QRect&) {
  const QJsonObject& desc = c.desc;
  auto* t = new QTreeWidget(parent);
  t->setHeaderHidden(true);
  const QJsonObject menu =
      state::Resource(QStringLiteral("menus"), desc.value(QStringLiteral("menu")).toInt());
  BuildTree(t, menu.value(QStringLiteral("items")).toArray(), nullptr);
  if (desc.contains(QStringLiteral("selected"))) {
    const int first = desc.value(QStringLiteral("selected")).toInt();
    for (QTreeWidgetItemIterator it(t); *it; ++it) {
      if ((*it)->data(0, Qt::UserRole).toInt() == first) t->setCurrentItem(*it);
    }
  }
  QObject::connect(t, &QTreeWidget::itemClicked, t,
                   [dialogId = d.id, id = c.id](QTreeWidgetItem*, int) {
                     if (!detail::ProgramIsFilling())
                       detail::PostEvent(Event{PushButtonEvent, dialogId, id, 0, 0, 0});
                   });
  return t;
}

QWidget* MakeImage(Dialog&, Control& c, QWidget* parent, const QString&, const QRect& rect) {
  auto* l = new QLabel(parent);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  if (c.desc.contains(QStringLiteral("icon"))) {
    const QIcon icon = state::IconResource(c.desc.value(QStringLiteral("icon")).toInt());
    l->setPixmap(icon.pixmap(rect.size().boundedTo(QSize(64, 64))));
  }
  return l;
}

QWidget* MakeTab(Dialog&, Control&, QWidget* parent, const QString&, const QRect&) {
  return new QTabWidget(parent);
}

// Steps a kind takes once its control is placed in the dialog.
using PlacedStep = void (*)(Dialog& d, Control& placed, QWidget* parent);

// A frame lies under the controls it holds.
void LowerFrame(Dialog&, Control& placed, QWidget*) { placed.widget->lower(); }

// A tab control loads its pages, each a dialog of its own, and tells the
// program when the user turns to another.
void LoadTabPages(Dialog& d, Control& placed, QWidget* parent) {
  const int dialogId = d.id;
  const int id = placed.id;
  auto* t = qobject_cast<QTabWidget*>(placed.widget.data());
  for (const QJsonValue& v : placed.desc.value(QStringLiteral("pages")).toArray()) {
    const int page = v.toInt();
    if (Find(page)) {
      // A page lives in one tab control only (this also stops a dialog
      // from listing itself).
      detail::RecordError(
          kErrResource,
          QStringLiteral("dialog %1: page %2 is already loaded").arg(dialogId).arg(page));
      continue;
    }
    auto* pageWidget = new QWidget;
    pageWidget->setFont(parent->font());
    if (!LoadInto(page, dialogId, id, pageWidget)) {
      delete pageWidget;
      continue;
    }
    const Dialog* p = Find(page);
    t->addTab(pageWidget, p->desc.value(QStringLiteral("title")).toString());
    placed.pages.push_back(page);
  }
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

// The kinds of control a dialog resource may name.
struct ControlKind {
  const char* name;
  WidgetMaker make;
  PlacedStep placed;  // nullptr: none
};
constexpr ControlKind kControlKinds[] = {
    {"label", MakeLabel, nullptr},       {"text", MakeEdit, nullptr},
    {"real", MakeEdit, nullptr},         {"integer", MakeEdit, nullptr},
    {"combo", MakeCombo, nullptr},       {"list", MakeList, nullptr},
    {"check", MakeCheck, nullptr},       {"radio", MakeRadio, nullptr},
    {"button", MakeButton, nullptr},     {"groupbox", MakeGroupBox, LowerFrame},
    {"graphics", MakeGraphics, nullptr}, {"grid", MakeGrid, nullptr},
    {"progress", MakeProgress, nullptr}, {"tree", MakeTree, nullptr},
    {"image", MakeImage, nullptr},       {"icon", MakeImage, nullptr},
    {"tab", MakeTab, LoadTabPages},
};

const ControlKind* KindOf(const QString& name) {
  for (const ControlKind& k : kControlKinds) {
    if (name == QLatin1String(k.name)) return &k;
  }
  return nullptr;
}

// Makes one control of dialog `d` on `parent`. Returns false for a kind
// the loader does not know (the control is then left out).
bool MakeControl(Dialog& d, QWidget* parent, const QJsonObject& desc) {
  Control c;
  c.id = desc.value(QStringLiteral("id")).toInt();
  c.kind = desc.value(QStringLiteral("kind")).toString();
  c.desc = desc;
  c.format = desc.value(QStringLiteral("format")).toString();
  c.group = desc.value(QStringLiteral("group")).toInt();
  c.multiline = desc.value(QStringLiteral("multiline")).toBool();
  const QString text = ToLines(desc.value(QStringLiteral("text")).toString());
  const QRect rect = RectOf(d, desc);
  const int id = c.id;
  const ControlKind* kind = KindOf(c.kind);
  if (!kind) {
    detail::RecordError(
        kErrResource,
        QStringLiteral("dialog %1: control %2 of unknown kind '%3'").arg(d.id).arg(id).arg(c.kind));
    return false;
  }
  QWidget* w = kind->make(d, c, parent, text, rect);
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
  c.fill = desc.value(QStringLiteral("fill"))
               .toBool(rect.topLeft() == QPoint(0, 0) && rect.size() == whole);
  c.widget = w;
  d.controls[id] = c;
  d.order.push_back(id);
  Control& placed = d.controls[id];
  // An edit field holds its resource text as a value the program gave it.
  HoldShownText(placed);
  // Combos and lists may be filled by the resource.
  const QJsonArray entries = desc.value(QStringLiteral("entries")).toArray();
  if (!entries.isEmpty()) {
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
    placed.textColour = desc.value(QStringLiteral("color")).toInt(-1);
    placed.background = desc.value(QStringLiteral("background")).toInt(-1);
    ApplyColours(placed);
  }
  if (kind->placed) kind->placed(d, placed, parent);
  return true;
}

}  // namespace

// Builds dialog or page `id` from its resource. A page is built on
// `pageWidget`, which the caller puts into its tab control.
bool LoadInto(int id, int ownerId, int tabControl, QWidget* pageWidget) {
  const QJsonObject desc = detail::DialogResource(id);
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
    auto* dialog = new KitDialog(id, nullptr);
    dialog->setWindowTitle(desc.value(QStringLiteral("title")).toString());
    dialog->setFont(DialogFont(desc));
    dialog->setSizeGripEnabled(false);
    w = dialog;
  }
  SetUnits(*d, w->font());
  d->widget = w;
  Dialog* raw = d.get();
  Reg().dialogs[id] = std::move(d);
  detail::FillGuard guard;
  // Fixed labels and frames need no id; they get numbers of their own
  // that no program uses.
  int nextStatic = -1000;
  for (const QJsonValue& v : desc.value(QStringLiteral("controls")).toArray()) {
    QJsonObject c = v.toObject();
    int cid = c.value(QStringLiteral("id")).toInt();
    if (cid <= 0) {
      cid = nextStatic--;
      c[QStringLiteral("id")] = cid;
    }
    if (raw->controls.count(cid) != 0) {
      detail::RecordError(kErrResource,
                          QStringLiteral("dialog %1: control id %2 twice").arg(id).arg(cid));
      continue;
    }
    MakeControl(*raw, w, c);
  }
  const QSize size = SizeOf(*raw, desc);
  if (pageWidget) {
    pageWidget->setMinimumSize(size);
  } else {
    w->setFixedSize(size);
  }
  // Keep the program's own tab order: the order of the resource.
  return true;
}

}  // namespace dlg
}  // namespace kit
