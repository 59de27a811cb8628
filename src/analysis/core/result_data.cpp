/*
 * Defines gResults, a global ResultDataSet that exists for the whole run of the program.
 */
#include "analysis/core/result_data.h"

ResultDataSet gResults;
