// The printer module: OpenPrinterForDocument (a PDF file for tests and teachers without
// paper, else the system printer) and the page layout of a line printer's job.
#include "host/printing.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinterInfo>
#include <cstdlib>

#include "host/printer_module.h"

namespace tavi {
namespace {

// The point size of the fixed-pitch font that every job prints in.
constexpr int kPointSize = 10;

class PagePrintJob : public PrintJob {
 public:
  // The job owns its printer, which is released when the job is deleted.
  explicit PagePrintJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

  bool Print(const std::vector<QString>& lines) override {
    QPainter painter;
    // If the painter cannot start on the printer, Print returns false before anything is drawn.
    if (!painter.begin(printer_.get())) return false;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kPointSize);
    painter.setFont(font);
    // Every line is measured and placed against this drawable area of the page, in device pixels.
    const QRect page = painter.viewport();
    int y = 0;
    for (const QString& line : lines) {
      // Measures how tall the line is once it is wrapped at any character to the page width. An
      // empty line is measured as a space, so it still takes one line's height and prints as a
      // blank line.
      const QRect bounds = painter.boundingRect(QRect(0, 0, page.width(), page.height()),
                                                Qt::TextWrapAnywhere, line.isEmpty() ? QStringLiteral(" ") : line);
      // A new page starts only when something is already on this page and the next line would pass
      // the bottom. A line taller than a whole page is therefore drawn once at the top of a page,
      // and no endless run of pages follows.
      if (y > 0 && y + bounds.height() > page.height()) {
        if (!printer_->newPage()) return false;
        y = 0;
      }
      painter.drawText(QRect(0, y, page.width(), bounds.height()), Qt::TextWrapAnywhere, line);
      y += bounds.height();
    }
    // Ending the painter finishes the job, and its success is the result of Print.
    return painter.end();
  }

 private:
  std::unique_ptr<QPrinter> printer_;
};

}  // namespace

std::unique_ptr<QPrinter> OpenPrinterForDocument(const QString& docName) {
  // The PDF branch is taken only when the variable is set and not empty; an empty value counts as
  // unset.
  const char* pdf = std::getenv("TAVI_PRINT_TO_PDF");
  std::unique_ptr<QPrinter> printer;
  if (pdf != nullptr && *pdf != '\0') {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromLocal8Bit(pdf));
  } else {
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
      const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
      // With no default printer, the first printer the system lists is used. With none at all, the
      // result is nullptr.
      if (!all.isEmpty()) info = all.first();
    }
    if (info.isNull()) return nullptr;
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }
  printer->setDocName(docName);
  return printer;
}

}  // namespace tavi

// The C linkage keeps the name unmangled, so the module's entry can be looked up by
// kOpenPrintJobSymbol. The caller deletes the job through PrintJob's virtual destructor.
extern "C" tavi::PrintJob* tavi_OpenPrintJob(const QString& docName) {
  std::unique_ptr<QPrinter> printer = tavi::OpenPrinterForDocument(docName);
  if (!printer) return nullptr;
  return new tavi::PagePrintJob(std::move(printer));
}
