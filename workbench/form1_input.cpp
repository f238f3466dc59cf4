// TForm1: keys (previewed by the window before the focused control), the mouse on the
// drawing surface and on the splitter, and the long-lived tooltips.
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include "host/codepage.h"
#include "workbench/form1.h"
#include "workbench/speed_button.h"

namespace tavi {
namespace {

constexpr int kTooltipMs = 99999;

// The system's virtual-key code of a Qt key; 0 for keys the window does not know.
int VirtualKey(int key) {
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::kF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return vk::kBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::kEnter;
    case Qt::Key_Shift: return vk::kShift;
    case Qt::Key_Control: return vk::kControl;
    case Qt::Key_Alt: return vk::kAlt;
    case Qt::Key_Escape: return vk::kEscape;
    case Qt::Key_Space: return vk::kSpace;
    case Qt::Key_PageUp: return vk::kPageUp;
    case Qt::Key_PageDown: return vk::kPageDown;
    case Qt::Key_End: return vk::kEnd;
    case Qt::Key_Home: return vk::kHome;
    case Qt::Key_Left: return vk::kLeft;
    case Qt::Key_Up: return vk::kUp;
    case Qt::Key_Right: return vk::kRight;
    case Qt::Key_Down: return vk::kDown;
    case Qt::Key_Insert: return vk::kInsert;
    case Qt::Key_Delete: return vk::kDelete;
    default: return 0;
  }
}

}  // namespace

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BtSplit) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton) BtSplitMouseDown(mouse->position().toPoint().x(), mouse->position().toPoint().y());
    } else if (event->type() == QEvent::MouseMove) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->buttons() & Qt::LeftButton) BtSplitMouseMove(mouse->position().toPoint().x());
    }
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  if (event->type() == QEvent::KeyPress) {
    // Every key is seen here first, once: by its first receiver, the focused control (or the
    // window when no control of it has the focus). Propagation to the parents is not a new key.
    QWidget* focus = focusWidget();
    if (widget == (focus != nullptr ? focus : this)) HandleKeyPress(static_cast<QKeyEvent*>(event));
  } else if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (widget->toolTip().isEmpty()) return false;
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kTooltipMs);
    return true;
  }
  return false;
}

void TForm1::HandleKeyPress(QKeyEvent* event) {
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  FormKeyDown(*session_, *this, VirtualKey(event->key()), ctrl);
  // The character handler: keys that type a character. Tab moves the focus and Delete
  // deletes; neither is a character here.
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Delete) return;
  const std::string typed = Utf8ToCp1251(event->text().toStdString());
  if (typed.size() == 1) FormKeyPress(*session_, typed[0]);
}

void TForm1::PictMouseDown(MouseButton button, int x, int y) {
  tavi::PictMouseDown(*session_, *this, button, x, y);
  SyncEditorFromProgram();
}

void TForm1::PictMouseMove(HeldButtons held, int x, int y) { tavi::PictMouseMove(*session_, *this, held, x, y); }

}  // namespace tavi
