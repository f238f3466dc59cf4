// SET in a headless run, beyond the fixtures: how NOSCROLL, SCROLL and FULL change the image
// control that CLS clears (the bitmap itself keeps its size).
#include <gtest/gtest.h>

#include "tests/unit/drawing_support.h"

namespace tavi {
namespace {

using test::kBlack;
using test::kRed;
using test::kWhite;

TEST(SetStatement, ClsClearsThePictureControlAsScrollingSizesIt) {
  struct Case {
    const char* set;
    int right;   // the outline's column: the control's width - 1
    int bottom;  // its row, or -1 when it lies below the bitmap
  };
  // Filling the scroll box, Pict takes the panel's size, and follows it when the size changes.
  const Case cases[] = {
      {"SET NOSCROLL", 433, 285},
      {"SET NOSCROLL BIG", 631, 439},
      {"SET FULL", 1023, 767},
      {"SET SCROLL", 1023, -1},
      {"SET BIG SCROLL", 1023, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    test::DrawingRun run;
    run.Run({c.set, "CLS \"RED\""});
    EXPECT_EQ(run.Reports(), std::vector<std::string>{});
    EXPECT_EQ(run.At(c.right - 1, 10), kRed);
    EXPECT_EQ(run.At(c.right, 10), kBlack);
    if (c.right + 1 < 1024) {
      EXPECT_EQ(run.At(c.right + 1, 10), kWhite);
    }
    if (c.bottom >= 0) {
      EXPECT_EQ(run.At(10, c.bottom), kBlack);
      if (c.bottom + 1 < 768) {
        EXPECT_EQ(run.At(10, c.bottom + 1), kWhite);
      }
    } else {
      EXPECT_EQ(run.At(10, 767), kRed);
    }
    EXPECT_EQ(run.Picture().size(), QSize(1024, 768));
  }
}

}  // namespace
}  // namespace tavi
