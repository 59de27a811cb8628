#pragma once
// The one-line results summary of the chosen design code.
void WriteResultsSummary();
