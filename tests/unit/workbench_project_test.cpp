// The workbench's project commands New, Open and Save with their questions, the bytes of a
// saved project, loading line ends, printing into a PDF, and the real program started with
// a project path that holds a blank.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "tests/unit/workbench_support.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"

namespace tavi {
namespace {

using testing::ProgramLines;
using testing::ScriptedForm;
using testing::SetProgram;

// Reading in binary keeps each "\r\n" as two bytes, so line ends can be compared exactly. A file
// that cannot be opened yields an empty string.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writing in binary puts the given bytes on disk unchanged. The tests pass either code-page bytes
// or raw ASCII.
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The temporary directory is declared before the form, so it is created first and removed only
// after the form is destroyed. The form is shown and activated before any test types into it.
struct Project {
  Project() {
    form.show();
    form.FormActivate();
  }
  std::string Path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
  // The user types a line at the end of the editor.
  void Type(const QString& text) {
    form.MmProg->moveCursor(QTextCursor::End);
    form.MmProg->insertPlainText(text);
  }
  QTemporaryDir dir;
  ScriptedForm form;
};

TEST(WorkbenchProject, EditingTheTextSetsModifiedAndUpdatesTheProgram) {
  TAVI_NEED_WIDGETS();
  Project p;
  EXPECT_FALSE(p.form.GetSession().modified);
  p.Type(QStringLiteral("PRINT \"Привет\"\nX = 1"));
  EXPECT_TRUE(p.form.GetSession().modified);
  EXPECT_EQ(ProgramLines(p.form), (std::vector<std::string>{"PRINT \"Привет\"", "X = 1"}));
  // Appending "0" to the last line turns "X = 1" into "X = 10". The program therefore follows
  // edits inside an existing line, not only new lines.
  p.Type(QStringLiteral("0"));
  EXPECT_EQ(ProgramLines(p.form), (std::vector<std::string>{"PRINT \"Привет\"", "X = 10"}));
}

TEST(WorkbenchProject, NewAsksOnlyAboutAChangedText) {
  TAVI_NEED_WIDGETS();
  Project p;
  p.form.BtNewClick();
  EXPECT_TRUE(p.form.boxes.empty()) << "an unchanged project is cleared without a question";

  p.Type(QStringLiteral("X = 1"));
  // The scripted answer false refuses the question, so the text and the modified flag stay and the
  // button is released.
  p.form.answers = {false};
  p.form.BtNewClick();
  ASSERT_EQ(p.form.boxes.size(), 1u);
  EXPECT_EQ(p.form.boxes[0], "Очистить проект?");
  EXPECT_EQ(ProgramLines(p.form), (std::vector<std::string>{"X = 1"}));
  EXPECT_TRUE(p.form.GetSession().modified);
  EXPECT_FALSE(p.form.BtNew->Down());

  // A variable set before New; after the clear the table is expected to hold 2 rows.
  p.form.GetSession().vars.Set("Y", "2");
  p.form.answers = {true};
  p.form.BtNewClick();
  EXPECT_TRUE(ProgramLines(p.form).empty());
  EXPECT_TRUE(p.form.MmProg->toPlainText().isEmpty());
  EXPECT_FALSE(p.form.GetSession().modified);
  EXPECT_EQ(p.form.GetSession().vars.RowCount(), 2u);
  EXPECT_EQ(p.form.windowTitle().toStdString(), "New.ta");
  EXPECT_EQ(p.form.GetSession().projectPath, "New.ta");
}

TEST(WorkbenchProject, OpenAsksAfterTheFileIsChosen) {
  TAVI_NEED_WIDGETS();
  Project p;
  const std::string other = p.Path("другой.ta");
  // The project is written the way a save leaves it, in the code page with CRLF line ends.
  WriteBytes(other, Utf8ToCp1251("A = 1\r\nPRINT A\r\n"));
  p.Type(QStringLiteral("X = 1"));

  // A cancelled file dialog ends Open before any question. The question about a changed project
  // comes only once a file is chosen.
  p.form.files = {std::nullopt};  // cancelled: nothing is asked
  p.form.BtOpenClick();
  EXPECT_TRUE(p.form.boxes.empty());
  EXPECT_FALSE(p.form.BtOpen->Down());

  p.form.files = {other};
  p.form.answers = {false};
  p.form.BtOpenClick();
  ASSERT_EQ(p.form.boxes.size(), 1u);
  EXPECT_EQ(p.form.boxes[0], "Проект изменен, открыть другой?");
  EXPECT_EQ(ProgramLines(p.form), (std::vector<std::string>{"X = 1"}));

  p.form.files = {other};
  // Accepting loads the file. The editor keeps the final line end as a trailing "\n", while the
  // program holds only the two lines. The stored path is in the code page and is converted back to
  // compare.
  p.form.answers = {true};
  p.form.BtOpenClick();
  EXPECT_EQ(ProgramLines(p.form), (std::vector<std::string>{"A = 1", "PRINT A"}));
  EXPECT_EQ(p.form.MmProg->toPlainText().toStdString(), "A = 1\nPRINT A\n");
  EXPECT_FALSE(p.form.GetSession().modified);
  EXPECT_EQ(p.form.windowTitle().toStdString(), "другой.ta");
  EXPECT_EQ(Cp1251ToUtf8(p.form.GetSession().projectPath), other);
  EXPECT_FALSE(p.form.BtOpen->Down());
  EXPECT_TRUE(p.form.BtProg->Down());

  // A file that cannot be read: the toolkit's message; the text and the path stay.
  p.form.files = {p.Path("missing.ta")};
  p.form.BtOpenClick();
  EXPECT_EQ(p.form.boxes.back(), "Cannot open file " + p.Path("missing.ta"));
  EXPECT_EQ(ProgramLines(p.form), (std::vector<std::string>{"A = 1", "PRINT A"}));
  EXPECT_EQ(Cp1251ToUtf8(p.form.GetSession().projectPath), other);
  // After a failed open the Open button is left pressed, unlike after a successful one.
  EXPECT_TRUE(p.form.BtOpen->Down());
}

TEST(WorkbenchProject, SaveWritesTheEditorsTextExactly) {
  TAVI_NEED_WIDGETS();
  struct Case {
    const char* typed;
    std::string bytes;  // UTF-8 before conversion to the code page
  };
  // Each "\n" the user typed is saved as "\r\n". Nothing is added when the text does not end in a
  // line end, and leading empty lines are kept, as in the third case with two blank lines before
  // "C = 3".
  const Case cases[] = {
      {"PRINT \"Привет\"\nX = 1", "PRINT \"Привет\"\r\nX = 1"},
      {"A = 1\nB = 2\n", "A = 1\r\nB = 2\r\n"},
      {"\n\nC = 3", "\r\n\r\nC = 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Project p;
    p.Type(QString::fromUtf8(c.typed));
    const std::string path = p.Path("сохранённый.ta");
    p.form.files = {path};
    p.form.BtSaveClick();
    ASSERT_EQ(p.form.dialogs.size(), 1u);
    EXPECT_EQ(p.form.dialogs[0].second, "New.ta") << "the dialog proposes the project path";
    EXPECT_EQ(ReadBytes(path), Utf8ToCp1251(c.bytes));
    EXPECT_FALSE(p.form.GetSession().modified);
    EXPECT_FALSE(p.form.BtSave->Down());
    EXPECT_EQ(p.form.windowTitle().toStdString(), "сохранённый.ta");

    // Saved, opened again, saved again: the same bytes.
    p.form.files = {path};
    p.form.BtOpenClick();
    const std::string again = p.Path("again.ta");
    p.form.files = {again};
    p.form.BtSaveClick();
    EXPECT_EQ(ReadBytes(again), Utf8ToCp1251(c.bytes));
  }
}

// The folder does not exist, so the file cannot be created. The toolkit's message is shown, the
// project stays modified and the Save button stays pressed.
TEST(WorkbenchProject, SaveThatFailsKeepsModified) {
  TAVI_NEED_WIDGETS();
  Project p;
  p.Type(QStringLiteral("X = 1"));
  const std::string path = p.Path("no such dir/x.ta");
  p.form.files = {path};
  p.form.BtSaveClick();
  ASSERT_FALSE(p.form.boxes.empty());
  EXPECT_EQ(p.form.boxes.back(), "Cannot create file " + path);
  EXPECT_TRUE(p.form.GetSession().modified);
  EXPECT_TRUE(p.form.BtSave->Down());
  EXPECT_EQ(Cp1251ToUtf8(p.form.GetSession().projectPath), path) << "the chosen path is kept";
}

TEST(WorkbenchProject, LoadsEveryKindOfLineEnd) {
  TAVI_NEED_WIDGETS();
  // LF, CR and mixed line ends must all give the same three lines. The bytes are ASCII, so they
  // need no code-page conversion to compare.
  const std::pair<const char*, std::string> files[] = {
      {"LF only", "A = 1\nB = 2\nC = 3"},
      {"CR only", "A = 1\rB = 2\rC = 3"},
      {"mixed", "A = 1\r\nB = 2\rC = 3"},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    Project p;
    const std::string path = p.Path("ends.ta");
    WriteBytes(path, bytes);
    p.form.files = {path};
    p.form.BtOpenClick();
    EXPECT_EQ(ProgramLines(p.form), (std::vector<std::string>{"A = 1", "B = 2", "C = 3"}));
    // Three blocks means no empty block after "C = 3", because the file has no final line end. The
    // save then ends without CRLF as well.
    EXPECT_EQ(p.form.MmProg->document()->blockCount(), 3);
    const std::string saved = p.Path("saved.ta");
    p.form.files = {saved};
    p.form.BtSaveClick();
    EXPECT_EQ(ReadBytes(saved), "A = 1\r\nB = 2\r\nC = 3");
  }
}

// The text that ends a run is never cut when a project was opened during it.
TEST(WorkbenchProject, OpenDuringARunKeepsTheNewProjectWhole) {
  TAVI_NEED_WIDGETS();
  Project p;
  const std::string other = p.Path("long.ta");
  WriteBytes(other, "A = 1\r\nB = 2\r\nC = 3\r\nD = 4\r\n");
  // SET SPEED and the endless GOTO 10 keep the run going, so the timer's Open, 200 ms later,
  // happens while the program runs. The click returns only once the run has ended.
  SetProgram(p.form, {"SET SPEED", "10 X = 1", "GOTO 10"});
  // With the flag cleared, Open asks no question, and no scripted answer is needed.
  p.form.GetSession().modified = false;
  QTimer::singleShot(200, &p.form, [&] {
    p.form.files = {other};
    p.form.BtOpenClick();
  });
  p.form.BtRun->click();
  EXPECT_FALSE(p.form.BtRun->Down());
  EXPECT_EQ(ProgramLines(p.form), (std::vector<std::string>{"A = 1", "B = 2", "C = 3", "D = 4"}));
  // The file ends with CRLF, so the editor has a fifth, empty block after the four program lines.
  EXPECT_EQ(p.form.MmProg->document()->blockCount(), 5);
}

// Printing the program view into a PDF (TAVI_PRINT_TO_PDF) prints every program line.
TEST(WorkbenchPrint, ProgramViewGoesIntoThePdf) {
  TAVI_NEED_WIDGETS();
  Project p;
  const std::string pdf = p.Path("print.pdf");
  // The variable is set only around each print and removed right after, so later tests take the
  // printer path. pdftotext with "-" writes the PDF's text to standard output.
  qputenv("TAVI_PRINT_TO_PDF", QByteArray::fromStdString(pdf));
  SetProgram(p.form, {"PRINT \"Hello\"", "FOR I = 1 TO 3", "NEXT I"});
  p.form.BtPrintClick();
  qunsetenv("TAVI_PRINT_TO_PDF");
  EXPECT_TRUE(p.form.boxes.empty());
  EXPECT_FALSE(p.form.BtPrint->Down());
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(20000));
  const std::string out = text.readAllStandardOutput().toStdString();
  for (const char* line : {"PRINT \"Hello\"", "FOR I = 1 TO 3", "NEXT I"}) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;

  // With the help shown the help is printed, not the program.
  qputenv("TAVI_PRINT_TO_PDF", QByteArray::fromStdString(pdf));
  // Once the help is shown, printing takes the help list: its text appears and the program line
  // does not.
  p.form.BtHelpClick();
  p.form.BtPrintClick();
  qunsetenv("TAVI_PRINT_TO_PDF");
  text.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
  ASSERT_TRUE(text.waitForFinished(20000));
  const std::string help = text.readAllStandardOutput().toStdString();
  EXPECT_NE(help.find("ОСОБЕННОСТИ ЯЗЫКА"), std::string::npos);
  EXPECT_EQ(help.find("FOR I = 1 TO 3"), std::string::npos);
}

TEST(WorkbenchPrint, WithoutAPrinterTheToolkitsMessageIsShown) {
  TAVI_NEED_WIDGETS();
  // The check needs a machine with no printer, and the PDF variable is removed so the real printer
  // path runs. The Print button stays pressed after the failed print.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
  qunsetenv("TAVI_PRINT_TO_PDF");
  Project p;
  p.form.BtPrintClick();
  ASSERT_EQ(p.form.boxes.size(), 1u);
  EXPECT_EQ(p.form.boxes[0], "There is no default printer currently selected");
  EXPECT_TRUE(p.form.BtPrint->Down());
}

// The real workbench, started with a project path that holds a blank and is passed
// unquoted: after the start delay the program runs and its EXIT closes the window.
TEST(WorkbenchEndToEnd, ProjectFromTheCommandLineRunsAndExits) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QStringLiteral("/my projects");
  ASSERT_TRUE(QDir().mkpath(folder));
  WriteBytes((folder + QStringLiteral("/first run.ta")).toStdString(),
             "OPEN \"marker.txt\" TO WRITE\r\nWRITE \"ran\"\r\nCLOSE\r\nEXIT\r\n");
  QProcess workbench;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the window start without a display. The working directory is the
  // temporary one, where the program's relative "marker.txt" is written.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  workbench.setProcessEnvironment(environment);
  workbench.setWorkingDirectory(dir.path());
  // Splitting on the blanks gives three separate arguments. The workbench must join them back into
  // the one path "my projects/first run.ta".
  const QStringList arguments = (folder + QStringLiteral("/first run.ta")).split(QLatin1Char(' '));
  ASSERT_EQ(arguments.size(), 3);
  QElapsedTimer clock;
  clock.start();
  workbench.start(QStringLiteral(TAVI_WORKBENCH_PATH), arguments);
  ASSERT_TRUE(workbench.waitForStarted(5000));
  const bool finished = workbench.waitForFinished(15000);
  // A workbench that does not finish in time is killed so no process is left running.
  if (!finished) workbench.kill();
  ASSERT_TRUE(finished) << "the workbench is still open 15 s after its start";
  // 2900 ms instead of 3000 leaves slack around the 3-second start delay, measured from before the
  // process start.
  EXPECT_GE(clock.elapsed(), 2900) << "the program starts 3 s after the window";
  EXPECT_EQ(workbench.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(workbench.exitCode(), 0);
  // Only the first three bytes are compared, since WRITE may add a line end after "ran".
  EXPECT_EQ(ReadBytes((dir.path() + QStringLiteral("/marker.txt")).toStdString()).substr(0, 3), "ran");
}

}  // namespace
}  // namespace tavi
