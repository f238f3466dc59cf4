// The graphics statements on the bitmap: exact pixels of figures, the twelve arcs, the pen
// modes and styles, the flood fill, the brush rules and FONT.
#include <gtest/gtest.h>

#include <QPalette>
#include <set>
#include <string>
#include <vector>

#include "tests/unit/drawing_support.h"

namespace tavi::test {
namespace {

// The smallest rectangle holding every pixel that is not white, inside an area.
QRect InkBounds(DrawingRun& run, QRect area) {
  // A default QRect is null, and uniting a null rectangle with another gives the other, so the
  // first inked pixel starts the bounds; bottom and right of the area are inclusive.
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (run.At(x, y) != kWhite) bounds = bounds.united(QRect(x, y, 1, 1));
  return bounds;
}

// The bounds stay null only while no pixel in the area differs from white.
bool AnyInk(DrawingRun& run, QRect area) { return !InkBounds(run, area).isNull(); }

// 10:10 TO 20:20 fills x and y from 10 through 19; the second corner's row and column stay white.
TEST(GraphicsStatements, BoxFillsFromFirstCornerUpToSecond) {
  DrawingRun run;
  run.Run({"COLOR \"RED\"", "BOX 10:10 TO 20:20"});
  for (int y = 5; y < 25; ++y) {
    for (int x = 5; x < 25; ++x) {
      SCOPED_TRACE(std::to_string(x) + ":" + std::to_string(y));
      const bool inside = x >= 10 && x <= 19 && y >= 10 && y <= 19;
      EXPECT_EQ(run.At(x, y), inside ? kRed : kWhite);
    }
  }
}

// Corners given in either order give the same box, and at widths 1, 2 and 5 the ink stays within
// 10..39 by 10..29, so wider pens grow inward.
TEST(GraphicsStatements, OutlinesStayInsideTheirBoxAndTouchEverySide) {
  const char* const figures[] = {"RECT", "ELLIPSE"};
  for (const char* figure : figures) {
    for (const int width : {1, 2, 5}) {
      SCOPED_TRACE(std::string(figure) + " width " + std::to_string(width));
      DrawingRun run;
      run.Run({"WIDTH " + std::to_string(width), std::string(figure) + " 40:30 TO 10:10"});
      EXPECT_EQ(InkBounds(run, QRect(0, 0, 60, 50)), QRect(QPoint(10, 10), QPoint(39, 29)));
      EXPECT_EQ(run.At(25, 20), kWhite);  // outlines only
    }
  }
}

// At width 3 the first three pixels in from each side are black and the fourth is white.
TEST(GraphicsStatements, RectOutlineHasThePenWidthOnEverySide) {
  DrawingRun run;
  run.Run({"WIDTH 3", "RECT 10:10 TO 40:30"});
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const QRgb expected = k < 3 ? kBlack : kWhite;
    EXPECT_EQ(run.At(10 + k, 20), expected);
    EXPECT_EQ(run.At(39 - k, 20), expected);
    EXPECT_EQ(run.At(25, 10 + k), expected);
    EXPECT_EQ(run.At(25, 29 - k), expected);
  }
}

// The first line inks x 10..19 and leaves its end pixel. LINE TO starts from the pen position the
// first line left at 20:10.
TEST(GraphicsStatements, LineLeavesItsEndPointAndMovesThePen) {
  DrawingRun run;
  run.Run({"LINE 10:10 TO 20:10", "LINE TO 20:16"});
  for (int x = 10; x < 20; ++x) EXPECT_EQ(run.At(x, 10), kBlack) << x;
  EXPECT_EQ(run.At(9, 10), kWhite);
  for (int y = 10; y < 16; ++y) EXPECT_EQ(run.At(20, y), kBlack) << y;  // the second line starts at (20, 10)
  EXPECT_EQ(run.At(20, 16), kWhite);
  EXPECT_EQ(run.Canvas().PenPos(), (CanvasPoint{20, 16}));
}

// The line goes 30 across and 10 down, so each column from 10 to 39 holds exactly one black pixel.
TEST(GraphicsStatements, DiagonalLineIsConnectedAndStopsBeforeItsEnd) {
  DrawingRun run;
  run.Run({"LINE 10:10 TO 40:20"});
  EXPECT_EQ(run.At(10, 10), kBlack);
  EXPECT_EQ(run.At(40, 20), kWhite);
  for (int x = 10; x < 40; ++x) {
    int inked = 0;
    for (int y = 5; y < 25; ++y) inked += run.At(x, y) == kBlack;
    EXPECT_EQ(inked, 1) << x;  // one pixel per column of a shallow line
  }
}

// Width 3 on row 200 inks rows 199..201, centred on the line. For width 2 only the count of rows
// is fixed, not which side gets the extra row.
TEST(GraphicsStatements, WideLinesAreAsThickAsThePen) {
  DrawingRun run;
  run.Run({"WIDTH 3", "LINE 100:200 TO 200:200", "WIDTH 2", "LINE 100:300 TO 200:300"});
  EXPECT_EQ(run.At(150, 198), kWhite);
  EXPECT_EQ(run.At(150, 199), kBlack);
  EXPECT_EQ(run.At(150, 200), kBlack);
  EXPECT_EQ(run.At(150, 201), kBlack);
  EXPECT_EQ(run.At(150, 202), kWhite);
  int thickness = 0;
  for (int y = 295; y < 305; ++y) thickness += run.At(150, y) == kBlack;
  EXPECT_EQ(thickness, 2);
}

// Quadrants of a circle around (100, 100) with radius 30: the box covers 70 … 129, and the
// axes run between pixels 99 and 100.
enum Quadrant { kUpperRight, kUpperLeft, kLowerLeft, kLowerRight };

// code is the two letters after ARC; drawn holds the quarters that must show ink.
struct ArcCase {
  const char* code;
  std::set<Quadrant> drawn;
};

// The quarters drawn are those passed going counter-clockwise from the first letter's direction to
// the second's: NO passes upper left, lower left and lower right.
TEST(GraphicsStatements, EachArcCodeDrawsTheQuartersItNames) {
  const ArcCase cases[] = {
      {"NW", {kUpperLeft}},
      {"WS", {kLowerLeft}},
      {"SO", {kLowerRight}},
      {"ON", {kUpperRight}},
      {"NS", {kUpperLeft, kLowerLeft}},
      {"WO", {kLowerLeft, kLowerRight}},
      {"SN", {kLowerRight, kUpperRight}},
      {"OW", {kUpperRight, kUpperLeft}},
      {"NO", {kUpperLeft, kLowerLeft, kLowerRight}},
      {"WN", {kLowerLeft, kLowerRight, kUpperRight}},
      {"SW", {kLowerRight, kUpperRight, kUpperLeft}},
      {"OS", {kUpperRight, kUpperLeft, kLowerLeft}},
  };
  // Around 45 degrees inside each quadrant, and the pixels on both sides of each axis end.
  const QRect middles[] = {QRect(119, 76, 5, 5), QRect(76, 76, 5, 5), QRect(76, 119, 5, 5), QRect(119, 119, 5, 5)};
  // A pixel just beside the end of an axis, with the quarter it belongs to.
  struct Edge {
    QPoint pixel;
    Quadrant quadrant;
  };
  // At radius 30, rows and columns 70 and 129 are the box edges, and 99 and 100 lie on either side
  // of an axis.
  const Edge edges[] = {
      {{99, 70}, kUpperLeft},  {{100, 70}, kUpperRight}, {{70, 99}, kUpperLeft},   {{70, 100}, kLowerLeft},
      {{99, 129}, kLowerLeft}, {{100, 129}, kLowerRight}, {{129, 99}, kUpperRight}, {{129, 100}, kLowerRight},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.code);
    DrawingRun run;
    run.Run({std::string("ARC ") + c.code + " 30 TO 100:100"});
    EXPECT_TRUE(run.Reports().empty());
    for (const Quadrant q : {kUpperRight, kUpperLeft, kLowerLeft, kLowerRight})
      EXPECT_EQ(AnyInk(run, middles[q]), c.drawn.count(q) == 1) << "quadrant " << q;
    for (const Edge& edge : edges)
      EXPECT_EQ(run.At(edge.pixel.x(), edge.pixel.y()), c.drawn.count(edge.quadrant) ? kBlack : kWhite)
          << edge.pixel.x() << ":" << edge.pixel.y();
    // The union equals the 70..129 box only when every inked pixel lies inside it.
    EXPECT_EQ(InkBounds(run, QRect(50, 50, 100, 100)).united(QRect(70, 70, 60, 60)), QRect(70, 70, 60, 60));
    EXPECT_EQ(run.Canvas().PenPos(), (CanvasPoint{100, 100}));
  }
}

