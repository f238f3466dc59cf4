// GetValue's second step: the named values in the order they are tested.
#include "expressions/named_values.h"

#include <array>
#include <cstdio>

#include "expressions/data_file.h"
#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "expressions/values.h"

namespace tavi {
namespace {

// Keeps only the last two digits, zero-padded: 7 gives "07", and a year of 2024 gives "24", so DMY
// and DDMMYY show a two-digit year.
std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
  return buffer;
}

const char* Truth(bool value) { return value ? "TRUE" : "FALSE"; }

// Pumps the host's messages first, so keys pressed since the last read reach keyBuffer. The swap
// then hands them out and leaves the buffer empty, so two INKEY reads in a row give "" the second
// time unless more keys arrive.
std::string Inkey(Session& session) {
  session.host.ProcessMessages();
  std::string keys;
  keys.swap(session.keyBuffer);
  return keys;
}

using Reader = std::string (*)(Session&);

// The reader is called on every look-up, so clock, mouse and file values are read fresh each time
// the name is evaluated.
struct NamedValueRow {
  std::string_view name;
  Reader read;
};

// In the order GetValue tests them.
const std::array<NamedValueRow, 21> kNamedValues = {{
    {"SCRL", [](Session& s) { return IntText(s.host.PictureSize().width); }},
    {"SCRH", [](Session& s) { return IntText(s.host.PictureSize().height); }},
    {"CLICK", [](Session& s) { return std::string(Truth(s.clicked)); }},
    {"SCRY", [](Session& s) { return IntText(s.textY); }},
    {"TRUE", [](Session&) { return std::string("TRUE"); }},
    {"FALSE", [](Session&) { return std::string("FALSE"); }},
    {"EOF", [](Session& s) {
       // Any data-file mode other than 1 reads as TRUE. In mode 1 it is TRUE when no file is held
       // or the file is at its end.
       if (s.dataFileMode != 1) return std::string("TRUE");
       return std::string(Truth(!s.dataFile || s.dataFile->AtEnd()));
     }},
    {"ISF", [](Session& s) { return std::string(Truth(s.dataFileMode > 0)); }},
    {"MOMENT", [](Session& s) { return DaySeconds(s); }},
    {"TIME", [](Session& s) { const LocalTime t = s.host.Now(); return TwoDigits(t.hour) + "." + TwoDigits(t.minute); }},
    {"DATE", [](Session& s) { const LocalTime t = s.host.Now(); return TwoDigits(t.day) + "." + TwoDigits(t.month); }},
    {"DMY", [](Session& s) {
       const LocalTime t = s.host.Now();
       return TwoDigits(t.day) + "." + TwoDigits(t.month) + "." + TwoDigits(t.year);
     }},
    {"DDMMYY", [](Session& s) {
       const LocalTime t = s.host.Now();
       return TwoDigits(t.day) + "." + TwoDigits(t.month) + "." + TwoDigits(t.year);
     }},
    {"DAY", [](Session& s) { return TwoDigits(s.host.Now().day); }},
    {"VER", [](Session&) { return std::string("5.05"); }},
    {"WEEK", [](Session& s) { return IntText(s.host.Now().weekday); }},
    {"MONTH", [](Session& s) { return TwoDigits(s.host.Now().month); }},
    {"YEAR", [](Session& s) {
       // Unlike DMY, the year is given in full, padded to at least four digits.
       char buffer[16];
       std::snprintf(buffer, sizeof buffer, "%04d", s.host.Now().year);
       return std::string(buffer);
     }},
    {"MOUSEX", [](Session& s) { return IntText(s.mouseX); }},
    {"MOUSEY", [](Session& s) { return IntText(s.mouseY); }},
    {"INKEY", Inkey},
}};

struct ColorName {
  const char* english;
  const char* russian;  // UTF-8 here, compared in the code page
  int32_t number;
};

constexpr std::array<ColorName, 16> kColors = {{
    {"RED", "КРАСНЫЙ", 0x0000FF},
    {"BROWN", "КОРИЧНЕВЫЙ", 0x000080},
    {"GREEN", "ЗЕЛЕНЫЙ", 0x008000},
    {"AQUA", "ГОЛУБОЙ", 0xFFFF00},
    {"LIME", "ИЗУМРУДНЫЙ", 0x00FF00},
    {"YELLOW", "ЖЕЛТЫЙ", 0x00FFFF},
    {"BLUE", "СИНИЙ", 0xFF0000},
    {"NAVY", "МОРСКОЙ", 0x800000},
    {"DARK", "ТЕМНЫЙ", 0x808080},
    {"GRAY", "СЕРЫЙ", 0xC0C0C0},
    {"BLACK", "ЧЕРНЫЙ", 0x000000},
    {"WHITE", "БЕЛЫЙ", 0xFFFFFF},
    {"WINDOW", "ОКОН", static_cast<int32_t>(0x80000005u)},
    {"TEXT", "ТЕКСТА", static_cast<int32_t>(0x80000008u)},
    {"FACE", "КНОПОК", static_cast<int32_t>(0x8000000Fu)},
    {"SCREEN", "ЭКРАНА", static_cast<int32_t>(0x80000001u)},
}};

// A 32-bit signed integer: [+|-]digits, or "$" and hexadecimal digits.
std::optional<int32_t> ReadInteger(std::string_view text) {
  // Hexadecimal accepts only upper-case A–F; ToColor passes an upper-cased name. The bound is
  // checked after each digit, so a long string stops early. For example, "$FFFFFFFF" passes the
  // bound and casts through uint32_t to -1.
  if (text.empty()) return std::nullopt;
  if (text[0] == '$') {
    if (text.size() == 1) return std::nullopt;
    uint64_t value = 0;  // up to 32 bits, leading zeros allowed; $FFFFFFFF is -1
    for (const char c : text.substr(1)) {
      int digit = -1;
      if (c >= '0' && c <= '9') digit = c - '0';
      else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) return std::nullopt;
      value = value * 16 + static_cast<uint64_t>(digit);
      if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
  }
  // The loop allows magnitudes up to 2147483648, so "-2147483648" is accepted. The final range
  // check then rejects "+2147483648". A lone sign leaves nothing after it and is refused.
  size_t i = 0;
  bool negative = false;
  if (text[0] == '+' || text[0] == '-') negative = text[i++] == '-';
  if (i == text.size()) return std::nullopt;
  long long value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 2147483647LL || value < -2147483648LL) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace

// A linear scan with exact comparison. Callers must pass the name already trimmed and upper case,
// as GetValue does.
std::optional<std::string> NamedValue(Session& session, std::string_view name) {
  for (const NamedValueRow& row : kNamedValues)
    if (row.name == name) return row.read(session);
  return std::nullopt;
}

// Whole seconds plus milliseconds as a fraction: 01:02:03.450 gives 3723.45, written by
// NumberText.
std::string DaySeconds(Session& session) {
  const LocalTime t = session.host.Now();
  const long long whole = t.hour * 3600LL + t.minute * 60LL + t.second;
  return NumberText(session, static_cast<Number>(whole) + t.millisecond * 0.001L);
}

// Variables are tried before named values, so a variable called TIME hides the clock. An unknown
// name is reported in its trimmed upper-case form and yields an empty text.
std::string GetValue(Session& session, std::string_view rawName) {
  // A name written as the table holds it, the usual case, is found without a copy.
  if (IsTableName(rawName))
    if (const long long row = session.vars.Find(rawName); row >= 0) return session.vars.Value(static_cast<size_t>(row));
  const std::string name = UpperCase(Trim(rawName));
  if (const long long row = session.vars.Find(name); row >= 0) return session.vars.Value(static_cast<size_t>(row));
  if (auto value = NamedValue(session, name)) return *value;
  ErrorReport(session, msg::kNoVariable + name);
  return {};
}

// A hit in the table keeps the table's own operand form; every other case goes through GetValue
// and wraps its text.
Operand GetOperand(Session& session, std::string_view name) {
  if (IsTableName(name))
    if (const long long row = session.vars.Find(name); row >= 0) return session.vars.ValueOperand(static_cast<size_t>(row));
  return Operand(GetValue(session, name));
}

// The Russian names are converted to the code page once, on the first call. A name matches in
// either language; otherwise it is read as an integer. Anything unreadable gives 0, the same
// number as BLACK.
int32_t ToColor(std::string_view text) {
  static const auto russianNames = [] {
    std::array<std::string, kColors.size()> names;
    for (size_t k = 0; k < kColors.size(); ++k) names[k] = msg::Cp(kColors[k].russian);
    return names;
  }();
  const std::string name = UpperCase(Trim(text));
  for (size_t k = 0; k < kColors.size(); ++k)
    if (name == kColors[k].english || name == russianNames[k]) return kColors[k].number;
  return ReadInteger(name).value_or(0);
}

}  // namespace tavi
