// Text and number fields: putting and reading texts, numbers written by
// their edit descriptors, ranges, and the values empty fields read as.
#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStringList>
#include <QTabWidget>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "base/core/shown_bound.h"
#include "kit/dialog_registry.h"
#include "kit/dialogs.h"
#include "kit/format.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"
#include "kit/messages.h"

namespace kit {
namespace dlg {
namespace {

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
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
    e->setModified(false);
    e->setCursorPosition(0);
    HoldShownText(c);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    e->setPlainText(c.maxLength > 0 ? ToLines(text).left(c.maxLength) : ToLines(text));
    // A text box that fills its dialog (a strip held by a pane) asks for
    // the height of its lines, so the pane grows to show them all.
    if (c.fill) {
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

bool IsNumericEdit(const Control& c) {
  return qobject_cast<QLineEdit*>(c.widget.data()) != nullptr;
}

// The number a field's text stands for; exponents may be written with D, as
// the program's own formats may show them. False for an empty text, letters
// or a number too large for a double.
bool NumberOf(QString text, double& value) {
  text = text.trimmed();
  text.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('E'));
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  value = v;
  return true;
}

QString NumberText(double value, const QString& format, bool integer, bool editable) {
  if (!format.isEmpty()) {
    const QString text = detail::FormatNumber(value, format, editable);
    if (!text.isEmpty()) return text;
  }
  if (integer) return QString::number(static_cast<long long>(std::llround(value)));
  return QString::number(value, 'g', 12);
}

void ShowHeldText(Control& c);

// Reads a number from a numeric field. 0: a number; otherwise the error
// code (empty field, not a number, refused). A number the user typed
// outside the field's range is refused: the field shows again the text it
// held, whose number is the value read, and kErrRefused tells the caller to
// say so. A value outside the range is never taken at a bound: that is a
// number the user did not give. A number the field takes is the one it
// holds from then on, so that a later refusal brings back what the user
// last saw taken, not an older number of the program's.
int ReadNumber(Control& c, double& value, bool integer) {
  const QString t = FieldTextOf(c).trimmed();
  if (t.isEmpty()) return kErrEmptyField;
  if (c.holdsNumber && t == c.heldText) {
    // Opening a dialog and accepting it unchanged changes no value, even
    // one outside the range that the program itself put there, and in an
    // integer field even one that is not whole: the field shows it as it
    // stands, and only what the user types must be whole.
    value = c.heldNumber;
    return 0;
  }
  double v = 0;
  if (!NumberOf(t, v)) return kErrNotANumber;
  if (integer) {
    if (v != std::floor(v) || v > std::numeric_limits<int>::max() ||
        v < std::numeric_limits<int>::min()) {
      return kErrNotANumber;
    }
  }
  // The figure a refusal showed for a bound is taken as that bound.
  if (c.hasRange) v = TakenAsBound(v, c.min, c.max);
  if (c.hasRange && (v < c.min || v > c.max)) {
    value = c.heldNumber;
    ShowHeldText(c);
    return kErrRefused;
  }
  c.holdsNumber = true;
  c.heldNumber = v;
  c.heldText = t;
  value = v;
  return 0;
}

// Whether a control is shown in its dialog or page, whether or not that
// page is the one in front: a field read as its page is left is named and
// judged as on its own page.
bool ShownOnItsPage(const QWidget& w, const Dialog& d) {
  const QWidget* page = d.widget ? d.widget.data() : w.window();
  return w.isVisibleTo(page);
}

// A field with no label of its own is named by the frame it lies in: the
// radio button checked there says what the field holds ("Undrained Shear
// Strength" or the cone resistance), else the frame's title.
QString GroupCaptionOf(const Dialog& d, const QRect& field) {
  for (const auto& [id, frame] : d.controls) {
    if (frame.kind != QStringLiteral("groupbox") || !frame.widget) continue;
    const QRect box = RectOf(d, frame.desc);
    if (!box.contains(field)) continue;
    for (const auto& [rid, radio] : d.controls) {
      if (radio.kind != QStringLiteral("radio") || !radio.widget) continue;
      auto* b = qobject_cast<QAbstractButton*>(radio.widget.data());
      if (b && b->isChecked() && box.contains(RectOf(d, radio.desc))) return b->text().simplified();
    }
    return FieldTextOf(frame).simplified();
  }
  return {};
}

// What the user reads beside a field: the labels on its left in the same
// row (a name and the symbol after it: "Partial Factor for Total
// Resistance, Ft"), and a unit label in brackets on its right. A field whose
// labels do not tell it from another (two frames of the same rows) states
// its full name in its resource's "name", and its unit still comes from
// the labels. The unit is named once, even where the label holds it too.
QString CaptionOf(const Dialog& d, const Control& field) {
  const QRect f = RectOf(d, field.desc);
  const int row = f.center().y();
  const Control* unit = nullptr;
  int rightEdge = std::numeric_limits<int>::max();
  // The controls on the left in the row, nearest first: the labels up to
  // the first control that is not a label belong to this field.
  std::vector<std::pair<int, const Control*>> left;
  for (const auto& [id, c] : d.controls) {
    if (!c.widget || !ShownOnItsPage(*c.widget, d) || &c == &field) continue;
    if (c.kind == QStringLiteral("groupbox") || c.kind == QStringLiteral("tab")) continue;
    const QRect r = RectOf(d, c.desc);
    if (row < r.top() || row > r.bottom()) continue;
    const bool label = c.kind == QStringLiteral("label");
    if (r.right() <= f.left()) {
      left.emplace_back(r.right(), &c);
    } else if (label && r.left() >= f.right() && r.left() < rightEdge) {
      rightEdge = r.left();
      unit = &c;
    }
  }
  std::sort(left.begin(), left.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  QStringList labels;
  for (const auto& [edge, c] : left) {
    if (c->kind != QStringLiteral("label")) break;
    QString text = FieldTextOf(*c).simplified();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char(','))) text.chop(1);
    // A unit label of the field before ends this field's labels.
    if (text.startsWith(QLatin1Char('('))) break;
    if (!text.isEmpty()) labels.prepend(text);
  }
  QString own = labels.join(QStringLiteral(", "));
  if (own.isEmpty()) own = GroupCaptionOf(d, f);
  while (own.endsWith(QLatin1Char(':')) || own.endsWith(QLatin1Char(','))) own.chop(1);
  // The unit a label ends with, "(kN)" of "Factored Load - Compression (kN)".
  QString unitText = unit ? FieldTextOf(*unit).simplified() : QString();
  if (!unitText.startsWith(QLatin1Char('('))) unitText.clear();
  if (unitText.isEmpty() && own.endsWith(QLatin1Char(')'))) {
    const int open = own.lastIndexOf(QLatin1Char('('));
    if (open > 0) unitText = own.mid(open);
  }
  if (!unitText.isEmpty() && own.endsWith(unitText))
    own = own.left(own.size() - unitText.size()).trimmed();
  QString caption = field.desc.value(QStringLiteral("name")).toString().simplified();
  if (caption.isEmpty()) caption = own;
  if (caption.isEmpty()) caption = QStringLiteral("The value");
  return unitText.isEmpty() ? caption : caption + QLatin1Char(' ') + unitText;
}

QString Bound(double x) { return QString::fromStdString(BoundText(x)); }

// What a field takes, as a refusal tells it: "from 0 to 100", "0 or more",
// "a number". `fraction`: the user typed a number that is not whole into an
// integer field, which its range alone would seem to admit.
QString TakesText(const Control& c, bool integer, bool fraction) {
  // An integer field limited only by what an int holds states no bound
  // there: a count has no upper bound an engineer would name.
  const bool low =
      c.hasRange && c.min > kNoLowerLimit && !(integer && c.min <= std::numeric_limits<int>::min());
  const bool high =
      c.hasRange && c.max < kNoUpperLimit && !(integer && c.max >= std::numeric_limits<int>::max());
  const QString whole = fraction ? QStringLiteral("a whole number ") : QString();
  if (low && high) return whole + QStringLiteral("from %1 to %2").arg(Bound(c.min), Bound(c.max));
  const QString wholeOpen = fraction ? QStringLiteral("a whole number, ") : QString();
  if (low) return wholeOpen + QStringLiteral("%1 or more").arg(Bound(c.min));
  if (high) return wholeOpen + QStringLiteral("%1 or less").arg(Bound(c.max));
  return integer ? QStringLiteral("a whole number") : QStringLiteral("a number");
}

// Whether `typed` is a number that is not whole.
bool IsFraction(QString typed) {
  typed.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('E'));
  bool ok = false;
  const double v = typed.toDouble(&ok);
  return ok && std::isfinite(v) && v != std::floor(v);
}

// A field the user can type into: an edit line shown in its dialog (or
// page), enabled and not read-only.
bool UserCanEdit(const Control& c, const Dialog* d) {
  auto* e = qobject_cast<QLineEdit*>(c.widget.data());
  return e != nullptr && e->isEnabled() && !e->isReadOnly() && c.state != 3 &&
         (d != nullptr ? ShownOnItsPage(*e, *d) : e->isVisibleTo(e->window()));
}

// Shows again the text the field held, with its number as it was (not as
// its shown digits would read).
void ShowHeldText(Control& c) {
  const bool holds = c.holdsNumber;
  const double kept = c.heldNumber;
  const QString keptText = c.heldText;
  {
    detail::FillGuard guard;
    SetFieldText(c, keptText);
  }
  c.holdsNumber = holds;
  c.heldNumber = kept;
  c.heldText = keptText;
}

}  // namespace

