// Message boxes, the colour chooser and the file dialogs: the toolkit's
// blocking common dialogs. Under the test seam none of them is shown; each
// takes the next scripted answer.
#include "kit/messages.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "kit/files.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"

namespace kit {

using detail::texts::Q;
using detail::texts::ToLines;
using detail::texts::TrimRight;

namespace {

// Answers of a button set in button order.
std::vector<int> AnswersOf(int buttons) {
  // Each entry is the answer code of the button at that position, so button n answers
  // AnswersOf(buttons)[n-1]. For example, kYesNoCancel gives {1, 2, 0}, so the third button is
  // Cancel and answers 0. Any unknown set falls back to the single OK answer {1}.
  switch (buttons) {
    case kOkCancel:
      return {1, 0};
    case kYesNo:
      return {1, 2};
    case kYesNoCancel:
      return {1, 2, 0};
    default:
      return {1};
  }
}

QWidget* ActiveParent() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  return nullptr;
}

}  // namespace

int WMessageBox(int buttons, int icon, int defaultButton, std::string_view text,
                std::string_view title) {
  const std::vector<int> answers = AnswersOf(buttons);
  // AnswersOf has already turned an unknown set into OK only. Here it is just recorded as an
  // error, and the box is still shown.
  if (buttons != kOkOnly && buttons != kOkCancel && buttons != kYesNo && buttons != kYesNoCancel) {
    detail::RecordError(kErrBadArgument,
                        QStringLiteral("WMessageBox: button set %1 taken as OK").arg(buttons));
  }
  // A defaultButton outside 1..number of buttons, including 0, picks the first button. For
  // example, kYesNo with defaultButton 3 gives index 0, which answers 1.
  const int defaultIndex = defaultButton >= 1 && defaultButton <= static_cast<int>(answers.size())
                               ? defaultButton - 1
                               : 0;
  int answer = answers[static_cast<std::size_t>(defaultIndex)];
  // With no scripted answer left, the default button's answer stands, as if Enter had been
  // pressed. Every call is logged with the answer it gave, and that answer is also kept for
  // KitDialogInfo(4).
  if (detail::TestMode()) {
    auto& script = state::Script();
    if (!script.messageAnswers.empty()) {
      answer = script.messageAnswers.front();
      script.messageAnswers.pop_front();
    }
    script.messages.push_back(
        test::ShownMessage{buttons, icon, std::string(text), std::string(title), answer});
    state::SetDialogAnswer(answer);
    return answer;
  }
  QMessageBox box(ActiveParent());
  box.setWindowTitle(Q(title));
  box.setTextFormat(Qt::PlainText);
  // Plain text format means markup in a message is shown literally rather than interpreted.
  box.setText(ToLines(Q(text)));
  switch (icon) {
    case kStopIcon:
      box.setIcon(QMessageBox::Critical);
      break;
    case kQuestionIcon:
      box.setIcon(QMessageBox::Question);
      break;
    case kExclamationIcon:
      box.setIcon(QMessageBox::Warning);
      break;
    case kInformationIcon:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  // Pairs each added button with its answer code in the same order as answers, so defaultIndex
  // picks from both. For Yes/No sets, 1 maps to Yes, 2 to No and 0 to Cancel; for OK/Cancel, 1
  // maps to Ok and anything else to Cancel.
  std::vector<std::pair<QAbstractButton*, int>> made;
  for (int a : answers) {
    QMessageBox::StandardButton b = QMessageBox::Ok;
    if (buttons == kYesNo || buttons == kYesNoCancel)
      b = a == 1 ? QMessageBox::Yes : (a == 2 ? QMessageBox::No : QMessageBox::Cancel);
    if (buttons == kOkCancel) b = a == 1 ? QMessageBox::Ok : QMessageBox::Cancel;
    made.emplace_back(box.addButton(b), a);
  }
  box.setDefaultButton(
      qobject_cast<QPushButton*>(made[static_cast<std::size_t>(defaultIndex)].first));
  // The close box answers as Cancel where there is one, else as the only button.
  box.setEscapeButton(made.back().first);
  box.exec();
  // Starts from the last button's answer in case no added button was clicked; the loop then takes
  // the clicked button's answer.
  answer = made.back().second;
  for (const auto& [button, a] : made) {
    if (box.clickedButton() == button) answer = a;
  }
  state::SetDialogAnswer(answer);
  return answer;
}

// Writes colour back and returns 1 only when a colour is chosen; on cancel the caller's colour is
// left untouched. In test mode, an empty queue and a queued empty entry both mean cancel, and
// unlike message boxes nothing is logged.
int WSelectColour(int& colour, std::string_view title) {
  int answer = 0;
  if (detail::TestMode()) {
    auto& script = state::Script();
    if (!script.colourAnswers.empty()) {
      const std::optional<int> chosen = script.colourAnswers.front();
      script.colourAnswers.pop_front();
      if (chosen) {
        colour = *chosen;
        answer = 1;
      }
    }
    state::SetDialogAnswer(answer);
    return answer;
  }
  // Unpacks r + 256 g + 65536 b. For example, 0x0080FF gives red 255, green 128, blue 0.
  const QColor start(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
  const QColor chosen = QColorDialog::getColor(start, ActiveParent(), Q(title));
  if (chosen.isValid()) {
    // Packs the choice the same way, so pure blue (0, 0, 255) comes back as 16711680.
    colour = chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
    answer = 1;
  }
  state::SetDialogAnswer(answer);
  return answer;
}

namespace {
// "Morvane File|*.WQN|" -> "Morvane File (*.WQN)".
QString FilterOf(std::string_view filter) {
  // Fields alternate description and patterns, so they are read two at a time; a trailing lone
  // field, such as the blank one after a final '|', is dropped. For example, "Text|*.txt;*.log|"
  // becomes "Text (*.txt *.TXT *.log *.LOG)".
  const QStringList parts = Q(filter).split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty() && parts[i + 1].isEmpty()) continue;
    // Patterns are matched as the original file system did, without regard
    // to case: "*.WQN" also offers "pile.wqn".
    QStringList patterns;
    // Patterns may be separated by semicolons or blanks. Only the all-lower and all-upper forms
    // are added beside each one, never other mixes of case.
    for (const QString& p :
         parts[i + 1].split(QRegularExpression(QStringLiteral("[; ]+")), Qt::SkipEmptyParts)) {
      patterns << p;
      if (p.toLower() != p) patterns << p.toLower();
      if (p.toUpper() != p) patterns << p.toUpper();
    }
    out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(QLatin1Char(' ')));
  }
  // Joins the groups with ";;", the separator QFileDialog expects between filters.
  return out.join(QStringLiteral(";;"));
}
}  // namespace

