// What a control shows besides its value, and whether it takes input: its
// state (enabled, read-only, disabled, hidden), colours, image, tooltip, a
// progress bar's value and range, and its place in the dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <algorithm>

#include "kit/dialog_registry.h"
#include "kit/dialogs.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"

namespace kit {
namespace dlg {

// A one-line field that shows a value but takes no input looks it: its box
// takes the dialog's own colour instead of the white of a field to type in.
void LookReadOnly(QWidget* w, bool readOnly) {
  if (!qobject_cast<QLineEdit*>(w)) return;
  QPalette pal = w->palette();
  const QPalette normal = QApplication::palette(w);
  pal.setColor(QPalette::Base,
               readOnly ? normal.color(QPalette::Window) : normal.color(QPalette::Base));
  w->setPalette(pal);
}

void ApplyColours(Control& c) {
  if (!c.widget) return;
  QString style;
  if (c.textColour >= 0) style += QStringLiteral("color: %1;").arg(state::ColourName(c.textColour));
  if (c.background >= 0)
    style += QStringLiteral("background-color: %1;").arg(state::ColourName(c.background));
  c.widget->setStyleSheet(style);
  if (auto* l = qobject_cast<QLabel*>(c.widget.data())) l->setAutoFillBackground(c.background >= 0);
}

namespace {

void SetState(Control& c, int state) {
  QWidget* w = c.widget;
  auto* line = qobject_cast<QLineEdit*>(w);
  auto* plain = qobject_cast<QPlainTextEdit*>(w);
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
      return;
  }
  c.state = state;
}

}  // namespace
}  // namespace dlg

using dlg::Control;

void WDialogFieldState(int field, int state) {
  Control* c = dlg::Field(field, "WDialogFieldState");
  if (!c) return;
  dlg::SetState(*c, state);
}

void WDialogColour(int field, int textColour, int background) {
  Control* c = dlg::Field(field, "WDialogColour");
  if (!c) return;
  c->textColour = textColour;
  c->background = background;
  dlg::ApplyColours(*c);
}

void WDialogPutImage(int field, int imageId, int) {
  Control* c = dlg::Field(field, "WDialogPutImage");
  if (!c) return;
  const QIcon icon = state::IconResource(imageId);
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
  const long long v = mode == 1 ? static_cast<long long>(p->value()) + value : value;
  const int shown = static_cast<int>(std::clamp<long long>(v, p->minimum(), p->maximum()));
  // A bar that moves repaints itself at once, so that it moves while a
  // computation holds the event loop; put at every step of a quick run,
  // that painting costs many times the computation. It is painted at once
  // at most once a frame; a value put sooner is painted at the next pass of
  // the event loop, or at once with a later value. The value itself is
  // always the one put.
  constexpr long long kFrameMs = 40;
  const char* const kPaintedAt = "kitPaintedAt";
  const QVariant paintedAt = p->property(kPaintedAt);
  const long long now = state::ClockMs();
  if (!paintedAt.isValid() || now - paintedAt.toLongLong() >= kFrameMs || !p->isVisible()) {
    p->setValue(shown);
    if (p->isVisible()) p->setProperty(kPaintedAt, now);
    return;
  }
  p->setUpdatesEnabled(false);
  p->setValue(shown);
  p->setUpdatesEnabled(true);  // which asks for the paint at the next pass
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

int KitFieldInfo(int field, int code) {
  Control* c = dlg::Field(field, "KitFieldInfo");
  if (!c) return 0;
  const QRect g = c->widget->geometry();
  return detail::GeometryInfo(g, code);
}

}  // namespace kit