// Nothing is drawn over the red CLS background, yet the brush still goes back to white and the pen
// moves to the centre.
TEST(GraphicsStatements, UnknownArcCodeReportsDrawsNothingAndStillMovesThePen) {
  DrawingRun run;
  run.Run({"CLS \"RED\"", "ARC XX 30 TO 100:100"});
  EXPECT_EQ(run.Reports(), std::vector<std::string>{"Нужно направление дуги."});
  EXPECT_EQ(run.At(100, 70), kRed);
  EXPECT_EQ(run.At(70, 100), kRed);
  EXPECT_EQ(run.Canvas().BrushColor(), kWhiteColor);
  EXPECT_EQ(run.Canvas().PenPos(), (CanvasPoint{100, 100}));
}

// The scene ends with WIDTH -2. Each figure, drawn once, must change the picture and, drawn again,
// must restore it exactly, including figures that reach past the surface.
TEST(GraphicsStatements, InvertModeTwiceRestoresThePicture) {
  const char* const figures[] = {
      "LINE 10:10 TO 200:120", "RECT 20:20 TO 80:60",      "BOX 30:30 TO 90:70",
      "ELLIPSE 15:25 TO 95:75", "CIRCLE 25 TO 60:60",      "ARC NO 30 TO 60:60",
      "LINE 0:5 TO 1023:700",  "ELLIPSE -50:-50 TO 90:40", "CIRCLE 600 TO 500:500",
  };
  const std::vector<std::string> scene = {"CLS \"YELLOW\"", "COLOR \"RED\"", "BOX 40:40 TO 120:100",
                                          "WIDTH -2"};
  DrawingRun before;
  before.Run(scene);
  for (const char* figure : figures) {
    SCOPED_TRACE(figure);
    DrawingRun once, twice;
    std::vector<std::string> program = scene;
    program.push_back(figure);
    once.Run(program);
    program.push_back(figure);
    twice.Run(program);
    EXPECT_NE(once.Picture(), before.Picture());
    EXPECT_EQ(twice.Picture(), before.Picture());
  }
}

