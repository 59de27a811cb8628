#pragma once
// State shared by the toolkit's own files (not by graphics or grids): the
// test script, the last common-dialog answer and the reset hooks.
#include <QIcon>
#include <QJsonObject>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "kit/test_seam.h"

namespace kit::state {

struct TestScript {
  bool testMode = false;
  std::deque<int> messageAnswers;
  std::deque<std::optional<std::string>> fileAnswers;
  std::deque<std::optional<int>> colourAnswers;
  std::vector<test::ShownMessage> messages;
  std::vector<test::ShownFileDialog> fileDialogs;
  std::vector<std::string> openedDocuments;
  bool desktopOpens = true;     // the canned desktop opens what it is given
  bool machineDesktop = false;  // the machine's own desktop stands in for the canned one
  bool clipboardTakes = true;   // the canned clipboard keeps what it is given
  int screenWidth = 0;          // 0: the real screen
  int screenHeight = 0;
  QMargins windowFrame;  // the frame a window manager would put around windows
  std::optional<std::array<int, 3>> today;
  // Milliseconds on the toolkit's clock, which then moves only when a
  // test moves it; none: the machine's steady clock.
  std::optional<long long> clockMs;
  QString settingsDir;
  QStringList dialogDirs;
  bool argumentsScripted = false;  // SetCommandArguments was called
};
TestScript& Script();

// Milliseconds on a steady clock: the machine's, or the test's.
long long ClockMs();

// Answer of the last message box or common dialog (KitDialogInfo(4)).
void SetDialogAnswer(int answer);
int DialogAnswer();

// Words of the command line after the program name.
std::vector<std::string>& CommandWords();

// A resource of `folder` ("dialogs", "menus", "toolbars") by id, parsed;
// empty (and an error recorded) when missing or malformed. Dialogs are also
// looked for in the test seam's folders first. Parsed resources are cached.
QJsonObject Resource(const QString& folder, int id);
// Icon resources/icons/<id>.png; null icon (error recorded) when missing.
QIcon IconResource(int id);
// Colour r + 256 g + 65536 b as "#rrggbb".
QString ColourName(int rgb);

// Forget everything (ResetToolkit, KitShutdown).
void ResetWindows();
void ResetDialogs();
void ResetCore();
void ResetEvents();

}  // namespace kit::state
