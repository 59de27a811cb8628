#pragma once
// Message boxes and the colour chooser. Both wait for the answer; the answer
// is returned and also kept for KitDialogInfo(4): 1 OK or Yes, 2 No,
// 0 Cancel.
#include <string_view>

#include "kit/dialogs.h"  // KitDialogInfo(4): the answer

namespace kit {

// Button sets.
enum MessageButtons { kOkOnly = 0, kOkCancel = 1, kYesNo = 3, kYesNoCancel = 4 };
// Icons.
enum MessageIcon {
  kNoIcon = 0,
  kStopIcon = 1,
  kQuestionIcon = 2,
  kExclamationIcon = 3,
  kInformationIcon = 4
};

// Lines of `text` are separated by CR LF. `defaultButton` 1-based (0: the
// first). Returns the answer.
int WMessageBox(int buttons, int icon, int defaultButton, std::string_view text,
                std::string_view title);

// Colour chooser starting on `colour` (r + 256 g + 65536 b); on OK the chosen
// colour is written back into `colour`. Returns 1 for OK, 0 for Cancel.
int WSelectColour(int& colour, std::string_view title = {});

}  // namespace kit
