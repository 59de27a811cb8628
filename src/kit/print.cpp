// Printing and copying the current picture.
#include "kit/print.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTransform>
#include <cmath>
#include <deque>
#include <memory>
#include <utility>

#include "kit/graphics_detail.h"
#include "kit/kit.h"
#include "kit/kit_detail.h"
#include "kit/kit_state.h"
#include "kit/test_seam.h"

namespace kit {
using namespace kit::detail;

namespace {
std::unique_ptr<QPrinter>& Printer() {
  static std::unique_ptr<QPrinter> p;
  // The printer and its print engine go with the application object, not
  // after it at the end of the process.
  static const bool cleared = [] {
    qAddPostRoutine([] { Printer().reset(); });
    return true;
  }();
  (void)cleared;
  return p;
}

std::deque<std::pair<bool, std::string>>& ScriptedAnswers() {
  static std::deque<std::pair<bool, std::string>> q;
  return q;
}

// The graphics area of the current target as pixels: what copy takes.
QImage CurrentAreaImage() {
  const QRect r = AreaRect();
  QImage* img = TargetImage();
  return r.isEmpty() || !img ? QImage() : img->copy(r);
}

// A PDF file name typed without its extension gets ".pdf", so the file is
// found again as what it is.
QString PdfFileName(const std::string& path) {
  QString name = QString::fromStdString(path).trimmed();
  if (!name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
  return name;
}

void UsePdf(const std::string& path) {
  Printer() = std::make_unique<QPrinter>(QPrinter::HighResolution);
  Printer()->setOutputFormat(QPrinter::PdfFormat);
  Printer()->setOutputFileName(PdfFileName(path));
}
}  // namespace

void WPrintImageOptions() {
  int confirmed = 0;
  if (!ScriptedAnswers().empty()) {
    const auto [confirm, path] = ScriptedAnswers().front();
    ScriptedAnswers().pop_front();
    if (confirm) {
      UsePdf(path);
      confirmed = 1;
    }
  } else if (TestMode()) {
    // Under the test seam no dialog may wait for a person: unanswered, the
    // print is cancelled.
    confirmed = 0;
  } else if (QPrinterInfo::availablePrinters().isEmpty()) {
    // No printer installed: the picture can still be kept as a PDF file.
    const QString path =
        QFileDialog::getSaveFileName(nullptr, "Print to PDF File", QString(), "PDF Files (*.pdf)");
    if (!path.isEmpty()) {
      UsePdf(path.toStdString());
      confirmed = 1;
    }
  } else {
    if (!Printer() || Printer()->outputFormat() == QPrinter::PdfFormat) {
      Printer() = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    QPrintDialog dialog(Printer().get());
    confirmed = dialog.exec() == QDialog::Accepted ? 1 : 0;
  }
  NoteCommonDialogAnswer(confirmed);
}

bool IGrPrintImage(const std::string& title) {
  const QRect area = AreaRect();
  if (area.isEmpty() || !Printer()) return false;
  QPrinter& printer = *Printer();
  printer.setDocName(QString::fromStdString(title));
  printer.setCreator("Morvane");
  const auto failed = [] {
    RecordError(kErrFile,
                QStringLiteral("cannot print to ") + QString::fromStdString(KitPrintDestination()));
    return false;
  };
  QPainter p;
  if (!p.begin(&printer)) return failed();
  // The picture as large as the page allows, its shape kept, drawn again
  // at the printer's resolution from the lines, fills and texts it is made
  // of; a picture that keeps only its pixels is printed as them.
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  const double scale = std::min(page.width() / area.width(), page.height() / area.height());
  if (!RedrawArea(p, area, scale)) {
    const QImage picture = CurrentAreaImage();
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(area.width() * scale, area.height() * scale)),
                picture);
  }
  return p.end() || failed();
}

std::string KitPrintDestination() {
  if (!Printer()) return {};
  QPrinter& printer = *Printer();
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return QDir::toNativeSeparators(QFileInfo(printer.outputFileName()).absoluteFilePath())
        .toStdString();
  return printer.printerName().toStdString();
}

bool IGrSaveImage(const std::string& fileName) {
  const QImage picture = CurrentAreaImage();
  if (picture.isNull()) return false;
  const QString name = QString::fromStdString(fileName).trimmed();
  if (!name.isEmpty()) return picture.save(name);
  // The clipboard says nothing when it refuses: what it holds afterwards
  // tells.
  QClipboard* clipboard = QApplication::clipboard();
  if (TestMode() && !state::Script().clipboardTakes) {
    clipboard->clear();
  } else {
    clipboard->setImage(picture);
  }
  if (clipboard->image().size() == picture.size()) return true;
  RecordError(kErrFile, QStringLiteral("the clipboard did not take the picture"));
  return false;
}

}  // namespace kit

namespace kit::test {
std::vector<DrawnText> PrintedTexts(double scale) {
  std::vector<DrawnText> out;
  const DrawingRecord* r = RecordOf(TargetImage());
  if (!r || !(scale > 0) || scale > 100) return out;
  for (const DrawingRecord::Text& t : r->texts()) {
    QRectF box = t.box;
    if (Finite(t.anchor) && t.font.pixelSize() > 0) {
      // On the page the picture is scaled as a whole: the face is drawn at
      // its size there, with the advances of its outlines rather than the
      // screen's whole pixels.
      QFont f = t.font;
      f.setHintingPreference(QFont::PreferNoHinting);
      f.setPixelSize(std::max(1, static_cast<int>(std::lround(f.pixelSize() * scale))));
      const QFontMetricsF fm(f);
      const double width = fm.horizontalAdvance(t.text);
      double x = 0;
      if (t.justification == 1) x = -width / 2;
      if (t.justification == 2) x = -width;
      const double baseline = (fm.ascent() - fm.descent()) / 2;
      QTransform m;
      m.scale(1 / scale, 1 / scale);
      m.translate(std::round(t.anchor.x()) * scale, std::round(t.anchor.y()) * scale);
      m.rotate(-t.angle);
      box = m.mapRect(QRectF(x, baseline - fm.ascent(), width, fm.height()));
    }
    out.push_back({t.text.toStdString(), box.left(), box.top(), box.right(), box.bottom(), t.size,
                   t.opaque, t.order});
  }
  return out;
}

void AnswerNextPrintDialog(bool confirm, const std::string& pdfPath) {
  kit::ScriptedAnswers().emplace_back(confirm, pdfPath);
}
}  // namespace kit::test
