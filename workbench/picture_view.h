// Pict: the widget that shows the drawing surface (the canvas's image) at its own pixel
// size and reports mouse presses and moves in the surface's pixel coordinates.
#pragma once

#include <QWidget>
#include <functional>

#include "host/image_canvas.h"
#include "interpreter/keyboard_mouse.h"

namespace tavi {

class PictureView : public QWidget {
 public:
  PictureView(ImageCanvas& canvas, QWidget* parent);

  std::function<void(MouseButton, int x, int y)> onMouseDown;
  std::function<void(HeldButtons, int x, int y)> onMouseMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  // The canvas hears of the control's size (CLS and the start of a run fill that area).
  void resizeEvent(QResizeEvent* event) override;

 private:
  ImageCanvas& canvas_;
};

}  // namespace tavi
