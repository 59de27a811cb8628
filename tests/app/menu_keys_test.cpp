// The keys of the menus: Alt and a letter opens one menu, a letter within
// an open menu chooses one item.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/app_fixture.h"

namespace {

// The key letter of a menu text: the character after a single "&" ("&&"
// shows an ampersand), lower case; none when the text marks none.
char KeyOf(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
  }
  return 0;
}

// Every key letter that more than one item of a level marks, with the items.
std::vector<std::string> SharedKeys(const std::vector<std::string>& level) {
  std::map<char, std::vector<std::string>> byKey;
  for (const std::string& text : level)
    if (const char key = KeyOf(text)) byKey[key].push_back(text);
  std::vector<std::string> shared;
  for (const auto& [key, texts] : byKey) {
    if (texts.size() < 2) continue;
    std::string line = std::string("'") + key + "':";
    for (const std::string& t : texts) line += " \"" + t + "\"";
    shared.push_back(line);
  }
  return shared;
}

void LevelsOf(const QJsonArray& items, std::vector<std::vector<std::string>>& levels) {
  std::vector<std::string> level;
  for (const QJsonValue& v : items) {
    const QJsonObject item = v.toObject();
    if (item.contains(QStringLiteral("text")))
      level.push_back(item.value(QStringLiteral("text")).toString().toStdString());
  }
  levels.push_back(level);
  for (const QJsonValue& v : items) {
    const QJsonObject item = v.toObject();
    if (item.contains(QStringLiteral("items")))
      LevelsOf(item.value(QStringLiteral("items")).toArray(), levels);
  }
}

TEST(MenuKeys, SharedKeysAreFound) {
  // Wrong: the check below would pass menus whose items share a key.
  EXPECT_EQ(KeyOf("Di&splay"), 's');
  EXPECT_EQ(KeyOf("Save && E&xit"), 'x');
  EXPECT_EQ(KeyOf("Run"), 0);
  EXPECT_EQ(SharedKeys({"&Define", "&display", "&Help", "Run"}),
            std::vector<std::string>{"'d': \"&Define\" \"&display\""});
  EXPECT_TRUE(SharedKeys({"&File", "&Define", "Di&splay", "Run", "Save"}).empty());
}

TEST_F(AppTest, NoTwoItemsOfAMenuLevelShareAKey) {
  // Wrong: two menus (Define and Display) marked the same Alt key, so that
  // the key opened only one of them; the same within any popup would make
  // a letter choose another item than the one the user reads.
  StartWithNewProject();
  const std::vector<std::vector<std::string>> shown = kit::test::MenuLevels();
  ASSERT_FALSE(shown.empty());
  ASSERT_FALSE(shown.front().empty());
  for (const auto& level : shown)
    for (const std::string& shared : SharedKeys(level)) ADD_FAILURE() << "shown: " << shared;

  // Every menu resource, also those of windows not open here.
  const std::filesystem::path dir =
      std::filesystem::path(MORVANE_TESTS_DIR).parent_path() / "resources" / "menus";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    QFile file(QString::fromStdString(entry.path().string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << entry.path();
    const QJsonObject menu = QJsonDocument::fromJson(file.readAll()).object();
    std::vector<std::vector<std::string>> levels;
    LevelsOf(menu.value(QStringLiteral("items")).toArray(), levels);
    ASSERT_FALSE(levels.front().empty()) << entry.path();
    for (const auto& level : levels)
      for (const std::string& shared : SharedKeys(level))
        ADD_FAILURE() << entry.path().filename() << ": " << shared;
    ++files;
  }
  EXPECT_GE(files, 1);
}

}  // namespace
