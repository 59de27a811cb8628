#include "project/project_file.h"

#include <memory>

#include "base/core/text.h"
#include "base/view_state.h"
#include "base/window_ids.h"
#include "kit/binary_file.h"
#include "kit/dialogs.h"
#include "kit/files.h"
#include "kit/kit.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "kit/windows.h"
#include "project/core/echo_text.h"
#include "project/core/project_data.h"
#include "project/core/project_file_format.h"
#include "project/core/result_data.h"
#include "project/project_ids.h"
#include "project/unit_switch.h"

namespace {

constexpr const char* kTitle = "Morvane";
constexpr const char* kMakerLine = "Halvorne Geotechnical Software";
constexpr const char* kContactLine =
    "For more details, please contact Halvorne via support@halvorne.example or "
    "www.halvorne.example";

// The long-message layout: product line, maker line, a rule, the message
// between blank lines, the contact line.
std::string LongMessage(const std::string& message) {
  return std::string("Halvorne Morvane Version 2.3\r\n") + kMakerLine + "\r\n" +
         std::string(55, '_') + "\r\n \r\n" + message + "\r\n \r\n" + kContactLine;
}

KnownProjectFile& Known() {
  static KnownProjectFile known;
  return known;
}

void Remember(const std::string& path, std::string bytes) {
  Known() = {path, std::move(bytes), std::make_shared<const ProjectDataSet>(gProject)};
}

void RefuseVersion() {
  kit::KitDebugText("run to here?");
  const int answer = kit::WMessageBox(
      kit::kOkOnly, kit::kExclamationIcon, 1,
      LongMessage("Only the input files of Morvane " + ReadVersionsText() +
                  " can be opened by the program."),
      kTitle);
  if (answer == 1) {
    // Offer a new project or another file instead.
    kit::WDialogLoad(kStartDialog);
    kit::WDialogSelect(kStartDialog);
    kit::KitPause(50);
    gView.ActiveDialogState = kStateStart;
    kit::WDialogShow(kit::kDefaultPosition, kit::kDefaultPosition, 0, kit::kSemiModeless);
  } else {
    kit::KitSelectWindow(kMainWindow);
  }
}

}  // namespace

void ReadProjectFile(const std::string& path, int& status, const StoredResultsJudge& judge) {
  status = -1;
  std::string placeholder(17, 'x');
  placeholder.resize(kProjectFileHeaderWidth, ' ');
  kit::KitDebugText(placeholder);

  // The file is opened and read once, whole; everything after works on the
  // bytes, so a file that changes or vanishes meanwhile cannot end the
  // program half-way through.
  const std::string name = TrimRight(path);
  const int handle = kit::IFileOpen(name, kit::kFileRead);
  if (handle < 0) {
    // Only a regular file is read: a FIFO, a folder or a device in the
    // project's place is named for what it is.
    const std::string kind = kit::KitNotAFile(name);
    kit::WMessageBox(kit::kOkOnly, kit::kStopIcon, 1,
                     "Could not open file:\r\n" + Trim(path) +
                         (kind.empty() ? std::string() : "\r\n\r\n" + kind),
                     kTitle);
    return;
  }
  std::string bytes;
  const bool read = kit::KitReadRest(handle, bytes);
  kit::KitCloseFile(handle);
  if (!read) {
    kit::WMessageBox(kit::kOkOnly, kit::kStopIcon, 1,
                     "Error in opening the input file\r\n" + Trim(path), kTitle);
    return;
  }
  kit::KitDebugText(std::string_view(bytes).substr(0, kProjectFileHeaderWidth));

  if (ProjectFileVersionOf(bytes) == kVersionUnknown) {
    RefuseVersion();
    return;
  }

  // Read into copies of the current data, so that the fields a file does
  // not hold keep their values and a refused file changes nothing.
  auto project = std::make_unique<ProjectDataSet>(gProject);
  int selectedResultPlot = gView.SelectedResultPlot;
  auto results = std::make_unique<ResultDataSet>(gResults);
  ProjectFileReadOutcome outcome = ParseProjectFile(bytes, *project, selectedResultPlot, *results);
  if (!outcome.accepted) {
    status = 0;
    kit::WMessageBox(kit::kOkOnly, kit::kStopIcon, 1,
                     "The project file cannot be opened:\r\n" + Trim(path) + "\r\n\r\n" +
                         outcome.problem + "\r\n\r\nThe current project is unchanged.",
                     kTitle);
    return;
  }
  // Shown results are those a run of the shown input gives.
  KeepStoredResultsThatBelong(*project, *results, outcome, judge);
  gProject = *project;
  gView.SelectedResultPlot = selectedResultPlot;
  gResults = *results;
  // What a unit switch made of the project before is nothing of this one.
  ForgetUnitSwitch();
  Remember(name, std::move(bytes));
  status = 1;
  if (outcome.resultsDropped || outcome.valuesOutsideRange || outcome.misplacedDowndrag) {
    kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                     Trim(path) + "\r\n\r\n" + outcome.problem, kTitle);
  }
  kit::KitSelectWindow(kMainWindow);
}

const KnownProjectFile& ProjectFileAsKnown() { return Known(); }

namespace {
// What is on disk after a failed save, said of the file by its name.
void SayNotSaved(const std::string& path, const std::string& why) {
  const std::string name = Trim(path);
  kit::KitDebugText("Project file not saved: " + name + ": " + why);
  const char* left = kit::KitIsLink(name)       ? "The link and the file it leads to are unchanged."
                     : kit::KitFileExists(name) ? "The file on disk is unchanged."
                                                : "No project file was written.";
  kit::WMessageBox(kit::kOkOnly, kit::kStopIcon, 1,
                   "The project file could not be saved:\r\n" + name + "\r\n\r\n" +
                       (why.empty() ? std::string() : why + "\r\n") + left,
                   kTitle);
}
}  // namespace

// The project file is the project; the echo is only a readable copy of it.
// So the project file is replaced first and on its own, and an echo that
// cannot be written neither blocks nor undoes that save: the user is told
// the project was saved and which echo was not.
bool WriteProjectFile(const std::string& path) {
  const std::string name = TrimRight(path);
  std::string why;
  std::string bytes = SerializeProjectFile(gProject, gView.SelectedResultPlot, gResults);
  if (!kit::KitReplaceFile(name, bytes, &why)) {
    SayNotSaved(path, why);
    return false;
  }
  Remember(name, std::move(bytes));
  // The echo goes beside the file the project was written to, at the end
  // of any links, where it describes that file.
  std::string target = name;
  kit::KitSaveTarget(name, target);
  const std::string echo = EchoPathForProject(target);
  // An echo name that leads to the project file itself (a link, or a second
  // name of the same file) would replace the project just saved with text.
  if (kit::KitSameFile(echo, target)) {
    SayEchoNotWritten(echo,
                      "Its name leads to the project file itself; the echo would replace the "
                      "project.",
                      name);
  } else if (!kit::KitReplaceFile(echo, ProjectEchoText(gProject, gResults), &why)) {
    SayEchoNotWritten(echo, why, name);
  }
  return true;
}
