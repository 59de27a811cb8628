// Placeholder lookups until windows and dialogs keep their registries.
#include "kit/kit_detail.h"

namespace kit::detail {
int CurrentDialogId() { return 0; }
QWidget* DialogControl(int, int) { return nullptr; }
QWidget* WindowSurface(int) { return nullptr; }
}  // namespace kit::detail