// Whatever gave the field its text (the resource, WDialogPutString, a
// number put by its format), a refusal brings that text back: a number the
// program wrote as text is as much the field's value as one it put as a
// number.
void HoldShownText(Control& c) {
  if (!IsNumericEdit(c)) return;
  c.heldText = FieldTextOf(c).trimmed();
  c.heldNumber = 0;
  c.holdsNumber = NumberOf(c.heldText, c.heldNumber);
}

}  // namespace dlg

using dlg::Control;

namespace detail {

QString FormatNumber(double value, const QString& format, bool editable) {
  const std::string f = format.toStdString();
  return QString::fromStdString(editable ? EditableNumber(value, f) : ShownNumber(value, f))
      .trimmed();
}
QString FormatNumber(int value, const QString& format, bool editable) {
  const std::string f = format.toStdString();
  return QString::fromStdString(editable ? EditableNumber(value, f) : ShownNumber(value, f))
      .trimmed();
}

}  // namespace detail

void WDialogPutString(int field, std::string_view text) {
  Control* c = dlg::Field(field, "WDialogPutString");
  if (!c) return;
  detail::FillGuard guard;
  dlg::SetFieldText(*c, dlg::Q(text));
}

void WDialogGetString(int field, std::string& text) {
  text.clear();
  Control* c = dlg::Field(field, "WDialogGetString");
  if (!c) return;
  text = dlg::FieldTextOf(*c).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString();
}

