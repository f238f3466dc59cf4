// The key table, the mouse on the drawing surface and the coordinate comments.
#include "interpreter/keyboard_mouse.h"

#include "expressions/text.h"

namespace tavi {
namespace {

// KeyBuffer holds exactly one character, and each key or click replaces it; the code is stored as
// that character.
void StoreCode(Session& session, int code) { session.keyBuffer.assign(1, static_cast<char>(code)); }

// Codes of the keys that store a code whatever the state of the window.
int PlainKeyCode(int key) {
  // 0 means the key has no fixed code, so FormKeyDown goes on to the command table.
  switch (key) {
    case vk::kPageUp: return 16;
    case vk::kPageDown: return 17;
    case vk::kEnd: return 15;
    case vk::kHome: return 14;
    case vk::kLeft: return 1;
    case vk::kUp: return 3;
    case vk::kRight: return 2;
    case vk::kDown: return 4;
    case vk::kInsert: return 6;
    case vk::kDelete: return 5;
    default: return 0;
  }
}

// F1 … F8 give the codes 21 … 28 when they start no command.
int FunctionKeyCode(int key) { return key - vk::kF1 + 21; }

}  // namespace

void FormKeyDown(Session& session, ShellCommands& shell, int key, bool ctrl) {
  session.clicked = false;
  // The navigation keys store their code in every view and start no command; Page Up, for example,
  // stores 16.
  if (const int code = PlainKeyCode(key)) {
    StoreCode(session, code);
    return;
  }
  Host& host = session.host;
  switch (key) {
    case vk::kEscape:
      if (shell.HelpVisible()) shell.BtHelpClick();
      break;
    case vk::kF:
      if (ctrl && shell.EditorVisible()) shell.NFindClick();
      break;
    // With the program view hidden, F1 is a program key (code 21); in the editor, Ctrl+F1 looks up
    // help and plain F1 toggles the help list.
    case vk::kF1:
      if (!shell.EditorVisible()) StoreCode(session, FunctionKeyCode(key));
      else if (ctrl) shell.HelpLookup(true);
      else shell.BtHelpClick();
      break;
    // F2 saves when Ctrl is held or the editor is shown; otherwise it stores 22.
    case vk::kF1 + 1:  // F2
      if (ctrl || shell.EditorVisible()) shell.BtSaveClick();
      else StoreCode(session, FunctionKeyCode(key));
      break;
    case vk::kF1 + 2:  // F3
      if (shell.EditorVisible()) shell.BtOpenClick();
      else StoreCode(session, FunctionKeyCode(key));
      break;
    case vk::kF1 + 3:  // F4
      if (ctrl) shell.BtProgClick();
      else StoreCode(session, FunctionKeyCode(key));
      break;
    case vk::kF1 + 4:  // F5
      if (ctrl) shell.BtDocClick();
      else StoreCode(session, FunctionKeyCode(key));
      break;
    case vk::kF1 + 5:  // F6
      if (ctrl) shell.BtVarsClick();
      else StoreCode(session, FunctionKeyCode(key));
      break;
    // F7 never stores a code (27 is never produced), and without Pause it does nothing.
    case vk::kF7:
      // Not a key of the program; with Pause down it steps one line.
      if (host.PauseDown()) shell.StepOneLine();
      break;
    case vk::kF1 + 7:  // F8
      if (ctrl) shell.BtPrintClick();
      else StoreCode(session, FunctionKeyCode(key));
      break;
    case vk::kF1 + 8:  // F9
      // F9 toggles Start/Stop: pressing it while down releases it, and otherwise presses it and
      // starts the run.
      if (host.RunDown()) {
        host.SetRunDown(false);
      } else {
        host.SetRunDown(true);
        shell.BtRunClick();
      }
      break;
    default:
      break;
  }
}

void FormKeyPress(Session& session, char character) {
  session.keyBuffer.assign(1, character);
  session.clicked = false;
}

void PictMouseDown(Session& session, ShellCommands& shell, MouseButton button, int x, int y) {
  session.clicked = true;
  const bool running = session.host.RunDown();
  // While a run is in progress, left and right clicks store 1 and 2; a middle click stores 3 in
  // any state.
  switch (button) {
    case MouseButton::Left:
      if (running) {
        StoreCode(session, 1);
      } else if (shell.GridDown()) {
        session.program.Add(CoordinateComment(x, y));
        session.modified = true;
        Canvas& canvas = session.host.Surface();
        canvas.SetPenColor(kBlackColor);
        canvas.SetPenWidth(1);
        canvas.MoveTo(x - 2, y - 2);
        canvas.LineTo(x + 3, y + 3);
        canvas.MoveTo(x - 2, y + 2);
        canvas.LineTo(x + 3, y - 3);
        shell.SurfaceChanged();
      }
      break;
    case MouseButton::Right:
      if (running) StoreCode(session, 2);
      break;
    case MouseButton::Middle:
      StoreCode(session, 3);
      break;
  }
}

void PictMouseMove(Session& session, ShellCommands& shell, HeldButtons held, int x, int y) {
  session.mouseX = x;
  session.mouseY = y;
  // Right wins when both buttons are held, and the position is recorded whatever the buttons.
  if (held.right) StoreCode(session, 2);
  else if (held.left) StoreCode(session, 1);
  if (!session.host.RunDown() && shell.GridDown()) shell.SetLineLabel(IntText(x) + ":" + IntText(y));
}

std::string CoordinateComment(int x, int y) { return "//" + IntText(x) + ":" + IntText(y); }

void DrawGridDots(Canvas& canvas, bool down) {
  const ColorRef color = down ? kBlackColor : kWhiteColor;
  // Integer division: a width of 95 gives i from 1 to 9, so dots fall at x = 10 … 90.
  for (int i = 1; i <= canvas.ControlWidth() / 10; ++i)
    for (int j = 1; j <= canvas.ControlHeight() / 10; ++j) canvas.SetPixel(10 * i, 10 * j, color);
}

}  // namespace tavi
