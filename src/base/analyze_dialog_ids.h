#pragma once
// The progress and outcome dialog of a run, axial or lateral.

constexpr int kAnalyzeDialog = 105;
constexpr int kAnalyzeCloseButton = 1032;
