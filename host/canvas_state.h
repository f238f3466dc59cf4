// The drawing state of a surface (pen, brush, font, pen position and the size of the control
// that shows it) with the rules of its setters, without any pixels: the part of the canvas
// both the bitmap (host/image_canvas.h) and tavi-run's surface, which has no bitmap until a
// run draws, keep the same way.
#pragma once

#include "host/canvas.h"

namespace tavi {

// The bitmap's size, and the control's until the window changes it.
inline constexpr int kSurfaceWidth = 1024;
inline constexpr int kSurfaceHeight = 768;

struct DrawingState {
  int controlWidth = kSurfaceWidth;
  int controlHeight = kSurfaceHeight;
  ColorRef penColor = kBlackColor;
  int penWidth = 1;
  PenMode penMode = PenMode::Copy;
  PenStyle penStyle = PenStyle::Solid;
  ColorRef brushColor = kWhiteColor;
  BrushStyle brushStyle = BrushStyle::Solid;
  FontSpec font;
  CanvasPoint penPos;
  friend bool operator==(const DrawingState&, const DrawingState&) = default;
};

class CanvasState : public Canvas {
 public:
  int ControlWidth() const override { return state_.controlWidth; }
  int ControlHeight() const override { return state_.controlHeight; }
  // The window changes the control's size (SET SCROLL, SET NOSCROLL); the bitmap stays.
  void SetControlSize(int width, int height) {
    state_.controlWidth = width;
    state_.controlHeight = height;
  }

  ColorRef PenColor() const override { return state_.penColor; }
  void SetPenColor(ColorRef color) override { state_.penColor = color; }
  int PenWidth() const override { return state_.penWidth; }
  void SetPenWidth(int width) override {
    if (width >= 1) state_.penWidth = width;
  }
  PenMode GetPenMode() const override { return state_.penMode; }
  void SetPenMode(PenMode mode) override { state_.penMode = mode; }
  PenStyle GetPenStyle() const override { return state_.penStyle; }
  void SetPenStyle(PenStyle style) override { state_.penStyle = style; }

  ColorRef BrushColor() const override { return state_.brushColor; }
  void SetBrushColor(ColorRef color) override {
    state_.brushColor = color;
    state_.brushStyle = BrushStyle::Solid;
  }
  BrushStyle GetBrushStyle() const override { return state_.brushStyle; }
  void SetBrushStyle(BrushStyle style) override {
    state_.brushStyle = style;
    if (style == BrushStyle::Clear) state_.brushColor = kWhiteColor;
  }

  FontSpec Font() const override { return state_.font; }
  void SetFont(const FontSpec& font) override { state_.font = font; }

  CanvasPoint PenPos() const override { return state_.penPos; }
  void MoveTo(int x, int y) override { state_.penPos = {x, y}; }

  // The whole state at once, as one surface hands it to another.
  const DrawingState& State() const { return state_; }
  void SetState(const DrawingState& state) { state_ = state; }

 protected:
  // What the start of a run does to the state before it paints: the help list's font, brush
  // solid white, pen black, width 1, mode copy; the pen style and position stay.
  void ResetState() {
    state_.font = FontSpec{};
    SetBrushColor(kWhiteColor);
    SetBrushStyle(BrushStyle::Solid);
    state_.penColor = kBlackColor;
    state_.penWidth = 1;
    state_.penMode = PenMode::Copy;
  }

  DrawingState state_;
};

}  // namespace tavi
