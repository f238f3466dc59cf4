// What the window shows: the program view, the result view after a drawing run, and the
// help and variable panels, checked by their pixels. With TAVI_SCREENSHOT_DIR set the
// pictures are saved there too (docs/screenshots is made so, under Xvfb).
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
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

}  // namespace
}  // namespace tavi
