// PrintTextLines and PrintPicture with QPainter on the printer.
#include "workbench/print_job.h"

#include <QPainter>

#include "host/image_canvas.h"
#include "host/line_printer.h"

namespace tavi {

QFont PrintFont() {
  QFont font(MapFontFamily(QStringLiteral("Courier New Cyr")));
  font.setBold(true);
  font.setPointSize(12);
  font.setStyleHint(QFont::Monospace);
  return font;
}

bool PrintTextLines(QPrinter& printer, const QStringList& entries, const QFont& font) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(font);
  // The viewport is the printable area in device pixels, and all lines are laid out inside it.
  const QRect page = painter.viewport();
  const int lineHeight = painter.fontMetrics().height();
  int y = 0;
  for (const QString& entry : entries) {
    // The two blanks go in before tabs are expanded, so the tab stops count them as part of the
    // line.
    const QString line = ExpandTabs(QStringLiteral("  ") + entry);
    // Measures the height the line needs when wrapped at the page width; TextWrapAnywhere may
    // break inside a word.
    const QRect bounds = painter.boundingRect(QRect(0, 0, page.width(), page.height()), Qt::TextWrapAnywhere, line);
    // An empty line still takes one font line, so blank entries keep their place.
    const int height = qMax(lineHeight, bounds.height());
    // The y > 0 test keeps a line taller than a whole page on the current page instead of starting
    // page after page.
    if (y > 0 && y + height > page.height()) {
      if (!printer.newPage()) return false;
      y = 0;
    }
    painter.drawText(QRect(0, y, page.width(), height), Qt::TextWrapAnywhere, line);
    y += height;
  }
  // The result of end() says whether the job was finished.
  return painter.end();
}

bool PrintPicture(QPrinter& printer, const QImage& picture) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // Drawn without scaling, so the picture's size on paper depends on the printer's resolution.
  painter.drawImage(QPoint(10, 10), picture);
  return painter.end();
}

}  // namespace tavi
