// The headless window's drawing surface: the 1024 × 768 bitmap, made only when a run draws
// or someone looks at the picture, so that a run which never draws spends nothing on it.
#pragma once

#include "host/image_canvas.h"

namespace tavi {

// The start of a run resets the surface and paints Pict's rectangle over it. While nothing
// has drawn yet there is no bitmap: the reset's pen, brush and font take effect at once, and
// its rectangle is painted when the bitmap is first needed (any drawing, a change of the
// pen style or of the control's size, the host's Image()), with the state the reset gave,
// before that drawing. Every pixel comes out as if it had been painted at the reset.
class HeadlessCanvas : public ImageCanvas {
 public:
  void ResetForRun() override;

  void SetPenStyle(PenStyle style) override {
    Settle();
    ImageCanvas::SetPenStyle(style);
  }
  void LineTo(int x, int y) override {
    Settle();
    ImageCanvas::LineTo(x, y);
  }
  void Rectangle(int x1, int y1, int x2, int y2) override {
    Settle();
    ImageCanvas::Rectangle(x1, y1, x2, y2);
  }
  void Ellipse(int x1, int y1, int x2, int y2) override {
    Settle();
    ImageCanvas::Ellipse(x1, y1, x2, y2);
  }
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    Settle();
    ImageCanvas::Arc(x1, y1, x2, y2, x3, y3, x4, y4);
  }
  void FloodFill(int x, int y, ColorRef border) override {
    Settle();
    ImageCanvas::FloodFill(x, y, border);
  }
  void SetPixel(int x, int y, ColorRef color) override {
    Settle();
    ImageCanvas::SetPixel(x, y, color);
  }
  void TextOut(int x, int y, const std::string& text) override {
    Settle();
    ImageCanvas::TextOut(x, y, text);
  }
  void Draw(int x, int y, const Picture& picture) override {
    Settle();
    ImageCanvas::Draw(x, y, picture);
  }
  void SetControlSize(int width, int height) {
    Settle();
    ImageCanvas::SetControlSize(width, height);
  }

  // Paints a reset still owed; afterwards the bitmap is exactly what the run drew.
  void Settle();
  bool ResetOwed() const { return resetOwed_; }

 private:
  bool resetOwed_ = false;
};

}  // namespace tavi
