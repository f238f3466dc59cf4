// The dispatch table. A line is the statement of the first row whose keyword it matches;
// keywords are prefixes, so "FORMAT = 1" is a FOR and "REMAINDER = 2" a comment.
#include "interpreter/dispatch_table.h"

#include <array>

#include "interpreter/statements.h"

namespace tavi {
namespace {

constexpr std::array<DispatchRow, 44> kRows = {{
    {"CLS", Match::Keyword, Cls},                  // statements/graphics/pen_and_font.cpp
    {"BEEP", Match::Keyword, Beep},                // statements/media.cpp
    {"DIM ", Match::Keyword, DimStatement},        // interpreter/assignment.cpp
    {"LOAD ", Match::Keyword, Load},               // statements/self_editing.cpp
    {"SAVE ", Match::Keyword, Save},               // statements/self_editing.cpp
    {"SET ", Match::Keyword, Set},                 // statements/settings.cpp
    {"FOR", Match::Keyword, For},                  // interpreter/loops.cpp
    {"NEXT", Match::Keyword, Next},                // interpreter/loops.cpp
    {"WHILE ", Match::Keyword, While},             // interpreter/loops.cpp
    {"WEND", Match::FirstChars, Wend},             // interpreter/loops.cpp
    {"IF", Match::FirstChars, If},                 // interpreter/conditionals.cpp
    {"ELSE", Match::FirstChars, Else},             // interpreter/conditionals.cpp
    {"EXIT", Match::WholeText, Exit},              // interpreter/run_control.cpp
    {"INPUT ", Match::Keyword, Input},             // interpreter/input.cpp
    {"GOSUB ", Match::Keyword, Gosub},             // interpreter/subroutines.cpp
    {"GOTO ", Match::Keyword, Goto},               // interpreter/conditionals.cpp
    {"RETURN", Match::Keyword, Return},            // interpreter/subroutines.cpp
    {"PAUSE", Match::FirstChars, Pause},           // statements/media.cpp
    {"PLAY ", Match::FirstChars, Play},            // statements/media.cpp
    {"END", Match::FirstChars, NoAction},          // end of an IF block
    {"REM", Match::FirstChars, NoAction},          // comment
    {"REPEAT", Match::FirstChars, NoAction},       // start of a REPEAT loop
    {"RUN", Match::FirstChars, RunStatement},      // interpreter/run_control.cpp
    {"UNTIL", Match::Keyword, Until},              // interpreter/loops.cpp
    {"STOP", Match::FirstChars, Stop},             // interpreter/run_control.cpp
    {"SUB ", Match::FirstChars, SubReached},       // interpreter/subroutines.cpp
    {"WRITE", Match::Keyword, Write},              // statements/data_files.cpp
    {"READ", Match::Keyword, Read},                // statements/data_files.cpp
    {"OPEN", Match::FirstChars, Open},             // statements/data_files.cpp
    {"CLOSE", Match::WholeText, Close},            // statements/data_files.cpp
    {"INCLUDE", Match::Keyword, Include},          // statements/self_editing.cpp
    {"EDIT ", Match::Keyword, Edit},               // statements/self_editing.cpp
    {"COLOR ", Match::Keyword, Color},             // statements/graphics/pen_and_font.cpp
    {"WIDTH ", Match::Keyword, Width},             // statements/graphics/pen_and_font.cpp
    {"LINE ", Match::Keyword, Line},               // statements/graphics/figures.cpp
    {"PSET ", Match::Keyword, Pset},               // statements/graphics/figures.cpp
    {"CIRCLE ", Match::Keyword, Circle},           // statements/graphics/figures.cpp
    {"ARC ", Match::Keyword, Arc},                 // statements/graphics/figures.cpp
    {"PAINT ", Match::Keyword, Paint},             // statements/graphics/figures.cpp
    {"BOX ", Match::FirstChars, Box},              // statements/graphics/figures.cpp
    {"RECT ", Match::FirstChars, Rect},            // statements/graphics/figures.cpp
    {"ELLIPSE ", Match::FirstChars, Ellipse},      // statements/graphics/figures.cpp
    {"FONT ", Match::Keyword, Font},               // statements/graphics/pen_and_font.cpp
    {"IMAGE ", Match::Keyword, Image},             // statements/image.cpp
}};

}  // namespace

std::span<const DispatchRow> DispatchTable() { return kRows; }

}  // namespace tavi
