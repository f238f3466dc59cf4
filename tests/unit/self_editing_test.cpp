// LOAD, SAVE, INCLUDE and EDIT beyond the fixtures: the saved bytes, the project path and
// caption, Modified, the lines kept after the run, and the reports for unreadable and
// unwritable files.
#include <gtest/gtest.h>

#include "tests/unit/io_support.h"

namespace tavi::iotest {
namespace {

using SelfEditingTest = IoTest;

TEST_F(SelfEditingTest, SaveWritesEveryLineWithCrLfAndKeepsTheProject) {
  session.projectPath = Path("project.ta");
  session.modified = true;
  Run({"REM Привет", "SAVE \"copy\"", "EDIT 100 TO \"REM added\""});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ReadBytes("copy.ta"), Utf8ToCp1251("REM Привет") + "\r\nSAVE \"copy\"\r\nEDIT 100 TO \"REM added\"\r\n");
  EXPECT_EQ(session.projectPath, Path("project.ta"));
  EXPECT_EQ(host.Caption(), "test.ta");
  EXPECT_TRUE(session.modified);  // EDIT came after SAVE

  Run({"EDIT 1 TO \"REM changed\"", "SAVE \"\""});
  EXPECT_FALSE(session.modified);
  EXPECT_EQ(ReadBytes("project.ta"), "REM changed\r\nSAVE \"\"\r\n");
}

// LOAD names the project and the window after the file and clears Modified.
TEST_F(SelfEditingTest, LoadReplacesTheProject) {
  WriteBytes("next.ta", "N = N + 1\n");
  session.projectPath = Path("first.ta");
  Run({"N = 1", "EDIT 100 TO \"REM changed\"", "LOAD \"next\""});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Var("N"), "2");
  EXPECT_EQ(session.program.Lines(), std::vector<std::string>{"N = N + 1"});
  EXPECT_EQ(session.projectPath, "next.ta");
  EXPECT_EQ(host.Caption(), "next.ta");
  EXPECT_FALSE(session.modified);
}

// The loaded lines stay after the run; lines that INCLUDE adds after them still go.
TEST_F(SelfEditingTest, LinesIncludedAfterLoadGoAtTheEnd) {
  WriteBytes("lib.ta", "SUB NOTHING\r\nRETURN\r\n");
  WriteBytes("next.ta", "INCLUDE \"lib\"\nN = 2\nEDIT 100 TO \"REM kept\"\nINCLUDE \"lib\"\n");
  Run({"LOAD \"next\""});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Var("N"), "2");
  EXPECT_EQ(session.program.Lines(),
            (std::vector<std::string>{"INCLUDE \"lib\"", "N = 2", "EDIT 100 TO \"REM kept\"", "INCLUDE \"lib\"",
                                      "SUB NOTHING", "RETURN", "REM kept"}));
}

TEST_F(SelfEditingTest, IncludeMarksTheTextChanged) {
  WriteBytes("lib.ta", "REM library\r\n");
  Run({"INCLUDE \"lib\""});
  EXPECT_TRUE(session.modified);
  EXPECT_EQ(session.program.Count(), 1u);
}

// A file that cannot be read or written is reported with its name; nothing else changes.
TEST_F(SelfEditingTest, UnreadableAndUnwritableFilesAreReported) {
  WriteBytes("refused.ta", "REM never read\r\n");
  host.refused.insert(Path("refused.ta"));
  const struct {
    const char* line;
    std::string message;
  } cases[] = {
      {"LOAD \"missing\"", "Не удается прочитать файл программы:missing.ta"},
      {"LOAD \"refused\"", "Не удается прочитать файл программы:refused.ta"},
      {"LOAD \"./\"", "Не удается прочитать файл программы:./"},
      {"INCLUDE \"missing.txt\"", "Не удается прочитать файл программы:missing.txt"},
      {"INCLUDE \"refused.ta\"", "Не удается прочитать файл программы:refused.ta"},
      {"SAVE \"no/folder/x\"", "Не удается записать файл программы:no/folder/x.ta"},
      {"SAVE \"refused\"", "Не удается записать файл программы:refused.ta"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    session.projectPath = Path("project.ta");
    session.modified = true;
    const size_t before = host.PlainLines().size();
    Run({"A = 1", c.line, "B = 2"});
    ASSERT_EQ(host.PlainLines().size(), before + 1);
    EXPECT_EQ(Cp1251ToUtf8(host.PlainLines().back().text), c.message + "\rв строке:2");
    EXPECT_EQ(session.program.Count(), 3u);
    EXPECT_EQ(Var("B"), "<none>");
    EXPECT_TRUE(session.modified);
    EXPECT_EQ(session.projectPath, Path("project.ta"));
  }
  EXPECT_EQ(ReadBytes("refused.ta"), "REM never read\r\n");
}

// EDIT n TO with a line number that is no number: the report, then the first line is the target.
TEST_F(SelfEditingTest, EditWithANonNumberReportsAndRewritesTheFirstLine) {
  Run({"REM one", "EDIT \"x\" TO \"REM new\""});
  EXPECT_EQ(Messages(), std::vector<std::string>{"Это не число:x|в строке:2"});
  EXPECT_EQ(session.program.Lines(), (std::vector<std::string>{"REM new", "EDIT \"x\" TO \"REM new\""}));
}

}  // namespace
}  // namespace tavi::iotest
