// Every statement handler of the dispatch table, by the file that holds it.
#pragma once

#include <string>

#include "interpreter/run.h"

namespace tavi {

// interpreter/assignment.cpp, interpreter/input.cpp, interpreter/run_control.cpp
void Assignment(Run& run, std::string& text);
void Input(Run& run, std::string& text);
void Exit(Run& run, std::string& text);
void Stop(Run& run, std::string& text);
void RunStatement(Run& run, std::string& text);
void NoAction(Run& run, std::string& text);  // REM, END, REPEAT
void DimStatement(Run& run, std::string& text);

// interpreter/conditionals.cpp: IF, ELSE, GOTO
void If(Run& run, std::string& text);
void Else(Run& run, std::string& text);
void Goto(Run& run, std::string& text);

// interpreter/loops.cpp: FOR … NEXT, WHILE … WEND, REPEAT … UNTIL
void For(Run& run, std::string& text);
void Next(Run& run, std::string& text);
void While(Run& run, std::string& text);
void Wend(Run& run, std::string& text);
void Until(Run& run, std::string& text);

// interpreter/subroutines.cpp: GOSUB, RETURN, a SUB line reached in sequence, calls by name
void Gosub(Run& run, std::string& text);
void Return(Run& run, std::string& text);
void SubReached(Run& run, std::string& text);
// Fallback step 4: calls the SUB named by the first word of the text; false when there is none.
bool ImplicitCall(Run& run, const std::string& text);

// statements/graphics/figures.cpp, statements/graphics/pen_and_font.cpp
void Cls(Run& run, std::string& text);
void Color(Run& run, std::string& text);
void Width(Run& run, std::string& text);
void Line(Run& run, std::string& text);
void Pset(Run& run, std::string& text);
void Circle(Run& run, std::string& text);
void Arc(Run& run, std::string& text);
void Paint(Run& run, std::string& text);
void Box(Run& run, std::string& text);
void Rect(Run& run, std::string& text);
void Ellipse(Run& run, std::string& text);
void Font(Run& run, std::string& text);

// statements/text_output.cpp: fallback step 5 (HELP, HEAD, PRINT or a bare expression)
void Output(Run& run, std::string& text);

// statements/media.cpp
void Beep(Run& run, std::string& text);
void Pause(Run& run, std::string& text);
void Play(Run& run, std::string& text);
void CloseMediaAtEnd(Run& run);

// statements/image.cpp
void Image(Run& run, std::string& text);

// statements/data_files.cpp
void Open(Run& run, std::string& text);
void Read(Run& run, std::string& text);
void Write(Run& run, std::string& text);
void Close(Run& run, std::string& text);
void CloseDataFileAtEnd(Run& run);

// statements/self_editing.cpp
void Load(Run& run, std::string& text);
void Save(Run& run, std::string& text);
void Include(Run& run, std::string& text);
void Edit(Run& run, std::string& text);

// statements/settings.cpp
void Set(Run& run, std::string& text);

}  // namespace tavi
