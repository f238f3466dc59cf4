// What the window shows: the program view, the result view after a drawing run, the help
// and variable panels, the help opened by F1 and an indented program, checked by their
// pixels. With TAVI_SCREENSHOT_DIR set the
// pictures are saved there too (docs/screenshots is made so, under Xvfb).
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QTextBlock>
#include <QPixmap>

#include "tests/unit/workbench_support.h"
#include "workbench/picture_view.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"
#include "workbench/variable_grid.h"

namespace tavi {
namespace {

using testing::SetProgram;

const std::vector<std::string> kDrawing = {
    "// Рисунок: домик и солнце",
    "COLOR \"BLUE\"",
    "WIDTH 3",
    "BOX 60:200 TO 260:360",
    "LINE 40:200 TO 160:110",
    "LINE 160:110 TO 280:200",
    "LINE 280:200 TO 40:200",
    "PAINT \"RED\" TO 160:160",
    "COLOR \"YELLOW\"",
    "CIRCLE 40 TO 380:90",
    "PAINT \"YELLOW\" TO 380:90",
    "COLOR \"GREEN\"",
    "RECT 130:260 TO 190:360",
    "PRINT \"Привет, ТАВИ!\" TO 20:400",
    "FOR I = 1 TO 5",
    "  X = I * 60",
    "  CIRCLE 10 TO X + 300:300",
    "NEXT I",
};

QImage Shot(QWidget& form, const char* name) {
  QApplication::processEvents();
  const QImage image = form.grab().toImage();
  const QByteArray folder = qgetenv("TAVI_SCREENSHOT_DIR");
  if (!folder.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(folder));
    image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name), "PNG");
  }
  return image;
}

QRgb At(const QImage& image, QWidget& form, QWidget* child, QPoint point) {
  return image.pixel(child->mapTo(&form, point)) & 0xFFFFFF;
}

TEST(WorkbenchScreenshots, ViewsAndPanels) {
  TAVI_NEED_WIDGETS();
  testing::ScriptedForm form;
  form.resize(760, 520);
  form.show();
  form.FormActivate();
  SetProgram(form, kDrawing);
  form.GetSession().modified = false;
  form.MmProg->ToggleBreakpoint(3);

  const QImage program = Shot(form, "program_view.png");
  int inked = 0;
  for (int y = form.MmProg->y() + 4; y < form.MmProg->y() + 200; ++y)
    for (int x = form.MmProg->x() + 40; x < form.MmProg->x() + 300; ++x)
      if (qGray(program.pixel(x, y)) < 128) ++inked;
  EXPECT_GT(inked, 200) << "the program text is drawn";

  form.MmProg->ToggleBreakpoint(3);  // off again: the run must not pause there
  form.BtRun->click();
  ASSERT_FALSE(form.PnPict->isHidden());
  const QImage result = Shot(form, "result_view.png");
  EXPECT_EQ(At(result, form, form.Pict, {380, 90}), 0xFFFF00u) << "the sun";
  EXPECT_EQ(At(result, form, form.Pict, {160, 160}), 0xFF0000u) << "the roof";
  EXPECT_EQ(At(result, form, form.Pict, {600, 450}), 0xFFFFFFu);

  form.BtProgClick();
  form.BtHelpClick();
  form.BtVarsClick();
  const QImage panels = Shot(form, "help_and_variables.png");
  EXPECT_EQ(At(panels, form, form.Vars->viewport(), {5, form.Vars->viewport()->height() - 5}), 0xFFFF00u)
      << "the yellow grid";
  EXPECT_EQ(At(panels, form, form.MmHelp->viewport(), {form.MmHelp->viewport()->width() - 5,
                                                       form.MmHelp->viewport()->height() - 5}),
            0x00FFFFu)
      << "the aqua help";
  EXPECT_FALSE(form.MmProg->isHidden());
  EXPECT_LE(form.MmProg->x() + form.MmProg->width(), form.MmHelp->x()) << "the help never covers the editor";
}

// F1 on a word of the program opens the help at its entry; "Сделать отступы" indents the
// blocks of a program typed flat.
TEST(WorkbenchScreenshots, HelpAtTheWordAndIndentedProgram) {
  TAVI_NEED_WIDGETS();
  testing::ScriptedForm form;
  form.resize(760, 520);
  form.show();
  form.FormActivate();
  QApplication::processEvents();
  SetProgram(form, {"// Город: дома со светящимися окнами", "X = 0", "WHILE X < 1024", "H = 120 + RND(220)",
                    "COLOR \"BLACK\"", "BOX X:768 - H TO X + 90:768", "COLOR \"YELLOW\"",
                    "FOR Y = 768 - H + 20 TO 740 STEP 40", "IF RND(3) > 0", "BOX X + 15:Y TO X + 35:Y + 20",
                    "END", "NEXT Y", "X = X + 100", "WEND", "PRINT \"Спокойной ночи!\" TO 60:60"});
  form.GetSession().modified = false;

  // The caret inside BOX on line 6; F1 as the learner presses it.
  QTextCursor cursor(form.MmProg->document()->findBlockByNumber(5));
  cursor.setPosition(cursor.block().position() + 2);
  form.MmProg->setTextCursor(cursor);
  form.MmProg->setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_F1);
  ASSERT_FALSE(form.MmHelp->isHidden());
  ASSERT_NE(form.MmHelp->currentItem(), nullptr);
  EXPECT_TRUE(form.MmHelp->currentItem()->text().startsWith(QStringLiteral("BOX "))) << form.MmHelp->currentItem()->text().toStdString();
  const QImage help = Shot(form, "help_f1_lookup.png");
  const QRect selected = form.MmHelp->visualItemRect(form.MmHelp->currentItem());
  EXPECT_TRUE(form.MmHelp->viewport()->rect().contains(selected)) << "the entry is scrolled into view";
  EXPECT_NE(At(help, form, form.MmHelp->viewport(), {selected.right() - 4, selected.center().y()}), 0x00FFFFu)
      << "the entry is highlighted";

  QTest::keyClick(form.windowHandle(), Qt::Key_F1);  // closes the help again
  ASSERT_TRUE(form.MmHelp->isHidden());
  form.Nstair->trigger();
  EXPECT_TRUE(form.boxes.empty());
  const QImage indented = Shot(form, "indented_program.png");
  // Where the ink of a line begins, in pixels from the editor's left edge.
  const auto inkStart = [&](int line) {
    QTextCursor at(form.MmProg->document()->findBlockByNumber(line));
    const QRect rect = form.MmProg->cursorRect(at);
    for (int x = 0; x < form.MmProg->viewport()->width(); ++x)
      for (int y = rect.top(); y <= rect.bottom(); ++y)
        if (qGray(indented.pixel(form.MmProg->viewport()->mapTo(&form, QPoint(x, y)))) < 128) return x;
    return -1;
  };
  // One level is three blanks; the letters' own side bearings differ by a few pixels.
  const int step = form.MmProg->fontMetrics().horizontalAdvance(QStringLiteral("   "));
  ASSERT_GT(step, 10);
  EXPECT_NEAR(inkStart(3) - inkStart(2), step, 4) << "H = … inside WHILE";
  EXPECT_NEAR(inkStart(8) - inkStart(2), 2 * step, 4) << "IF inside FOR inside WHILE";
  EXPECT_NEAR(inkStart(9) - inkStart(2), 3 * step, 4);
  EXPECT_NEAR(inkStart(13), inkStart(2), 4) << "WEND at the level of WHILE";
}

}  // namespace
}  // namespace tavi
