// Start-up of tavi-run: the surface of the headless window paints a run's reset only when the
// bitmap is needed, and comes out pixel for pixel as the plain surface that paints it at once;
// the runner starts with Qt Core alone (Qt Gui comes with the graphics module, the printer's
// libraries with the printer module).
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "host/codepage.h"
#include "host/image_canvas.h"
#include "host/picture.h"
#include "tests/unit/drawing_support.h"
#include "tools/tavi-run/headless_canvas.h"

namespace tavi {
namespace {

struct DrawingCase {
  const char* name;
  // What the run does after the reset; `resize` changes the control's size as the window does.
  std::function<void(Canvas&, const std::function<void(int, int)>& resize)> draw;
};

QImage TestPicture() {
  QImage image(30, 20, QImage::Format_ARGB32);
  image.fill(qRgba(0, 0, 255, 255));
  image.setPixel(0, 0, qRgba(0, 0, 0, 0));  // a transparent corner leaves the surface as it was
  return image;
}

const DrawingCase kCases[] = {
    {"nothing drawn", [](Canvas&, auto&) {}},
    {"a pixel", [](Canvas& c, auto&) { c.SetPixel(1023, 767, 0x0000FF); }},
    {"an inverting line over the reset's edge",
     [](Canvas& c, auto&) {
       c.SetPenMode(PenMode::Invert);
       c.MoveTo(0, 767);
       c.LineTo(1024, 767);
       c.LineTo(1023, 0);
     }},
    {"a rectangle after the pen, brush and font changed",
     [](Canvas& c, auto&) {
       c.SetPenColor(0x0000FF);
       c.SetPenWidth(3);
       c.SetBrushColor(0x00FF00);
       c.SetFont(FontSpec{"Arial", 20, false, true, 0x112233});
       c.Rectangle(10, 10, 100, 60);
     }},
    {"a clear brush", [](Canvas& c, auto&) {
       c.SetBrushStyle(BrushStyle::Clear);
       c.Ellipse(900, 700, 1100, 800);
     }},
    {"an arc", [](Canvas& c, auto&) { c.Arc(1000, 740, 1040, 780, 1040, 760, 1000, 760); }},
    {"a flood fill up to the reset's edge",
     [](Canvas& c, auto&) {
       c.SetBrushColor(0xFF0000);
       c.FloodFill(500, 500, kBlackColor);
     }},
    {"a clear pen before any drawing",
     [](Canvas& c, auto&) {
       c.SetPenStyle(PenStyle::Clear);
       c.SetPixel(5, 5, 0xFF0000);
     }},
    {"text", [](Canvas& c, auto&) { c.TextOut(1000, 750, Utf8ToCp1251("Привет")); }},
    {"a picture", [](Canvas& c, auto&) { c.Draw(1010, 760, Picture(TestPicture())); }},
    {"a second reset", [](Canvas& c, auto&) {
       c.SetPenColor(0xFF0000);
       c.ResetForRun();
       c.LineTo(1023, 767);
     }},
    {"a smaller control, then a reset",
     [](Canvas& c, const std::function<void(int, int)>& resize) {
       resize(434, 286);
       c.ResetForRun();
       c.SetPixel(0, 0, 0x00FF00);
     }},
};

TEST(HeadlessCanvas, OwedResetPaintsWhatAnImmediateResetPaints) {
  test::EnsureGuiApplication();
  for (const DrawingCase& drawing : kCases) {
    SCOPED_TRACE(drawing.name);
    ImageCanvas plain;
    plain.ResetForRun();
    drawing.draw(plain, [&](int w, int h) { plain.SetControlSize(w, h); });

    HeadlessCanvas owed;
    owed.ResetForRun();
    EXPECT_FALSE(owed.HasImage()) << "the reset alone makes no bitmap";
    drawing.draw(owed, [&](int w, int h) { owed.SetControlSize(w, h); });
    const QImage& got = owed.Image().Image();

    ASSERT_TRUE(owed.HasImage());
    EXPECT_EQ(owed.PenColor(), plain.PenColor());
    EXPECT_EQ(owed.PenWidth(), plain.PenWidth());
    EXPECT_EQ(owed.GetPenMode(), plain.GetPenMode());
    EXPECT_EQ(owed.GetPenStyle(), plain.GetPenStyle());
    EXPECT_EQ(owed.BrushColor(), plain.BrushColor());
    EXPECT_EQ(owed.GetBrushStyle(), plain.GetBrushStyle());
    EXPECT_EQ(owed.Font(), plain.Font());
    EXPECT_EQ(owed.PenPos(), plain.PenPos());
    EXPECT_EQ(owed.ControlWidth(), plain.ControlWidth());
    const QImage& want = plain.Image();
    int differing = 0;
    for (int y = 0; y < want.height(); ++y)
      for (int x = 0; x < want.width(); ++x)
        if (got.pixel(x, y) != want.pixel(x, y) && differing++ == 0)
          ADD_FAILURE() << "first differing pixel at " << x << ":" << y;
    EXPECT_EQ(differing, 0);
  }
}

// The PNG of a run that drew nothing shows the reset all the same.
TEST(HeadlessCanvas, PngOfARunThatDrewNothingShowsTheReset) {
  test::EnsureGuiApplication();
  QTemporaryDir dir;
  const QString program = dir.filePath("empty.ta"), png = dir.filePath("empty.png");
  QFile empty(program);
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.close();
  QProcess runner;
  runner.start(TAVI_RUN_PATH, {"--decimal", ".", "--png", png, program});
  ASSERT_TRUE(runner.waitForFinished(30000));
  EXPECT_EQ(runner.exitCode(), 0);
  const QImage got(png);
  ASSERT_FALSE(got.isNull());
  ImageCanvas plain;
  plain.ResetForRun();
  EXPECT_EQ(got.convertToFormat(plain.Image().format()), plain.Image());
}

// tavi-run never prints on paper: Qt Print Support, and Qt Widgets with it, are not among the
// libraries it starts with, and neither are Qt Gui and Qt SVG, which a run that draws opens
// with the graphics module (the loader lists them and runs nothing).
TEST(TaviRunStartup, StartsWithQtCoreAlone) {
  QProcess loader;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LD_TRACE_LOADED_OBJECTS", "1");
  loader.setProcessEnvironment(environment);
  loader.start(TAVI_RUN_PATH, {});
  ASSERT_TRUE(loader.waitForFinished(30000));
  const QString libraries = QString::fromLocal8Bit(loader.readAllStandardOutput());
  ASSERT_TRUE(libraries.contains("libQt6Core")) << libraries.toStdString();
  for (const char* absent : {"libQt6Gui", "libQt6Svg", "libQt6PrintSupport", "libQt6Widgets", "libtavi_graphics"})
    EXPECT_FALSE(libraries.contains(absent)) << absent << " in\n" << libraries.toStdString();
}

}  // namespace
}  // namespace tavi
