// The runner: options, loading, one run through the headless host, the transcript.
#include "tools/tavi-run/runner.h"

#include <chrono>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>

#include "expressions/session.h"
#include "host/codepage.h"
#include "host/graphics_module.h"
#include "host/project_file.h"
#include "interpreter/form_close.h"
#include "interpreter/run_loop.h"
#include "tools/tavi-run/headless_host.h"
#include "tools/tavi-run/json_writer.h"
#include "tools/tavi-run/key_script.h"

namespace tavi {

// Turns the command line into Options, reads the answers file and the project, and runs the
// program once through RunProgram on a HeadlessHost. The line limit, sandbox, deadline and
// scripted keys are set on the host and the session before the run. Afterwards it may save the
// drawn image as PNG, then writes either a JSON transcript on out or the printed lines split
// between out and err. The exit status separates bad input, a limit, a reported error and a clean
// run. The static_assert keeps the runner's no-graphics status equal to the one the graphics
// loader ends with.
static_assert(kExitNoGraphics == kGraphicsModuleMissing, "the exit status the graphics loader ends with");

namespace {

// Filled by ParseOptions; a later repeat of an option overwrites the earlier value. decimal is 0
// only until ParseOptions replaces it with the locale's separator, and maxLines is either 0 or a
// positive count.
struct Options {
  bool json = false;
  std::string answersPath;
  char decimal = 0;
  unsigned long long maxLines = 0;
  std::string pngPath;
  double timeoutSeconds = 0;  // 0: none
  std::string sandbox;
  std::vector<ScriptedInput> keys;
  std::string file;
};

constexpr const char* kUsage =
    "usage: tavi-run [--json] [--answers FILE] [--decimal . or ,] [--max-lines N] [--png FILE]\n"
    "                [--timeout SECONDS] [--sandbox DIR] [--keys SEQ] PROGRAM.ta";

// Switches LC_NUMERIC to the environment's locale just long enough to read its decimal point, then
// restores the previous setting. The saved name is copied into a string first because the next
// setlocale call may overwrite the text it pointed to. Any mark other than ',' yields '.'.
char LocaleDecimalSeparator() {
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "");
  const char separator = std::localeconv()->decimal_point[0] == ',' ? ',' : '.';
  std::setlocale(LC_NUMERIC, saved.c_str());
  return separator;
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::ostream& err) {
  Options options;
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    // Takes the argument after the option and advances k past it, so that argument is never read
    // as an option: "--answers --json" uses "--json" as the answers path.
    const auto value = [&]() -> std::optional<std::string> {
      if (k + 1 >= args.size()) {
        err << "tavi-run: " << arg << " needs a value\n";
        return std::nullopt;
      }
      return args[++k];
    };
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--answers") {
      const auto v = value();
      if (!v) return std::nullopt;
      options.answersPath = *v;
    } else if (arg == "--decimal") {
      const auto v = value();
      if (!v) return std::nullopt;
      if (*v != "." && *v != ",") {
        err << "tavi-run: --decimal takes \".\" or \",\"\n";
        return std::nullopt;
      }
      options.decimal = (*v)[0];
    } else if (arg == "--max-lines") {
      const auto v = value();
      if (!v) return std::nullopt;
      try {
        size_t used = 0;
        options.maxLines = std::stoull(*v, &used);
        // used must cover the whole text, so "12x" is refused. A zero is thrown into the same
        // catch, which also takes the invalid_argument and out_of_range errors of stoull.
        if (used != v->size() || options.maxLines == 0) throw std::invalid_argument(*v);
      } catch (const std::exception&) {
        err << "tavi-run: --max-lines takes a positive whole number\n";
        return std::nullopt;
      }
    } else if (arg == "--timeout") {
      const auto v = value();
      if (!v) return std::nullopt;
      try {
        size_t used = 0;
        options.timeoutSeconds = std::stod(*v, &used);
        // !(x > 0) also refuses NaN; the upper bound limits what RunTaviRun later converts into a
        // steady_clock duration.
        if (used != v->size() || !(options.timeoutSeconds > 0) || options.timeoutSeconds > 1e9)
          throw std::invalid_argument(*v);
      } catch (const std::exception&) {
        err << "tavi-run: --timeout takes a positive number of seconds\n";
        return std::nullopt;
      }
    } else if (arg == "--sandbox") {
      const auto v = value();
      if (!v) return std::nullopt;
      std::error_code error;
      // Checked in the same code-page form, through FilePath, that SetSandbox later receives; the
      // error_code overload returns false on a failing path instead of throwing.
      if (!std::filesystem::is_directory(FilePath(Utf8ToCp1251(*v)), error)) {
        err << "tavi-run: --sandbox takes an existing directory\n";
        return std::nullopt;
      }
      options.sandbox = *v;
    } else if (arg == "--keys") {
      const auto v = value();
      if (!v) return std::nullopt;
      std::string error;
      auto keys = ParseKeyScript(*v, error);
      if (!keys) {
        err << "tavi-run: " << error << "\n";
        return std::nullopt;
      }
      options.keys = std::move(*keys);
    } else if (arg == "--png") {
      const auto v = value();
      if (!v) return std::nullopt;
      options.pngPath = *v;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      err << "tavi-run: unknown option " << arg << "\n" << kUsage << "\n";
      return std::nullopt;
    } else if (options.file.empty()) {
      options.file = arg;
    } else {
      err << "tavi-run: only one program file may be given\n" << kUsage << "\n";
      return std::nullopt;
    }
  }
  if (options.file.empty()) {
    err << kUsage << "\n";
    return std::nullopt;
  }
  if (options.decimal == 0) options.decimal = LocaleDecimalSeparator();
  return options;
}

