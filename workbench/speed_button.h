// TSpeedButton: a small tool button with the down state of a speed button. Buttons of one
// group (the same group index under the same parent) exclude each other, and all may be up;
// a click toggles a grouped button; a button without a group never stays down. Setting the
// down state from code raises no click.
#pragma once

#include <QToolButton>

namespace tavi {

class TSpeedButton : public QToolButton {
 public:
  TSpeedButton(QWidget* parent, int groupIndex);

  int GroupIndex() const { return groupIndex_; }
  bool Down() const { return isChecked(); }
  // Changes the state without a click; pressing one releases the others of its group.
  void SetDown(bool down);

 protected:
  // A click changes the state by the speed-button rules before `clicked` is emitted.
  void nextCheckState() override;

 private:
  int groupIndex_;
};

}  // namespace tavi
