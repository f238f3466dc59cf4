// The headless window's drawing surface. It keeps the drawing state itself and has no bitmap
// until a run needs one: the bitmap, and Qt Gui with it, come from the graphics module
// (host/graphics_module.h), opened the first time a run draws, measures text or asks for the
// pixels, so that a run which never draws starts and ends without them.
#pragma once

#include <memory>
#include <vector>

#include "host/canvas_state.h"

namespace tavi {

class ImageCanvas;

// The start of a run resets the surface and paints Pict's rectangle over it. While there is
// no bitmap, the reset's pen, brush and font take effect at once and its rectangle is owed:
// it is painted when the bitmap is made, with the state and the control size the reset had,
// before whatever made the bitmap. Every pixel comes out as if it had been painted at the
// reset.
class HeadlessCanvas : public CanvasState {
 public:
  HeadlessCanvas();
  ~HeadlessCanvas() override;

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

  // Whether the bitmap has been made.
  bool HasImage() const { return bitmap_ != nullptr; }
  // The bitmap with every owed reset painted and this surface's state (made now if need be).
  ImageCanvas& Image();

 private:
  // The bitmap, made on first call, with the owed resets painted, and this state handed to it.
  CanvasState& Bitmap() const;
  // The state the bitmap's step left (the pen position, a reset) taken back.
  void TakeState() { state_ = bitmap_->State(); }

  mutable std::unique_ptr<CanvasState> bitmap_;
  // Resets made while there was no bitmap, each with the state it painted with (in order;
  // a reset repeated with the same state is kept once, since painting it again changes
  // nothing).
  mutable std::vector<DrawingState> owed_;
};

}  // namespace tavi
