// PictureView: paints the visible part of the surface; mouse events in its pixels.
#include "workbench/picture_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tavi {

PictureView::PictureView(ImageCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
  // Tracking is on so moves with no button held also reach mouseMoveEvent and onMouseMove.
  setMouseTracking(true);
  // Each paint covers the whole exposed rectangle itself, so Qt need not clear the background
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  resize(ImageCanvas::kWidth, ImageCanvas::kHeight);
}

void PictureView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // White first, so the part of the rectangle that lies beyond the image, when the widget is
  // larger than the canvas, shows white.
  painter.fillRect(event->rect(), Qt::white);
  // The same rectangle is the source and the target, so widget pixels map one to one onto image
  // pixels.
  painter.drawImage(event->rect().topLeft(), canvas_.Image(), event->rect());
}

void PictureView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  canvas_.SetControlSize(width(), height());
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  MouseButton button;
  switch (event->button()) {
    case Qt::LeftButton: button = MouseButton::Left; break;
    case Qt::RightButton: button = MouseButton::Right; break;
    case Qt::MiddleButton: button = MouseButton::Middle; break;
    // Any other button is ignored and reaches no handler.
    default: return;
  }
  const QPoint at = event->position().toPoint();
  if (onMouseDown) onMouseDown(button, at.x(), at.y());
}

void PictureView::mouseMoveEvent(QMouseEvent* event) {
  const Qt::MouseButtons buttons = event->buttons();
  // Reports every button held during the move; a move with none held gives all three false.
  const HeldButtons held{(buttons & Qt::LeftButton) != 0, (buttons & Qt::RightButton) != 0,
                         (buttons & Qt::MiddleButton) != 0};
  const QPoint at = event->position().toPoint();
  if (onMouseMove) onMouseMove(held, at.x(), at.y());
}

}  // namespace tavi
