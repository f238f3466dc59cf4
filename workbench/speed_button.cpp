// TSpeedButton: the down state kept as the checked state of a QToolButton.
#include "workbench/speed_button.h"

namespace tavi {

TSpeedButton::TSpeedButton(QWidget* parent, int groupIndex) : QToolButton(parent), groupIndex_(groupIndex) {
  // A button without a group is not checkable, which is why it never stays down.
  setCheckable(groupIndex_ != 0);
  setAutoRaise(false);
  setFocusPolicy(Qt::NoFocus);
  setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void TSpeedButton::SetDown(bool down) {
  // Returns for an ungrouped button and for an unchanged state, so nothing happens twice.
  if (groupIndex_ == 0 || down == isChecked()) return;
  setChecked(down);
  if (!down || parentWidget() == nullptr) return;
  // Only direct children of the same parent with the same group index are released, through
  // setChecked, which does not call SetDown.
  for (TSpeedButton* other : parentWidget()->findChildren<TSpeedButton*>(Qt::FindDirectChildrenOnly))
    if (other != this && other->groupIndex_ == groupIndex_) other->setChecked(false);
}

// A click on a down grouped button lifts it, so all buttons of a group may be up.
void TSpeedButton::nextCheckState() { SetDown(!isChecked()); }

}  // namespace tavi
