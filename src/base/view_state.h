#pragma once
// What the user sees but the project file does not keep (except
// SelectedResultPlot). One instance, gView, for the whole process.
#include <string>

#include "base/core/dialog_state.h"
#include "base/core/fixed_text.h"
#include "base/core/one_based.h"

constexpr int kResultPlotCount = 12;
constexpr int kMessageLines = 502;
constexpr int kRecentFiles = 4;

struct DisplayOptionFlags {
  int LoadingInfo = 1;
  int PileToeInfo = 1;
  int SoilStrengthInfo = 1;
  int MaterialModeInfo = 1;
  int SoilLayerInfo = 1;
  int WaterTableInfo = 1;
  int PileLengthInfo = 1;
  int LevelInfo = 1;
  int PileSectionInfo = 1;
  int LayerThickInfo = 1;
};

struct ViewState {
  DialogStateKind ActiveDialogState = kStateStart;
  int SelectedResultPlot = 0;
  Arr1<FixedText<128>, kResultPlotCount> PlotTitle;
  DisplayOptionFlags DisplayOptions;
  Arr1<std::string, kRecentFiles> RecentFileList;  // full paths, not cut
  int RecentFileCount = 0;
  // The report's lines as written, whole (a display copy, never saved).
  Arr1<std::string, kMessageLines> MessageText;
  int MessageLineCount = 0;
  int ProfileBitmap = -1;
  int ResultsPlotBitmap = -1;
  int TZPlotBitmap = -1;
  int QWPlotBitmap = -1;
  int LoadSettleBitmap = -1;
  int PileLengthBitmap = -1;
  int CurrentLayer = 1;
  int DetailsExpanded = 0;
  int SketchSectionType = 0;
};

extern ViewState gView;
