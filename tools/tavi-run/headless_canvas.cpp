// HeadlessCanvas: the reset of a surface without a bitmap, painted when the bitmap is needed.
#include "tools/tavi-run/headless_canvas.h"

namespace tavi {

void HeadlessCanvas::ResetForRun() {
  if (HasImage()) {
    ImageCanvas::ResetForRun();
    return;
  }
  // The reset's state now; its rectangle, (-1, -1) to the control's size, covers no pixel
  // while the control is shrunk to nothing. A reset already owed is the same rectangle with
  // the same state (a change of the pen style or of the size would have painted it), and
  // painting it twice leaves what painting it once does.
  const int width = ControlWidth(), height = ControlHeight();
  ImageCanvas::SetControlSize(-1, -1);
  ImageCanvas::ResetForRun();
  ImageCanvas::SetControlSize(width, height);
  resetOwed_ = !HasImage();
}

void HeadlessCanvas::Settle() {
  if (!resetOwed_) return;
  resetOwed_ = false;
  // The run may have changed the pen, brush and font since the reset: paint the reset with
  // its own state, then give the run's state back.
  const ColorRef penColor = PenColor(), brushColor = BrushColor();
  const int penWidth = PenWidth();
  const PenMode penMode = GetPenMode();
  const BrushStyle brushStyle = GetBrushStyle();
  const FontSpec font = Font();
  const CanvasPoint penPos = PenPos();
  ImageCanvas::ResetForRun();
  SetPenColor(penColor);
  SetPenWidth(penWidth);
  SetPenMode(penMode);
  SetBrushColor(brushColor);
  SetBrushStyle(brushStyle);  // after the colour, which makes the brush solid
  SetFont(font);
  MoveTo(penPos.x, penPos.y);
}

}  // namespace tavi
