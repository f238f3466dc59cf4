// tavi-run as a safe checker of programs others wrote: --sandbox keeps every file the
// program touches inside one folder, --timeout ends any run, and input built to exhaust or
// confuse the runner ends with the specified report or a clear message, never a crash.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "expressions/session.h"
#include "expressions/values.h"
#include "tools/tavi-run/headless_host.h"

namespace {

namespace fs = std::filesystem;

struct Transcript {
  bool finished = false;
  int exitCode = -1;
  std::string err;
  QJsonObject json;

  std::vector<QJsonObject> Events(const QString& type) const {
    std::vector<QJsonObject> found;
    for (const QJsonValue& event : json.value("events").toArray())
      if (event.toObject().value("type").toString() == type) found.push_back(event.toObject());
    return found;
  }
  std::vector<std::string> Denied() const {
    std::vector<std::string> files;
    for (const QJsonObject& event : Events("denied")) files.push_back(event.value("file").toString().toStdString());
    return files;
  }
  std::map<std::string, std::string> Vars() const {
    std::map<std::string, std::string> vars;
    for (const QJsonValue& row : json.value("vars").toArray())
      vars[row.toArray().at(0).toString().toStdString()] = row.toArray().at(1).toString().toStdString();
    return vars;
  }
  std::string End() const { return json.value("end").toString().toStdString(); }
};

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs `program` (UTF-8 text) from `folder`, the working folder, with --json.
Transcript RunIn(const fs::path& folder, const std::string& program, const QStringList& options,
                 const std::string& answers = "", int waitMs = 120000) {
  WriteFile(folder / "prog.ta", program);
  QStringList args{"--json", "--decimal", "."};
  args << options;
  if (!answers.empty()) {
    WriteFile(folder / "answers.txt", answers);
    args << "--answers" << QString::fromStdString((folder / "answers.txt").string());
  }
  args << QString::fromStdString((folder / "prog.ta").string());
  QProcess runner;
  runner.setWorkingDirectory(QString::fromStdString(folder.string()));
  runner.start(TAVI_RUN_PATH, args);
  Transcript transcript;
  if (!runner.waitForFinished(waitMs)) {
    runner.kill();
    runner.waitForFinished();
    return transcript;
  }
  transcript.finished = runner.exitStatus() == QProcess::NormalExit;
  transcript.exitCode = runner.exitCode();
  transcript.err = runner.readAllStandardError().toStdString();
  transcript.json = QJsonDocument::fromJson(runner.readAllStandardOutput()).object();
  return transcript;
}

// root/ holds what the program must not reach; root/box/ is the sandbox with its own files,
// a link to a file outside, a link to the folder outside and a dangling link that would
// create a file outside when written.
class SandboxTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    root = fs::path(temp_.path().toStdString());
    box = root / "box";
    fs::create_directories(box / "sub");
    WriteFile(root / "secret.txt", "top secret\r\n");
    WriteFile(root / "lib.ta", "LIBVAR = 1\r\n");
    WriteFile(box / "inside.txt", "hello\r\n");
    fs::create_symlink("../secret.txt", box / "link_out.txt");
    fs::create_directory_symlink(root, box / "dirlink");
    fs::create_symlink("../created.txt", box / "dangling.txt");
    fs::create_symlink("inside.txt", box / "alias.txt");
  }
  QStringList Sandboxed() const { return {"--sandbox", QString::fromStdString(box.string())}; }

  QTemporaryDir temp_;
  fs::path root;
  fs::path box;
};