namespace {
void PutNumber(int field, double value, std::string_view format, bool integer, const char* op) {
  Control* c = dlg::Field(field, op);
  if (!c) return;
  if (!dlg::IsNumericEdit(*c) && !qobject_cast<QLabel*>(c->widget.data())) {
    dlg::WrongKind(*c, op);
    return;
  }
  const QString f = format.empty() ? c->format : dlg::Q(format);
  detail::FillGuard guard;
  dlg::SetFieldText(*c, dlg::NumberText(value, f, integer, dlg::IsNumericEdit(*c)));
  if (std::isfinite(value) && dlg::IsNumericEdit(*c)) {
    c->holdsNumber = true;
    c->heldNumber = value;
    c->heldText = dlg::FieldTextOf(*c).trimmed();
  }
}

// A number the program put into a field the user can edit, shown
// untouched and outside the field's range (a value a file brought): refused
// as a typed one is, named by the field's label, while the value stays. Of
// several such fields of one read the first is told; the others wait for
// the next press, so that one press brings one message.
bool RefuseShown(Control& field) {
  Control* c = &field;
  if (!dlg::IsNumericEdit(*c) || !c->holdsNumber || !c->hasRange) return false;
  dlg::Registry& r = dlg::Reg();
  if (r.refusedField != 0 || !r.refuseShown) return false;
  const QString shown = dlg::FieldTextOf(*c).trimmed();
  if (shown != c->heldText) return false;  // typed: judged when it was read
  const double v = TakenAsBound(c->heldNumber, c->min, c->max);
  // An integer field holds only whole numbers: a count that is not whole
  // (read from a file) lies outside its rule however small it is.
  const bool fraction = c->kind == QStringLiteral("integer") && v != std::floor(v);
  if (v >= c->min && v <= c->max && !fraction) return false;
  const int dialog = r.current;
  const dlg::Dialog* d = dlg::Find(dialog);
  // A field the user cannot change is the program's to mend, not a refusal.
  if (!dlg::UserCanEdit(*c, d)) return false;
  const bool integer =
      fraction || (c->heldNumber == std::floor(c->heldNumber) && shown.indexOf('.') < 0);
  const QString name = d ? dlg::CaptionOf(*d, *c) : QStringLiteral("The value");
  detail::RecordRefusal(dialog, c->id,
                        QStringLiteral("Refused in dialog %1, field %2 (%3): \"%4\" as shown")
                            .arg(dialog)
                            .arg(c->id)
                            .arg(name, shown));
  if (r.refusalMessages)
    WMessageBox(kOkOnly, kExclamationIcon, 1,
                QStringLiteral("%1 must be %2.\r\nThe value it holds, %3, lies outside that "
                               "range; enter a value within it.")
                    .arg(name, dlg::TakesText(*c, integer, fraction), shown)
                    .toStdString(),
                "Value Out of Range");
  return true;
}

bool GetNumber(int field, double& value, bool integer, const char* op) {
  Control* c = dlg::Field(field, op);
  if (!c) return false;
  if (!dlg::IsNumericEdit(*c)) {
    dlg::WrongKind(*c, op);
    return false;
  }
  const QString typed = dlg::FieldTextOf(*c).trimmed();
  const int dialog = dlg::Reg().current;
  const dlg::Dialog* d = dlg::Find(dialog);
  int error = dlg::ReadNumber(*c, value, integer);
  if ((error == kErrEmptyField || error == kErrNotANumber) && c->holdsNumber &&
      dlg::UserCanEdit(*c, d)) {
    // Letters, or a field emptied, where the program had shown a number:
    // refused like a number out of range, never taken silently.
    value = c->heldNumber;
    dlg::ShowHeldText(*c);
    error = kErrRefused;
  }
  if (error == kErrRefused) {
    // Refused with a message that names the field and what it takes; the
    // value it held is kept. The user's typing is no toolkit fault: the
    // trace records it as an ordinary line. A field that held no number
    // has none to give: the read gives the empty value, as for an empty
    // field.
    const QString name = d ? dlg::CaptionOf(*d, *c) : QStringLiteral("The value");
    detail::RecordRefusal(dialog, field,
                          QStringLiteral("Refused in dialog %1, field %2 (%3): \"%4\"")
                              .arg(dialog)
                              .arg(field)
                              .arg(name, typed));
    const bool kept = c->holdsNumber;
    QString entered =
        QStringLiteral("The value entered, %1, was not taken; the previous value is kept.")
            .arg(typed);
    if (typed.isEmpty())
      entered = QStringLiteral("The field was left empty; the previous value is kept.");
    else if (!kept)
      entered =
          QStringLiteral("The value entered, %1, was not taken; enter a value within that range.")
              .arg(typed);
    // A previous value that a file brought from outside the range is no
    // value to go back to: the user is told it needs mending too.
    const double held = TakenAsBound(c->heldNumber, c->min, c->max);
    if (kept && c->hasRange && (held < c->min || held > c->max))
      entered += QStringLiteral(" It lies outside that range too; enter a value within it.");
    if (dlg::Reg().refusalMessages)
      WMessageBox(
          kOkOnly, kExclamationIcon, 1,
          QStringLiteral("%1 must be %2.\r\n%3")
              .arg(name, dlg::TakesText(*c, integer, integer && dlg::IsFraction(typed)), entered)
              .toStdString(),
          "Value Out of Range");
    return kept;
  }
  if (error == 0 && typed == c->heldText && RefuseShown(*c)) return true;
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
  value = static_cast<float>(v);
  return true;
}
namespace {
bool WholeInt(double value) {
  return value == std::floor(value) && value >= std::numeric_limits<int>::min() &&
         value <= std::numeric_limits<int>::max();
}

// One fill for every integer field: a whole number is written by the
// field's integer format; any other number, which only a real the program
// holds can bring, as it stands, so that the field states the value it
// gives back while untouched.
void PutIntegerValue(int field, double value, std::string_view format) {
  Control* c = dlg::Field(field, "WDialogPutInteger");
  if (!c) return;
  if (!dlg::IsNumericEdit(*c) && !qobject_cast<QLabel*>(c->widget.data())) {
    dlg::WrongKind(*c, "WDialogPutInteger");
    return;
  }
  const QString f = format.empty() ? c->format : dlg::Q(format);
  QString text;
  if (!WholeInt(value)) {
    text = dlg::NumberText(value, QString(), false, true);
  } else {
    text = detail::FormatNumber(static_cast<int>(value), f, dlg::IsNumericEdit(*c));
    if (text.isEmpty()) text = QString::number(static_cast<int>(value));
  }
  detail::FillGuard guard;
  dlg::SetFieldText(*c, text);
  if (std::isfinite(value) && dlg::IsNumericEdit(*c)) {
    c->holdsNumber = true;
    c->heldNumber = value;
    c->heldText = dlg::FieldTextOf(*c).trimmed();
  }
}
}  // namespace

void WDialogPutInteger(int field, int value, std::string_view format) {
  PutIntegerValue(field, value, format);
}
void WDialogPutInteger(int field, double value, std::string_view format) {
  PutIntegerValue(field, value, format);
}
bool WDialogGetInteger(int field, int& value) {
  double v = 0;
  if (!GetNumber(field, v, true, "WDialogGetInteger")) {
    value = dlg::Reg().emptyInteger;
    return false;
  }
  if (!WholeInt(v)) {
    // Only a real put into the field and left untouched reads so; an int
    // cannot hold it, and the caller keeps what it has.
    detail::RecordError(kErrNotANumber,
                        QStringLiteral("WDialogGetInteger: control %1 of dialog %2 holds %3, "
                                       "no whole number")
                            .arg(field)
                            .arg(dlg::Reg().current)
                            .arg(v, 0, 'g', 17));
    value = dlg::Reg().emptyInteger;
    return false;
  }
  value = static_cast<int>(v);
  return true;
}
bool WDialogGetInteger(int field, double& value) {
  double v = 0;
  if (!GetNumber(field, v, true, "WDialogGetInteger")) {
    value = dlg::Reg().emptyDouble;
    return false;
  }
  value = v;
  return true;
}

void WDialogRangeDouble(int field, double min, double max) {
  Control* c = dlg::Field(field, "WDialogRangeDouble");
  if (!c) return;
  if (min > max) {
    detail::RecordError(kErrBadArgument,
                        QStringLiteral("WDialogRangeDouble: %1 > %2").arg(min).arg(max));
    return;
  }
  c->hasRange = true;
  c->min = min;
  c->max = max;
}
void WDialogRangeInteger(int field, int min, int max) { WDialogRangeDouble(field, min, max); }

void KitRangeRefusalMessages(bool on) { dlg::Reg().refusalMessages = on; }
void KitRefuseShownValues(bool on) { dlg::Reg().refuseShown = on; }

void KitNoteRefusal(int dialog, int field, std::string_view what) {
  detail::RecordRefusal(dialog, field, dlg::Q(what));
}

bool WDialogRefuseShownOutsideRange(int field) {
  Control* c = dlg::Field(field, "WDialogRefuseShownOutsideRange");
  return c != nullptr && RefuseShown(*c);
}

bool KitTakeRefusal(int& dialog, int& field) {
  dlg::Registry& r = dlg::Reg();
  dialog = r.refusedDialog;
  field = r.refusedField;
  r.refusedDialog = 0;
  r.refusedField = 0;
  return field != 0;
}

void WDialogSelectField(int field) {
  Control* c = dlg::Field(field, "WDialogSelectField");
  if (!c || !c->widget) return;
  QWidget* w = c->widget;
  // A field on a tab page that is not shown is shown with its page.
  for (QWidget* page = w; page != nullptr; page = page->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    if (tabs != nullptr && tabs->currentWidget() != page) {
      detail::FillGuard guard;
      tabs->setCurrentWidget(page);
    }
  }
  if (!detail::TestMode()) {
    w->window()->raise();
    w->window()->activateWindow();
  }
  w->setFocus(Qt::OtherFocusReason);
  if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

std::string KitDialogTitleOf(int id) {
  return detail::DialogResource(id).value(QStringLiteral("title")).toString().toStdString();
}

std::string KitFieldLabel(int dialog, int page, int field) {
  dlg::Registry& r = dlg::Reg();
  if (!dlg::Find(dialog)) {
    const int current = r.current;
    WDialogLoad(dialog);
    r.current = current;
  }
  const dlg::Dialog* d = dlg::Find(page != 0 ? page : dialog);
  if (d == nullptr) return {};
  const auto c = d->controls.find(field);
  if (c == d->controls.end()) return {};
  QString label = dlg::CaptionOf(*d, c->second);
  if (label == QStringLiteral("The value")) return {};
  // The unit a caption ends with belongs to the range a message states.
  const int unit = label.lastIndexOf(QStringLiteral(" ("));
  if (unit > 0 && label.endsWith(QLatin1Char(')'))) label.truncate(unit);
  return label.toStdString();
}

namespace {
QString ItemText(const QJsonObject& item) {
  QString t = item.value(QStringLiteral("text")).toString();
  t.remove(QLatin1Char('&'));
  return t.section(QLatin1Char('\t'), 0, 0).trimmed();
}
// The path to the item of `command` (or its twin) under `items`.
bool FindItemPath(const QJsonArray& items, int command, QStringList& path) {
  for (const QJsonValue& v : items) {
    const QJsonObject item = v.toObject();
    path.append(ItemText(item));
    if (item.value(QStringLiteral("id")).toInt() == command ||
        item.value(QStringLiteral("twin")).toInt() == command)
      return true;
    if (FindItemPath(item.value(QStringLiteral("items")).toArray(), command, path)) return true;
    path.removeLast();
  }
  return false;
}
}  // namespace

std::string KitMenuPath(int menu, int command) {
  const QJsonObject desc = state::Resource(QStringLiteral("menus"), menu);
  QStringList path;
  if (!FindItemPath(desc.value(QStringLiteral("items")).toArray(), command, path)) return {};
  return path.join(QStringLiteral(" > ")).toStdString();
}

std::string KitToolTipOf(int toolbar, int command) {
  const QJsonObject desc = state::Resource(QStringLiteral("toolbars"), toolbar);
  for (const QJsonValue& v : desc.value(QStringLiteral("buttons")).toArray()) {
    const QJsonObject b = v.toObject();
    if (b.value(QStringLiteral("id")).toInt() == command)
      return b.value(QStringLiteral("tooltip")).toString().toStdString();
  }
  return {};
}

void KitEmptyFieldValues(int integerValue, float realValue, double doubleValue) {
  dlg::Reg().emptyInteger = integerValue;
  dlg::Reg().emptyReal = realValue;
  dlg::Reg().emptyDouble = doubleValue;
}

}  // namespace kit
