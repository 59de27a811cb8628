#pragma once
#include "kit/events.h"

// Push buttons of every dialog, by button id (2 is the close chain).
void OnPushButton(const kit::Event& e);