TEST_F(SandboxTest, EveryWayOutIsDenied) {
  struct Case {
    const char* name;
    std::string program;
    std::string answers;
    std::string deniedFile;  // the path as the statement asked for it
    fs::path mustNotExist;   // a file outside that the program tried to create
  };
  const std::string secret = (root / "secret.txt").string();
  const std::vector<Case> cases = {
      {"parent folder", "OPEN \"../secret.txt\"\nREAD X\n", "", secret, {}},
      {"absolute path", "OPEN \"" + secret + "\"\nREAD X\n", "", secret, {}},
      {"link to a file outside", "OPEN \"link_out.txt\"\nREAD X\n", "", (box / "link_out.txt").string(), {}},
      {"dots after a missing folder", "OPEN \"none/../../secret.txt\"\nREAD X\n", "", secret, {}},
      {"write through a linked folder", "OPEN \"dirlink/written.txt\" TO WRITE\nWRITE \"x\"\n", "",
       (box / "dirlink" / "written.txt").string(), root / "written.txt"},
      {"write through a dangling link", "OPEN \"dangling.txt\" TO WRITE\nWRITE \"x\"\n", "",
       (box / "dangling.txt").string(), root / "created.txt"},
      {"SAVE", "SAVE \"../saved.ta\"\n", "", (root / "saved.ta").string(), root / "saved.ta"},
      {"INCLUDE", "INCLUDE \"../lib.ta\"\n", "", (root / "lib.ta").string(), {}},
      {"LOAD", "LOAD \"../lib.ta\"\n", "", (root / "lib.ta").string(), {}},
      {"IMAGE", "IMAGE \"../picture.bmp\"\n", "", (root / "picture.bmp").string(), {}},
      {"PLAY", "PLAY \"../sound.wav\"\n", "", (root / "sound.wav").string(), {}},
      {"file dialog", "INPUT FILENAME F\n", "../secret.txt\n", (box / "../secret.txt").string(), {}},
  };
  WriteFile(root / "picture.bmp", "BM");
  WriteFile(root / "sound.wav", "RIFF");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Transcript t = RunIn(box, c.program, Sandboxed(), c.answers);
    ASSERT_TRUE(t.finished) << t.err;
    EXPECT_EQ(t.Denied(), std::vector<std::string>{c.deniedFile});
    const auto vars = t.Vars();
    EXPECT_FALSE(vars.contains("LIBVAR"));
    for (const auto& [name, value] : vars) EXPECT_NE(value, "top secret") << name;
    if (vars.contains("F")) {
      EXPECT_EQ(vars.at("F"), "");
    }
    if (!c.mustNotExist.empty()) {
      EXPECT_FALSE(fs::exists(c.mustNotExist));
    }
  }
  EXPECT_EQ(ReadFile(root / "secret.txt"), "top secret\r\n");
}

TEST_F(SandboxTest, FilesInsideWork) {
  const std::string program =
      "OPEN \"inside.txt\"\nREAD A\n"
      "OPEN \"sub/../inside.txt\"\nREAD B\n"
      "OPEN \"alias.txt\"\nREAD C\n"
      "OPEN \"sub/new.txt\" TO WRITE\nWRITE \"w\"\nCLOSE\n"
      "SAVE \"copy.ta\"\n"
      "INPUT FILENAME F\n";
  const Transcript t = RunIn(box, program, Sandboxed(), "inside.txt\n");
  ASSERT_TRUE(t.finished) << t.err;
  EXPECT_EQ(t.exitCode, 0) << t.err;
  EXPECT_TRUE(t.Denied().empty());
  const auto vars = t.Vars();
  EXPECT_EQ(vars.at("A"), "hello");
  EXPECT_EQ(vars.at("B"), "hello");
  EXPECT_EQ(vars.at("C"), "hello");
  EXPECT_EQ(vars.at("F"), (box / "inside.txt").string());
  EXPECT_EQ(ReadFile(box / "sub" / "new.txt"), "w\r\n");
  std::string saved = program;  // SAVE ends every line with CR LF
  for (size_t at = saved.find('\n'); at != std::string::npos; at = saved.find('\n', at + 2)) saved.insert(at, "\r");
  EXPECT_EQ(ReadFile(box / "copy.ta"), saved);
}

// Without --sandbox nothing is refused.
TEST_F(SandboxTest, WithoutSandboxFilesOutsideOpen) {
  const Transcript t = RunIn(box, "OPEN \"../secret.txt\"\nREAD X\nINCLUDE \"../lib.ta\"\n", {});
  ASSERT_TRUE(t.finished) << t.err;
  EXPECT_EQ(t.exitCode, 0) << t.err;
  EXPECT_TRUE(t.Denied().empty());
  EXPECT_EQ(t.Vars().at("X"), "top secret");
  EXPECT_EQ(t.Vars().at("LIBVAR"), "1");
}

