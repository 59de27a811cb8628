#include "project/core/result_data.h"

ResultDataSet gResults;
