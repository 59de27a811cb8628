/*
 * Keeps the recent-file list in the settings store and in the File menu, and opens the user manual
 * and the online address through the desktop. AddRecentFile reorders gView.RecentFileList and
 * writes every slot back, and UpdateRecentFileMenu reads the slots again into that list and the
 * menu. The Help commands remember what they last handed the desktop, so that SayDesktopFailed,
 * called when the opener reports later, can name that manual or address.
 */
#include "project/recent_files.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "base/core/command_ids.h"
#include "base/core/text.h"
#include "base/view_state.h"
#include "kit/files.h"
#include "kit/messages.h"
#include "kit/settings.h"
#include "kit/trace.h"
#include "kit/windows.h"

namespace {

constexpr const char* kInstallKey = "HKEY_LOCAL_MACHINE\\Software\\Corvenna\\Morvane";

std::string ValueName(int k) { return "RecentFile" + std::to_string(k); }

// The error_code overload turns a missing or unreadable path into false rather than an exception.
bool IsFile(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec);
}

// The folder that holds the running program.
std::filesystem::path ProgramFolder() {
  // When the link cannot be read, the empty path returned makes ShowUserManual skip this place.
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : exe.parent_path();
}

// Only a web address is handed to the desktop, never a local program.
bool IsWebAddress(const std::string& s) {
  return (s.rfind("https://", 0) == 0 || s.rfind("http://", 0) == 0) &&
         s.find_first_of(" \t\r\n") == std::string::npos && s.size() > 8;
}

std::string OnlineResourceAddress() {
  std::string value;
  int status = -1;
  kit::IOsRegistryGet(kSettingsKey, value, kOnlineResourceValue, status);
  value = Trim(value);
  return status >= 0 && IsWebAddress(value) ? value : std::string();
}

}  // namespace

// An entry already in the list moves to the head, and the ones before it shift down by one. For
// example, a match at slot 3 copies slot 2 into 3 and slot 1 into 2, and later slots stay. A new
// entry shifts every slot, so the last one is lost. Blank input changes nothing.
void AddRecentFile(const std::string& path) {
  Arr1<std::string, kRecentFiles>& list = gView.RecentFileList;
  const std::string entry = TrimRight(path);
  if (entry.empty()) return;
  // Entries are compared exactly: paths that differ only in letter case are
  // different files on this system.
  int found = kRecentFiles;  // no match: the last entry drops out
  for (int k = 1; k <= kRecentFiles; ++k) {
    if (TrimRight(list[k]) == entry) {
      found = k;
      break;
    }
  }
  for (int k = found; k > 1; --k) list[k] = list[k - 1];
  list[1] = entry;
  gView.RecentFileCount = kRecentFiles;
  // Every slot is written, empty ones included, so the store holds exactly the list.
  for (int k = 1; k <= kRecentFiles; ++k)
    kit::IOsRegistryPut(kSettingsKey, TrimRight(list[k]), ValueName(k));
}

void UpdateRecentFileMenu() {
  gView.RecentFileCount = 0;
  for (int k = 1; k <= kRecentFiles; ++k) {
    std::string value;
    int status = -1;
    kit::IOsRegistryGet(kSettingsKey, value, ValueName(k), status);
    // A value that cannot be read is written back as empty, so the next read finds it, and its
    // slot shows as an empty entry.
    if (status < 0) {
      kit::IOsRegistryPut(kSettingsKey, "", ValueName(k));
      value.clear();
    }
    gView.RecentFileList[k] = TrimRight(value);
    // Slot k maps to the k-th consecutive command from cmd::RecentFile1, and the leading "&k"
    // makes the slot number the item's menu key.
    const int item = cmd::RecentFile1 + k - 1;
    if (gView.RecentFileList[k].empty()) {
      kit::WMenuSetString(item, "Empty");
      kit::WMenuSetState(item, 1, 0);
    } else {
      ++gView.RecentFileCount;
      kit::WMenuSetString(item, "&" + std::to_string(k) + " " + gView.RecentFileList[k]);
      kit::WMenuSetState(item, 1, 1);
    }
  }
  kit::WMenuSetState(cmd::PopupRecentFiles, 1, gView.RecentFileCount > 0 ? 1 : 0);
  kit::WMenuSetState(cmd::OnlineResource, 1, OnlineResourceAddress().empty() ? 0 : 1);
}

