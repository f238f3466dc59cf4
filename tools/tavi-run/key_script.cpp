// The --keys script: parsing and delivery through the window's handlers.
#include "tools/tavi-run/key_script.h"

#include <array>
#include <string_view>

#include "host/codepage.h"
#include "interpreter/run_loop.h"
#include "tools/tavi-run/headless_host.h"
#include "tools/tavi-run/json_writer.h"

namespace tavi {
namespace {

struct NamedKey {
  std::string_view name;
  int key;
  int typed;  // the character it types, or -1
};

// Enter, Esc, Backspace and Space also type their ASCII codes (13, 27, 8, 32); Tab and the
// movement keys type nothing.
constexpr std::array<NamedKey, 15> kNamedKeys = {{
    {"Left", vk::kLeft, -1},      {"Right", vk::kRight, -1},   {"Up", vk::kUp, -1},
    {"Down", vk::kDown, -1},      {"Home", vk::kHome, -1},     {"End", vk::kEnd, -1},
    {"PgUp", vk::kPageUp, -1},    {"PgDn", vk::kPageDown, -1}, {"Ins", vk::kInsert, -1},
    {"Del", vk::kDelete, -1},     {"Enter", vk::kEnter, 13},   {"Esc", vk::kEscape, 27},
    {"Backspace", vk::kBackspace, 8}, {"Tab", vk::kTab, -1},   {"Space", vk::kSpace, 32},
}};

// Virtual-key code of a typed character: letters and digits have their own; others none.
int KeyOfCharacter(char c) {
  // Lowercase letters share the uppercase key code, so 'a' (97) gives 65. Any other byte,
  // code-page letters included, gives 0 and counts only as a typed character.
  if (c >= 'a' && c <= 'z') return c - 32;
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
  return 0;
}

// Both halves must be consumed entirely by stoi. "10:20" gives 10 and 20, while "10:2x", "10" and
// ":5" fail; an out-of-range number is caught and also fails.
bool ParsePoint(std::string_view text, int& x, int& y) {
  const size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  try {
    size_t used = 0;
    const std::string xs(text.substr(0, colon)), ys(text.substr(colon + 1));
    x = std::stoi(xs, &used);
    if (used != xs.size()) return false;
    y = std::stoi(ys, &used);
    return used == ys.size();
  } catch (const std::exception&) {
    return false;
  }
}

std::optional<ScriptedInput> ParseName(std::string_view name) {
  ScriptedInput input;
  // The transcript name is set before any Ctrl+ prefix is removed, so it keeps the braces and the
  // prefix as written.
  input.name = "{" + std::string(name) + "}";
  const size_t blank = name.find(' ');
  // A blank marks a mouse input: the verb picks the button, or Move switches the kind, and the
  // rest must be a point.
  if (blank != std::string_view::npos) {
    const std::string_view verb = name.substr(0, blank);
    input.kind = ScriptedInput::Kind::MouseDown;
    if (verb == "Click") input.button = MouseButton::Left;
    else if (verb == "RightClick") input.button = MouseButton::Right;
    else if (verb == "MiddleClick") input.button = MouseButton::Middle;
    else if (verb == "Move") input.kind = ScriptedInput::Kind::MouseMove;
    else return std::nullopt;
    if (!ParsePoint(name.substr(blank + 1), input.x, input.y)) return std::nullopt;
    return input;
  }
  if (name.substr(0, 5) == "Ctrl+") {
    input.ctrl = true;
    name.remove_prefix(5);
  }
  // An F key needs at least one digit, so "F" alone falls through to the letter case. "F12" maps
  // to kF1 + 11, while "F0" and "F13" are rejected.
  if (name.size() >= 2 && name[0] == 'F' && name.find_first_not_of("0123456789", 1) == std::string_view::npos) {
    const int number = std::stoi(std::string(name.substr(1)));
    if (number < 1 || number > 12) return std::nullopt;
    input.key = vk::kF1 + number - 1;
    return input;
  }
  for (const NamedKey& named : kNamedKeys) {
    if (named.name != name) continue;
    input.key = named.key;
    if (named.typed >= 0) input.typed = static_cast<char>(named.typed);
    return input;
  }
  // Ctrl with a letter types its control character.
  if (input.ctrl && name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
    input.key = name[0];
    input.typed = static_cast<char>(name[0] - 64);
    return input;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<ScriptedInput>> ParseKeyScript(const std::string& utf8, std::string& error) {
  // The script is converted to the code page first, so each Cyrillic character is one byte and one
  // input.
  const std::string text = Utf8ToCp1251(utf8);
  std::vector<ScriptedInput> inputs;
  for (size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    // A doubled brace is a literal brace; a lone closing brace is simply typed as a character.
    if (c == '{' && k + 1 < text.size() && text[k + 1] == '{') {
      ScriptedInput input;
      input.name = "{";
      input.typed = '{';
      inputs.push_back(input);
      ++k;
      continue;
    }
    if (c == '{') {
      // The name runs to the first closing brace, so a name cannot contain one.
      const size_t close = text.find('}', k);
      if (close == std::string::npos) {
        error = "an unclosed { in --keys";
        return std::nullopt;
      }
      const std::string name = text.substr(k + 1, close - k - 1);
      std::optional<ScriptedInput> input = ParseName(name);
      if (!input) {
        error = "an unknown key {" + Cp1251ToUtf8(name) + "} in --keys";
        return std::nullopt;
      }
      inputs.push_back(*input);
      k = close;
      continue;
    }
    ScriptedInput input;
    input.name = std::string(1, c);
    input.key = KeyOfCharacter(c);
    input.typed = c;
    inputs.push_back(input);
  }
  return inputs;
}

ScriptedWindow::ScriptedWindow(Session& session, HeadlessHost& host, std::vector<ScriptedInput> inputs)
    : session_(session), host_(host), inputs_(std::move(inputs)) {}

// next_ advances before the handlers run because a handler can re-enter the pump, as F9 does by
// starting a nested run. The nested DeliverNext must take the following input instead of repeating
// this one.
void ScriptedWindow::DeliverNext() {
  if (next_ >= inputs_.size()) return;
  const ScriptedInput input = inputs_[next_++];
  // The key event is recorded before dispatch, so any events the input causes follow it in the
  // transcript.
  host_.Record(JsonObject().Text("type", "key").Text("key", input.name).Str());
  switch (input.kind) {
    case ScriptedInput::Kind::Key:
      FormKeyDown(session_, *this, input.key, input.ctrl);
      if (input.typed) FormKeyPress(session_, *input.typed);
      break;
    case ScriptedInput::Kind::MouseDown:
      // A click first moves the pointer to the point with no button held, then presses the button
      // there.
      PictMouseMove(session_, *this, HeldButtons{}, input.x, input.y);
      PictMouseDown(session_, *this, input.button, input.x, input.y);
      break;
    case ScriptedInput::Kind::MouseMove:
      PictMouseMove(session_, *this, HeldButtons{}, input.x, input.y);
      break;
  }
}

void ScriptedWindow::Command(const char* name) {
  host_.Record(JsonObject().Text("type", "command").Text("name", name).Str());
}

void ScriptedWindow::BtHelpClick() {
  Command("BtHelpClick");
  helpVisible_ = !helpVisible_;
}

void ScriptedWindow::HelpLookup(bool findNext) { Command(findNext ? "HelpLookup(FindNext)" : "HelpLookup"); }

void ScriptedWindow::BtProgClick() {
  Command("BtProgClick");
  editorVisible_ = true;
}

void ScriptedWindow::BtDocClick() {
  Command("BtDocClick");
  editorVisible_ = false;
}

// F9 with Start/Stop up starts a run of its own inside the pump, as the window does.
void ScriptedWindow::BtRunClick() {
  // Pause is released and the editor hidden before the nested run starts, so the key table sees
  // the result view while it runs.
  Command("BtRunClick");
  host_.SetPauseDown(false);
  editorVisible_ = false;
  RunProgram(session_);
}

}  // namespace tavi
