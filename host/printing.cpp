// OpenPrinter: a PDF file for tests and teachers without paper, else the system printer.
#include "host/printing.h"

#include <QPrinterInfo>
#include <cstdlib>

#include "host/codepage.h"

namespace tavi {

std::unique_ptr<QPrinter> OpenPrinter(const std::string& title) {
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
      if (!all.isEmpty()) info = all.first();
    }
    if (info.isNull()) return nullptr;
    printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
  }
  printer->setDocName(QString::fromStdString(Cp1251ToUtf8(title)));
  return printer;
}

}  // namespace tavi
