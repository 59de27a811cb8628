#pragma once
// Windows of the program: the main window (0) and its panes, and the menu
// and tool-bar resources the shell loads.

constexpr int kMainWindow = 0;
constexpr int kInputPane = 1;
constexpr int kPicturePane = 2;
constexpr int kProfileView = 3;

constexpr int kMainMenu = 30001;
constexpr int kMainToolBar = 30101;

// The close box (and Cancel) of every dialog.
constexpr int kCloseButton = 2;

// Title of the main window while no project is shown.
inline constexpr const char* kStartTitle =
    "Morvane - Analysis for Single Piles under Axial Loading";
