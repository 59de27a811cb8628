#pragma once
// The rows of the older routines' dialogs, which app/ gathers.
#include "base/dispatch_rows.h"

DialogRows LegacyRows();
