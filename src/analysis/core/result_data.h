#pragma once
// The result data set lives with the project data at the bottom of the
// core; this name stays for code written against it here.
#include "project/core/result_data.h"
