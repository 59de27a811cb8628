// Start-up, shut-down, errors, the trace file, pauses, machine facts, dates,
// settings, file queries and opening documents.
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "base/core/edit_descriptor.h"
#include "base/core/text.h"
#include "kit/dates.h"
#include "kit/dialog_registry.h"
#include "kit/files.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"
#include "kit/settings.h"
#include "kit/trace.h"

namespace kit {

namespace detail::texts {

QString Q(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString TrimRight(QString s) {
  while (!s.isEmpty() && s.back().isSpace()) s.chop(1);
  return s;
}

QString ToLines(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

}  // namespace detail::texts

using detail::texts::Q;
using detail::texts::TrimRight;

namespace {

struct CoreState {
  int lastError = 0;
  QString lastErrorText;
  int errorMode = 2;
  int fillDepth = 0;
  // Trace file: chosen and created anew by the first line of the run.
  QString tracePath;      // empty: not yet chosen
  QString traceOverride;  // set by the test seam
  bool traceBroken = false;
};
CoreState& Core() {
  static CoreState s;
  return s;
}

std::string S(const QString& s) { return s.toStdString(); }

// Opens the trace file for appending, creating it anew at the first line of
// the run; falls back to "debug.txt" and "debug.dat" when "debug" cannot be
// created (a folder of that name, no write permission).
bool OpenTrace(QFile& f) {
  CoreState& c = Core();
  if (c.traceBroken) return false;
  if (c.tracePath.isEmpty()) {
    QStringList candidates;
    if (!c.traceOverride.isEmpty()) {
      candidates << c.traceOverride;
    } else {
      candidates << QStringLiteral("debug") << QStringLiteral("debug.txt")
                 << QStringLiteral("debug.dat");
    }
    for (const QString& name : candidates) {
      QFile probe(name);
      if (probe.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        c.tracePath = QFileInfo(name).absoluteFilePath();
        break;
      }
    }
    if (c.tracePath.isEmpty()) {
      c.traceBroken = true;
      return false;
    }
  }
  f.setFileName(c.tracePath);
  return f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

QString DebugLabel(std::string_view label) {
  QString l = TrimRight(Q(label));
  if (l.endsWith(QLatin1Char('='))) return l + QLatin1Char(' ');
  return l + QStringLiteral(" = ");
}

}  // namespace

namespace detail {

// The trace stays a text a person can read, whatever a line quotes (the
// first bytes of a file that is no project, a damaged name).
void TraceLine(const QString& line) {
  QFile f;
  if (!OpenTrace(f)) return;
  const QByteArray utf8 = line.toUtf8();
  const std::string text = PrintableText(std::string_view(utf8.constData(), utf8.size()));
  f.write(text.data(), static_cast<qint64>(text.size()));
  f.write("\n", 1);
}

void RecordError(int code, const QString& what) {
  Core().lastError = code;
  Core().lastErrorText = what;
  if (Core().errorMode != 0) {
    TraceLine(QStringLiteral("Toolkit error %1: %2").arg(code).arg(what));
  }
}

void RecordInputError(int code, const QString& what) {
  Core().lastError = code;
  Core().lastErrorText = what;
  if (Core().errorMode != 0) TraceLine(what);
}

void RecordRefusal(int dialog, int field, const QString& what) {
  RecordInputError(kErrRefused, what);
  dlg::Registry& r = dlg::Reg();
  if (r.refusedField == 0) {
    r.refusedDialog = dialog;
    r.refusedField = field;
  }
}

bool ProgramIsFilling() { return Core().fillDepth > 0; }
FillGuard::FillGuard() { ++Core().fillDepth; }
FillGuard::~FillGuard() { --Core().fillDepth; }

bool TestMode() { return state::Script().testMode; }

}  // namespace detail

namespace state {
TestScript& Script() {
  static TestScript s;
  return s;
}
long long ClockMs() {
  if (Script().clockMs) return *Script().clockMs;
  static QElapsedTimer steady;
  if (!steady.isValid()) steady.start();
  return steady.elapsed();
}
void SetDialogAnswer(int answer) { detail::NoteCommonDialogAnswer(answer); }
int DialogAnswer() { return detail::CommonDialogAnswer(); }
std::vector<std::string>& CommandWords() {
  static std::vector<std::string> w;
  return w;
}
void ResetCore() {
  CoreState& c = Core();
  c.lastError = 0;
  c.lastErrorText.clear();
  c.errorMode = 2;
  detail::TakeGraphicsError();
  detail::NoteCommonDialogAnswer(0);
}
}  // namespace state

namespace test {
void SetTraceFile(const std::string& path) {
  Core().traceOverride = QString::fromStdString(path);
  Core().tracePath.clear();
  Core().traceBroken = false;
}
}  // namespace test

// --- start-up and shut-down ---------------------------------------------------

void KitStartup(int argc, char** argv) {
  static int appArgc = 0;
  if (!QApplication::instance()) {
    // The application object keeps a reference to argc for its whole life;
    // it takes its own options (such as -platform) out of the command line.
    static char appName[] = "morvane";
    static char* fallbackArgv[] = {appName, nullptr};
    if (argc > 0 && argv) {
      appArgc = argc;
      new QApplication(appArgc, argv);
      argc = appArgc;
    } else {
      appArgc = 1;
      new QApplication(appArgc, fallbackArgv);
    }
  }
  // Words scripted by a test stand for the command line.
  if (argc > 0 && argv && !state::Script().argumentsScripted) {
    auto& words = state::CommandWords();
    words.clear();
    for (int i = 1; i < argc; ++i) words.emplace_back(argv[i] ? argv[i] : "");
  }
  Core().errorMode = 2;
}

void KitShutdown() {
  state::ResetDialogs();
  state::ResetWindows();
  detail::ResetGraphics();
}

void KitErrorMode(int mode) { Core().errorMode = mode; }

void KitOption(int, int) {}

int KitSystemInfo(int code) {
  const auto& script = state::Script();
  if (code == 1 && script.screenWidth > 0) return script.screenWidth;
  if (code == 2 && script.screenHeight > 0) return script.screenHeight;
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 0;
  if (code == 1) return screen->geometry().width();
  if (code == 2) return screen->geometry().height();
  return 0;
}

void KitCommandArgument(int n, std::string& word) {
  const auto& words = state::CommandWords();
  word.clear();
  if (n >= 1 && n <= static_cast<int>(words.size())) word = words[static_cast<std::size_t>(n - 1)];
}

[[noreturn]] void KitExitProcess(int status) {
  KitShutdown();
  if (detail::TestMode()) throw test::ProgramExit{true, status};
  std::fflush(nullptr);
  std::exit(status);
}

[[noreturn]] void KitAbnormalExit() {
  if (detail::TestMode()) {
    KitShutdown();
    throw test::ProgramExit{true, 1};
  }
  std::fflush(nullptr);
  std::_Exit(1);
}

void KitPause(int hundredths) {
  if (hundredths <= 0) {
    QCoreApplication::processEvents();
    return;
  }
  QElapsedTimer timer;
  timer.start();
  const qint64 total = static_cast<qint64>(hundredths) * 10;
  while (timer.elapsed() < total) {
    const qint64 left = total - timer.elapsed();
    QCoreApplication::processEvents(QEventLoop::AllEvents,
                                    static_cast<int>(std::max<qint64>(left, 1)));
    if (timer.elapsed() < total)
      QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 5)));
  }
}

int KitErrorInfo(int code) {
  // The graphics layer keeps its own last error; the later of the two counts.
  if (const int g = detail::TakeGraphicsError(); g != 0) Core().lastError = g;
  const int e = Core().lastError;
  if (code == 1) {
    Core().lastError = 0;
    Core().lastErrorText.clear();
  }
  return e;
}

std::string KitErrorText(int code, int error) {
  if (code == 2) return error == 0 ? std::string() : std::string(std::strerror(error));
  return S(Core().lastErrorText);
}

int KitLastSystemError() { return errno; }

void KitJustify(std::string& text, char mode) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return;
  const std::size_t last = text.find_last_not_of(' ');
  const std::string core = text.substr(first, last - first + 1);
  const std::size_t spare = text.size() - core.size();
  std::size_t before = 0;
  switch (mode) {
    case 'R':
    case 'r':
      before = spare;
      break;
    case 'C':
    case 'c':
      before = spare / 2;
      break;
    default:
      before = 0;
      break;
  }
  text = std::string(before, ' ') + core + std::string(spare - before, ' ');
}

