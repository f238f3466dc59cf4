// The window's key and mouse handlers without widgets: the key table, the mouse fields and
// the coordinate comments.
#include "interpreter/keyboard_mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/image_canvas.h"
#include "tools/tavi-run/headless_host.h"

namespace tavi {
namespace {

// The window's views as flags; every command is recorded by name.
class FakeShell : public ShellCommands {
 public:
  // Tests set these three flags before each call; the handlers read them through the overrides
  // below to tell the editor view, the help view and the grid apart.
  bool editor = false, help = false, grid = false;
  // Each command override appends its own name, so a test compares the whole sequence of commands
  // started, and an empty vector means no command was started.
  std::vector<std::string> commands;
  std::string label;

  bool EditorVisible() const override { return editor; }
  bool HelpVisible() const override { return help; }
  bool GridDown() const override { return grid; }
  void BtHelpClick() override { commands.push_back("BtHelpClick"); }
  void HelpLookup(bool findNext) override { commands.push_back(findNext ? "HelpLookup(true)" : "HelpLookup(false)"); }
  void NFindClick() override { commands.push_back("nFindClick"); }
  void BtSaveClick() override { commands.push_back("BtSaveClick"); }
  void BtOpenClick() override { commands.push_back("BtOpenClick"); }
  void BtProgClick() override { commands.push_back("BtProgClick"); }
  void BtDocClick() override { commands.push_back("BtDocClick"); }
  void BtVarsClick() override { commands.push_back("BtVarsClick"); }
  void BtPrintClick() override { commands.push_back("BtPrintClick"); }
  void BtRunClick() override { commands.push_back("BtRunClick"); }
  // Only the latest caption is kept, so an empty label means SetLineLabel was never called.
  void SetLineLabel(const std::string& caption) override { label = caption; }
};

// Each test builds its own Window, so the key buffer, the clicked flag and the program never carry
// over between cases. The host is declared before the session, so it is built first and already
// exists when the session's constructor receives it.
struct Window {
  Window() : host('.', {}), session(host) {}
  HeadlessHost host;
  Session session;
  FakeShell shell;
};

// The function keys are taken as consecutive codes starting at vk::kF1, so kF9 is kF1 + 8.
constexpr int kF1 = vk::kF1, kF2 = kF1 + 1, kF3 = kF1 + 2, kF4 = kF1 + 3, kF5 = kF1 + 4, kF6 = kF1 + 5,
              kF7 = kF1 + 6, kF8 = kF1 + 7, kF9 = kF1 + 8;

// Every row of the key table: the key, Ctrl, the view, and what follows.
TEST(KeyboardMouse, KeyTable) {
  struct Case {
    int key;
    bool ctrl;
    bool editor;
    bool help;
    int code;             // the code left in KeyBuffer, -1 none
    const char* command;  // the command started, "" none
  };
  // Each row is one combination of key, Ctrl and view with its expected result. For example, F1 in
  // the editor starts BtHelpClick, Ctrl+F1 there calls HelpLookup(true), and F1 in the result view
  // leaves code 21 with or without Ctrl.
  const Case cases[] = {
      {vk::kEscape, false, true, true, -1, "BtHelpClick"},
      {vk::kEscape, false, true, false, -1, ""},
      {vk::kPageUp, false, false, false, 16, ""},   {vk::kPageDown, true, true, false, 17, ""},
      {vk::kEnd, false, true, false, 15, ""},       {vk::kHome, false, false, false, 14, ""},
      {vk::kLeft, false, true, false, 1, ""},       {vk::kUp, false, false, false, 3, ""},
      {vk::kRight, true, false, false, 2, ""},      {vk::kDown, false, true, false, 4, ""},
      {vk::kInsert, false, false, false, 6, ""},    {vk::kDelete, false, true, false, 5, ""},
      {vk::kF, true, true, false, -1, "nFindClick"}, {vk::kF, true, false, false, -1, ""},
      {vk::kF, false, true, false, -1, ""},
      {kF1, false, true, false, -1, "BtHelpClick"}, {kF1, true, true, false, -1, "HelpLookup(true)"},
      {kF1, false, false, false, 21, ""},           {kF1, true, false, false, 21, ""},
      {kF2, true, false, false, -1, "BtSaveClick"}, {kF2, false, true, false, -1, "BtSaveClick"},
      {kF2, false, false, false, 22, ""},
      {kF3, false, true, false, -1, "BtOpenClick"}, {kF3, false, false, false, 23, ""},
      {kF3, true, false, false, 23, ""},
      {kF4, true, false, false, -1, "BtProgClick"}, {kF4, false, true, false, 24, ""},
      {kF5, true, true, false, -1, "BtDocClick"},   {kF5, false, false, false, 25, ""},
      {kF6, true, false, false, -1, "BtVarsClick"}, {kF6, false, true, false, 26, ""},
      {kF7, false, false, false, -1, ""},
      {kF8, true, true, false, -1, "BtPrintClick"}, {kF8, false, false, false, 28, ""},
      {vk::kEnter, false, false, false, -1, ""},    {vk::kControl, true, false, false, -1, ""},
  };
  // A fresh Window per row keeps one row's result out of the next. The clicked flag is set first
  // so that each row can show FormKeyDown clears it, even for keys that produce nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key) + (c.ctrl ? " ctrl" : "") + (c.editor ? " editor" : " result") +
                 (c.help ? " help" : ""));
    Window w;
    w.shell.editor = c.editor;
    w.shell.help = c.help;
    w.session.clicked = true;
    FormKeyDown(w.session, w.shell, c.key, c.ctrl);
    EXPECT_FALSE(w.session.clicked) << "every key clears Clicked";
    // A code becomes a one-character KeyBuffer, so PageUp leaves the single byte 16; a code of -1
    // means the buffer must stay empty.
    EXPECT_EQ(w.session.keyBuffer, c.code < 0 ? std::string() : std::string(1, static_cast<char>(c.code)));
    // An empty command string maps to an empty vector, so such a row also checks that no command
    // at all was started.
    EXPECT_EQ(w.shell.commands, c.command[0] ? std::vector<std::string>{c.command} : std::vector<std::string>{});
  }
}

