#include "kit/kit_detail.h"

// The graphics layer keeps the current window and the last common dialog's
// answer for its own targets and print dialog; these weak definitions keep
// the toolkit whole when it is built without that layer's store.
namespace kit::detail {
namespace {
int& WeakWindowSlot() {
  static int w = 0;
  return w;
}
int& WeakAnswerSlot() {
  static int a = 0;
  return a;
}
}  // namespace
__attribute__((weak)) void NoteCurrentWindow(int windowNumber) { WeakWindowSlot() = windowNumber; }
__attribute__((weak)) int CurrentWindowNumber() { return WeakWindowSlot(); }
__attribute__((weak)) void NoteCommonDialogAnswer(int confirmed) { WeakAnswerSlot() = confirmed; }
__attribute__((weak)) int CommonDialogAnswer() { return WeakAnswerSlot(); }
__attribute__((weak)) int TakeGraphicsError() { return 0; }
}  // namespace kit::detail
