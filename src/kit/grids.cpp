// Placeholder grid control until the grid operations provide the real one.
#include "kit/kit_detail.h"

namespace kit::detail {
QWidget* CreateGrid(QWidget* parent, int, int, const QJsonObject&) { return new QWidget(parent); }
}  // namespace kit::detail
