// Data files and the printer: the bytes on disk, the silent failure of OPEN, reports of input
// and output failures, and lines that survive an abrupt end or a killed process.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <filesystem>

#include "expressions/data_file.h"
#include "host/line_printer.h"
#include "tests/unit/io_support.h"

namespace tavi::iotest {
namespace {

using DataFileTest = IoTest;

TEST_F(DataFileTest, WritesCodePageLinesEndedByCrLf) {
  Run({"OPEN \"out.txt\" TO WRITE", "WRITE \"Ёжик в тумане\"", "WRITE 1/4", "WRITE \"\"", "CLOSE"});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ReadBytes("out.txt"), Utf8ToCp1251("Ёжик в тумане") + "\r\n0.25\r\n\r\n");
}

TEST_F(DataFileTest, ReadsEveryLineEndAndALastLineWithoutOne) {
  WriteBytes("in.txt", "crlf\r\nlf\ncr\r\r\nlast");
  Run({"OPEN \"in.txt\"", "READ A", "READ B", "READ C", "READ D", "READ E", "X = EOF", "READ F"});
  EXPECT_EQ(Var("A"), "crlf");
  EXPECT_EQ(Var("B"), "lf");
  EXPECT_EQ(Var("C"), "cr");
  EXPECT_EQ(Var("D"), "");
  EXPECT_EQ(Var("E"), "last");
  EXPECT_EQ(Var("X"), "TRUE");
  EXPECT_EQ(Var("F"), std::string(1, '\0'));
}

TEST_F(DataFileTest, AppendGoesAfterALastLineWithoutEnd) {
  WriteBytes("log.txt", "a\r\nb");
  Run({"OPEN \"log.txt\" TO APPEND", "WRITE \"c\""});
  EXPECT_EQ(ReadBytes("log.txt"), "a\r\nb\r\nc\r\n");
}

// OPEN fails without a word; the mode is -1 and the earlier file is closed all the same.
TEST_F(DataFileTest, FailedOpenIsSilentAndLeavesModeMinusOne) {
  std::filesystem::create_directory(Path("folder.txt"));
  host.refused.insert(Path("refused.txt"));
  const char* const cases[] = {
      "OPEN \"missing\"",
      "OPEN \"folder.txt\"",
      "OPEN \"folder.txt\" TO WRITE",
      "OPEN \"folder.txt\" TO APPEND",
      "OPEN \"no/such/folder/x.txt\" TO WRITE",
      "OPEN \"refused\" TO WRITE",
  };
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    Run({"OPEN \"earlier.txt\" TO WRITE", "WRITE 1", line, "F = ISF"});
    EXPECT_EQ(session.dataFileMode, -1);
    EXPECT_EQ(Var("F"), "FALSE");
    EXPECT_EQ(session.dataFile, nullptr);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ReadBytes("earlier.txt"), "1\r\n");
  }
  EXPECT_EQ(ReadBytes("refused.txt"), "<missing>");
}

TEST_F(DataFileTest, ModesAfterOpen) {
  WriteBytes("data.txt", "x\r\n");
  const struct {
    const char* line;
    int mode;
  } cases[] = {
      {"OPEN \"data\"", 1},
      {"OPEN \"data\" TO READ", 1},
      {"OPEN \"data\" to  write ", 2},
      {"OPEN \"data\" TO APPEND", 3},
      {"OPEN \"data\" TO PRINT", 4},
      {"OPEN PRINTER", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Run({c.line}), RunEnd::Normal);
    EXPECT_EQ(session.dataFileMode, c.mode);  // kept after the end of the run
    EXPECT_EQ(session.dataFile, nullptr);     // but the file is closed
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(DataFileTest, UnknownWordAfterToReportsAndOpensForReading) {
  WriteBytes("data.txt", "x\r\n");
  Run({"OPEN \"data\" TO SOMETHING"});
  EXPECT_EQ(session.dataFileMode, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"OPEN TO ???|в строке:1"});
}

TEST_F(DataFileTest, WriteFailureIsReportedWithTheFileName) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Run({"OPEN \"/dev/./full\" TO WRITE", "WRITE 1", "X = 1"});
  EXPECT_EQ(Messages(), std::vector<std::string>{"Ошибка записи в файл:/dev/./full|в строке:2"});
  EXPECT_EQ(Var("X"), "<none>");
}

