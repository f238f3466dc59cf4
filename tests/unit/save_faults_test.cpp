// Saving when the disk fills up, and a project opened while a run goes on: no learner's
// text may be lost. A full disk is a file-size limit (RLIMIT_FSIZE) in a child process that
// ignores SIGXFSZ, so writes past the limit fail with EFBIG as on a full disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "drawing_support.h"
#include "host/project_file.h"
#include "workbench/form1.h"

namespace tavi {
namespace {

namespace fs = std::filesystem;

constexpr rlim_t kFileSizeLimit = 64 * 1024;

void LimitFileSize() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{kFileSizeLimit, kFileSizeLimit};
  setrlimit(RLIMIT_FSIZE, &limit);
}

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A program text well past the limit.
std::vector<std::string> BigProgram() {
  std::vector<std::string> lines;
  for (int k = 0; k < 4000; ++k) lines.push_back("REM " + std::string(60, 'x') + " " + std::to_string(k));
  return lines;
}

class SaveFaultTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_.isValid());
    dir = fs::path(temp_.path().toStdString());
  }
  QTemporaryDir temp_;
  fs::path dir;
};

// The workbench's Save writes through WriteProjectFile: on a full disk it says so and the
// project file keeps its old text, with no half-written file left beside it.
TEST_F(SaveFaultTest, FullDiskLeavesTheOldProjectFile) {
  const fs::path project = dir / "lesson.ta";
  WriteFile(project, "PRINT \"old\"\r\n");
  const ProjectText text{BigProgram(), true, false};

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    LimitFileSize();
    _exit(WriteProjectFile(project.string(), text) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the writer died instead of failing";
  EXPECT_EQ(WEXITSTATUS(status), 1) << "the write past the limit was reported as a success";
  EXPECT_EQ(ReadFile(project), "PRINT \"old\"\r\n");
  EXPECT_EQ(FolderEntries(dir), std::vector<std::string>{"lesson.ta"});

  // Without the limit the same text is written whole.
  ASSERT_TRUE(WriteProjectFile(project.string(), text));
  EXPECT_EQ(ReadFile(project), ProjectBytes(text));
}

// SAVE on a full disk: the report names the file, the old file stays, the run stops there.
TEST_F(SaveFaultTest, FullDiskDuringSaveStatement) {
  WriteFile(dir / "target.ta", "OLD\r\n");
  std::string program = "SAVE \"target.ta\"\r\nX = 1\r\n";
  for (const std::string& line : BigProgram()) program += line + "\r\n";
  WriteFile(dir / "prog.ta", program);

  const auto run = [&](bool limited) {
    QProcess runner;
    runner.setWorkingDirectory(QString::fromStdString(dir.string()));
    if (limited) runner.setChildProcessModifier(LimitFileSize);
    runner.start(TAVI_RUN_PATH, {"--json", "--decimal", ".", "--max-lines", "3",
                                 QString::fromStdString((dir / "prog.ta").string())});
    EXPECT_TRUE(runner.waitForFinished(120000));
    EXPECT_EQ(runner.exitStatus(), QProcess::NormalExit);
    return std::pair{runner.exitCode(), QJsonDocument::fromJson(runner.readAllStandardOutput()).object()};
  };

  const auto [exitCode, transcript] = run(true);
  EXPECT_EQ(exitCode, 1);
  const QJsonArray events = transcript.value("events").toArray();
  ASSERT_EQ(events.size(), 1);
  EXPECT_EQ(events[0].toObject().value("text").toString(),
            QString::fromUtf8("Не удается записать файл программы:target.ta\rв строке:1"));
  EXPECT_EQ(transcript.value("lines").toInt(), 1);
  EXPECT_EQ(ReadFile(dir / "target.ta"), "OLD\r\n");
  EXPECT_EQ(FolderEntries(dir), (std::vector<std::string>{"prog.ta", "target.ta"}));

  const auto [freeExit, freeTranscript] = run(false);
  EXPECT_EQ(freeExit, 3);
  EXPECT_EQ(ReadFile(dir / "target.ta"), program);
}

// A project opened from inside a pump of a run (Open while the program runs) is the text
// that stays: the end of the run removes INCLUDE's lines only from the text it started with.
TEST_F(SaveFaultTest, ProjectOpenedDuringARunIsNotCut) {
  test::EnsureGuiApplication();
  WriteFile(dir / "lib.ta", "LIB1 = 1\r\nLIB2 = 2\r\n");
  WriteFile(dir / "other.ta", "A = 1\r\nB = 2\r\nC = 3\r\nD = 4\r\nE = 5\r\n");
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(temp_.path()));

  TForm1 form({});
  Session& session = form.GetSession();
  // The program loops until the project it runs in is replaced; the run then goes on in the
  // new text from the line after, to its end.
  session.program.Assign({"INCLUDE \"lib.ta\"", "10 GOTO 10"});
  bool opened = false;
  session.host.SetRunDown(true);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!opened && session.program.Count() == 4) opened = form.LoadProject((dir / "other.ta").string());
  });
  poll.start(0);
  QTimer::singleShot(30000, [&] { session.host.SetRunDown(false); });  // never hang the tests
  form.BtRunClick();
  poll.stop();
  QDir::setCurrent(saved);

  ASSERT_TRUE(opened) << "the run ended before the project was opened";
  EXPECT_EQ(session.program.Lines(), (std::vector<std::string>{"A = 1", "B = 2", "C = 3", "D = 4", "E = 5"}));
}

}  // namespace
}  // namespace tavi
