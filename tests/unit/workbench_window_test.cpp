// The workbench window: start-up, the layout rules, speed buttons, keys and mouse in the
// window, and runs inside the window (trace display, breakpoints, Start/Stop).
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>

#include "tests/unit/workbench_support.h"
#include "workbench/picture_view.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"
#include "workbench/variable_grid.h"

namespace tavi {
namespace {

using testing::ProgramLines;
using testing::ScriptedForm;
using testing::SetProgram;

// Converts the title with toStdString, which gives UTF-8, so the Cyrillic titles below compare
// against UTF-8 literals.
std::string Title(const QWidget& widget) { return widget.windowTitle().toStdString(); }

// Binary mode writes the bytes unchanged, so the CRLF line ends given by a test reach the file as
// they are and are not translated.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// A shown window after its first activation (an empty project).
struct StartedForm {
  // Shows the window and then calls FormActivate directly. The start-up work from the arguments
  // (loading a project, arming TmBeg, any error box) has therefore happened before the constructor
  // returns, and the tests check it straight away.
  explicit StartedForm(QStringList arguments = {}) : form(std::move(arguments)) {
    form.show();
    form.FormActivate();
  }
  ScriptedForm form;
};

// Row count 2 with no program run gives the two rows the variable table holds before any variable
// of a program; the run tests below find the first program variable at row 2.
TEST(WorkbenchStart, WithoutArgumentShowsAnEmptyProject) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  TForm1& form = started.form;
  EXPECT_EQ(Title(form), "New.ta");
  EXPECT_FALSE(form.MmProg->isHidden());
  EXPECT_TRUE(form.PnPict->isHidden());
  EXPECT_TRUE(form.BtProg->Down());
  EXPECT_FALSE(form.BtDoc->Down());
  EXPECT_FALSE(form.BtGrid->isEnabled());
  EXPECT_FALSE(form.TmBeg->isActive());
  EXPECT_FALSE(form.MmProg->isReadOnly());
  EXPECT_TRUE(form.MmProg->toPlainText().isEmpty());
  EXPECT_FALSE(form.GetSession().modified);
  EXPECT_EQ(form.MmHelp->item(0)->text().toStdString(), "      Язык ТАВИ 5.05");
  EXPECT_EQ(form.GetSession().vars.RowCount(), 2u);
}

// The path is written with a blank and then passed as two arguments. Title, timer and program
// checks show that the form joins them into one path and loads it at once, but waits before
// running.
TEST(WorkbenchStart, ProjectOnTheCommandLineWaitsThenRuns) {
  TAVI_NEED_WIDGETS();
  QTemporaryDir dir;
  const std::string path = dir.path().toStdString() + "/my prog.ta";
  WriteFile(path, "X = 5\r\nPRINT X\r\n");
  // An unquoted path with a blank arrives as two arguments.
  StartedForm started({QString::fromStdString(dir.path().toStdString() + "/my"), QStringLiteral("prog.ta")});
  TForm1& form = started.form;
  EXPECT_EQ(Title(form), "Подождите ...");
  EXPECT_TRUE(form.TmBeg->isActive());
  EXPECT_EQ(form.TmBeg->interval(), 3000);
  EXPECT_EQ(ProgramLines(form), (std::vector<std::string>{"X = 5", "PRINT X"}));
  EXPECT_FALSE(form.GetSession().modified);

  // Calling the timer's slot directly ends the three-second wait without sleeping. It runs the
  // program synchronously, so X's value 5 is already in row 2 when the call returns.
  form.TmBegTimer();
  EXPECT_FALSE(form.TmBeg->isActive());
  EXPECT_EQ(Title(form), "my prog.ta");
  ASSERT_EQ(form.GetSession().vars.RowCount(), 3u);
  EXPECT_EQ(form.GetSession().vars.Value(2), "5");
  EXPECT_FALSE(form.BtRun->Down());
  EXPECT_FALSE(form.PnPict->isHidden());  // the run showed the result view
}

// The error text is captured by ScriptedForm::MessageBox, so no real box blocks the test. Exactly
// one box, the plain title and an idle timer show that the start stops at the failed read.
TEST(WorkbenchStart, UnreadableProjectStopsTheStart) {
  TAVI_NEED_WIDGETS();
  StartedForm started({QStringLiteral("/nonexistent/dir/x.ta")});
  TForm1& form = started.form;
  ASSERT_EQ(started.form.boxes.size(), 1u);
  EXPECT_EQ(started.form.boxes[0], "Cannot open file /nonexistent/dir/x.ta");
  EXPECT_EQ(Title(form), "ТАВИ");
  EXPECT_FALSE(form.TmBeg->isActive());
}

// The resize rules, with the help panel hidden and shown.
TEST(WorkbenchLayout, ResizeKeepsPanelsInPlace) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  TForm1& form = started.form;
  // The start position of PnPict gives the margins used in every size case below: 5 on the left,
  // right and bottom, and 36 on top.
  const int left = form.PnPict->x();
  const int top = form.PnPict->y();
  EXPECT_EQ(left, 5);
  EXPECT_EQ(top, 36);

