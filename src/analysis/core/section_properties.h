#pragma once
// The section geometry lives with the project data at the bottom of the
// core; this name stays for code written against it here.
#include "project/core/section_properties.h"
