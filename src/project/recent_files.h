#pragma once
// The four project files used last, kept in the settings store, and the
// Help menu.
#include <string>

// Settings key of the program.
inline constexpr const char* kSettingsKey = "HKEY_CURRENT_USER\\Software\\QMK\\Morvane";
// Name of the value that holds the address of "Online Resource"; there is
// no built-in address.
inline constexpr const char* kOnlineResourceValue = "OnlineResource";
inline constexpr const char* kUserManualName = "User Manual for Morvane.pdf";

// Puts `path` at the head of the list and stores the list.
void AddRecentFile(const std::string& path);
// Reads the list from the settings store into the File > Recent Files menu
// (empty entries greyed) and sets Help > Online Resource by whether an
// address is set. Start-up calls it once the main window is open.
void UpdateRecentFileMenu();

// Help > Morvane User Manual (40009, 40107) and Help > Online Resource
// (40015).
void ShowUserManual();
void ShowOnlineResource();
// The desktop's opener said, after Help came back, that it could not open
// what Help handed it (a DesktopFailedEvent: its exit status, and whether it
// was a file or a web address): the user is told, as Help tells at once
// what it finds missing.
void SayDesktopFailed(int status, int kind);