  struct Case {
    int width, height;
  };
  // For 800 by 600 the rules give a picture width of 800 - 2*5 = 790 and a height of 600 - 36 - 5
  // = 559. Vars then sits 33 pixels left of the right edge, at 5 + 790 - its width - 33.
  for (const Case size : {Case{800, 600}, Case{640, 480}, Case{1000, 700}}) {
    SCOPED_TRACE(size.width);
    form.resize(size.width, size.height);
    QApplication::processEvents();
    ASSERT_EQ(form.width(), size.width);
    const int pictWidth = size.width - 2 * left;
    EXPECT_EQ(form.PnPict->width(), pictWidth);
    EXPECT_EQ(form.PnPict->height(), size.height - top - left);
    EXPECT_EQ(form.MmProg->width(), pictWidth);
    EXPECT_EQ(form.MmProg->height(), form.PnPict->height());
    EXPECT_EQ(form.MmHelp->x(), left + pictWidth - form.MmHelp->width());
    EXPECT_EQ(form.Vars->x(), left + pictWidth - form.Vars->width() - 33);
    EXPECT_EQ(form.Vars->height(), form.PnPict->height() - 33);
    EXPECT_EQ(form.Vars->y(), top);
  }

  // With the help shown, the editor and the picture panel end where the help begins, and the
  // splitter button sits 10 pixels left of the help.
  form.BtHelpClick();
  ASSERT_FALSE(form.MmHelp->isHidden());
  EXPECT_TRUE(form.BtHelp->Down());
  EXPECT_FALSE(form.BtSplit->isHidden());
  EXPECT_EQ(form.MmProg->width(), form.MmHelp->x() - form.MmProg->x());
  EXPECT_EQ(form.PnPict->width(), form.MmProg->width());
  EXPECT_EQ(form.BtSplit->x(), form.MmHelp->x() - 10);

  form.resize(900, 650);
  QApplication::processEvents();
  // The help keeps its own width across the resize, so only its left edge moves. For 900 that edge
  // is 5 + 890 - the help width.
  const int helpLeft = left + (900 - 2 * left) - form.MmHelp->width();
  EXPECT_EQ(form.MmHelp->x(), helpLeft);
  EXPECT_EQ(form.MmProg->width(), helpLeft - form.MmProg->x());
  EXPECT_EQ(form.PnPict->width(), form.MmProg->width());
  EXPECT_EQ(form.BtSplit->x(), helpLeft - 10);

  form.BtHelpClick();
  EXPECT_TRUE(form.MmHelp->isHidden());
  EXPECT_TRUE(form.BtSplit->isHidden());
  // Hiding the help gives the editor the full width again, with equal margins on both sides.
  EXPECT_EQ(form.MmProg->width(), 900 - 2 * form.MmProg->x());
  EXPECT_EQ(form.PnPict->width(), form.MmProg->width());
}

TEST(WorkbenchLayout, SplitterDragMovesTheBorderAndTheTextCursor) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  TForm1& form = started.form;
  form.resize(800, 600);
  form.BtHelpClick();
  const int splitLeft = form.BtSplit->x();
  // Mouse-down stores the grab point in the session's textX and textY. A later move is measured
  // against it, so -95 with a grab x of 5 moves the splitter by -95 - 5 = -100.
  form.BtSplitMouseDown(5, 4);
  EXPECT_EQ(form.GetSession().textX, 5);
  EXPECT_EQ(form.GetSession().textY, 4);
  form.BtSplitMouseMove(-95);  // 100 pixels to the left
  EXPECT_EQ(form.BtSplit->x(), splitLeft - 100);
  // After the drag the editor reaches 9 pixels past the splitter's left edge, and the help starts
  // 10 pixels right of it. The help then fills the rest up to a right margin equal to the editor's
  // left margin.
  EXPECT_EQ(form.MmProg->width(), form.BtSplit->x() - form.MmProg->x() + 9);
  EXPECT_EQ(form.MmHelp->x(), form.BtSplit->x() + 10);
  EXPECT_EQ(form.MmHelp->width(), 800 - form.MmHelp->x() - form.MmProg->x());
  EXPECT_EQ(form.PnPict->width(), form.MmProg->width());
}

