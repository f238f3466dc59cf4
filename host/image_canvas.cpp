// ImageCanvas: QPainter on a QImage, aliased, with the window's drawing conventions.
#include "host/image_canvas.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include "host/codepage.h"

namespace tavi {

QString MapFontFamily(const QString& family) {
  if (QFontDatabase::hasFamily(family)) return family;
  if (family.startsWith(QLatin1String("Courier New"), Qt::CaseInsensitive)) return QStringLiteral("Liberation Mono");
  return family;
}

QImage& ImageCanvas::Image() {
  if (image_.isNull()) {
    image_ = QImage(kWidth, kHeight, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  return image_;
}

void ImageCanvas::EnsureFont() {
  if (fontSet_) return;
  font_ = QFont(MapFontFamily(QStringLiteral("Courier New Cyr")));
  font_.setPixelSize(13);
  font_.setBold(true);
  fontSet_ = true;
}

void ImageCanvas::ResetForRun() {
  fontSet_ = false;
  EnsureFont();
  Image().fill(Qt::white);
}

int ImageCanvas::TextHeight(const std::string&) {
  EnsureFont();
  return QFontMetrics(font_).height();
}

void ImageCanvas::TextOut(int x, int y, const std::string& text) {
  EnsureFont();
  QPainter painter(&Image());
  painter.setFont(font_);
  const QString shown = QString::fromStdString(Cp1251ToUtf8(text));
  const QFontMetrics metrics(font_);
  const QRect box(x, y, metrics.horizontalAdvance(shown), metrics.height());
  painter.fillRect(box, Qt::white);
  painter.setPen(Qt::black);
  painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, shown);
}

}  // namespace tavi
