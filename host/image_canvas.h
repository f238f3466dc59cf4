// The drawing surface as a 1024 × 768 QImage, made on first drawing and never resized.
// Both hosts draw through it; the window shows the image.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include "host/canvas.h"

namespace tavi {

class ImageCanvas : public Canvas {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  int ControlWidth() const override { return controlWidth_; }
  int ControlHeight() const override { return controlHeight_; }
  // The window changes the control's size (SET SCROLL, SET NOSCROLL); the bitmap stays.
  void SetControlSize(int width, int height);
  int PixelsPerInch() const override;

  void ResetForRun() override;

  ColorRef PenColor() const override { return penColor_; }
  void SetPenColor(ColorRef color) override { penColor_ = color; }
  int PenWidth() const override { return penWidth_; }
  void SetPenWidth(int width) override;
  PenMode GetPenMode() const override { return penMode_; }
  void SetPenMode(PenMode mode) override { penMode_ = mode; }
  PenStyle GetPenStyle() const override { return penStyle_; }
  void SetPenStyle(PenStyle style) override { penStyle_ = style; }

  ColorRef BrushColor() const override { return brushColor_; }
  void SetBrushColor(ColorRef color) override;
  BrushStyle GetBrushStyle() const override { return brushStyle_; }
  void SetBrushStyle(BrushStyle style) override;

  FontSpec Font() const override { return font_; }
  void SetFont(const FontSpec& font) override;

  CanvasPoint PenPos() const override { return penPos_; }
  void MoveTo(int x, int y) override { penPos_ = {x, y}; }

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
  int controlWidth_ = kWidth;
  int controlHeight_ = kHeight;
  ColorRef penColor_ = kBlackColor;
  int penWidth_ = 1;
  PenMode penMode_ = PenMode::Copy;
  PenStyle penStyle_ = PenStyle::Solid;
  ColorRef brushColor_ = kWhiteColor;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  FontSpec font_;
  CanvasPoint penPos_;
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