// CLS puts the pen mode back to Copy, so its fill is not inverted.
TEST(GraphicsStatements, ClsAfterInvertModeDrawsInCopyMode) {
  DrawingRun run;
  run.Run({"WIDTH -2", "CLS \"RED\""});
  EXPECT_EQ(run.At(500, 400), kRed);
  EXPECT_EQ(run.Canvas().GetPenMode(), PenMode::Copy);
}

// The hidden LINE and RECT leave nothing for PAINT to stop at, so red reaches 50:10 and 10:30.
// PSET still marks 5:5, and WIDTH 3 gives a visible pen again.
TEST(GraphicsStatements, WidthZeroHidesLinesButNotPsetOrPaint) {
  DrawingRun run;
  run.Run({"WIDTH 0", "LINE 10:10 TO 100:10", "RECT 10:20 TO 100:40", "PSET 5:5", "PAINT \"RED\" TO 50:50",
           "WIDTH 3", "LINE 100:200 TO 200:200"});
  EXPECT_EQ(run.At(50, 10), kRed);
  EXPECT_EQ(run.At(10, 30), kRed);
  EXPECT_EQ(run.At(5, 5), kBlack);
  EXPECT_EQ(run.At(50, 50), kRed);
  EXPECT_EQ(run.At(150, 198), kRed);
  EXPECT_EQ(run.At(150, 199), kBlack);
  EXPECT_EQ(run.At(150, 201), kBlack);
  EXPECT_EQ(run.At(150, 202), kRed);
}

