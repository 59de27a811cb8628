#pragma once
// Run Analysis: check, compute, report, store, redraw.
void RunAnalysis();