// F9 toggles the run. The first press, with no run going, sets RunDown and starts BtRunClick. The
// second press finds RunDown set and only clears it, so the command list stays at one entry.
TEST(KeyboardMouse, F9StartsOrStopsTheRun) {
  Window w;
  FormKeyDown(w.session, w.shell, kF9, false);
  EXPECT_TRUE(w.host.RunDown());
  EXPECT_EQ(w.shell.commands, std::vector<std::string>{"BtRunClick"});
  FormKeyDown(w.session, w.shell, kF9, false);
  EXPECT_FALSE(w.host.RunDown()) << "with the run in progress F9 only releases Start/Stop";
  EXPECT_EQ(w.shell.commands.size(), 1u);
}

// The buffer is replaced, not appended: after 'a' and then a second character, only the second
// character remains.
TEST(KeyboardMouse, KeyPressKeepsOnlyTheLastCharacter) {
  Window w;
  w.session.clicked = true;
  FormKeyPress(w.session, 'a');
  FormKeyPress(w.session, '\xE9');  // й
  EXPECT_EQ(w.session.keyBuffer, "\xE9");
  EXPECT_FALSE(w.session.clicked);
}

// During a run, the left and right buttons leave codes 1 and 2. Outside a run they leave nothing,
// while the middle button leaves code 3 either way. Every press sets clicked.
TEST(KeyboardMouse, MouseButtonsDuringAndOutsideARun) {
  struct Case {
    MouseButton button;
    bool running;
    std::string code;
  };
  const Case cases[] = {{MouseButton::Left, true, "\x01"},  {MouseButton::Right, true, "\x02"},
                        {MouseButton::Middle, true, "\x03"}, {MouseButton::Left, false, ""},
                        {MouseButton::Right, false, ""},     {MouseButton::Middle, false, "\x03"}};
  for (const Case& c : cases) {
    // The trace packs the button and the run flag into one number: button value 1 with a run going
    // gives 11.
    SCOPED_TRACE(static_cast<int>(c.button) * 10 + c.running);
    Window w;
    w.host.SetRunDown(c.running);
    PictMouseDown(w.session, w.shell, c.button, 10, 20);
    EXPECT_TRUE(w.session.clicked);
    EXPECT_EQ(w.session.keyBuffer, c.code);
    // With GridDown false, a press must not append a coordinate comment, so the program stays
    // empty.
    EXPECT_EQ(w.session.program.Count(), 0u) << "no comment without the grid";
  }
}