// After WIDTH 4 and WIDTH -3 the width is 3, and -11 leaves it at 3 with mode Copy and a solid
// style.
TEST(GraphicsStatements, WidthBelowMinusTenKeepsTheWidthInCopyMode) {
  DrawingRun run;
  run.Run({"WIDTH 4", "WIDTH -3", "WIDTH -11"});
  EXPECT_EQ(run.Canvas().PenWidth(), 3);
  EXPECT_EQ(run.Canvas().GetPenMode(), PenMode::Copy);
  EXPECT_EQ(run.Canvas().GetPenStyle(), PenStyle::Solid);
}

// The fill stays inside the outline and leaves its black pixels, and PAINT moves the pen to its
// point. The open figure leaves column 10 from row 10 to 19 without ink, so the fill runs out over
// the whole surface.
TEST(GraphicsStatements, PaintStopsAtAClosedOutlineAndRunsOutThroughAGap) {
  DrawingRun closed;
  closed.Run({"RECT 10:10 TO 50:50", "PAINT 255 TO 30:30"});
  EXPECT_EQ(closed.At(30, 30), kRed);
  EXPECT_EQ(closed.At(11, 11), kRed);
  EXPECT_EQ(closed.At(10, 10), kBlack);
  EXPECT_EQ(closed.At(5, 5), kWhite);
  EXPECT_EQ(closed.Canvas().PenPos(), (CanvasPoint{30, 30}));

  DrawingRun open;
  open.Run({"LINE 10:10 TO 50:10", "LINE TO 50:50", "LINE TO 10:50", "LINE TO 10:20", "PAINT 255 TO 30:30"});
  EXPECT_EQ(open.At(30, 30), kRed);
  EXPECT_EQ(open.At(5, 5), kRed);
  EXPECT_EQ(open.At(1000, 700), kRed);
}

// A fill starting on the black BOX changes nothing. PAINT without a colour keeps brush 255, and a
// point off the surface paints nothing.
TEST(GraphicsStatements, PaintOnThePenColourFillsNothing) {
  DrawingRun run;
  run.Run({"BOX 10:10 TO 20:20", "PAINT 255 TO 15:15", "PAINT TO 2000:15"});
  EXPECT_EQ(run.At(15, 15), kBlack);
  EXPECT_EQ(run.At(100, 100), kWhite);
  EXPECT_EQ(run.Canvas().BrushColor(), 255);
}

// CLS "RED" leaves the brush at 255; of these figures only ARC sets it back to white, and the
// style stays solid in every case.
TEST(GraphicsStatements, ArcLeavesTheBrushWhiteAndTheOtherFiguresKeepIt) {
  struct Case {
    const char* figure;
    ColorRef brush;
  };
  const Case cases[] = {
      {"ARC NW 10 TO 50:50", kWhiteColor}, {"CIRCLE 10 TO 50:50", 255},     {"BOX 10:10 TO 20:20", 255},
      {"RECT 10:10 TO 20:20", 255},        {"ELLIPSE 10:10 TO 20:20", 255}, {"LINE 10:10 TO 20:20", 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.figure);
    DrawingRun run;
    run.Run({"CLS \"RED\"", c.figure});
    EXPECT_EQ(run.Canvas().BrushColor(), c.brush);
    EXPECT_EQ(run.Canvas().GetBrushStyle(), BrushStyle::Solid);
  }
}

// PRINT moves the text position, and CLS sets it back to 1:1. The fill covers 0..1022 by 0..766,
// while column 1023 and row 767 keep the black outline.
TEST(GraphicsStatements, ClsFillsTheControlAndLeavesTheOutlineOnTheLastColumnAndRow) {
  DrawingRun run;
  run.Run({"PRINT 1", "CLS \"BLUE\""});
  EXPECT_EQ(run.At(0, 0), kBlue);
  EXPECT_EQ(run.At(1022, 766), kBlue);
  EXPECT_EQ(run.At(1023, 400), kBlack);
  EXPECT_EQ(run.At(500, 767), kBlack);
  EXPECT_EQ(run.session.textX, 1);
  EXPECT_EQ(run.session.textY, 1);
}

// The box is untouched, and the last host event is a help_clear.
TEST(GraphicsStatements, ClsHelpClearsTheHelpListAndLeavesThePicture) {
  DrawingRun run;
  run.Run({"BOX 10:10 TO 20:20", "CLS HELP"});
  EXPECT_EQ(run.At(15, 15), kBlack);
  ASSERT_FALSE(run.host.Events().empty());
  EXPECT_EQ(run.host.Events().back(), "{\"type\": \"help_clear\"}");
}

