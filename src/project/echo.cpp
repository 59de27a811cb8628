// Writing the text echo beside the project file.
#include <algorithm>
#include <cctype>

#include "base/core/text.h"
#include "kit/binary_file.h"
#include "kit/messages.h"
#include "project/core/echo_text.h"
#include "project/project_file.h"

std::string EchoPathForProject(const std::string& projectPath) {
  std::string p = TrimRight(projectPath);
  std::string ending = p.size() >= 4 ? p.substr(p.size() - 4) : std::string();
  std::transform(ending.begin(), ending.end(), ending.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  // A name without the project ending keeps all of itself.
  if (ending == ".WQN") p.resize(p.size() - 4);
  return p + ".DAT";
}

bool WriteProjectEcho(const std::string& path) {
  const std::string target = TrimRight(path);
  if (kit::KitReplaceFile(target, ProjectEchoText(gProject, gResults))) return true;
  kit::WMessageBox(kit::kOkOnly, kit::kExclamationIcon, 1,
                   "The text echo of the project could not be written:\r\n" + target +
                       "\r\n\r\nAny earlier echo is unchanged.",
                   "Morvane");
  return false;
}