// Answer lines: UTF-8 in the file, the code page inside; a trailing CR is dropped.
std::optional<std::vector<std::string>> ReadAnswers(const std::string& path) {
  // Binary mode keeps each CR, which the pop_back below then drops from a CR LF line. An empty
  // file gives an empty list; only a file that cannot be opened gives nullopt.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(Utf8ToCp1251(line));
  }
  return lines;
}

// Only '/' separates here: "dir/prog.ta" gives "prog.ta", and a path without '/' is returned
// whole.
std::string FileNamePart(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The order sets precedence: an abrupt end hides a reached limit or timeout, and a line limit is
// named before a timeout when both hold.
const char* EndName(RunEnd end, const Session& session, const HeadlessHost& host) {
  if (end == RunEnd::Abrupt) return "abrupt";
  if (session.lineLimitReached) return "limit";
  if (host.TimedOut()) return "timeout";
  return end == RunEnd::Stopped ? "stopped" : "normal";
}

std::string Transcript(const Session& session, const HeadlessHost& host, RunEnd end) {
  std::string events = "[";
  // Event entries come from the host already as JSON and are inserted as they are, one per
  // indented line; an empty list is written as "[]".
  for (size_t k = 0; k < host.Events().size(); ++k) events += (k ? ",\n    " : "\n    ") + host.Events()[k];
  events += host.Events().empty() ? "]" : "\n  ]";
  std::string vars = "[";
  // Rows are written from 1 on, as [name, value] pairs; row 0 is left out.
  for (size_t row = 1; row < session.vars.RowCount(); ++row)
    vars += (row > 1 ? ", [" : "[") + JsonString(session.vars.Name(row)) + ", " + JsonString(session.vars.Value(row)) + "]";
  vars += "]";
  std::string program = "[";
  for (size_t k = 0; k < session.program.Count(); ++k) program += (k ? ", " : "") + JsonString(session.program.Line(k));
  program += "]";
  return JsonObject()
      .Raw("events", events)
      .Raw("vars", vars)
      .Raw("program", program)
      .Text("caption", host.Caption())
      .Raw("cursor", "[" + std::to_string(session.textX) + ", " + std::to_string(session.textY) + "]")
      .Integer("lines", static_cast<long long>(session.linesExecuted))
      .Text("end", EndName(end, session, host))
      .Str();
}

// The plain output: printed texts on `out`, message boxes on `err` (a CR inside a box
// becomes a line break).
void PlainOutput(const HeadlessHost& host, std::ostream& out, std::ostream& err) {
  for (const HeadlessHost::PlainLine& line : host.PlainLines()) {
    std::string text = Cp1251ToUtf8(line.text);
    if (line.message) {
      for (char& c : text)
        if (c == '\r') c = '\n';
      err << text << "\n";
    } else {
      out << text << "\n";
    }
  }
}

}  // namespace

// Options, answers and project are all read before the host exists, so any failure among them
// returns kExitBadInput with nothing run.
int RunTaviRun(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const std::optional<Options> options = ParseOptions(args, err);
  if (!options) return kExitBadInput;

  std::vector<std::string> answers;
  if (!options->answersPath.empty()) {
    auto read = ReadAnswers(options->answersPath);
    if (!read) {
      err << "tavi-run: cannot read the answers file " << options->answersPath << "\n";
      return kExitBadInput;
    }
    answers = std::move(*read);
  }
  const std::string projectPath = Utf8ToCp1251(options->file);
  const std::optional<ProjectText> project = ReadProjectFile(projectPath);
  if (!project) {
    err << "tavi-run: cannot read the program file " << options->file << "\n";
    return kExitBadInput;
  }

  HeadlessHost host(options->decimal, std::move(answers));
  Session session(host);
  session.program.Assign(project->lines);
  session.projectPath = projectPath;
  // The freshly assigned program counts as unchanged. The window is named with the file-name part
  // of the code-page path.
  session.modified = false;
  session.lineLimit = options->maxLines;
  host.NameWindow(FileNamePart(projectPath));
  // The handler captures session by reference; both the host and the session live until RunTaviRun
  // returns.
  host.closeHandler = [&session] { return FormClose(session); };
  if (!options->sandbox.empty()) host.SetSandbox(FilePath(Utf8ToCp1251(options->sandbox)));
  // Fractional seconds survive the conversion: --timeout 2.5 sets the deadline 2.5 seconds after
  // this moment.
  if (options->timeoutSeconds > 0)
    host.SetDeadline(std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(options->timeoutSeconds)));

  ScriptedWindow window(session, host, options->keys);
  // With keys, each call of the host's pumpHook hands the next scripted input to the window.
  if (!options->keys.empty()) host.pumpHook = [&window] { window.DeliverNext(); };

  // The run button is held down, as the window's start timer presses BtRun before its run.
  host.SetRunDown(true);
  const RunEnd end = RunProgram(session);

  // A PNG that cannot be written is only reported; it does not change the exit status.
  if (!options->pngPath.empty() && !Graphics().SavePng(host.Image(), options->pngPath)) {
    err << "tavi-run: cannot write " << options->pngPath << "\n";
  }
  if (options->json) out << Transcript(session, host, end) << "\n";
  else PlainOutput(host, out, err);
  out.flush();

  // A line limit or timeout outranks error reports: a run that reported errors and then hit
  // --max-lines ends with kExitLimit.
  if (session.lineLimitReached || host.TimedOut()) return kExitLimit;
  return session.errorReports > 0 ? kExitReported : kExitClean;
}

}  // namespace tavi
