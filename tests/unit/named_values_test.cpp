// GetValue: variables before named values, the clock and calendar texts on fixed dates, the
// file, mouse and key values; ToColor's names and numbers.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <utility>

#include "expressions/named_values.h"
#include "expressions/values.h"
#include "tests/unit/expression_support.h"

namespace tavi {
namespace {

using test::ExpressionSession;

// The names GetValue must recognise without a report when no variable shadows them.
const char* const kNamedValues[] = {"SCRL", "SCRH", "CLICK", "SCRY", "TRUE",  "FALSE", "EOF",
                                    "ISF",  "MOMENT", "TIME", "DATE", "DMY",  "DDMMYY", "DAY",
                                    "VER",  "WEEK", "MONTH", "YEAR", "MOUSEX", "MOUSEY", "INKEY"};

TEST(GetValue, EveryNamedValueIsFoundAndAVariableComesFirst) {
  ExpressionSession t;
  for (const char* name : kNamedValues) {
    SCOPED_TRACE(name);
    // The first read, with no variable set, must report nothing. After SetVar, the variable of the
    // same name must take precedence.
    GetValue(t.session, name);
    EXPECT_EQ(t.Reports(), std::vector<std::string>{});
    SetVar(t.session, name, "mine");
    EXPECT_EQ(GetValue(t.session, name), "mine");
  }
  // Truncate drops the variables, so TIME falls back to the clock text.
  t.session.vars.Truncate();
  EXPECT_NE(t.Eval("TIME"), "mine");
  SetVar(t.session, "TIME", "5");
  // A variable is found in lower case and with spaces around the name, so the lookup trims the
  // name and ignores case.
  EXPECT_EQ(t.Eval("time"), "5");
  EXPECT_EQ(GetValue(t.session, " Time "), "5");
  EXPECT_EQ(t.Reports(), std::vector<std::string>{});
}

TEST(GetValue, UnknownNameIsReportedTrimmedAndRaised) {
  ExpressionSession t;
  // An unknown name yields an empty string and one report each, naming it trimmed and upper-cased;
  // Cyrillic letters in the code page are upper-cased too.
  EXPECT_EQ(GetValue(t.session, " xx "), "");
  EXPECT_EQ(GetValue(t.session, Utf8ToCp1251("ёж")), "");
  EXPECT_EQ(t.Reports(), (std::vector<std::string>{"Нет переменной:XX", "Нет переменной:ЁЖ"}));
}

struct ClockCase {
  LocalTime now;
  const char* name;
  const char* value;
};

TEST(GetValue, ClockAndCalendar) {
  // year, month, day, hour, minute, second, millisecond, weekday (Monday 1)
  const LocalTime sunday{2026, 12, 13, 9, 5, 7, 250, 7};
  const LocalTime monday{2026, 12, 14, 12, 34, 56, 789, 1};
  const LocalTime march{2026, 3, 7, 23, 59, 59, 999, 6};
  const LocalTime newYear{2005, 1, 1, 0, 0, 0, 0, 6};
  // MOMENT is seconds since midnight with milliseconds: 9:05:07.250 gives 9*3600+5*60+7 = 32707
  // plus .25, and a zero fraction is left out, as midnight shows. DAY and MONTH are padded to two
  // digits, WEEK counts Monday as 1 and Sunday as 7, and DMY keeps the last two digits of the
  // year.
  const ClockCase cases[] = {
      {sunday, "WEEK", "7"},          {sunday, "TIME", "09.05"},      {sunday, "DATE", "13.12"},
      {sunday, "DMY", "13.12.26"},    {sunday, "DDMMYY", "13.12.26"}, {sunday, "DAY", "13"},
      {sunday, "MONTH", "12"},        {sunday, "YEAR", "2026"},       {sunday, "MOMENT", "32707.25"},
      {monday, "WEEK", "1"},          {monday, "DMY", "14.12.26"},    {monday, "MOMENT", "45296.789"},
      {march, "DAY", "07"},           {march, "MONTH", "03"},         {march, "WEEK", "6"},
      {march, "TIME", "23.59"},       {march, "MOMENT", "86399.999"}, {newYear, "DMY", "01.01.05"},
      {newYear, "TIME", "00.00"},     {newYear, "MOMENT", "0"},       {newYear, "YEAR", "2005"},
  };
  for (const ClockCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExpressionSession t;
    t.host.clock = c.now;
    EXPECT_EQ(GetValue(t.session, c.name), c.value);
  }
  // MOMENT is written with the system separator; the date texts keep their full stops.
  ExpressionSession comma(',');
  comma.host.clock = monday;
  EXPECT_EQ(DaySeconds(comma.session), "45296,789");
  EXPECT_EQ(GetValue(comma.session, "TIME"), "12.34");
  EXPECT_EQ(GetValue(comma.session, "DMY"), "14.12.26");
}

TEST(GetValue, WindowMouseFileAndConstants) {
  ExpressionSession t;
  // textY feeds SCRY, and mouseX and mouseY feed MOUSEX and MOUSEY; negative values pass through
  // unchanged.
  t.session.textY = 5;
  t.session.mouseX = -3;
  t.session.mouseY = 17;
  const std::pair<const char*, std::string> expected[] = {
      {"SCRL", std::to_string(HeadlessHost::kPictureSize.width)},
      {"SCRH", std::to_string(HeadlessHost::kPictureSize.height)},
      {"SCRY", "5"},
      {"MOUSEX", "-3"},
      {"MOUSEY", "17"},
      {"TRUE", "TRUE"},
      {"FALSE", "FALSE"},
      {"VER", "5.05"},
      {"CLICK", "FALSE"},
  };
  for (const auto& [name, value] : expected) {
    SCOPED_TRACE(name);
    EXPECT_EQ(GetValue(t.session, name), value);
  }
  t.session.clicked = true;
  EXPECT_EQ(GetValue(t.session, "CLICK"), "TRUE");
  EXPECT_EQ(GetValue(t.session, "CLICK"), "TRUE");  // reading does not clear it
  EXPECT_TRUE(t.session.clicked);

  // No file, a failed OPEN, and files open for writing or appending and the printer.
  const std::tuple<int, const char*, const char*> files[] = {
      {0, "TRUE", "FALSE"}, {-1, "TRUE", "FALSE"}, {2, "TRUE", "TRUE"}, {3, "TRUE", "TRUE"}, {4, "TRUE", "TRUE"}};
  // EOF is TRUE in every listed mode. ISF is TRUE only for modes 2, 3 and 4, so it is FALSE both
  // with no file and after a failed OPEN.
  for (const auto& [mode, eof, isf] : files) {
    SCOPED_TRACE(mode);
    t.session.dataFileMode = mode;
    EXPECT_EQ(GetValue(t.session, "EOF"), eof);
    EXPECT_EQ(GetValue(t.session, "ISF"), isf);
  }
}

TEST(GetValue, InkeyPumpsThenEmptiesTheKeyBuffer) {
  ExpressionSession t;
  int pumps = 0;
  // Each INKEY pumps once before reading. The first pump appends K after the buffered "a", so
  // INKEY returns both and then empties the buffer. The second INKEY pumps without adding anything
  // and returns empty.
  t.host.onPump = [&] {
    if (++pumps == 1) t.session.keyBuffer += "K";  // a key press handled inside the pump
  };
  t.session.keyBuffer = "a";
  EXPECT_EQ(t.Eval("INKEY"), "aK");
  EXPECT_EQ(t.Eval("INKEY"), "");
  EXPECT_EQ(pumps, 2);
  EXPECT_EQ(t.session.keyBuffer, "");
}

TEST(ToColor, NamesAndNumbers) {
  // Names match in English or Russian, in any case, with spaces trimmed; the low byte holds red,
  // so RED is 255 and BLUE is 0xFF0000. After $ comes hex: leading zeros are allowed, $FFFFFFFF
  // wraps to -1, and more than 32 bits gives 0, as does 2147483648. Fractions, the 0x prefix,
  // inner spaces, empty text and unknown names all give 0, including ЗЕЛЁНЫЙ spelled with Ё.
  const std::pair<const char*, int32_t> cases[] = {
      {"red", 255},
      {" RED ", 255},
      {"красный", 255},
      {"КРАСНЫЙ", 255},
      {"$FF0000", 16711680},
      {"$ff", 255},
      {"$00000000FF", 255},
      {"$FFFFFFFF", -1},
      {"$100000000", 0},
      {"$", 0},
      {"-1", -1},
      {"+7", 7},
      {"255", 255},
      {"16711680", 16711680},
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"-2147483648", INT32_MIN},
      {"PURPLE", 0},
      {"ЗЕЛЁНЫЙ", 0},
      {"255.0", 0},
      {"", 0},
      {"-", 0},
      {"1 2", 0},
      {"0x1F", 0},
      {"BROWN", 0x000080},     {"коричневый", 0x000080},
      {"GREEN", 0x008000},     {"зеленый", 0x008000},
      {"AQUA", 0xFFFF00},      {"ГОЛУБОЙ", 0xFFFF00},
      {"LIME", 0x00FF00},      {"ИЗУМРУДНЫЙ", 0x00FF00},
      {"YELLOW", 0x00FFFF},    {"ЖЕЛТЫЙ", 0x00FFFF},
      {"BLUE", 0xFF0000},      {"СИНИЙ", 0xFF0000},
      {"NAVY", 0x800000},      {"МОРСКОЙ", 0x800000},
      {"DARK", 0x808080},      {"ТЕМНЫЙ", 0x808080},
      {"GRAY", 0xC0C0C0},      {"СЕРЫЙ", 0xC0C0C0},
      {"BLACK", 0x000000},     {"ЧЕРНЫЙ", 0x000000},
      {"WHITE", 0xFFFFFF},     {"БЕЛЫЙ", 0xFFFFFF},
      {"WINDOW", static_cast<int32_t>(0x80000005u)}, {"ОКОН", static_cast<int32_t>(0x80000005u)},
      {"TEXT", static_cast<int32_t>(0x80000008u)},   {"ТЕКСТА", static_cast<int32_t>(0x80000008u)},
      {"FACE", static_cast<int32_t>(0x8000000Fu)},   {"Кнопок", static_cast<int32_t>(0x8000000Fu)},
      {"SCREEN", static_cast<int32_t>(0x80000001u)}, {"экрана", static_cast<int32_t>(0x80000001u)},
  };
  for (const auto& [text, colour] : cases) {
    SCOPED_TRACE(text);
    // The texts are written in UTF-8 and converted to the code page, the form ToColor receives.
    EXPECT_EQ(ToColor(Utf8ToCp1251(text)), colour);
  }
}

}  // namespace
}  // namespace tavi