TEST(KeyboardMouse, MovesSetThePositionAndHeldButtonsTheirCode) {
  Window w;
  PictMouseMove(w.session, w.shell, HeldButtons{}, 12, 34);
  EXPECT_EQ(w.session.mouseX, 12);
  EXPECT_EQ(w.session.mouseY, 34);
  EXPECT_EQ(w.session.keyBuffer, "");
  EXPECT_EQ(w.shell.label, "") << "the label is left alone without the grid";
  // A held button leaves its code on a move even though no run is set.
  PictMouseMove(w.session, w.shell, HeldButtons{true, false, false}, 1, 2);
  EXPECT_EQ(w.session.keyBuffer, "\x01") << "also outside a run";
  PictMouseMove(w.session, w.shell, HeldButtons{true, true, false}, 1, 2);
  EXPECT_EQ(w.session.keyBuffer, "\x02") << "the right button wins";
  w.shell.grid = true;
  // With the grid shown and no run going, the label becomes x:y, so 120, 45 gives "120:45".
  PictMouseMove(w.session, w.shell, HeldButtons{}, 120, 45);
  EXPECT_EQ(w.shell.label, "120:45");
  w.host.SetRunDown(true);
  // During a run a move does not write coordinates into the label, so it keeps the "120:45" set
  // before.
  PictMouseMove(w.session, w.shell, HeldButtons{}, 5, 6);
  EXPECT_EQ(w.shell.label, "120:45") << "during a run the label shows the line number";
}

TEST(KeyboardMouse, GridClicksAppendCoordinateComments) {
  Window w;
  w.shell.grid = true;
  w.session.program.Assign({"PRINT 1"});
  // With the grid shown, each left click appends a //x:y line after the program and sets modified.
  // The right click at 3,3 appends nothing.
  PictMouseDown(w.session, w.shell, MouseButton::Left, 120, 45);
  PictMouseDown(w.session, w.shell, MouseButton::Left, 0, 7);
  PictMouseDown(w.session, w.shell, MouseButton::Right, 3, 3);
  EXPECT_EQ(w.session.program.Lines(), (std::vector<std::string>{"PRINT 1", "//120:45", "//0:7"}));
  EXPECT_TRUE(w.session.modified);
  const QImage& image = w.host.Image().Image();
  // The checked pixels lie on both diagonals from 118,43 to 122,47 and from 118,47 to 122,43, so
  // the mark at 120,45 is a black cross two pixels from its centre. The pixel at 123,48, just
  // outside, stays white. Masking with 0xFFFFFF drops the alpha byte.
  for (const auto& [x, y] : {std::pair{118, 43}, {119, 44}, {120, 45}, {121, 46}, {122, 47}, {118, 47}, {122, 43}})
    EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, 0u) << x << ":" << y;
  EXPECT_EQ(image.pixel(123, 48) & 0xFFFFFF, 0xFFFFFFu);
  // After the marks are drawn, the surface's pen must be black and one pixel wide.
  EXPECT_EQ(w.host.Surface().PenColor(), kBlackColor);
  EXPECT_EQ(w.host.Surface().PenWidth(), 1);
}

TEST(KeyboardMouse, GridDots) {
  Window w;
  // With true, dots appear at points such as 10,10 and 1020,760 but not at 11,10 or 0,0. Drawing
  // with false turns the same dot white again.
  DrawGridDots(w.host.Surface(), true);
  const QImage& image = w.host.Image().Image();
  EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFF, 0u);
  EXPECT_EQ(image.pixel(1020, 760) & 0xFFFFFF, 0u);
  EXPECT_EQ(image.pixel(11, 10) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
  DrawGridDots(w.host.Surface(), false);
  EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
}  // namespace tavi
