// The drawing surface as a 1024 × 768 QImage, made on first drawing and never resized.
// Both hosts draw through it (tavi-run through the graphics module, host/graphics_module.h);
// the window shows the image.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "host/canvas_state.h"

namespace tavi {

class ImageCanvas : public CanvasState {
 public:
  static constexpr int kWidth = kSurfaceWidth;
  static constexpr int kHeight = kSurfaceHeight;

  int PixelsPerInch() const override;

  void ResetForRun() override;

  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void FloodFill(int x, int y, ColorRef border) override;
  void SetPixel(int x, int y, ColorRef color) override;

  int TextHeight(const std::string& text) override;
  int TextWidth(const std::string& text) override;
  void TextOut(int x, int y, const std::string& text) override;

  void Draw(int x, int y, const Picture& picture) override;

  // The bitmap (made on first use, white).
  QImage& Image();
  bool HasImage() const { return !image_.isNull(); }
  // The font as Qt draws it.
  QFont QtFont() const;

 private:
  // Sets a run of pixels of row y as the pen draws: `color`, or in the invert mode the
  // inverse of what is there.
  void PenRun(int y, int from, int to, QRgb color);

  QImage image_;
};

// The colour a toolkit colour number stands for. System colours (high bit set; this
// includes every negative number) take the colour of the same role in the application's
// palette; indexes the system does not have give black.
QColor ColorOf(ColorRef color);

// The family Qt is asked for: "Courier New Cyr" and its relatives are not on Linux and
// become Liberation Mono, which has their metrics; any other name goes to the system's
// font matching as it stands (blanks around it removed).
QString MapFontFamily(const QString& family);

}  // namespace tavi
