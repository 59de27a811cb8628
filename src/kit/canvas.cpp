// Placeholder drawing surface until the graphics layer provides the real one.
#include "kit/kit_detail.h"

namespace kit::detail {
QWidget* CreateCanvas(QWidget* parent, int, int, int) { return new QWidget(parent); }
}  // namespace kit::detail
