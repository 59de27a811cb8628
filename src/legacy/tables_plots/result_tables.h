#pragma once
// Results shown as tables in grid-editor windows of their own. No command
// opens them; each call opens one more window, which the user closes with
// its close box. Each returns the new window's number.
int ShowLoadSettlementTable();
int ShowQwCurveTable();
int ShowResultsSummaryTable();
int ShowLateralLoadDeflectionTable();
