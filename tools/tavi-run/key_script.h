// --keys: the keys and clicks of a person at the window, delivered to a headless run one per
// message pump, through the window's own key and mouse handlers (interpreter/keyboard_mouse.h).
//
// The script is text: every character is a key that types it; names in braces are other
// keys and the mouse: {Left} {Right} {Up} {Down} {Home} {End} {PgUp} {PgDn} {Ins} {Del}
// {Enter} {Esc} {Backspace} {Tab} {Space} {F1} … {F12}, any of them after "Ctrl+"
// ({Ctrl+F4}, {Ctrl+F}), {Click x:y} {RightClick x:y} {MiddleClick x:y} (the pointer moves
// to x:y and the button goes down there), {Move x:y} and {{ for the brace itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "expressions/session.h"
#include "interpreter/keyboard_mouse.h"

namespace tavi {

class HeadlessHost;

struct ScriptedInput {
  enum class Kind { Key, MouseDown, MouseMove };
  Kind kind = Kind::Key;
  std::string name;   // as written, for the transcript ("a", "{Left}")
  int key = 0;        // virtual-key code (Key)
  bool ctrl = false;
  std::optional<char> typed;  // the character the key types (code page)
  MouseButton button = MouseButton::Left;
  int x = 0;
  int y = 0;
};

// Parses a script (UTF-8); nullopt with `error` set when it is malformed.
std::optional<std::vector<ScriptedInput>> ParseKeyScript(const std::string& utf8, std::string& error);

// The window as a headless run sees it: commands are recorded as "command" events; the
// views the key table tests are kept as flags (the result view is shown while running).
class ScriptedWindow : public ShellCommands {
 public:
  ScriptedWindow(Session& session, HeadlessHost& host, std::vector<ScriptedInput> inputs);

  // Delivers the next input, if any (called at every message pump).
  void DeliverNext();

  bool EditorVisible() const override { return editorVisible_; }
  bool HelpVisible() const override { return helpVisible_; }
  bool GridDown() const override { return false; }
  void BtHelpClick() override;
  void HelpLookup(bool findNext) override;
  void NFindClick() override { Command("nFindClick"); }
  void BtSaveClick() override { Command("BtSaveClick"); }
  void BtOpenClick() override { Command("BtOpenClick"); }
  void BtProgClick() override;
  void BtDocClick() override;
  void BtVarsClick() override { Command("BtVarsClick"); }
  void BtPrintClick() override { Command("BtPrintClick"); }
  void BtRunClick() override;
  void SetLineLabel(const std::string&) override {}

 private:
  void Command(const char* name);

  Session& session_;
  HeadlessHost& host_;
  std::vector<ScriptedInput> inputs_;
  size_t next_ = 0;
  bool editorVisible_ = false;
  bool helpVisible_ = false;
};

}  // namespace tavi