// The second constructor argument groups the buttons. prog and doc share 6 and exclude each other,
// vars has 8 alone, and menu has 0, which the test shows never stays down.
TEST(WorkbenchButtons, SpeedButtonGroupsToggleAndExclude) {
  TAVI_NEED_WIDGETS();
  QWidget parent;
  TSpeedButton prog(&parent, 6), doc(&parent, 6), vars(&parent, 8), menu(&parent, 0);
  int clicks = 0;
  for (TSpeedButton* button : {&prog, &doc, &vars, &menu})
    QObject::connect(button, &QToolButton::clicked, [&clicks] { ++clicks; });

  // Six clicks follow (prog, doc, doc, vars, prog, menu), and each one emits clicked, which gives
  // the count of 6 checked below.
  prog.click();
  EXPECT_TRUE(prog.Down());
  doc.click();  // the other of the group goes up
  EXPECT_TRUE(doc.Down());
  EXPECT_FALSE(prog.Down());
  doc.click();  // all up is allowed
  EXPECT_FALSE(doc.Down());
  EXPECT_FALSE(prog.Down());
  vars.click();
  prog.click();
  EXPECT_TRUE(vars.Down()) << "another group is not touched";
  menu.click();
  EXPECT_FALSE(menu.Down()) << "a button without a group never stays down";
  EXPECT_EQ(clicks, 6);

  // SetDown changes the state without emitting clicked. Setting doc down leaves prog up, and
  // SetDown(true) on a button with group 0 has no effect.
  prog.SetDown(false);
  doc.SetDown(true);
  menu.SetDown(true);
  EXPECT_TRUE(doc.Down());
  EXPECT_FALSE(prog.Down());
  EXPECT_FALSE(menu.Down());
  EXPECT_EQ(clicks, 6) << "setting the down state raises no click";
}

// The key goes to the window handle, so the form's own key handling sees it, not a child widget.
// Pumping events afterwards lets both the key handler and the character handler finish before the
// checks.
void Key(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(form.windowHandle(), key, modifiers);
  QApplication::processEvents();
}

// Keys that store a code, in both views; the character handler follows the key handler.
TEST(WorkbenchKeys, CodesReachKeyBufferInBothViews) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  TForm1& form = started.form;
  struct Case {
    Qt::Key key;
    int code;
  };
  // Navigation and editing keys map to small control codes, and letters and digits store their
  // lower-case character. For example, Key_A leaves 'a' in keyBuffer.
  const Case cases[] = {{Qt::Key_PageUp, 16}, {Qt::Key_PageDown, 17}, {Qt::Key_End, 15}, {Qt::Key_Home, 14},
                        {Qt::Key_Left, 1},    {Qt::Key_Up, 3},        {Qt::Key_Right, 2}, {Qt::Key_Down, 4},
                        {Qt::Key_Insert, 6},  {Qt::Key_Delete, 5},    {Qt::Key_Return, 13}, {Qt::Key_Escape, 27},
                        {Qt::Key_Backspace, 8}, {Qt::Key_Space, 32},  {Qt::Key_A, 'a'},   {Qt::Key_7, '7'}};
  for (bool programView : {true, false}) {
    if (programView) form.BtProgClick();
    else form.BtDocClick();
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.code) + (programView ? " program view" : " result view"));
      // clicked is set before each key so the test can show that any stored key code clears it
      // again.
      form.GetSession().keyBuffer.clear();
      form.GetSession().clicked = true;
      Key(form, c.key);
      EXPECT_EQ(form.GetSession().keyBuffer, std::string(1, static_cast<char>(c.code)));
      EXPECT_FALSE(form.GetSession().clicked);
    }
  }
  // The function keys give codes only where they start no command.
  form.BtDocClick();
  for (const auto& [key, code] : {std::pair{Qt::Key_F1, 21}, {Qt::Key_F2, 22}, {Qt::Key_F3, 23}, {Qt::Key_F4, 24},
                                  {Qt::Key_F5, 25}, {Qt::Key_F6, 26}, {Qt::Key_F8, 28}}) {
    SCOPED_TRACE(code);
    form.GetSession().keyBuffer.clear();
    Key(form, key);
    EXPECT_EQ(form.GetSession().keyBuffer, std::string(1, static_cast<char>(code)));
  }
}

