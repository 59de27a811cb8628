// Writing the text echo beside the project file.
#include <algorithm>
#include <cctype>

#include "base/core/text.h"
#include "kit/binary_file.h"
#include "kit/files.h"
#include "kit/messages.h"
#include "kit/trace.h"
#include "project/core/echo_text.h"
#include "project/project_file.h"

// Only the last four characters are compared, upper-cased. For example, "Pile.wqn  " trims to
// "Pile.wqn" and becomes "Pile.DAT", "Pile.txt" becomes "Pile.txt.DAT", and a name under four
// characters just gets ".DAT" added.
std::string EchoPathForProject(const std::string& projectPath) {
  std::string p = TrimRight(projectPath);
  std::string ending = p.size() >= 4 ? p.substr(p.size() - 4) : std::string();
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // A name without the project ending keeps all of itself.
  if (ending == ".WQN") p.resize(p.size() - 4);
  return p + ".DAT";
}

void SayEchoNotWritten(const std::string& echo, const std::string& why,
                       const std::string& savedProject) {
  kit::KitDebugText("Echo not written: " + echo + ": " + why);
  std::string text;
  if (!savedProject.empty()) text = "The project was saved:\r\n" + Trim(savedProject) + "\r\n\r\n";
  text += "Its text echo could not be written:\r\n" + echo + "\r\n\r\n";
  if (!why.empty()) text += why + "\r\n";
  // The same-file case is tested first because a name that reaches the saved project must be
  // described as leaving that file as saved, not as an older echo.
  if (!savedProject.empty() && kit::KitSameFile(echo, Trim(savedProject)))
    text += "The project file is left as saved.";
  else if (kit::KitIsLink(echo))
    text += "The link and the file it leads to are unchanged.";
  else if (kit::KitFileExists(echo))
    text += "The echo on disk is an earlier one that does not show this save.";
  else
    text += "There is no echo file.";
  kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1, text, "Morvane");
}

bool WriteProjectEcho(const std::string& path) {
  const std::string target = TrimRight(path);
  std::string why;
  if (kit::KitReplaceFile(target, ProjectEchoText(gProject, gResults), &why)) return true;
  // An empty saved-project name keeps the message to the echo alone, without the lines about the
  // saved project.
  SayEchoNotWritten(target, why, std::string());
  return false;
}
