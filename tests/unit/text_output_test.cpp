// PRINT, HELP and HEAD: where text lands, the line step, the cursor, the caption and the
// background of printed text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/unit/drawing_support.h"
#include "tools/tavi-run/json_writer.h"

namespace tavi::test {
namespace {

// Builds the exact JSON text expected of one print event, with the text converted to CP1251 as the
// run records it.
std::string PrintEvent(int x, int y, const std::string& textUtf8) {
  return JsonObject().Text("type", "print").Integer("x", x).Integer("y", y).Text("text", Utf8ToCp1251(textUtf8)).Str();
}

std::vector<std::string> PrintEvents(const DrawingRun& run) {
  std::vector<std::string> prints;
  // Keeps only print events, in their original order, by matching the type field as a substring;
  // help and caption events are dropped.
  for (const std::string& event : run.host.Events())
    if (event.find("\"type\": \"print\"") != std::string::npos) prints.push_back(event);
  return prints;
}

// The line step of the font a run starts with.
int StartLineStep() {
  DrawingRun run;
  run.Run({});
  // The step is the height of "A" in the starting font plus one row of spacing, measured on a run
  // of an empty program.
  return run.Canvas().TextHeight("A") + 1;
}

TEST(TextOutput, TwoLinesLandOneLineStepApart) {
  const int step = StartLineStep();
  DrawingRun run;
  // The bare line "1" is expected to print just as PRINT does.
  run.Run({"PRINT 1", "1"});
  EXPECT_EQ(PrintEvents(run), (std::vector<std::string>{PrintEvent(1, 1, "1"), PrintEvent(1, 1 + step, "1")}));
  EXPECT_EQ(run.session.textX, 1);
  // The cursor ends one step below the second line; with a step of 15 that is 1 + 30 = 31.
  EXPECT_EQ(run.session.textY, 1 + 2 * step);
  // Ink of the glyphs inside each line's cell, and the pen at the end of the last text.
  for (const int top : {1, 1 + step}) {
    bool inked = false;
    // Scans each line's cell from its top down to the row before the spacing row, across the width
    // of "1", for any non-white pixel.
    for (int y = top; y < top + step - 1; ++y)
      for (int x = 1; x < 1 + run.Canvas().TextWidth("1"); ++x) inked = inked || run.At(x, y) != kWhite;
    EXPECT_TRUE(inked) << top;
  }
  // The pen rests at the right end of the last text, on that text's top row.
  EXPECT_EQ(run.Canvas().PenPos(), (CanvasPoint{1 + run.Canvas().TextWidth("1"), 1 + step}));
}

TEST(TextOutput, PrintToMovesTheCursorThenPrintsThere) {
  const int step = StartLineStep();
  DrawingRun run;
  // After PRINT ... TO the next PRINT goes back to x = 1 one step below the point it moved to;
  // SCRY is read when its own line prints, so it reports the y where that text lands.
  run.Run({"PRINT 7 TO 100:50", "PRINT \"x\"", "PRINT SCRY"});
  EXPECT_EQ(PrintEvents(run), (std::vector<std::string>{PrintEvent(100, 50, "7"), PrintEvent(1, 50 + step, "x"),
                                                        PrintEvent(1, 50 + 2 * step, std::to_string(50 + 2 * step))}));
}

TEST(TextOutput, ScryFollowsTheCursor) {
  const int step = StartLineStep();
  DrawingRun run;
  run.Run({"PRINT 1", "PRINT 2", "Y = SCRY"});
  EXPECT_EQ(run.session.vars.Value(static_cast<size_t>(run.session.vars.Find("Y"))), std::to_string(1 + 2 * step));
}

TEST(TextOutput, QuotedToIsPrintedWhole) {
  DrawingRun run;
  // A TO inside quotes is part of the text, while the unquoted TO on the second line still places
  // the text at 30:40.
  run.Run({"PRINT \"A TO B\"", "\"C TO D\" TO 30:40"});
  EXPECT_EQ(PrintEvents(run), (std::vector<std::string>{PrintEvent(1, 1, "A TO B"), PrintEvent(30, 40, "C TO D")}));
}

TEST(TextOutput, PointIsReadWithTheGraphicsRules) {
  DrawingRun run;
  // 2.5 becomes 2 and 3.5 becomes 4, so halves go to the even neighbour.
  run.Run({"PRINT 1 TO 2.5:3.5"});
  EXPECT_EQ(PrintEvents(run), std::vector<std::string>{PrintEvent(2, 4, "1")});
  DrawingRun noColon;
  noColon.Run({"PRINT 1 TO 5"});
  // Without a colon the missing y is reported as an empty non-number and taken as 0, while x is
  // still 5.
  EXPECT_EQ(noColon.Reports(), std::vector<std::string>{"Это не число:"});
  EXPECT_EQ(PrintEvents(noColon), std::vector<std::string>{PrintEvent(5, 0, "1")});
}

TEST(TextOutput, EmptyPrintMovesTheCursorDown) {
  const int step = StartLineStep();
  DrawingRun run;
  run.Run({"PRINT", "PRINT 5"});
  // An empty PRINT still records an empty print event and moves the cursor down; the white pixel
  // shows that it inks nothing.
  EXPECT_EQ(PrintEvents(run), (std::vector<std::string>{PrintEvent(1, 1, ""), PrintEvent(1, 1 + step, "5")}));
  EXPECT_EQ(run.At(3, 5), kWhite);
}

TEST(TextOutput, HelpAndHeadGoToTheHelpListAndTheCaption) {
  DrawingRun run;
  // Five lines give four events: the assignment to ER adds none, and the last caption carries ER's
  // value.
  run.Run({"PRINT HELP 5", "HELP 2*3", "HEAD 2+2", "ER = \"тема\"", "PRINT HEADER"});
  const std::vector<std::string> expected = {
      JsonObject().Text("type", "help").Text("text", "5").Str(),
      JsonObject().Text("type", "help").Text("text", "6").Str(),
      JsonObject().Text("type", "caption").Text("text", "4").Str(),
      JsonObject().Text("type", "caption").Text("text", Utf8ToCp1251("тема")).Str(),
  };
  EXPECT_EQ(run.host.Events(), expected);
  EXPECT_EQ(run.host.Caption(), Utf8ToCp1251("тема"));
  EXPECT_EQ(run.session.textY, 1);  // nothing printed
}

TEST(TextOutput, TextIsOpaqueOnTheBrushColour) {
  DrawingRun run;
  // The yellow box is drawn first; each PRINT then lands on a brush colour set by a different
  // statement (CLS, PAINT, ARC).
  run.Run({"CLS \"BLUE\"", "COLOR \"YELLOW\"", "BOX 0:0 TO 300:300", "PRINT \"W\"", "PAINT 255 TO 600:600",
           "PRINT \"W\" TO 10:100", "ARC NW 5 TO 700:700", "PRINT \"W\" TO 10:200"});
  const int width = run.Canvas().TextWidth("W");
  EXPECT_EQ(run.At(2, 2), kBlue);           // the CLS colour, on the yellow box
  EXPECT_EQ(run.At(1 + width + 1, 2), 0xFFFF00u);  // just right of the text: the box
  EXPECT_EQ(run.At(11, 101), kRed);         // the PAINT colour
  EXPECT_EQ(run.At(11, 201), kWhite);       // ARC leaves the brush white
  // The glyphs take the text colour COLOR set.
  bool yellowInk = false;
  for (int y = 100; y < 115; ++y)
    for (int x = 10; x < 10 + width; ++x) yellowInk = yellowInk || run.At(x, y) == 0xFFFF00u;
  EXPECT_TRUE(yellowInk);
}

TEST(TextOutput, FontChangesTheLineStep) {
  DrawingRun run;
  run.Run({"FONT \"40\"", "PRINT 1", "PRINT 2"});
  // The step is measured again after FONT, so the expected positions follow the 40-point height.
  const int step = run.Canvas().TextHeight("A") + 1;
  EXPECT_GT(step, StartLineStep());
  EXPECT_EQ(PrintEvents(run), (std::vector<std::string>{PrintEvent(1, 1, "1"), PrintEvent(1, 1 + step, "2")}));
}

TEST(TextOutput, CursorWrapsAroundAtTheEndOfItsRange) {
  const int step = StartLineStep();
  DrawingRun run;
  // The y starts at INT_MAX, so the next line's y wraps around: computed in unsigned arithmetic
  // and cast back, it is INT_MIN + step - 1.
  run.Run({"PRINT 1 TO 0:2147483647", "PRINT 2"});
  EXPECT_EQ(PrintEvents(run), (std::vector<std::string>{PrintEvent(0, 2147483647, "1"),
                                                        PrintEvent(1, static_cast<int>(2147483647u + step), "2")}));
}

}  // namespace
}  // namespace tavi::test