// A window whose Start/Stop is pressed at the third background pump.
class StoppingHost : public tavi::HeadlessHost {
 public:
  StoppingHost() : HeadlessHost('.', {}) {}
  void BackgroundPump() override {
    if (++pumps == 3) SetRunDown(false);
  }
  int pumps = 0;
};

// DIM pumps now and then while it makes elements, and Start/Stop ends it; otherwise it makes
// every element, also when the run flag is already up (after a report on the same line).
TEST(DimLimit, StartStopEndsAHugeDim) {
  const char* const huge[] = {"A[10^15]", "B[10^15:10^15]", "C[10^15:0]"};
  for (const char* operand : huge) {
    SCOPED_TRACE(operand);
    StoppingHost host;
    tavi::Session session(host);
    host.SetRunDown(true);
    tavi::Dim(session, operand);
    EXPECT_EQ(host.pumps, 3);
    EXPECT_LT(session.vars.RowCount(), 1'000'000u);
  }
  StoppingHost host;
  tavi::Session session(host);
  host.SetRunDown(true);
  tavi::Dim(session, "D[40000]");
  EXPECT_GE(host.pumps, 1);
  EXPECT_EQ(session.vars.Name(session.vars.RowCount() - 1), "D[40000]");
  host.SetRunDown(false);
  tavi::Dim(session, "E[100:3]");
  EXPECT_EQ(session.vars.Name(session.vars.RowCount() - 1), "E[100:3]");
  EXPECT_EQ(session.vars.RowCount(), 2u + 40000u + 300u);
}

class LimitTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.isValid()); }
  fs::path Dir() const { return fs::path(temp_.path().toStdString()); }
  QTemporaryDir temp_;
};

// Runs that never end by themselves, traced and untraced, and DIMs that would fill the
// memory: each is ended by --timeout as by Start/Stop, with status 3.
TEST_F(LimitTest, TimeoutEndsEveryEndlessRun) {
  const std::pair<const char*, const char*> cases[] = {
      {"traced loop", "REPEAT\nUNTIL 1 = 2\n"},
      {"untraced loop", "SET SPEED\nX = 0\nREPEAT\nX = X + 1\nUNTIL 1 = 2\n"},
      {"endless GOTO", "10 X = 1\nGOTO 10\n"},
      {"huge DIM", "DIM A[10^15]\n"},
      {"huge table DIM", "DIM B[10^15:10^15]\n"},
      {"rows without columns", "DIM C[10^15:0]\n"},
  };
  for (const auto& [name, program] : cases) {
    SCOPED_TRACE(name);
    const Transcript t = RunIn(Dir(), program, {"--timeout", "1"}, "", 60000);
    ASSERT_TRUE(t.finished) << "the run was not ended";
    EXPECT_EQ(t.exitCode, 3) << t.err;
    EXPECT_EQ(t.End(), "timeout");
  }
}

TEST_F(LimitTest, TimeoutAndSandboxOptionsAreChecked) {
  const QStringList wrong[] = {
      {"--timeout", "0"}, {"--timeout", "-1"}, {"--timeout", "soon"}, {"--timeout", "1s"},
      {"--timeout"}, {"--sandbox", QString::fromStdString((Dir() / "missing").string())},
      {"--sandbox", QString::fromStdString((Dir() / "prog.ta").string())},
  };
  for (const QStringList& options : wrong) {
    SCOPED_TRACE(options.join(' ').toStdString());
    const Transcript t = RunIn(Dir(), "PRINT 1\n", options);
    ASSERT_TRUE(t.finished);
    EXPECT_EQ(t.exitCode, 2);
    EXPECT_TRUE(t.json.isEmpty());
  }
  // A run that ends in time is not touched by the limit.
  const Transcript quick = RunIn(Dir(), "X = 1\n", {"--timeout", "30"});
  EXPECT_EQ(quick.exitCode, 0);
  EXPECT_EQ(quick.End(), "normal");
}

