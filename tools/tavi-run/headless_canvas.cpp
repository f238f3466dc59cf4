// HeadlessCanvas: the drawing state kept here, the pixels in the graphics module's bitmap.
#include "tools/tavi-run/headless_canvas.h"

#include "host/graphics_module.h"

namespace tavi {

HeadlessCanvas::HeadlessCanvas() = default;
HeadlessCanvas::~HeadlessCanvas() = default;

// Made on first need, even from const callers such as PixelsPerInch, which is why bitmap_ and
// owed_ are mutable. Each owed reset is replayed in order with the state it had, so the pixels
// match a reset painted at once. The current state is handed over only afterwards, because steps
// taken since may have changed it.
CanvasState& HeadlessCanvas::Bitmap() const {
  if (!bitmap_) {
    bitmap_ = Graphics().NewSurface();
    for (const DrawingState& reset : owed_) {
      bitmap_->SetState(reset);
      bitmap_->ResetForRun();
    }
    owed_.clear();
  }
  if (!(bitmap_->State() == state_)) bitmap_->SetState(state_);  // most steps change nothing
  return *bitmap_;
}

int HeadlessCanvas::PixelsPerInch() const { return Bitmap().PixelsPerInch(); }

// With a bitmap, the reset paints now and the state it leaves is taken back. Without one, only the
// state changes and the reset is queued. It is not queued when the last queued reset already had
// this same state.
void HeadlessCanvas::ResetForRun() {
  if (bitmap_) {
    Bitmap().ResetForRun();
    TakeState();
    return;
  }
  // The state the reset paints with is the state after it (it changes nothing else).
  ResetState();
  if (owed_.empty() || !(owed_.back() == state_)) owed_.push_back(state_);
}

// The bitmap moves the pen, so its state is taken back to keep state_ current for the next
// hand-over.
void HeadlessCanvas::LineTo(int x, int y) {
  Bitmap().LineTo(x, y);
  TakeState();
}

void HeadlessCanvas::Rectangle(int x1, int y1, int x2, int y2) { Bitmap().Rectangle(x1, y1, x2, y2); }

void HeadlessCanvas::Ellipse(int x1, int y1, int x2, int y2) { Bitmap().Ellipse(x1, y1, x2, y2); }

void HeadlessCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Bitmap().Arc(x1, y1, x2, y2, x3, y3, x4, y4);
}

void HeadlessCanvas::FloodFill(int x, int y, ColorRef border) { Bitmap().FloodFill(x, y, border); }

void HeadlessCanvas::SetPixel(int x, int y, ColorRef color) { Bitmap().SetPixel(x, y, color); }

int HeadlessCanvas::TextHeight(const std::string& text) { return Bitmap().TextHeight(text); }

int HeadlessCanvas::TextWidth(const std::string& text) { return Bitmap().TextWidth(text); }

void HeadlessCanvas::TextOut(int x, int y, const std::string& text) {
  Bitmap().TextOut(x, y, text);
  TakeState();
}

void HeadlessCanvas::Draw(int x, int y, const Picture& picture) { Bitmap().Draw(x, y, picture); }

ImageCanvas& HeadlessCanvas::Image() { return Graphics().ImageOf(Bitmap()); }

}  // namespace tavi