TEST(WorkbenchKeys, CommandKeys) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  ScriptedForm& form = started.form;
  SetProgram(form, {"X = 7"});

  // With Ctrl, F5, F4 and F6 switch between the views and toggle the variable panel, pressing the
  // matching speed button down.
  Key(form, Qt::Key_F5, Qt::ControlModifier);  // result view
  EXPECT_TRUE(form.MmProg->isHidden());
  EXPECT_TRUE(form.BtDoc->Down());
  Key(form, Qt::Key_F4, Qt::ControlModifier);  // program view
  EXPECT_FALSE(form.MmProg->isHidden());
  EXPECT_TRUE(form.BtProg->Down());
  Key(form, Qt::Key_F6, Qt::ControlModifier);  // variable panel
  EXPECT_FALSE(form.Vars->isHidden());
  EXPECT_TRUE(form.BtVars->Down());
  Key(form, Qt::Key_F6, Qt::ControlModifier);
  EXPECT_TRUE(form.Vars->isHidden());

  // F2 saves in the program view; in the result view only with Ctrl.
  Key(form, Qt::Key_F2);
  // The first member of each dialogs entry is the save flag, so true here means a save dialog was
  // asked for.
  ASSERT_EQ(form.dialogs.size(), 1u);
  EXPECT_TRUE(form.dialogs[0].first);
  form.BtDocClick();
  form.GetSession().keyBuffer.clear();
  Key(form, Qt::Key_F2);
  EXPECT_EQ(form.dialogs.size(), 1u);
  // Plain F2 in the result view does not save; it stores its key code 22 instead.
  EXPECT_EQ(form.GetSession().keyBuffer, "\x16");
  Key(form, Qt::Key_F2, Qt::ControlModifier);
  ASSERT_EQ(form.dialogs.size(), 2u);
  EXPECT_TRUE(form.dialogs[1].first);

  // F3 opens only in the program view.
  Key(form, Qt::Key_F3);
  EXPECT_EQ(form.dialogs.size(), 2u);
  form.BtProgClick();
  Key(form, Qt::Key_F3);
  ASSERT_EQ(form.dialogs.size(), 3u);
  EXPECT_FALSE(form.dialogs[2].first);

  // F1 shows the help in the program view; Esc hides it and leaves code 27.
  Key(form, Qt::Key_F1);
  EXPECT_FALSE(form.MmHelp->isHidden());
  Key(form, Qt::Key_Escape);
  EXPECT_TRUE(form.MmHelp->isHidden());
  // Esc does two things here: it hides the help and also leaves its own code 27 in the key buffer.
  EXPECT_EQ(form.GetSession().keyBuffer, "\x1b");

  // F9 with Start/Stop up starts a run.
  Key(form, Qt::Key_F9);
  // The run finishes inside the F9 handler. When Key returns, Start/Stop is up again and X's value
  // 7 is in row 2.
  EXPECT_FALSE(form.BtRun->Down());
  ASSERT_EQ(form.GetSession().vars.RowCount(), 3u);
  EXPECT_EQ(form.GetSession().vars.Value(2), "7");
}

