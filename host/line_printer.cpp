// The system line printer: lines gathered in memory and, when the job ends, printed by the
// printer module (host/printer_module.h), which is loaded on the first OPEN PRINTER.
#include "host/line_printer.h"

#include <QCoreApplication>
#include <QLibrary>
#include <vector>

#include "host/codepage.h"
#include "host/printer_module.h"

namespace tavi {
namespace {

using OpenPrintJobFunction = PrintJob* (*)(const QString&);

// The module's entry, loaded once: from beside the executable (an installed copy), else
// where the build put it. nullptr when neither loads.
OpenPrintJobFunction PrintJobOpener() {
  static const OpenPrintJobFunction opener = []() -> OpenPrintJobFunction {
    QStringList places;
    if (QCoreApplication::instance() != nullptr)
      places << QCoreApplication::applicationDirPath() + QStringLiteral("/" TAVI_PRINTER_MODULE);
    places << QStringLiteral(TAVI_PRINTER_MODULE_PATH);
    for (const QString& place : places) {
      QLibrary module(place);  // stays loaded: QLibrary unloads only when asked
      if (auto open = reinterpret_cast<OpenPrintJobFunction>(module.resolve(kOpenPrintJobSymbol))) return open;
    }
    return nullptr;
  }();
  return opener;
}

class SystemLinePrinter : public LinePrinter {
 public:
  explicit SystemLinePrinter(std::unique_ptr<PrintJob> job) : job_(std::move(job)) {}
  ~SystemLinePrinter() override {
    if (!ended_) EndJob();
  }

  bool PrintLine(const std::string& line) override {
    if (ended_) return false;
    lines_.push_back(ExpandTabs(QString::fromStdString(Cp1251ToUtf8(line))));
    return true;
  }

  bool EndJob() override {
    if (ended_) return false;
    ended_ = true;
    if (lines_.empty()) return true;  // nothing written: no blank page
    return job_->Print(lines_);
  }

 private:
  std::unique_ptr<PrintJob> job_;
  std::vector<QString> lines_;
  bool ended_ = false;
};

}  // namespace

QString ExpandTabs(const QString& line) {
  QString out;
  for (const QChar c : line) {
    if (c == u'\t') {
      do out += u' ';
      while (out.size() % 8 != 0);
    } else {
      out += c;
    }
  }
  return out;
}

std::unique_ptr<LinePrinter> OpenSystemLinePrinter() {
  const OpenPrintJobFunction open = PrintJobOpener();
  if (open == nullptr) return nullptr;
  std::unique_ptr<PrintJob> job(open(QString::fromUtf8("ТАВИ")));
  if (!job) return nullptr;
  return std::make_unique<SystemLinePrinter>(std::move(job));
}

}  // namespace tavi