// --- trace ----------------------------------------------------------------------

// Escaped before it becomes a Qt text, which would turn bytes that are no
// UTF-8 into replacement marks and lose them.
void KitDebugText(std::string_view text) { detail::TraceLine(Q(PrintableText(text))); }

namespace {
// A number field that does not fit, wherever it was formatted, is told to
// the trace file.
[[maybe_unused]] const bool kFieldOverflowsTraced =
    (SetFieldOverflowReport([](const std::string& line) { KitDebugText(line); }), true);
}  // namespace
void KitDebugInteger(std::string_view label, int value) {
  detail::TraceLine(DebugLabel(label) + QString::number(value));
}
void KitDebugDouble(std::string_view label, double value) {
  detail::TraceLine(DebugLabel(label) + QString::number(value, 'g', 15));
}
void KitDebugReal(std::string_view label, float value) {
  detail::TraceLine(DebugLabel(label) + QString::number(static_cast<double>(value), 'g', 7));
}
void KitDebugLogical(std::string_view label, bool value) {
  detail::TraceLine(DebugLabel(label) + (value ? QStringLiteral("T") : QStringLiteral("F")));
}

// --- dates ----------------------------------------------------------------------

void KitCurrentDate(int& year, int& month, int& day) {
  if (state::Script().today) {
    year = (*state::Script().today)[0];
    month = (*state::Script().today)[1];
    day = (*state::Script().today)[2];
    return;
  }
  const QDate d = QDate::currentDate();
  year = d.year();
  month = d.month();
  day = d.day();
}

