// Resources compiled into the program (dialogs, menus, tool bars, icons),
// parsed once and kept.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <map>
#include <string>

#include "kit/dialogs.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"

namespace kit {
namespace state {

// Candidates are the test dialog folders, most recently added first, then the built-in
// ":/<folder>/<id>.json". A candidate that cannot be opened is skipped. A readable but malformed
// one stops the search and returns empty; it does not fall through to the next candidate.
QJsonObject Resource(const QString& folder, int id) {
  static std::map<QString, QJsonObject> cache;
  const QString name = QStringLiteral("%1.json").arg(id);
  QStringList candidates;
  if (folder == QStringLiteral("dialogs")) {
    for (const QString& dir : Script().dialogDirs) candidates << QDir(dir).filePath(name);
  }
  candidates << QStringLiteral(":/%1/%2").arg(folder, name);
  for (const QString& path : candidates) {
    // The cache is checked per candidate, so a cached built-in is used only after no test folder
    // supplied the file.
    auto hit = cache.find(path);
    if (hit != cache.end()) return hit->second;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject()) {
      detail::RecordError(kErrResource, QStringLiteral("resource %1 is malformed: %2 at %3")
                                            .arg(path, err.errorString())
                                            .arg(err.offset));
      return {};
    }
    // Test folders change between tests; only the built-in resources are kept.
    if (path.startsWith(QLatin1Char(':'))) cache[path] = doc.object();
    return doc.object();
  }
  // Reached only when no candidate could be opened at all.
  detail::RecordError(kErrResource, QStringLiteral("no resource %1/%2").arg(folder, name));
  return {};
}

// Only icons that exist are cached, so a missing id is looked up and recorded as an error again on
// every call.
QIcon IconResource(int id) {
  static std::map<int, QIcon> cache;
  auto hit = cache.find(id);
  if (hit != cache.end()) return hit->second;
  const QString path = QStringLiteral(":/icons/%1.png").arg(id);
  if (!QFile::exists(path)) {
    detail::RecordError(kErrResource, QStringLiteral("no icon %1").arg(id));
    return {};
  }
  QIcon icon(path);
  cache[id] = icon;
  return icon;
}

QString ColourName(int rgb) {
  // For example, 0x336699 unpacks to red 0x99, green 0x66, blue 0x33, giving "#996633".
  return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff).name();
}

}  // namespace state

namespace detail {
QJsonObject DialogResource(int dialogId) {
  return state::Resource(QStringLiteral("dialogs"), dialogId);
}
}  // namespace detail

// Returns the "format" of the first control whose "id" equals field. A missing dialog, control or
// key gives "". A control with no "id" reads as 0 and so matches field 0.
std::string KitFieldFormat(int id, int field) {
  const QJsonArray controls =
      detail::DialogResource(id).value(QStringLiteral("controls")).toArray();
  for (const QJsonValue& v : controls) {
    const QJsonObject c = v.toObject();
    if (c.value(QStringLiteral("id")).toInt() == field)
      return c.value(QStringLiteral("format")).toString().toStdString();
  }
  return {};
}

}  // namespace kit
