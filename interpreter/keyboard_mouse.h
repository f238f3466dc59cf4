// The window's key and mouse handlers without the widgets: what a key or a click puts into
// KeyBuffer, Clicked, MouseX and MouseY, which window command a key starts, and the
// coordinate comments of the auxiliary grid. The workbench window calls them from its event
// handlers; tavi-run calls them for the keys of --keys.
#pragma once

#include <string>

#include "expressions/session.h"

namespace tavi {

// The system's virtual-key codes of the keys the handlers know.
namespace vk {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kAlt = 18;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int kF = 70;
inline constexpr int kF1 = 112;  // F2 … F12 follow
inline constexpr int kF7 = 118;
inline constexpr int kF12 = 123;
}  // namespace vk

enum class MouseButton { Left, Right, Middle };

struct HeldButtons {
  bool left = false;
  bool right = false;
  bool middle = false;
};

// The window as the handlers see it: the views the key table tests, and the commands keys
// start. Every command is the window's handler of the same name.
class ShellCommands {
 public:
  virtual ~ShellCommands() = default;

  virtual bool EditorVisible() const = 0;  // MmProg is shown: the program view
  virtual bool HelpVisible() const = 0;    // MmHelp is shown
  virtual bool GridDown() const = 0;       // BtGrid

  virtual void BtHelpClick() = 0;
  virtual void HelpLookup(bool findNext) = 0;
  virtual void NFindClick() = 0;
  virtual void BtSaveClick() = 0;
  virtual void BtOpenClick() = 0;
  virtual void BtProgClick() = 0;
  virtual void BtDocClick() = 0;
  virtual void BtVarsClick() = 0;
  virtual void BtPrintClick() = 0;
  virtual void BtRunClick() = 0;
  // F7 while Pause is down: let exactly one more line run, then pause again.
  virtual void StepOneLine() {}
  // LbNom's caption (the pointer position while the grid is on and no run is in progress).
  virtual void SetLineLabel(const std::string& caption) = 0;
  // The drawing surface changed outside a run (the cross of a coordinate comment).
  virtual void SurfaceChanged() {}
};

// FormKeyDown: Clicked := false, then the key table (codes into KeyBuffer, or a command).
// `key` is a virtual-key code; only Ctrl of the shift state matters.
void FormKeyDown(Session& session, ShellCommands& shell, int key, bool ctrl);
// FormKeyPress: KeyBuffer := the typed character (code page), Clicked := false.
void FormKeyPress(Session& session, char character);
// PictMouseDown at (x, y) of the drawing surface.
void PictMouseDown(Session& session, ShellCommands& shell, MouseButton button, int x, int y);
// PictMouseMove to (x, y) with the buttons that are held.
void PictMouseMove(Session& session, ShellCommands& shell, HeldButtons held, int x, int y);

// The comment line a click at (x, y) writes while the grid is on: "//x:y".
std::string CoordinateComment(int x, int y);

// BtGridClick: the grid's dots at every tenth pixel, black when `down`, else white.
void DrawGridDots(Canvas& canvas, bool down);

}  // namespace tavi
