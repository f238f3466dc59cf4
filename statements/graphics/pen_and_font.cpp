// CLS, COLOR, WIDTH and FONT: the drawing state. None of them pumps messages.
#include <cctype>
#include <limits>

#include "expressions/evaluator.h"
#include "expressions/text.h"
#include "interpreter/statements.h"
#include "statements/graphics/operands.h"

namespace tavi {
namespace {

// The longest font name the toolkit keeps.
constexpr size_t kFontNameLength = 31;

// A whole number with optional leading blanks and sign and nothing after it; 0 otherwise.
long long WholeOrZero(const std::string& text) {
  size_t k = 0;
  while (k < text.size() && static_cast<unsigned char>(text[k]) <= ' ') ++k;
  bool negative = false;
  if (k < text.size() && (text[k] == '+' || text[k] == '-')) negative = text[k++] == '-';
  if (k == text.size()) return 0;
  long long value = 0;
  for (; k < text.size(); ++k) {
    if (text[k] < '0' || text[k] > '9') return 0;
    value = value * 10 + (text[k] - '0');
    if (value > std::numeric_limits<int>::max()) return 0;
  }
  return negative ? -value : value;
}

// Removes the first occurrence of `word`; true when there was one.
bool TakeWord(std::string& text, std::string_view word) {
  const size_t at = text.find(word);
  if (at == std::string::npos) return false;
  text.erase(at, word.size());
  return true;
}

void SetFontName(FontSpec& font, std::string name) {
  if (name.size() > kFontNameLength) name.resize(kFontNameLength);
  if (!name.empty()) font.name = std::move(name);
}

}  // namespace

void Cls(Run& run, std::string& text) {
  Session& s = run.session;
  if (text == "HELP") {
    run.host.HelpClear();
    return;
  }
  const ColorRef color = text.empty() ? kWhiteColor : ColorOperand(s, text);
  Canvas& canvas = run.host.Surface();
  canvas.SetBrushStyle(BrushStyle::Solid);
  canvas.SetBrushColor(color);
  canvas.SetPenMode(PenMode::Copy);
  canvas.SetPenStyle(PenStyle::Solid);
  canvas.Rectangle(-1, -1, canvas.ControlWidth(), canvas.ControlHeight());
  s.textX = 1;
  s.textY = 1;
}

void Color(Run& run, std::string& text) {
  Canvas& canvas = run.host.Surface();
  canvas.SetPenColor(ColorOperand(run.session, text));
  FontSpec font = canvas.Font();
  font.color = canvas.PenColor();
  canvas.SetFont(font);
}

void Width(Run& run, std::string& text) {
  Canvas& canvas = run.host.Surface();
  const int n = NumberOperand(run.session, text);
  if (n >= -10 && n <= -1) {
    canvas.SetPenWidth(-n);
    canvas.SetPenMode(PenMode::Invert);
  } else if (n == 0) {
    canvas.SetPenStyle(PenStyle::Clear);
  } else {
    // 1 or more sets the width; −11 or less leaves it (the pen ignores a negative width).
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetPenStyle(PenStyle::Solid);
    if (n >= 1) canvas.SetPenWidth(n);
  }
}

// The value names the font, its style words and its size, in any order around one colon:
// "ARIAL:14", "BOLD", "TIMES NEW ROMAN", "12". The style words are found anywhere.
void Font(Run& run, std::string& text) {
  Canvas& canvas = run.host.Surface();
  FontSpec font = canvas.Font();
  std::string f = UpperCase(Evaluate(run.session, text));
  if (TakeWord(f, "ITALIC")) font.italic = true;
  if (TakeWord(f, "BOLD")) font.bold = true;
  if (TakeWord(f, "NORNAL")) font.bold = font.italic = false;
  if (const size_t colon = f.find(':'); colon != std::string::npos) {
    SetFontName(font, f.substr(0, colon));
    f.erase(0, colon + 1);
  }
  if (const long long points = WholeOrZero(f); points >= 1) {
    // Points to pixels, rounded as the system's MulDiv rounds.
    const long long ppi = canvas.PixelsPerInch();
    font.height = static_cast<int>(std::min<long long>((points * ppi + 36) / 72, std::numeric_limits<int>::max()));
  } else {
    SetFontName(font, Trim(f));
  }
  canvas.SetFont(font);
}

}  // namespace tavi
