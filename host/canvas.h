// The drawing surface the language draws and prints on (1024 × 768, made on first drawing)
// and the drawing state of its canvas: pen, brush, font and pen position.
#pragma once

#include <cstdint>
#include <string>

namespace tavi {

class Picture;

// A colour in the toolkit's encoding: 0x00BBGGRR for a plain colour (red in the low byte);
// with the high bit set, one of the system's interface colours, its index in the low byte.
using ColorRef = int32_t;

inline constexpr ColorRef kBlackColor = 0x000000;
inline constexpr ColorRef kWhiteColor = 0xFFFFFF;
inline constexpr ColorRef SystemColor(int index) {
  return static_cast<ColorRef>(0x80000000u | static_cast<uint32_t>(index & 0xFF));
}
inline constexpr ColorRef kWindowTextColor = SystemColor(8);

enum class PenMode { Copy, Invert };
enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

struct CanvasPoint {
  int x = 0;
  int y = 0;
  friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

struct FontSpec {
  std::string name = "Courier New Cyr";  // in the code page, as the program gave it
  int height = 13;                       // character height in pixels (without internal leading)
  bool bold = true;
  bool italic = false;
  ColorRef color = kWindowTextColor;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// Coordinates are pixels of the surface, origin top left, y downwards; whatever falls
// outside the surface is clipped away. Conventions every implementation keeps:
// - a rectangle or ellipse (x1, y1)–(x2, y2) covers x1 … x2−1 and y1 … y2−1 (corners in
//   either order); its outline lies inside that box, its interior takes the brush unless
//   the brush is clear;
// - a line does not colour its end point;
// - in the invert mode every pixel the pen covers, and every pixel of a fill, is inverted
//   exactly once, so drawing a figure twice restores the picture;
// - SetPixel ignores the pen; FloodFill uses no pen but the border colour it is given.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // The size of the control that shows the surface (1024 × 768 unless the window changes
  // it): CLS and the start of a run fill this area.
  virtual int ControlWidth() const = 0;
  virtual int ControlHeight() const = 0;
  // Screen pixels per inch, for font sizes given in points.
  virtual int PixelsPerInch() const = 0;

  // Start of a run: the help list's font, brush solid white, pen black, width 1, mode copy
  // (the pen style stays), then the rectangle (−1, −1)–(control width, height).
  virtual void ResetForRun() = 0;

  virtual ColorRef PenColor() const = 0;
  virtual void SetPenColor(ColorRef color) = 0;
  virtual int PenWidth() const = 0;
  virtual void SetPenWidth(int width) = 0;  // a width below 1 is ignored
  virtual PenMode GetPenMode() const = 0;
  virtual void SetPenMode(PenMode mode) = 0;
  virtual PenStyle GetPenStyle() const = 0;
  virtual void SetPenStyle(PenStyle style) = 0;

  // The two rules of the brush: the clear style makes the colour white; a colour set while
  // the style is clear makes the style solid.
  virtual ColorRef BrushColor() const = 0;
  virtual void SetBrushColor(ColorRef color) = 0;
  virtual BrushStyle GetBrushStyle() const = 0;
  virtual void SetBrushStyle(BrushStyle style) = 0;

  virtual FontSpec Font() const = 0;
  virtual void SetFont(const FontSpec& font) = 0;

  virtual CanvasPoint PenPos() const = 0;
  virtual void MoveTo(int x, int y) = 0;

  // A line from the pen position to (x, y), which becomes the pen position.
  virtual void LineTo(int x, int y) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // Part of the outline of the ellipse in the box, counter-clockwise on the screen from the
  // ray through (x3, y3) to the ray through (x4, y4), both from the box's centre.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  // Every pixel connected to (x, y) through pixels not of the border colour takes the brush
  // colour; nothing when (x, y) has the border colour or lies outside.
  virtual void FloodFill(int x, int y, ColorRef border) = 0;
  virtual void SetPixel(int x, int y, ColorRef color) = 0;

  // Height of `text` (the code page) in the current font: the line height of the font.
  virtual int TextHeight(const std::string& text) = 0;
  virtual int TextWidth(const std::string& text) = 0;
  // Draws `text` with its top-left corner at (x, y) in the font and its colour, on the brush
  // colour (transparent when the brush is clear); the pen moves to (x + width, y).
  virtual void TextOut(int x, int y, const std::string& text) = 0;

  // Draws the picture at its natural size with its top-left corner at (x, y).
  virtual void Draw(int x, int y, const Picture& picture) = 0;
};

}  // namespace tavi