int KitSelectFile(std::string_view filter, int flags, std::string& path, std::string_view title) {
  QString chosen;
  if (detail::TestMode()) {
    auto& script = state::Script();
    // The dialog is logged with path as it was before the call. An empty queue, a queued empty
    // entry or a scripted empty string all leave chosen empty, which counts as cancel.
    script.fileDialogs.push_back(
        test::ShownFileDialog{std::string(title), std::string(filter), flags, path});
    if (!script.fileAnswers.empty()) {
      const std::optional<std::string> answer = script.fileAnswers.front();
      script.fileAnswers.pop_front();
      if (answer) chosen = QString::fromStdString(*answer);
    }
  } else {
    // Blank padding is stripped from the caller's path before it is offered as the starting place.
    const QString start = TrimRight(QString::fromStdString(path)).trimmed();
    // Saving uses the static helper. Opening builds the dialog itself so that kAllowNewFile can
    // switch between accepting any name and accepting only existing files.
    if (flags & kSaveDialog) {
      chosen = QFileDialog::getSaveFileName(ActiveParent(), Q(title), start, FilterOf(filter));
    } else {
      QFileDialog dialog(ActiveParent(), Q(title), start, FilterOf(filter));
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode((flags & kAllowNewFile) ? QFileDialog::AnyFile
                                                 : QFileDialog::ExistingFile);
      if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        chosen = dialog.selectedFiles().first();
      }
    }
  }
  // On cancel, path and the current directory are both left as they were.
  if (chosen.isEmpty()) {
    state::SetDialogAnswer(0);
    return 0;
  }
  const QFileInfo info(chosen);
  // The program relies on the current directory following the choice.
  if (!QDir::setCurrent(info.absolutePath())) {
    // A folder that cannot be entered is recorded as an error, but the choice is still accepted
    // and returned.
    detail::RecordError(kErrFile,
                        QStringLiteral("cannot change to folder %1").arg(info.absolutePath()));
  }
  // path receives the full file name written with the platform's separators.
  path = QDir::toNativeSeparators(info.absoluteFilePath()).toStdString();
  state::SetDialogAnswer(1);
  return 1;
}

}  // namespace kit
