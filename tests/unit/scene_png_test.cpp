// The runner's --png on a drawn scene (tests/programs/graphics/house.ta): the saved surface
// holds the figures, fills and text where the program put them.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <sstream>
#include <string>

#include "tests/unit/drawing_support.h"
#include "tools/tavi-run/runner.h"

namespace tavi::test {
namespace {

TEST(ScenePng, SavedSurfaceShowsTheHouseTheSunAndTheLabel) {
  EnsureGuiApplication();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string png = dir.filePath("house.png").toStdString();
  std::ostringstream out, err;
  const int status = RunTaviRun({"--png", png, "--decimal", ".", std::string(TAVI_SOURCE_DIR) + "/tests/programs/graphics/house.ta"},
                                out, err);
  ASSERT_EQ(status, 0) << err.str();
  QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(1024, 768));
  struct Probe {
    const char* what;
    int x, y;
    QRgb color;
  };
  const Probe probes[] = {
      {"sky", 10, 300, 0x00FFFF},         {"grass", 500, 700, 0x008000},      {"wall", 320, 450, 0x800000},
      {"roof", 450, 350, 0xFF0000},       {"roof edge", 280, 400, 0x000000}, {"sun", 850, 120, 0xFFFF00},
      {"window frame", 351, 490, 0x0000FF}, {"window inside", 390, 490, 0x800000},
      {"label background", 401, 621, 0xFFFF00}, {"last column", 1023, 300, 0x000000},
  };
  for (const Probe& probe : probes)
    EXPECT_EQ(image.pixel(probe.x, probe.y) & 0xFFFFFFu, probe.color) << probe.what;
  // The label's glyphs are drawn in navy on its yellow background.
  bool navy = false;
  for (int y = 620; y < 635; ++y)
    for (int x = 400; x < 470; ++x) navy = navy || (image.pixel(x, y) & 0xFFFFFFu) == 0x000080u;
  EXPECT_TRUE(navy);
}

}  // namespace
}  // namespace tavi::test
