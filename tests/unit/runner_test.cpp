// tavi-run as a program: exit statuses, plain output, and input that must never crash it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <random>
#include <string>

namespace {

struct Outcome {
  bool crashed = true;
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Runs the tavi-run binary at TAVI_RUN_PATH and collects its result; the default wait of 300000 ms
// is five minutes, long enough for the million-line program below.
Outcome RunRunner(const QStringList& args, int timeoutMs = 300000) {
  QProcess runner;
  runner.start(TAVI_RUN_PATH, args);
  Outcome outcome;
  // On a timeout the process is killed and reaped, and the untouched Outcome is returned, so a
  // hang reads as a crash with exit code -1 and fails every crash check.
  if (!runner.waitForFinished(timeoutMs)) {
    runner.kill();
    runner.waitForFinished();
    return outcome;
  }
  // A crash here means the process did not exit normally (for example it died on a signal), which
  // is separate from a nonzero exit code.
  outcome.crashed = runner.exitStatus() != QProcess::NormalExit;
  outcome.exitCode = runner.exitCode();
  outcome.out = runner.readAllStandardOutput().toStdString();
  outcome.err = runner.readAllStandardError().toStdString();
  return outcome;
}

class RunnerTest : public testing::Test {
 protected:
  QString Write(const QString& name, const std::string& bytes) {
    const QString path = dir_.filePath(name);
    // The temporary stream writes the bytes unchanged in binary mode and is flushed and closed at
    // the end of this statement, before the path is handed to the runner.
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
    return path;
  }
  QTemporaryDir dir_;
};

TEST_F(RunnerTest, UnreadableFilesAndWrongOptionsRunNothing) {
  const QString good = Write("good.ta", "PRINT 1\n");
  // Each argument list is a run that must stop before running anything: a missing file, a folder,
  // no arguments, an unknown option, an invalid decimal mark, a non-numeric line limit, a missing
  // answers file and two program files.
  const QStringList cases[] = {
      {dir_.filePath("missing.ta")},
      {dir_.path()},
      {},
      {"--bogus", good},
      {"--decimal", ";", good},
      {"--max-lines", "x", good},
      {"--answers", dir_.filePath("missing.txt"), good},
      {good, good},
  };
  for (const QStringList& args : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const Outcome outcome = RunRunner(args);
    EXPECT_FALSE(outcome.crashed);
    EXPECT_EQ(outcome.exitCode, 2);
    EXPECT_TRUE(outcome.out.empty());
    EXPECT_FALSE(outcome.err.empty());
  }
}

TEST_F(RunnerTest, PlainOutputPrintsTextsAndMessages) {
  // The third line names a variable that was never set, so the run ends with exit status 1, an
  // empty line for that PRINT on stdout and the report on stderr.
  const QString program = Write("plain.ta", "PRINT \"Привет\"\nPRINT 2+2\nPRINT Q\n");
  const Outcome outcome = RunRunner({"--decimal", ".", program});
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(outcome.out, "Привет\n4\n\n");
  EXPECT_EQ(outcome.err, "Нет переменной:Q\nв строке:3\n");
}

TEST_F(RunnerTest, HostileInputNeverCrashes) {
  // A fixed seed gives the same 200000 pseudo-random bytes on every run, so a failure can be
  // reproduced.
  std::mt19937 random(7);
  std::string binary(200000, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  std::string quotes(100000, '"');
  // Three stress cases in one file: a 100000-digit number, a 100000-character name and an
  // expression nested 50000 parentheses deep.
  std::string longLine = "X = " + std::string(100000, '1') + "\n" + std::string(100000, 'A') + " = 1\nPRINT " +
                         std::string(50000, '(') + "1" + std::string(50000, ')') + "\n";
  std::string manyLines;
  for (int k = 0; k < 1000000; ++k) manyLines += "A = A + 1\n";
  manyLines = "A = 0\n" + manyLines;
  // The zero case passes its length 11 explicitly, because the literal's embedded NUL would
  // otherwise end the string after "A = 1".
  const std::pair<const char*, std::string> programs[] = {
      {"binary.ta", binary}, {"quotes.ta", quotes}, {"long.ta", longLine}, {"many.ta", manyLines},
      {"crlf_only.ta", "\r\n\r\n\r"}, {"zero.ta", std::string("A = 1\0B = 2", 11)},
  };
  for (const auto& [name, bytes] : programs) {
    SCOPED_TRACE(name);
    // The line limit of 2000000 sits above the 1000001 lines that many.ta runs, so that program is
    // not cut short.
    const Outcome outcome = RunRunner({"--json", "--max-lines", "2000000", Write(name, bytes)});
    EXPECT_FALSE(outcome.crashed) << outcome.err;
    EXPECT_TRUE(outcome.exitCode == 0 || outcome.exitCode == 1) << outcome.exitCode << outcome.err;
    EXPECT_NE(outcome.out.find("\"end\""), std::string::npos);
  }
  // The million-line program ran every line and counted to the end.
  const Outcome many = RunRunner({"--json", Write("many2.ta", manyLines)});
  EXPECT_NE(many.out.find("[\"A\", \"1000000\"]"), std::string::npos);
  // The count is the "A = 0" line plus the million increments.
  EXPECT_NE(many.out.find("\"lines\": 1000001"), std::string::npos);
}

}  // namespace
