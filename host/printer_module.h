// The printer part of the system line printer, kept in a module of its own (libtavi_printer):
// only a program that prints loads it, and with it Qt Print Support and Qt Widgets, so that
// tavi-run and every run that never prints starts without them.
#pragma once

#include <QString>
#include <vector>

namespace tavi {

// One print job on a printer opened by host/printing.h.
class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // Lays `lines` (tabs already expanded) out top to bottom on the printer's pages in a
  // fixed-pitch font, a long line wrapped, and prints them. False when printing failed.
  // Called once, with at least one line.
  virtual bool Print(const std::vector<QString>& lines) = 0;
};

}  // namespace tavi

// The module's one entry, looked up by this name: a job on the printer of OpenPrinter for a
// document named `docName`, or nullptr when there is no printer. The caller owns the job.
extern "C" tavi::PrintJob* tavi_OpenPrintJob(const QString& docName);
inline constexpr const char* kOpenPrintJobSymbol = "tavi_OpenPrintJob";