namespace {

// What Help hands the desktop last, to name it when the desktop's opener
// says later that it could not open it.
std::string& ManualHandedOver() {
  static std::string path;
  return path;
}
std::string& AddressHandedOver() {
  static std::string address;
  return address;
}

// Why the desktop did not open a document, in words a user can act on:
// each names what is missing and the Debian package that brings it.
std::string WhyNotOpened(kit::DesktopOpening how, const std::string& program) {
  switch (how) {
    case kit::DesktopOpening::NoOpener:
      return "the desktop's opener, xdg-open, is not installed (Debian package xdg-utils)";
    case kit::DesktopOpening::NoProgram:
      return "no program on this machine opens " + program;
    default:
      return {};
  }
}

void SayManualNotOpened(const std::string& path, const std::string& why,
                        const std::string& remedy) {
  kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                   "The desktop could not open the user manual: " + why +
                       ".\rThe manual stands at\r" + path + "\r" + remedy,
                   "Morvane User Manual");
}

void SayAddressNotOpened(const std::string& address, const std::string& why,
                         const std::string& remedy) {
  kit::WMessageBox(
      kit::kOkOnly, kit::kExclamationIcon, 1,
      "The desktop could not open the web address\r" + address + "\r(" + why + "). " + remedy,
      "Online Resource");
}

constexpr const char* kInstallOpener =
    "Install xdg-utils and a PDF viewer (for example Debian's evince), or open the manual with a "
    "PDF viewer.";
constexpr const char* kInstallViewer =
    "Install a PDF viewer (for example Debian's evince), or open the manual with one.";

}  // namespace

// The places are tried in order: the install folder from the settings store, the program's folder,
// then the full path kit gives for the bare name.
void ShowUserManual() {
  std::vector<std::filesystem::path> places;
  std::string installDir;
  int status = -1;
  kit::IOsRegistryGet(kInstallKey, installDir, "InstallDir", status);
  if (status >= 0 && !Trim(installDir).empty())
    places.push_back(std::filesystem::path(Trim(installDir)) / kUserManualName);
  const std::filesystem::path programFolder = ProgramFolder();
  if (!programFolder.empty()) places.push_back(programFolder / kUserManualName);
  std::string here;
  kit::IOsFullPathname(kUserManualName, here);
  if (!here.empty()) places.push_back(here);

  for (const std::filesystem::path& p : places) {
    if (!IsFile(p)) continue;
    // Where the desktop cannot open it, the user is told what is missing
    // and where the manual stands, to open it by hand.
    ManualHandedOver() = p.string();
    // Any outcome other than a started opener or a missing opener is reported as no program for
    // PDF files. Either way, the search ends at the first file found.
    const kit::DesktopOpening how = kit::KitShowHelp(p.string());
    if (how == kit::DesktopOpening::NoOpener)
      SayManualNotOpened(p.string(), WhyNotOpened(how, "PDF files"), kInstallOpener);
    else if (how != kit::DesktopOpening::Started)
      SayManualNotOpened(p.string(), WhyNotOpened(kit::DesktopOpening::NoProgram, "PDF files"),
                         kInstallViewer);
    return;
  }
  // This is reached only when no place holds a regular file, and the message lists each place
  // tried.
  std::string lookedIn;
  for (const std::filesystem::path& p : places) lookedIn += "\r" + p.string();
  kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                   std::string("The user manual \"") + kUserManualName +
                       "\" was not found. It was looked for at" + lookedIn,
                   "Morvane User Manual");
}

void ShowOnlineResource() {
  const std::string address = OnlineResourceAddress();
  // The user is not told here, because UpdateRecentFileMenu greys the menu item whenever it finds
  // no address.
  if (address.empty()) {
    kit::KitDebugText("Online Resource: no web address is set");
    return;
  }
  // The address is stored before the hand-over so that a failure the opener reports later can
  // still name it.
  AddressHandedOver() = address;
  const kit::DesktopOpening how = kit::KitShowHelp(address);
  if (how == kit::DesktopOpening::NoOpener)
    SayAddressNotOpened(address, WhyNotOpened(how, ""),
                        "Install xdg-utils, or open the address in a web browser.");
  else if (how != kit::DesktopOpening::Started)
    SayAddressNotOpened(address, "no web browser was found", "Open the address in a web browser.");
}

// A negative status means the opener did not run at all. Nothing is said when no address or manual
// of the given kind has been handed over yet.
void SayDesktopFailed(int status, int kind) {
  const std::string why =
      "its opener, xdg-open, reported a failure (" +
      (status < 0 ? std::string("it did not run") : "status " + std::to_string(status)) + ")";
  if (kind == kit::kDesktopWebAddress && !AddressHandedOver().empty())
    SayAddressNotOpened(AddressHandedOver(), why,
                        "Check that a web browser is installed, or open the address in one.");
  else if (kind == kit::kDesktopFile && !ManualHandedOver().empty())
    SayManualNotOpened(ManualHandedOver(), why, kInstallViewer);
}
