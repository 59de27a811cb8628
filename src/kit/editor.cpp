// Read-only rich-text editors and grid editors in child windows.
#include "kit/editor.h"

#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <map>

#include "base/core/utf8.h"
#include "kit/binary_file.h"
#include "kit/grids.h"
#include "kit/grids_detail.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/test_seam.h"

namespace kit::detail {
namespace {

struct CharFormat {
  bool bold = false;
  bool underline = false;
  int colour = 0;       // r + 256 g + 65536 b
  int background = -1;  // -1: none
  bool operator==(const CharFormat&) const = default;
};

// The editor's text as the program addresses it: every character counts,
// carriage returns and line feeds included; the widget only shows it.
struct Editor {
  QPointer<QTextEdit> view;
  std::string text;
  std::vector<CharFormat> formats;  // one per character
  CharFormat tail;                  // what text added at the end takes
};

std::map<int, Editor>& Editors() {
  static std::map<int, Editor> e;
  return e;
}

std::map<int, QPointer<GridControl>>& GridEditors() {
  static std::map<int, QPointer<GridControl>> g;
  return g;
}

Editor* CurrentEditor(const char* operation) {
  auto it = Editors().find(CurrentWindow());
  if (it == Editors().end() || !it->second.view) {
    RecordError(kErrNoWindow, QStringLiteral("%1: window %2 holds no editor")
                                  .arg(QLatin1String(operation))
                                  .arg(CurrentWindow()));
    return nullptr;
  }
  return &it->second;
}

QColor FromRgb(int rgb) { return QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff); }

void Render(Editor& e) {
  QTextEdit* v = e.view;
  if (!v) return;
  // The reader stays where they were while the program adds to the text; a
  // new text shows from its top.
  const int scrolled = v->verticalScrollBar()->value();
  v->clear();
  QTextCursor cur(v->document());
  std::size_t i = 0;
  while (i < e.text.size()) {
    // One run of equally formatted characters at a time; CR LF shows as one
    // line break. The dialogs store texts as UTF-8: a character of several
    // bytes shows as one, in the format of its first byte. A byte that
    // starts no well-formed sequence (a file of an older version written in
    // a single-byte code) shows as the Latin-1 character it stands for.
    std::size_t j = i;
    QString run;
    while (j < e.text.size() && e.formats[j] == e.formats[i]) {
      const char ch = e.text[j];
      char32_t code = 0;
      if (ch == '\r') {
        if (j + 1 >= e.text.size() || e.text[j + 1] != '\n') run += QChar('\n');
        ++j;
      } else if (const std::size_t n = Utf8SequenceLength(e.text, j, code); n > 0) {
        run += QString::fromUcs4(&code, 1);
        j += n;
      } else {
        run += QChar::fromLatin1(ch);
        ++j;
      }
    }
    QTextCharFormat f;
    f.setFontWeight(e.formats[i].bold ? QFont::Bold : QFont::Normal);
    f.setFontUnderline(e.formats[i].underline);
    f.setForeground(FromRgb(e.formats[i].colour));
    if (e.formats[i].background >= 0) f.setBackground(FromRgb(e.formats[i].background));
    cur.insertText(run, f);
    i = j;
  }
  // The widget's own cursor went along with the inserted text; back to the
  // top so that the view does not follow it to the end.
  v->setTextCursor(QTextCursor(v->document()));
  v->verticalScrollBar()->setValue(scrolled);
}
}  // namespace

GridControl* EditorGrid(int window) {
  auto it = GridEditors().find(window);
  return it == GridEditors().end() ? nullptr : it->second.data();
}

}  // namespace kit::detail

