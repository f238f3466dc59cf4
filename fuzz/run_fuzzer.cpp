// A whole run of arbitrary program text through the headless host, as tavi-run makes it:
// a line limit, a time limit, answers for every dialog, and a sandbox directory (the
// working directory, emptied before each run) that no file outside may be touched from.
#include <QGuiApplication>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "expressions/session.h"
#include "host/project_file.h"
#include "interpreter/form_close.h"
#include "interpreter/run_loop.h"
#include "tools/tavi-run/headless_host.h"

namespace {

namespace fs = std::filesystem;

fs::path g_sandbox;

// Enough answers for a program that asks often; past them a box gets its default.
std::vector<std::string> Answers() {
  const std::vector<std::string> kinds = {"5", "yes", "abc", "<Esc>", "data.txt", "no", "1.5", "", "-3", "prog.ta"};
  std::vector<std::string> answers;
  for (int round = 0; round < 8; ++round) answers.insert(answers.end(), kinds.begin(), kinds.end());
  return answers;
}

void EmptySandbox() {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(g_sandbox, error))
    fs::remove_all(entry.path(), error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  static QGuiApplication app(*argc, *argv);
  char pattern[] = "/tmp/tavi-fuzz-run-XXXXXX";
  if (mkdtemp(pattern) == nullptr) std::abort();
  g_sandbox = fs::path(pattern);
  fs::current_path(g_sandbox);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EmptySandbox();
  tavi::HeadlessHost host('.', Answers());
  host.SetSandbox(g_sandbox);
  host.SetDeadline(std::chrono::steady_clock::now() + std::chrono::seconds(2));
  tavi::Session session(host);
  session.program.Assign(tavi::ParseProjectText(std::string(reinterpret_cast<const char*>(data), size)).lines);
  session.projectPath = (g_sandbox / "prog.ta").string();
  session.lineLimit = 1000;
  host.closeHandler = [&session] { return tavi::FormClose(session); };
  host.SetRunDown(true);
  (void)tavi::RunProgram(session);
  return 0;
}
