// tavi-run opens the graphics module only when a run first draws: a run whose first drawing
// comes late, after the pen, brush, font, pen style or the control's size changed, writes the
// same PNG as the same run that made the bitmap at its very first line.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "tests/unit/drawing_support.h"

namespace tavi::test {
namespace {

struct LateCase {
  const char* name;
  std::vector<std::string> lines;  // none draws before the last ones
  int x, y;                        // a pixel the drawing makes red (0x0000FF)
};

const LateCase kLateCases[] = {
    {"pen, width, brush and font set first",
     {"COLOR 255", "WIDTH 5", "FONT \"ARIAL BOLD\"", "BOX 10:10 TO 200:100", "PRINT \"Text\" TO 300:300",
      "LINE 0:700 TO 1000:0"},
     12, 50},
    {"the control made taller (SET SCROLL)", {"SET SCROLL", "COLOR 255", "PSET 20:20"}, 20, 20},
    {"the control fitted to the panel (SET NOSCROLL)", {"SET NOSCROLL", "COLOR 255", "PSET 20:20"}, 20, 20},
    {"the pen made clear (WIDTH 0)", {"WIDTH 0", "COLOR 255", "PSET 20:20", "BOX 30:30 TO 60:60"}, 20, 20},
};

// Runs the program through tavi-run and reads the PNG it writes.
QImage RunToPng(const QTemporaryDir& dir, const QString& name, const std::vector<std::string>& lines) {
  const QString program = dir.filePath(name + ".ta"), png = dir.filePath(name + ".png");
  QFile file(program);
  if (!file.open(QIODevice::WriteOnly)) return {};
  for (const std::string& line : lines) file.write((line + "\r\n").c_str());
  file.close();
  QProcess runner;
  runner.start(TAVI_RUN_PATH, {"--decimal", ".", "--png", png, program});
  if (!runner.waitForFinished(30000) || runner.exitCode() != 0) {
    ADD_FAILURE() << name.toStdString() << ": " << runner.readAllStandardError().toStdString();
    return {};
  }
  return QImage(png).convertToFormat(QImage::Format_RGB32);
}

TEST(GraphicsModule, FirstDrawingLateDrawsWhatFirstDrawingEarlyDraws) {
  EnsureGuiApplication();
  QTemporaryDir dir;
  for (const LateCase& c : kLateCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> early = {"PSET 5000:5000"};  // off the surface, but it makes the bitmap
    early.insert(early.end(), c.lines.begin(), c.lines.end());
    const QImage late = RunToPng(dir, "late", c.lines);
    const QImage first = RunToPng(dir, "early", early);
    ASSERT_FALSE(late.isNull());
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(late.pixel(c.x, c.y) & 0xFFFFFFu, kRed);
    EXPECT_EQ(late.pixel(500, 767) & 0xFFFFFFu, kBlack) << "the run's start paints the outline of Pict's rectangle";
    EXPECT_TRUE(late == first);
  }
}

}  // namespace
}  // namespace tavi::test