TEST(WorkbenchMouse, GridClicksWriteCoordinateComments) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  TForm1& form = started.form;
  SetProgram(form, {"PRINT 1"});
  form.GetSession().modified = false;
  form.BtDocClick();
  form.BtGrid->click();
  ASSERT_TRUE(form.BtGrid->Down());
  // The canvas is read directly as a QImage so the test can check single pixels; (10, 10) is black
  // while the grid is on.
  QImage& image = static_cast<ImageCanvas&>(form.Surface()).Image();
  EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFF, 0u) << "the grid's dots";

  const QPoint points[] = {{120, 45}, {300, 200}, {7, 9}};
  for (const QPoint& point : points) QTest::mouseClick(form.Pict, Qt::LeftButton, Qt::NoModifier, point);
  // Each left click in the grid appends a comment line "//x:y" with the click position. It marks
  // the program modified, and the editor text is synced to the same lines.
  EXPECT_EQ(ProgramLines(form), (std::vector<std::string>{"PRINT 1", "//120:45", "//300:200", "//7:9"}));
  EXPECT_TRUE(form.GetSession().modified);
  EXPECT_TRUE(form.GetSession().clicked);
  EXPECT_EQ(form.MmProg->toPlainText().toStdString(), "PRINT 1\n//120:45\n//300:200\n//7:9");
  // The cross: a diagonal through the point and the other diagonal, five pixels each.
  for (const QPoint p : {QPoint(118, 43), QPoint(120, 45), QPoint(122, 47), QPoint(118, 47), QPoint(122, 43)})
    EXPECT_EQ(image.pixel(p) & 0xFFFFFF, 0u) << p.x() << ":" << p.y();
  // The cross runs from 2 pixels before to 2 pixels after the point on each diagonal, 118 to 122
  // around 120. The next pixel, 123:48, stays white.
  EXPECT_EQ(image.pixel(123, 48) & 0xFFFFFF, 0xFFFFFFu) << "the end point is not drawn";

  // A move without a button updates both the coordinate label and the session's mouse position.
  QTest::mouseMove(form.Pict, QPoint(30, 40));
  QApplication::processEvents();
  EXPECT_EQ(form.LbNom->text().toStdString(), "30:40");
  EXPECT_EQ(form.GetSession().mouseX, 30);
  EXPECT_EQ(form.GetSession().mouseY, 40);

  // Switching the grid off paints its dots white, whatever was drawn there.
  form.BtGrid->click();
  EXPECT_EQ(image.pixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(WorkbenchRun, EditorIsReadOnlyAndGreyDuringARun) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  TForm1& form = started.form;
  SetProgram(form, {"X = 1", "X = 2", "X = 3"});
  bool seen = false, readOnly = false, runDown = false;
  QColor base;
  // click() does not return until the run ends, but events are pumped during it. This zero-delay
  // timer therefore fires mid-run and samples the editor and button state.
  QTimer::singleShot(0, &form, [&] {
    seen = true;
    readOnly = form.MmProg->isReadOnly();
    runDown = form.BtRun->Down();
    base = form.MmProg->palette().color(QPalette::Base);
  });
  form.BtRun->click();
  EXPECT_TRUE(seen);
  EXPECT_TRUE(readOnly);
  EXPECT_TRUE(runDown);
  // During a run the editor's base colour is the window's button colour. After the run it stays
  // read-only until BtProgClick restores editing and the normal base colour.
  EXPECT_EQ(base, form.palette().color(QPalette::Button));
  EXPECT_FALSE(form.BtRun->Down());
  EXPECT_TRUE(form.MmProg->isReadOnly()) << "the editor stays read-only after the run";
  form.BtProgClick();
  EXPECT_FALSE(form.MmProg->isReadOnly());
  EXPECT_EQ(form.MmProg->palette().color(QPalette::Base), form.palette().color(QPalette::Base));
}

TEST(WorkbenchRun, TracedRunInTheProgramViewMarksEachLine) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  TForm1& form = started.form;
  SetProgram(form, {"A = 1", "B = 2"});
  std::vector<int> marked;
  std::vector<std::string> labels;
  // Pressing BtProg during the run shows the program view: every line then takes a second.
  QTimer::singleShot(0, &form, [&] { form.BtProgClick(); });
  // Every 100 ms the poll records each new executing line and the label, while Start/Stop is down.
  // Two lines of about a second each give two samples, 0 and 1.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (form.BtRun->Down() && (marked.empty() || marked.back() != form.MmProg->ExecutingLine())) {
      marked.push_back(form.MmProg->ExecutingLine());
      labels.push_back(form.LbNom->text().toStdString());
    }
  });
  poll.start(100);
  QElapsedTimer clock;
  clock.start();
  form.BtRun->click();
  EXPECT_GE(clock.elapsed(), 1500) << "two traced lines in the program view take a second each";
  EXPECT_EQ(marked, (std::vector<int>{0, 1}));
  // BtProgClick clears the label; the next traced line writes its number again.
  EXPECT_EQ(labels, (std::vector<std::string>{"", "2"}));
  EXPECT_EQ(form.MmProg->ExecutingLine(), -1) << "the mark goes with the end of the run";
}