// The colour given to PSET stays in the pen for the next PSET; the font keeps the window text
// colour.
TEST(GraphicsStatements, PsetWithAColourChangesThePenButNotTheTextColour) {
  DrawingRun run;
  run.Run({"PSET 255 TO 5:5", "PSET 7:7"});
  EXPECT_EQ(run.At(5, 5), kRed);
  EXPECT_EQ(run.At(7, 7), kRed);
  EXPECT_EQ(run.Canvas().PenColor(), 255);
  EXPECT_EQ(run.Canvas().Font().color, kWindowTextColor);
  EXPECT_EQ(run.Canvas().PenPos(), (CanvasPoint{7, 7}));
}

// The "$" text is read as hex and goes to both the pen and the font.
TEST(GraphicsStatements, ColorSetsPenAndTextColour) {
  DrawingRun run;
  run.Run({"COLOR \"$FF0000\""});
  EXPECT_EQ(run.Canvas().PenColor(), 0xFF0000);
  EXPECT_EQ(run.Canvas().Font().color, 0xFF0000);
}

// Halves round to even: 2.5 gives 2, 3.5 gives 4, -0.5 gives 0 and 20.5 gives 20. A point in a
// quoted text is read the same way.
TEST(GraphicsStatements, PointsRoundHalvesToEven) {
  DrawingRun run;
  run.Run({"PSET 2.5:3.5", "PSET \"-0.5:20.5\""});
  EXPECT_EQ(run.At(2, 4), kBlack);
  EXPECT_EQ(run.At(3, 4), kWhite);
  EXPECT_EQ(run.At(2, 3), kWhite);
  EXPECT_EQ(run.At(0, 20), kBlack);
  EXPECT_TRUE(run.Reports().empty());
}

// "TO 20" has no colon, so y is empty text: the report has nothing after the colon, and the pen
// still moves to 20:0.
TEST(GraphicsStatements, PointWithoutColonReportsItsEmptyY) {
  DrawingRun run;
  run.Run({"LINE 10:10 TO 20", "PSET 30:30"});
  EXPECT_EQ(run.Reports(), std::vector<std::string>{"Это не число:"});
  EXPECT_EQ(run.At(30, 30), kWhite);  // the run ended with the reporting line
  EXPECT_EQ(run.Canvas().PenPos(), (CanvasPoint{20, 0}));
}

// CIRCLE 20 is centred on the pen at 100:100 and covers 80..119. CIRCLE with TO moves the pen to
// its centre, so the LINE runs down from 300:300.
TEST(GraphicsStatements, CircleWithoutCentreDrawsAroundThePenPosition) {
  DrawingRun run;
  run.Run({"PSET 100:100", "CIRCLE 20", "CIRCLE 10 TO 300:300", "LINE TO 300:340"});
  EXPECT_EQ(run.At(99, 80), kBlack);
  EXPECT_EQ(run.At(100, 119), kBlack);
  EXPECT_EQ(run.At(80, 100), kBlack);
  for (int y = 300; y < 340; ++y) EXPECT_EQ(run.At(300, y), kBlack) << y;  // from the centre
}

// Coordinates past the 32-bit range must draw clipped and report nothing; the BOX band covers rows
// 0..9.
TEST(GraphicsStatements, FiguresFarOutsideTheSurfaceAreClipped) {
  DrawingRun run;
  run.Run({"LINE -2147483648:-2147483648 TO 2147483647:2147483647", "CIRCLE 2147483647 TO 0:0",
           "BOX -99999999999:0 TO 99999999999:10", "WIDTH 7", "ELLIPSE -3000000000:5 TO 4000000000:600",
           "ARC SO 1000000 TO 500:500", "PSET 99999:99999", "PAINT TO -5:-5", "PRINT 1 TO 2147483647:2147483647",
           "PRINT 2"});
  EXPECT_TRUE(run.Reports().empty());
  EXPECT_EQ(run.At(500, 5), kBlack);  // inside the BOX band
  EXPECT_EQ(run.At(500, 20), kWhite);
}

