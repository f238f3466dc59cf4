// Text files through QFile (Windows-1251 bytes, CR LF line ends) and the printer channel.
#include "statements/data_file_kinds.h"

#include <QFile>
#include <QFileInfo>

#include "host/codepage.h"

namespace tavi {
namespace {

QString QtPath(const std::string& name) { return QString::fromStdString(Cp1251ToUtf8(name)); }

class TextReader final : public DataFile {
 public:
  explicit TextReader(const std::string& name) : name_(name), file_(QtPath(name)) {}

  bool Open() { return !QFileInfo(file_).isDir() && file_.open(QIODevice::ReadOnly); }

  bool AtEnd() override { return !file_.isOpen() || file_.atEnd(); }

  // A line ends at CR LF, at a CR alone or at a LF alone; the end of the file ends the last.
  bool ReadLine(std::string& line) override {
    line.clear();
    file_.unsetError();
    char c = 0;
    while (file_.getChar(&c)) {
      if (c == '\n') return true;
      if (c == '\r') {
        char next = 0;
        if (file_.getChar(&next) && next != '\n') file_.ungetChar(next);
        return file_.error() == QFileDevice::NoError;
      }
      line += c;
    }
    return file_.error() == QFileDevice::NoError;
  }

  bool WriteLine(const std::string&) override { return false; }

  bool Close() override {
    file_.close();
    return true;
  }

  const std::string& Name() const override { return name_; }

 private:
  std::string name_;
  QFile file_;
};

// Unbuffered: every line goes to the system in one write, so what WRITE wrote is in the
// file even when the run ends abruptly or the process is killed.
class TextWriter final : public DataFile {
 public:
  explicit TextWriter(const std::string& name) : name_(name), file_(QtPath(name)) {}

  bool Open(bool append) {
    if (QFileInfo(file_).isDir()) return false;
    const bool breakFirst = append && EndsInsideLine();
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered;
    mode |= append ? QIODevice::Append : QIODevice::Truncate;
    if (!file_.open(mode)) return false;
    // Appended lines come after the last line, also when the file's last line has no end.
    return !breakFirst || file_.write("\r\n", 2) == 2;
  }

  bool AtEnd() override { return true; }
  bool ReadLine(std::string&) override { return false; }

  bool WriteLine(const std::string& text) override {
    const std::string bytes = text + "\r\n";
    return file_.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
  }

  bool Close() override {
    file_.unsetError();
    file_.close();
    return file_.error() == QFileDevice::NoError;
  }

  const std::string& Name() const override { return name_; }

 private:
  // True when the file exists and its last byte ends no line.
  bool EndsInsideLine() const {
    QFile existing(file_.fileName());
    if (!existing.open(QIODevice::ReadOnly) || existing.size() == 0) return false;
    char last = 0;
    return existing.seek(existing.size() - 1) && existing.getChar(&last) && last != '\n' && last != '\r';
  }

  std::string name_;
  QFile file_;
};

class PrinterChannel final : public DataFile {
 public:
  explicit PrinterChannel(std::unique_ptr<LinePrinter> printer) : printer_(std::move(printer)) {}

  bool AtEnd() override { return true; }
  bool ReadLine(std::string&) override { return false; }
  bool WriteLine(const std::string& text) override { return printer_->PrintLine(text); }
  bool Close() override { return printer_->EndJob(); }
  const std::string& Name() const override { return name_; }
  bool IsPrinter() const override { return true; }

 private:
  std::unique_ptr<LinePrinter> printer_;
  std::string name_ = "PRINTER";
};

}  // namespace

std::unique_ptr<DataFile> OpenDataFileForReading(const std::string& name) {
  auto file = std::make_unique<TextReader>(name);
  if (!file->Open()) return nullptr;
  return file;
}

std::unique_ptr<DataFile> OpenDataFileForWriting(const std::string& name, bool append) {
  auto file = std::make_unique<TextWriter>(name);
  if (!file->Open(append)) return nullptr;
  return file;
}

std::unique_ptr<DataFile> OpenDataFilePrinter(Host& host) {
  std::unique_ptr<LinePrinter> printer = host.OpenLinePrinter();
  if (!printer) return nullptr;
  return std::make_unique<PrinterChannel>(std::move(printer));
}

}  // namespace tavi