std::string KitFormatDate(int year, int month, int day, int options) {
  char buf[32];
  switch (options) {
    case 1:
      std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", month, day, year);
      break;
    case 2:
      std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
      break;
    default:
      std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", day, month, year);
      break;
  }
  return buf;
}

// --- settings -------------------------------------------------------------------

namespace {
struct SettingsPlace {
  bool valid = false;
  bool machine = false;
  QString organisation;
  QString application;
  QString group;
};

// "HKEY_CURRENT_USER\Software\QMK\Morvane[\Group...]".
SettingsPlace ParseKey(std::string_view key) {
  SettingsPlace p;
  QStringList parts =
      Q(key).trimmed().split(QRegularExpression(QStringLiteral("[\\\\/]+")), Qt::SkipEmptyParts);
  if (parts.size() < 3) return p;
  const QString hive = parts.takeFirst().toUpper();
  if (hive == QStringLiteral("HKEY_CURRENT_USER") || hive == QStringLiteral("HKCU")) {
    p.machine = false;
  } else if (hive == QStringLiteral("HKEY_LOCAL_MACHINE") || hive == QStringLiteral("HKLM")) {
    p.machine = true;
  } else {
    return p;
  }
  if (parts.first().compare(QStringLiteral("Software"), Qt::CaseInsensitive) == 0)
    parts.removeFirst();
  if (parts.size() < 2) return p;
  p.organisation = parts.takeFirst();
  p.application = parts.takeFirst();
  p.group = parts.join(QLatin1Char('/'));
  p.valid = true;
  return p;
}

std::unique_ptr<QSettings> OpenSettings(const SettingsPlace& p) {
  const auto scope = p.machine ? QSettings::SystemScope : QSettings::UserScope;
  QString dir = state::Script().settingsDir;
  // Tests never touch the user's own settings.
  if (dir.isEmpty() && detail::TestMode()) {
    dir =
        QDir(QDir::tempPath())
            .filePath(
                QStringLiteral("morvane-test-settings-%1").arg(QCoreApplication::applicationPid()));
  }
  if (!dir.isEmpty()) {
    const QString file =
        QDir(dir).filePath((p.machine ? QStringLiteral("machine/") : QString()) + p.organisation +
                           QLatin1Char('/') + p.application + QStringLiteral(".ini"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
  }
  return std::make_unique<QSettings>(QSettings::IniFormat, scope, p.organisation, p.application);
}
}  // namespace

void IOsRegistryGet(std::string_view key, std::string& value, std::string_view name, int& status) {
  value.clear();
  status = -1;
  const SettingsPlace p = ParseKey(key);
  if (!p.valid) {
    detail::RecordError(kErrSettings, QStringLiteral("unknown settings key ") + Q(key));
    return;
  }
  auto s = OpenSettings(p);
  if (!p.group.isEmpty()) s->beginGroup(p.group);
  const QString n = Q(name);
  if (!s->contains(n)) return;
  value = S(s->value(n).toString());
  status = 0;
}

void IOsRegistryPut(std::string_view key, std::string_view value, std::string_view name) {
  const SettingsPlace p = ParseKey(key);
  if (!p.valid || p.machine) {
    detail::RecordError(kErrSettings, QStringLiteral("settings key not writable: ") + Q(key));
    return;
  }
  auto s = OpenSettings(p);
  if (!p.group.isEmpty()) s->beginGroup(p.group);
  s->setValue(Q(name), Q(value));
  s->sync();
  if (s->status() != QSettings::NoError) {
    detail::RecordError(kErrSettings, QStringLiteral("settings not written: ") + Q(key));
  }
}

// --- files ----------------------------------------------------------------------

bool KitFileExists(std::string_view path) {
  const QString p = TrimRight(Q(path));
  if (p.isEmpty()) return false;
  const QFileInfo info(p);
  return info.exists() && info.isFile();
}

void IOsDirName(std::string& dir) { dir = S(QDir::toNativeSeparators(QDir::currentPath())); }

bool IOsChangeDir(std::string_view dir) {
  const QString folder = TrimRight(Q(dir)).trimmed();
  if (QDir::setCurrent(folder)) return true;
  detail::RecordError(kErrFile, QStringLiteral("cannot change to folder %1").arg(folder));
  return false;
}

void IOsFullPathname(std::string_view name, std::string& full) {
  full = S(QDir::toNativeSeparators(QFileInfo(TrimRight(Q(name)).trimmed()).absoluteFilePath()));
}

namespace {

// How long the opener has to say that it could not open a document. One
// still running after this has found its program: where no desktop
// environment takes the document over, xdg-open runs the viewer and waits
// until it is closed, and how that viewer ends is no failure to open.
constexpr qint64 kOpenerAnswer_ms = 15000;

// The folders the desktop's programs declare themselves in, as the
// freedesktop base-directory rules give them.
QStringList ApplicationFolders() {
  QString home = qEnvironmentVariable("XDG_DATA_HOME");
  if (home.isEmpty()) home = QDir::homePath() + QStringLiteral("/.local/share");
  QString shared = qEnvironmentVariable("XDG_DATA_DIRS");
  if (shared.isEmpty()) shared = QStringLiteral("/usr/local/share:/usr/share");
  QStringList folders;
  for (const QString& d : QStringList{home} + shared.split(QLatin1Char(':'), Qt::SkipEmptyParts))
    folders << d + QStringLiteral("/applications");
  return folders;
}

// Whether a program of the desktop opens documents of this type: one of
// its desktop entries names the type (or an alias of it). Only files are
// read, each as far as an entry can reasonably go, so nothing here waits
// on a device or a pipe, and no program is run to ask.
bool DesktopHasProgramFor(const QString& file) {
  // The program's own documents by their names, which needs no type
  // database; anything else as the database on the machine reads it.
  QStringList names;
  if (QFileInfo(file).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
    names << QStringLiteral("application/pdf") << QStringLiteral("application/x-pdf");
  const QMimeType type = QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension);
  names << type.aliases() << type.name();
  constexpr qint64 kLargestEntry = 256 * 1024;
  for (const QString& folder : ApplicationFolders()) {
    QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files | QDir::Readable,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile entry(it.next());
      if (!QFileInfo(entry).isFile() || entry.size() > kLargestEntry) continue;
      if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
      bool inEntry = false, hidden = false, opens = false;
      for (const QByteArray& raw : entry.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
          inEntry = line == QStringLiteral("[Desktop Entry]");
        } else if (inEntry && line.startsWith(QStringLiteral("MimeType="))) {
          for (const QString& t : line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            opens = opens || names.contains(t.trimmed());
        } else if (inEntry && (line == QStringLiteral("Hidden=true"))) {
          hidden = true;
        }
      }
      if (opens && !hidden) return true;
    }
  }
  return false;
}

// Hands `url` to the desktop's opener and comes back at once: the window
// never waits on the desktop. The opener is the one that knows when
// nothing opens the document; when it says so (soon after it started),
// a DesktopFailedEvent is queued for the program to tell the user.
void StartOpener(const QString& opener, const QUrl& url, int kind) {
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(opener);
  process->setArguments({url.toString(QUrl::FullyEncoded)});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  auto since = std::make_shared<QElapsedTimer>();
  since->start();
  auto fail = [kind](int status) {
    Event e;
    e.type = DesktopFailedEvent;
    e.value1 = status;
    e.value2 = kind;
    detail::PostEvent(e);
  };
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, fail](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     fail(-1);
                     process->deleteLater();
                   });
  QObject::connect(process, &QProcess::finished, process,
                   [process, since, fail](int code, QProcess::ExitStatus status) {
                     const bool failed = status != QProcess::NormalExit || code != 0;
                     if (failed && since->elapsed() < kOpenerAnswer_ms)
                       fail(status == QProcess::NormalExit ? code : -1);
                     process->deleteLater();
                   });
  process->start();
}