struct FontCase {
  const char* value;
  const char* name;
  int points;  // 0: the start size of 13 pixels
  bool bold;
  bool italic;
};

// Names are raised and cut to 31 characters, and a style word removed from a name leaves its blank
// ("ARIAL "). "NORNAL" clears bold, and "12" alone sets only the size.
TEST(GraphicsStatements, FontTakesNameStyleWordsAndSize) {
  const FontCase cases[] = {
      {"ARIAL:14", "ARIAL", 14, true, false},
      {"ARIAL BOLD:14", "ARIAL ", 14, true, false},
      {"NORNAL", "Courier New Cyr", 0, false, false},
      {"BOLD NORNAL ITALIC", "Courier New Cyr", 0, false, false},
      {"italic", "Courier New Cyr", 0, true, true},
      {"TIMES NEW ROMAN", "TIMES NEW ROMAN", 0, true, false},
      {"12", "Courier New Cyr", 12, true, false},
      {"  12", "Courier New Cyr", 12, true, false},
      {"0", "0", 0, true, false},
      {":", "Courier New Cyr", 0, true, false},
      {"A VERY LONG FONT NAME THAT GOES ON AND ON", "A VERY LONG FONT NAME THAT GOES", 0, true, false},
      {"verdana", "VERDANA", 0, true, false},
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.value);
    DrawingRun run;
    run.Run({std::string("FONT \"") + c.value + "\""});
    const FontSpec font = run.Canvas().Font();
    EXPECT_EQ(font.name, c.name);
    const int ppi = run.Canvas().PixelsPerInch();
    // Points become pixels rounded to the nearest: 14 points at 96 pixels per inch gives (1344 +
    // 36) / 72 = 19.
    EXPECT_EQ(font.height, c.points ? (c.points * ppi + 36) / 72 : 13);
    EXPECT_EQ(font.bold, c.bold);
    EXPECT_EQ(font.italic, c.italic);
  }
}

// The second run starts with an empty program. Pen, brush and font go back to their start values,
// while the Clear style from WIDTH 0 and the pen position stay. The pixel PSET drew is white
// again.
TEST(GraphicsStatements, RunStartRestoresPenBrushAndFontButNotPenStyleOrPosition) {
  DrawingRun run;
  run.Run({"COLOR 255", "WIDTH 0", "FONT \"ARIAL:30\"", "PAINT 65280 TO 1:1", "PSET 40:50"});
  run.Run({});
  ImageCanvas& canvas = run.Canvas();
  EXPECT_EQ(canvas.PenColor(), kBlackColor);
  EXPECT_EQ(canvas.PenWidth(), 1);
  EXPECT_EQ(canvas.BrushColor(), kWhiteColor);
  EXPECT_EQ(canvas.Font(), FontSpec{});
  EXPECT_EQ(canvas.GetPenStyle(), PenStyle::Clear);
  EXPECT_EQ(canvas.PenPos(), (CanvasPoint{40, 50}));
  EXPECT_EQ(run.At(1023, 400), kWhite);  // the clear pen drew no outline this time
  EXPECT_EQ(run.At(40, 50), kWhite);
}

// Each SystemColor index must give the colour of the active palette role shown.
TEST(GraphicsStatements, SystemColoursComeFromThePalette) {
  EnsureGuiApplication();
  const QPalette palette = QGuiApplication::palette();
  EXPECT_EQ(ColorOf(SystemColor(5)), palette.color(QPalette::Active, QPalette::Base));
  EXPECT_EQ(ColorOf(SystemColor(8)), palette.color(QPalette::Active, QPalette::Text));
  EXPECT_EQ(ColorOf(SystemColor(15)), palette.color(QPalette::Active, QPalette::Button));
  EXPECT_EQ(ColorOf(SystemColor(1)), palette.color(QPalette::Active, QPalette::Dark));
  EXPECT_EQ(ColorOf(-1), QColor(Qt::black));  // index 255: no such system colour
  // The low byte is red: 0x0080FF is red 255, green 128, blue 0.
  EXPECT_EQ(ColorOf(0x0080FF), QColor(255, 128, 0));
}

}  // namespace
}  // namespace tavi::test