// A printer whose job fails when it prints.
class FailingPrinterHost : public IoHost {
 public:
  struct Printer : LinePrinter {
    bool PrintLine(const std::string&) override { return true; }
    bool EndJob() override { return false; }
  };
  std::unique_ptr<LinePrinter> OpenLinePrinter() override { return std::make_unique<Printer>(); }
};

TEST(DataFilePrinter, FailedPrintJobIsReportedAtCloseAndAtTheEndOfTheRun) {
  for (const bool close : {true, false}) {
    SCOPED_TRACE(close ? "CLOSE" : "end of the run");
    FailingPrinterHost host;
    Session session(host);
    host.NameWindow("test.ta");
    std::vector<std::string> lines{"OPEN PRINTER", "WRITE 1"};
    if (close) lines.push_back("CLOSE");
    session.program.Assign(lines);
    host.SetRunDown(true);
    RunProgram(session);
    ASSERT_EQ(host.PlainLines().size(), 1u);
    EXPECT_EQ(Cp1251ToUtf8(host.PlainLines()[0].text), "Ошибка печати\rв строке:3");
  }
}

// "STEP=0 ?" ends the run at once without its end steps: the file stays open, and its lines
// are already on disk.
TEST_F(DataFileTest, LinesSurviveTheAbruptEnd) {
  const RunEnd end = Run({"OPEN \"out.txt\" TO WRITE", "WRITE \"one\"", "WRITE \"two\"",
                          "FOR I = 1 TO 3 STEP 0", "WRITE \"never\"", "NEXT I"});
  ASSERT_EQ(end, RunEnd::Abrupt) << "FOR … STEP 0 does not end the run abruptly yet";
  ASSERT_NE(session.dataFile, nullptr);
  EXPECT_EQ(ReadBytes("out.txt"), "one\r\ntwo\r\n");
  // The next OPEN closes the file left open.
  Run({"OPEN \"out.txt\"", "READ A", "READ B", "E = EOF"});
  EXPECT_EQ(Var("A"), "one");
  EXPECT_EQ(Var("B"), "two");
  EXPECT_EQ(Var("E"), "TRUE");
}

// The runner writes three lines and then loops for ever; once the lines are in the file it
// is killed, and the file must hold every one of them.
TEST_F(DataFileTest, LinesSurviveAKilledProcess) {
  WriteBytes("endless.ta", "OPEN \"out\" TO WRITE\r\nWRITE \"one\"\r\nWRITE \"two\"\r\nWRITE \"три\"\r\n"
                           "REPEAT\r\nUNTIL 1 = 2\r\n");
  QProcess runner;
  runner.start(TAVI_RUN_PATH, {"--decimal", ".", QString::fromStdString(Path("endless.ta"))});
  ASSERT_TRUE(runner.waitForStarted());
  const std::string expected = "one\r\ntwo\r\n" + Utf8ToCp1251("три") + "\r\n";
  QElapsedTimer waited;
  waited.start();
  while (ReadBytes("out.txt") != expected && waited.elapsed() < 60000 && runner.state() == QProcess::Running)
    QThread::msleep(20);
  const bool stillRunning = runner.state() == QProcess::Running;
  runner.kill();
  runner.waitForFinished();
  EXPECT_TRUE(stillRunning) << "the program did not loop: " << runner.readAllStandardError().toStdString();
  EXPECT_EQ(ReadBytes("out.txt"), expected);
}

}  // namespace
}  // namespace tavi::iotest
