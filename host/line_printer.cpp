// The system line printer: lines gathered in memory, laid out top to bottom on pages of the
// printer in a fixed-pitch font, a long line wrapped, a tab advancing to the next eighth
// column.
#include "host/line_printer.h"

#include <QFontDatabase>
#include <QPainter>
#include <vector>

#include "host/codepage.h"
#include "host/printing.h"

namespace tavi {
namespace {

constexpr int kPointSize = 10;

class SystemLinePrinter : public LinePrinter {
 public:
  explicit SystemLinePrinter(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}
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
    QPainter painter;
    if (!painter.begin(printer_.get())) return false;
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(kPointSize);
    painter.setFont(font);
    const QRect page = painter.viewport();
    int y = 0;
    for (const QString& line : lines_) {
      const QRect bounds = painter.boundingRect(QRect(0, 0, page.width(), page.height()),
                                                Qt::TextWrapAnywhere, line.isEmpty() ? QStringLiteral(" ") : line);
      if (y > 0 && y + bounds.height() > page.height()) {
        if (!printer_->newPage()) return false;
        y = 0;
      }
      painter.drawText(QRect(0, y, page.width(), bounds.height()), Qt::TextWrapAnywhere, line);
      y += bounds.height();
    }
    return painter.end();
  }

 private:
  std::unique_ptr<QPrinter> printer_;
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
  std::unique_ptr<QPrinter> printer = OpenPrinter(Utf8ToCp1251("ТАВИ"));
  if (!printer) return nullptr;
  return std::make_unique<SystemLinePrinter>(std::move(printer));
}

}  // namespace tavi
