#pragma once
// The rows of the lateral-pile dialogs, which app/ gathers.
#include "base/dispatch_rows.h"

DialogRows LateralRows();
