// GOSUB, GOSUB ON, the call by name, RETURN and a SUB line reached in sequence. Calls push the
// calling line on the run's return stack of 41 entries; one argument travels in ARG.
#include "expressions/diagnostics.h"
#include "expressions/messages.h"
#include "expressions/values.h"
#include "interpreter/control_flow.h"
#include "interpreter/line_cache.h"
#include "interpreter/line_memo.h"
#include "interpreter/statements.h"

namespace tavi {
namespace {

// The full-stack test, made before anything else a call does: false (after the report
// "Много GOSUB") when the stack already holds all its entries and no return can be stored.
bool RoomForCall(Run& run) {
  if (run.returnTop < Run::kReturnStackSize - 1) return true;
  ErrorReport(run.session, msg::kTooManyGosub);
  return false;
}

void PushCall(Run& run) { run.returnStack[static_cast<size_t>(++run.returnTop)] = run.session.curLine; }

// Where the name ends in a call: the first blank, else the first "(", else 0.
size_t NameEnd(std::string_view text) {
  if (const size_t blank = Pos(" ", text); blank > 0) return blank;
  return Pos("(", text);
}

// Where a call to `name` goes: the first line that is a label of that name (it runs next) or
// a SUB line of that name (the line after it runs next); on one line the label test comes
// first. `curLine` receives the CurLine that makes it so; false when there is neither.
bool CallTarget(Session& s, std::string_view name, long long& curLine) {
  const long long label = FindLabel(s, name);
  const long long sub = FindSub(s, name);
  if (label >= 0 && (sub < 0 || label <= sub)) curLine = label - 1;
  else if (sub >= 0) curLine = sub;
  else return false;
  return true;
}

}  // namespace

// GOSUB name [argument], GOSUB name(argument), GOSUB ON expression; `text` is the rest after
// "GOSUB ".
void Gosub(Run& run, std::string& text) {
  Session& s = run.session;
  const bool room = RoomForCall(run);
  std::string& name = text;
  // GOSUB ON: the name is computed, and raised with the system's upper case for all letters.
  if (name.compare(0, 3, "ON ") == 0) name = UpperCase(Trim(Evaluate(s, Copy(name, 4, 255))));
  if (const size_t end = NameEnd(name); end > 0) {
    SetVar(s, "ARG", Evaluate(s, Copy(name, static_cast<long long>(end), 255)));
    name = Trim(std::string_view(name).substr(0, end - 1));
  } else {
    SetVar(s, "ARG", std::string());
  }
  if (room) PushCall(run);
  if (long long target = 0; CallTarget(s, name, target)) s.curLine = target;
  else ErrorReport(s, msg::kGosubNoSub + name);  // the stored entry stays
}

bool GosubFast(Run& run, const std::string& text, LineMemo& memo) {
  Session& s = run.session;
  if (!memo.learnt) {
    // GOSUB ON computes its name each time: the handler's work.
    memo.usable = text.compare(0, 3, "ON ") != 0;
    if (memo.usable) {
      const size_t end = NameEnd(text);
      memo.flag = end > 0;
      if (memo.flag) {
        memo.expression = Copy(text, static_cast<long long>(end), 255);
        memo.name = Trim(std::string_view(text).substr(0, end - 1));
      } else {
        memo.name = text;
      }
      memo.found = CallTarget(s, memo.name, memo.target);
    }
    memo.learnt = true;
  }
  if (!memo.usable) return false;
  const bool room = RoomForCall(run);
  const uint64_t version = s.program.Version();
  static const std::string kArg = "ARG";
  SetRemembered(s, memo.row, kArg, memo.flag ? memo.value.Evaluate(s, memo.expression) : Operand());
  if (room) PushCall(run);
  // When the argument changed the text, the target is looked up afresh, as the handler does.
  long long target = memo.target;
  const bool found = s.program.Version() == version ? memo.found : CallTarget(s, memo.name, target);
  if (found) s.curLine = target;
  else ErrorReport(s, msg::kGosubNoSub + memo.name);
  return true;
}

// RETURN: anything after the keyword is ignored.
void Return(Run& run, std::string&) {
  if (run.returnTop < 0) {
    ErrorReport(run.session, msg::kReturnWithoutGosub);
    return;
  }
  // Back to the calling line; the line after it runs next.
  run.session.curLine = run.returnStack[static_cast<size_t>(run.returnTop--)];
}

// A SUB line reached in sequence ends the run as STOP does: subroutines follow the main part.
void SubReached(Run& run, std::string&) { run.session.curLine = run.LineCount() + 1; }

// Fallback step 4: `text` is the statement text, a leading "PRINT" already removed. The
// full-stack test is made for every line that comes here, whether or not a SUB is found.
bool ImplicitCall(Run& run, const std::string& text) {
  Session& s = run.session;
  const bool room = RoomForCall(run);
  size_t end = NameEnd(text);
  if (end == 0) end = text.size() + 1;
  const long long sub = FindSub(s, std::string_view(text).substr(0, end - 1));
  if (sub < 0) return false;  // not a call: the line is output
  SetVar(s, "ARG", Evaluate(s, Copy(text, static_cast<long long>(end), 999)));
  if (room) PushCall(run);
  s.curLine = sub;
  return true;
}

}  // namespace tavi