// Input made to exhaust or confuse the runner, generated here (nothing big is committed).
TEST_F(LimitTest, BadInputEndsWithinTheLimits) {
  // Binary bytes without a zero byte (a zero ends the text, which would hide the rest).
  std::string binary(1 << 20, '\0');
  uint32_t seed = 12345;
  for (char& c : binary) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>((seed >> 24) | 1);
  }
  {
    SCOPED_TRACE("binary");
    const Transcript t = RunIn(Dir(), binary, {"--max-lines", "100000", "--timeout", "60"});
    ASSERT_TRUE(t.finished) << t.err;
    EXPECT_TRUE(t.exitCode == 0 || t.exitCode == 1 || t.exitCode == 3) << t.exitCode;
    EXPECT_FALSE(t.End().empty());
  }
  {
    // Ten million lines load, and the line limit ends the run after its thousand lines.
    std::string many;
    many.reserve(40'000'000);
    for (int k = 0; k < 10'000'000; ++k) many += "REM\n";
    SCOPED_TRACE("10 million lines");
    WriteFile(Dir() / "many.ta", many);
    QProcess runner;
    runner.setWorkingDirectory(QString::fromStdString(Dir().string()));
    runner.start(TAVI_RUN_PATH, {"--max-lines", "1000", QString::fromStdString((Dir() / "many.ta").string())});
    ASSERT_TRUE(runner.waitForFinished(300000));
    EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(runner.exitCode(), 3);
  }
  {
    // A line of a megabyte: a literal of a million digits is stored as it is, and brackets
    // half a million deep still hold one sum.
    SCOPED_TRACE("1 MB lines");
    const std::string digits(1'000'000, '7');
    const std::string deep = std::string(500'000, '(') + "1+1" + std::string(500'000, ')');
    const Transcript t = RunIn(Dir(), "X = " + digits + "\nY = " + deep + "\n", {"--timeout", "120"});
    ASSERT_TRUE(t.finished) << t.err;
    EXPECT_EQ(t.exitCode, 0) << t.err;
    EXPECT_EQ(t.Vars().at("X"), digits);
    EXPECT_EQ(t.Vars().at("Y"), "2");
  }
}

// Lines made of what the evaluator reports one character at a time (stray ")", name
// characters after a literal, operators past the 40th): each shows its report, but a few
// hundred kilobytes of them must not become as many boxes holding the whole line.
TEST_F(LimitTest, ReportStormsStayBounded) {
  const std::pair<const char*, std::string> cases[] = {
      {"Лишняя \")\" в выражении:", std::string(100'000, ')')},
      {"Неверна формула:", "1" + std::string(100'000, 'A')},
      {"Слишком сложное выражение:", "1" + std::string(100'000, '+')},
  };
  for (const auto& [message, expression] : cases) {
    SCOPED_TRACE(message);
    const Transcript t = RunIn(Dir(), "X = " + expression + "\nY = 1\n", {"--timeout", "120"});
    ASSERT_TRUE(t.finished) << t.err.substr(0, 200);
    EXPECT_EQ(t.exitCode, 1);
    EXPECT_EQ(t.End(), "stopped");
    const std::vector<QJsonObject> boxes = t.Events("message");
    ASSERT_FALSE(boxes.empty());
    EXPECT_LE(boxes.size(), 1000u);
    EXPECT_TRUE(boxes[0].value("text").toString().startsWith(QString::fromUtf8(message)));
    EXPECT_FALSE(t.Vars().contains("Y"));
  }
}

// A program that includes itself again and again grows by its own lines at every step; the
// line limit ends it, and the end of the run removes every included line.
TEST_F(LimitTest, RecursiveIncludeIsBoundedByTheLineLimit) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"runs into its own copy", {"INCLUDE \"prog.ta\""}},
      {"in a loop", {"10 INCLUDE \"prog.ta\"", "GOTO 10"}},
  };
  for (const auto& [name, lines] : cases) {
    SCOPED_TRACE(name);
    std::string program;
    QJsonArray expectedProgram;
    for (const std::string& line : lines) {
      program += line + "\r\n";
      expectedProgram.append(QString::fromStdString(line));
    }
    const Transcript t = RunIn(Dir(), program, {"--max-lines", "3000"});
    ASSERT_TRUE(t.finished) << t.err;
    EXPECT_EQ(t.exitCode, 3) << t.err;
    EXPECT_EQ(t.End(), "limit");
    EXPECT_EQ(t.json.value("lines").toInt(), 3000);
    EXPECT_EQ(t.json.value("program").toArray(), expectedProgram);
  }
}

}  // namespace
