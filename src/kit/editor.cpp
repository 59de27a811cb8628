// Editor and grid-editor child windows.
#include "kit/editor.h"

namespace kit {

void WindowOpenChild(int&, int, int, int, int, int, const std::string&, int) { }
void WEditFile(const std::string&, int, int, int, int, int) { }
void WEditPutText(const std::string&) { }
void WEditPutTextPart(const std::string&, int) { }
int WEditPos(int, int) { return 0; }
void WEditFormatText(int, int, std::optional<bool>, std::optional<bool>, std::optional<int>, std::optional<int>) { }
std::string WEditGetText() { return {}; }
void WGridEdit(int, int, int) { }
void WGridPutDouble(int, int, const double*, int, const std::string&) { }

}  // namespace kit
