// Opening the printer for a print job: the system's default printer, or a PDF file when the
// environment names one (TAVI_PRINT_TO_PDF=FILE), so that printing can be checked without
// paper. Built into the printer module (host/printer_module.h), which the workbench links.
#pragma once

#include <QPrinter>
#include <memory>
#include <string>

#include "host/codepage.h"

namespace tavi {

// A printer ready for a job named `docName`. With TAVI_PRINT_TO_PDF set, a PDF printer
// writing into that file; otherwise the default printer (the first printer the system knows
// when none is marked default). nullptr when there is no printer: the caller shows
// msg::kNoDefaultPrinter where a message is due.
std::unique_ptr<QPrinter> OpenPrinterForDocument(const QString& docName);

// The same for a job titled `title` (code page).
inline std::unique_ptr<QPrinter> OpenPrinter(const std::string& title) {
  return OpenPrinterForDocument(QString::fromStdString(Cp1251ToUtf8(title)));
}

}  // namespace tavi