namespace kit {
using namespace kit::detail;

void WindowOpenChild(int& handle, int flags, int x, int y, int width, int height,
                     std::string_view title, int background) {
  handle = OpenChildWindow(flags, x, y, width, height,
                           QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                           background);
}

bool WEditFile(const std::string& fileName, int, int, int options, int fontCode, int pointSize) {
  bool read = true;
  const int window = CurrentWindow();
  auto* view = new QTextEdit();
  view->setReadOnly(true);
  view->setUndoRedoEnabled(false);
  // Option bit 1: long lines wrap at the window edge.
  view->setLineWrapMode((options & 1) ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
  QFont font(fontCode == 1 || fontCode == 4 ? QStringLiteral("Liberation Mono")
             : fontCode == 2                ? QStringLiteral("Liberation Serif")
                                            : QStringLiteral("Liberation Sans"));
  font.setPointSize(std::clamp(pointSize, 6, 72));
  view->setFont(font);
  Editor e;
  e.view = view;
  const QString name = QString::fromStdString(fileName).trimmed();
  if (!name.isEmpty()) {
    // Only a regular file is read, through the one reader that never waits
    // on a FIFO or a device; anything else leaves the editor empty.
    const int handle = IFileOpen(name.toStdString(), kFileRead);
    std::string bytes;
    read = handle >= 0 && KitReadRest(handle, bytes);
    if (handle >= 0) KitCloseFile(handle);
    if (read) {
      e.text = std::move(bytes);
    } else {
      RecordError(kErrFile, QStringLiteral("WEditFile: cannot read %1").arg(name));
    }
  }
  e.formats.assign(e.text.size(), CharFormat{});
  Editors()[window] = e;
  SetWindowContent(window, view);
  Render(Editors()[window]);
  return read;
}

void WEditPutText(const std::string& text) {
  Editor* e = CurrentEditor("WEditPutText");
  if (!e) return;
  e->text = text;
  e->formats.assign(text.size(), e->tail);
  Render(*e);
}

void WEditPutTextPart(const std::string& text, int position) {
  Editor* e = CurrentEditor("WEditPutTextPart");
  if (!e) return;
  const std::size_t at = static_cast<std::size_t>(
      std::clamp<long>(position - 1L, 0L, static_cast<long>(e->text.size())));
  // Text added at the end takes the format set beyond the end; inserted
  // text that of the character before it.
  const CharFormat f =
      at >= e->text.size() ? e->tail : (at > 0 ? e->formats[at - 1] : e->formats[0]);
  e->text.insert(at, text);
  e->formats.insert(e->formats.begin() + static_cast<long>(at), text.size(), f);
  Render(*e);
}

int WEditPos(int code, int value) {
  Editor* e = CurrentEditor("WEditPos");
  if (!e) return 0;
  if (code == 2) {
    if (value < 1) return 0;
    int line = 1;
    if (value == 1) return 1;
    for (std::size_t i = 0; i < e->text.size(); ++i) {
      if (e->text[i] == '\n' && ++line == value) return static_cast<int>(i) + 2;
    }
    return 0;
  }
  if (code == 1) {
    const std::size_t end = static_cast<std::size_t>(
        std::clamp<long>(value - 1L, 0L, static_cast<long>(e->text.size())));
    return 1 + static_cast<int>(
                   std::count(e->text.begin(), e->text.begin() + static_cast<long>(end), '\n'));
  }
  return 0;
}

void WEditFormatText(int first, int last, std::optional<bool> bold, std::optional<bool> underline,
                     std::optional<int> textColour, std::optional<int> background) {
  Editor* e = CurrentEditor("WEditFormatText");
  if (!e || last < first) return;
  auto apply = [&](CharFormat& f) {
    if (bold) f.bold = *bold;
    if (underline) f.underline = *underline;
    if (textColour) f.colour = *textColour;
    if (background) f.background = *background;
  };
  const long n = static_cast<long>(e->text.size());
  for (long p = std::max(1, first); p <= std::min<long>(last, n); ++p)
    apply(e->formats[static_cast<std::size_t>(p - 1)]);
  if (last > n) apply(e->tail);
  Render(*e);
}

std::string WEditGetText() {
  Editor* e = CurrentEditor("WEditGetText");
  return e ? e->text : std::string();
}

void WGridEdit(int grid, int, int) {
  // The editor never has a menu bar or a tool bar, so the flags that take
  // them away (and their New, Open, Save and Save As) change nothing here.
  GridControl* source = FindGrid(grid, "WGridEdit");
  if (!source) return;
  const int window = CurrentWindow();
  QJsonObject desc;
  desc.insert(QStringLiteral("rows"), source->maxRows());
  desc.insert(QStringLiteral("columns"), 0);
  auto* g = new GridControl(nullptr, 0, 0, desc);
  std::vector<GridColumn> cols;
  for (int c = 1; c <= source->columnCount(); ++c) cols.push_back(*source->Column(c));
  g->SetColumns(cols);
  g->SetRows(source->rowCount());
  g->SetCornerText(source->cornerText());
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GridEditors()[window] = g;
  SetWindowContent(window, g);
  // The status bar tells where the current cell is.
  if (QStatusBar* bar = ChildStatusBar(window)) {
    auto* where = new QLabel(bar);
    bar->addWidget(where, 1);
    QObject::connect(g, &QTableWidget::currentCellChanged, where, [where](int row, int column) {
      where->setText(row < 0 || column < 0
                         ? QString()
                         : QStringLiteral("Row %1, Column %2").arg(row + 1).arg(column + 1));
    });
  }
}

void WGridPutDouble(int grid, int column, const double* values, int count,
                    const std::string& format) {
  GridControl* g = FindGrid(grid, "WGridPutDouble");
  if (!g || !values) return;
  const int n = std::min(count, g->rowCount());
  for (int r = 1; r <= n; ++r) WGridPutCellDouble(grid, column, r, values[r - 1], format);
}

}  // namespace kit

namespace kit::test {
std::string GridEditorStatusText(int window) {
  QStatusBar* bar = kit::detail::ChildStatusBar(window);
  const QLabel* where = bar ? bar->findChild<QLabel*>() : nullptr;
  return where ? where->text().toStdString() : std::string();
}

std::string EditorShownText(int window) {
  auto it = kit::detail::Editors().find(window);
  if (it == kit::detail::Editors().end() || !it->second.view) return {};
  return it->second.view->toPlainText().toStdString();
}

EditorFormat EditorCharFormat(int window, int position) {
  auto it = kit::detail::Editors().find(window);
  if (it == kit::detail::Editors().end()) return {};
  const auto& e = it->second;
  const auto& f = position >= 1 && position <= static_cast<int>(e.formats.size())
                      ? e.formats[static_cast<std::size_t>(position - 1)]
                      : e.tail;
  return EditorFormat{f.bold, f.underline, f.colour, f.background};
}
}  // namespace kit::test
