// The drawing surface as a 1024 × 768 QImage, made on first drawing and never resized.
// Both hosts draw through it; the window shows the image.
#pragma once

#include <QFont>
#include <QImage>
#include <memory>

#include "host/canvas.h"

namespace tavi {

class ImageCanvas : public Canvas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  void ResetForRun() override;
  int TextHeight(const std::string& text) override;
  void TextOut(int x, int y, const std::string& text) override;

  // The bitmap (made on first use).
  QImage& Image();
  bool HasImage() const { return !image_.isNull(); }

 private:
  QImage image_;
  QFont font_;
  bool fontSet_ = false;
  void EnsureFont();
};

// The window's font family stand-in: "Courier New Cyr" and its relatives are not on Linux.
QString MapFontFamily(const QString& family);

}  // namespace tavi