TEST(WorkbenchRun, BreakpointPausesAndF7StepsOneLine) {
  TAVI_NEED_WIDGETS();
  StartedForm started;
  TForm1& form = started.form;
  SetProgram(form, {"X = 1", "X = 2", "X = 3", "X = 4"});
  // The breakpoint goes on index 1, "X = 2". The x lambda returns the value in row 2, the first
  // program variable, and returns empty while that row does not exist.
  form.MmProg->ToggleBreakpoint(1);
  const auto x = [&] { return form.GetSession().vars.RowCount() > 2 ? form.GetSession().vars.Value(2) : ""; };
  std::vector<std::string> seen;
  // At 300 ms the run is paused with X already 2. F7 releases one line, and 1200 ms later it is
  // paused again with X at 3. Releasing BtPause lets the last line set X to 4.
  QTimer::singleShot(300, &form, [&] {
    seen.push_back(std::string(form.BtPause->Down() ? "paused " : "running ") + x());
    Key(form, Qt::Key_F7);
    // The released line still sits out its second of trace delay before the next one runs.
    QTimer::singleShot(1200, &form, [&] {
      seen.push_back(std::string(form.BtPause->Down() ? "paused " : "running ") + x());
      form.BtPause->click();  // released: the run goes on to its end
    });
  });
  form.BtRun->click();
  EXPECT_EQ(seen, (std::vector<std::string>{"paused 2", "paused 3"}));
  EXPECT_EQ(x(), "4");
  EXPECT_FALSE(form.BtRun->Down());
}

TEST(WorkbenchRun, StartStopAndF9EndALongLoop) {
  TAVI_NEED_WIDGETS();
  for (const bool useF9 : {false, true}) {
    SCOPED_TRACE(useF9 ? "F9" : "BtRun");
    StartedForm started;
    TForm1& form = started.form;
    // Without an outside stop, "GOTO 10" loops forever. The timer at 300 ms ends the run once
    // through BtRun and once through F9, and both must leave Start/Stop up.
    SetProgram(form, {"SET SPEED", "X = 0", "10 X = X + 1", "GOTO 10"});
    bool stopped = false;
    QTimer::singleShot(300, &form, [&] {
      stopped = true;
      if (useF9) Key(form, Qt::Key_F9);
      else form.BtRun->click();
    });
    form.BtRun->click();
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(form.BtRun->Down());
  }
}

// The grid is a view of the table: rows come and go with the table's version.
TEST(WorkbenchVars, ModelFollowsTheTable) {
  TAVI_NEED_WIDGETS();
  // The table made with "3.14" starts with one row. The model keeps its row count from the last
  // Refresh, so changes to the table show only after Refresh.
  VariableTable table("3.14");
  VariableModel model(table);
  EXPECT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), " ИМЯ ");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), "ЗНАЧЕНИЕ");
  table.Set("A", "1");
  table.Set("B", "2");
  EXPECT_EQ(model.rowCount(), 1) << "not before the refresh";
  model.Refresh();
  ASSERT_EQ(model.rowCount(), 3);
  EXPECT_EQ(model.data(model.index(2, 0), Qt::DisplayRole).toString().toStdString(), "B");
  EXPECT_EQ(model.data(model.index(2, 1), Qt::DisplayRole).toString().toStdString(), "2");
  EXPECT_TRUE(model.IsHighlighted(2));
  EXPECT_TRUE(model.IsHighlighted(3));
  // A Refresh with no change in between leaves the highlight as it was. After SetValue only the
  // changed row stays highlighted.
  model.Refresh();  // nothing changed: the highlight stays
  table.SetValue(2, "5");
  model.Refresh();
  EXPECT_TRUE(model.IsHighlighted(2));
  EXPECT_FALSE(model.IsHighlighted(3)) << "only the rows changed since the last refresh";
  table.Truncate();
  // Before the next Refresh the model still counts the truncated rows, but their cells give an
  // empty QVariant rather than reading past the table.
  EXPECT_EQ(model.data(model.index(2, 0), Qt::DisplayRole), QVariant()) << "a row gone shows nothing";
  model.Refresh();
  EXPECT_EQ(model.rowCount(), 1);
}

}  // namespace
}  // namespace tavi
