// The drawing surface the language draws and prints on (1024 × 768, made on first drawing).
#pragma once

#include <string>

namespace tavi {

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Start of a run: font of the help list, brush solid white, pen black width 1 copy, and
  // the whole picture cleared to white.
  virtual void ResetForRun() = 0;

  // Height in pixels of `text` in the current font.
  virtual int TextHeight(const std::string& text) = 0;
  // Draws `text` with its top-left corner at (x, y), opaque on the brush colour.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
};

}  // namespace tavi