bool MachineDesktop() { return !detail::TestMode() || state::Script().machineDesktop; }

}  // namespace

DesktopOpening KitShowHelp(std::string_view document, std::string_view) {
  QString doc = Q(document).trimmed();
  if (doc.isEmpty()) {
    detail::RecordError(kErrFile, QStringLiteral("no document to show"));
    return DesktopOpening::NotFound;
  }
  if (detail::TestMode()) state::Script().openedDocuments.push_back(S(doc));
  if (!MachineDesktop()) {
    if (state::Script().desktopOpens) return DesktopOpening::Started;
    detail::RecordError(kErrFile, QStringLiteral("no program opens ") + doc);
    return DesktopOpening::NoProgram;
  }
  // A web address goes to the browser; anything else is a local file, handed
  // to the desktop as a file URL so that no part of it is read as a command.
  const QUrl asUrl(doc, QUrl::StrictMode);
  const QString scheme = asUrl.scheme().toLower();
  const bool web = scheme == QStringLiteral("http") || scheme == QStringLiteral("https");
  QUrl url;
  QString file;
  if (web) {
    url = asUrl;
  } else {
    // Paths built the original way join folders with backslashes.
    doc.replace(QLatin1Char('\\'), QLatin1Char('/'));
    file = QFileInfo(doc).absoluteFilePath();
    if (!QFileInfo(file).isFile()) {
      detail::RecordError(kErrFile, QStringLiteral("document not found: ") + doc);
      return DesktopOpening::NotFound;
    }
    url = QUrl::fromLocalFile(file);
  }
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty()) {
    detail::RecordError(kErrFile, QStringLiteral("no xdg-open to open ") + doc);
    return DesktopOpening::NoOpener;
  }
  // A browser the opener finds in many ways; a program for a file type,
  // only through the desktop's entries.
  if (!web && !DesktopHasProgramFor(file)) {
    detail::RecordError(kErrFile, QStringLiteral("no program opens ") + doc);
    return DesktopOpening::NoProgram;
  }
  StartOpener(opener, url, web ? kDesktopWebAddress : kDesktopFile);
  return DesktopOpening::Started;
#else
  if (QDesktopServices::openUrl(url)) return DesktopOpening::Started;
  detail::RecordError(kErrFile, QStringLiteral("the desktop could not open ") + doc);
  return DesktopOpening::NoProgram;
#endif
}

}  // namespace kit
