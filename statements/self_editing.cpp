// LOAD, SAVE, INCLUDE and EDIT: the program reads, stores, extends and rewrites its own text.
#include <optional>

#include "expressions/diagnostics.h"
#include "expressions/evaluator.h"
#include "expressions/messages.h"
#include "expressions/text.h"
#include "expressions/values.h"
#include "host/project_file.h"
#include "interpreter/lines.h"
#include "interpreter/statements.h"
#include "statements/file_names.h"

namespace tavi {
namespace {

// The Russian spelling of EDIT PRED, upper case as the prepared line holds it.
const std::string kPredRussian = msg::Cp("ПЕРЕД");

// The project file `name`, or nullopt (reported, naming the file) when it cannot be read.
std::optional<ProjectText> ReadProgramFile(Session& s, const std::string& name) {
  std::optional<ProjectText> project;
  if (s.host.MayOpen(FullPath(name))) project = ReadProjectFile(name);
  if (!project) ErrorReport(s, msg::kProgramReadFailed + name);
  return project;
}

}  // namespace

// Replaces the program and goes on at its first line; variables, calls, the drawing and the
// data file stay as they are.
void Load(Run& run, std::string& text) {
  Session& s = run.session;
  const std::string name = WithDefaultExtension(Evaluate(s, text), ".ta");
  std::optional<ProjectText> project = ReadProgramFile(s, name);
  if (!project) return;
  s.program.Assign(std::move(project->lines));
  s.modified = false;
  s.projectPath = name;
  s.host.SetCaption(name);
  run.keptLineCount = s.program.Count();
  s.curLine = -1;
}

// Writes the text of this moment, INCLUDE's and EDIT's lines with it, each line ended by
// CR LF; an empty name saves to the current project.
void Save(Run& run, std::string& text) {
  Session& s = run.session;
  std::string name = Evaluate(s, text);
  if (name.empty()) name = s.projectPath;
  name = WithDefaultExtension(std::move(name), ".ta");
  const ProjectText project{s.program.Lines(), true, false};
  if (!s.host.MayOpen(FullPath(name)) || !WriteProjectFile(name, project)) {
    ErrorReport(s, msg::kProgramWriteFailed + name);
    return;
  }
  s.modified = false;
}

// Appends the file's lines; they lie beyond KeptLineCount and go when the run ends.
void Include(Run& run, std::string& text) {
  Session& s = run.session;
  const std::string name = WithDefaultExtension(Evaluate(s, text), ".ta");
  const std::optional<ProjectText> library = ReadProgramFile(s, name);
  if (!library || library->lines.empty()) return;
  std::vector<std::string> lines = s.program.Lines();
  lines.insert(lines.end(), library->lines.begin(), library->lines.end());
  s.program.Assign(std::move(lines));
  s.modified = true;
}

// EDIT text (the next line), EDIT PRED TO text (the line before), EDIT n TO text (line n, or
// a new last line when n lies past the end). A target before the first line is the first
// line. Edited lines stay after the run.
void Edit(Run& run, std::string& text) {
  Session& s = run.session;
  std::string operand = text;
  long long target = s.curLine + 1;
  if (const size_t to = QuotePos(" TO ", operand); to > 1) {
    const std::string head = operand.substr(0, to - 1);
    const std::string trimmed = Trim(head);
    if (trimmed == "PRED" || trimmed == kPredRussian) target = s.curLine - 1;
    else target = ToWhole(s, Evaluate(s, head)) - 1;
    operand.erase(0, to + 2);
  }
  std::string value = Evaluate(s, operand);
  if (target < 0) target = 0;
  if (target < run.LineCount()) s.program.SetLine(static_cast<size_t>(target), std::move(value));
  else s.program.Add(std::move(value));
  run.keptLineCount = s.program.Count();
  s.modified = true;
}

}  // namespace tavi
