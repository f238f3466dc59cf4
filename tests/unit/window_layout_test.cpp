// The work area's layout rules and the SET placements, with the window's design numbers.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "host/window_layout.h"

namespace tavi {

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
  return out << "{" << b.left << ", " << b.top << ", " << b.width << " x " << b.height << "}";
}

namespace {

// The design laid out once, as the window first shows: 442 x 326.
WorkAreaLayout Shown() {
  WorkAreaLayout layout;
  ResizeWorkArea(layout);
  return layout;
}

void ShowHelp(WorkAreaLayout& layout) { layout.helpVisible = true; }

struct LayoutCase {
  const char* name;
  std::function<void(WorkAreaLayout&)> arrange;
  Bounds pict;
  Bounds prog;
  Bounds help;
  Bounds vars;
  int splitLeft;
};

TEST(WindowLayout, PanelsFollowTheClientSizeAndTheSetPlacements) {
  const LayoutCase cases[] = {
      {"design size", [](WorkAreaLayout&) {},
       {4, 36, 434, 286}, {4, 36, 434, 286}, {105, 36, 333, 286}, {203, 36, 202, 253}, 95},
      {"BIG", [](WorkAreaLayout& l) { ChangeClientSize(l, {640, 480}); },
       {4, 36, 632, 440}, {4, 36, 632, 440}, {303, 36, 333, 440}, {401, 36, 202, 407}, 293},
      // The help keeps its width at the right edge; editor and panel end where it begins,
      // while Vars is placed by the panel's width before that cut.
      {"BIG with the help shown", [](WorkAreaLayout& l) { ShowHelp(l); ChangeClientSize(l, {640, 480}); },
       {4, 36, 299, 440}, {4, 36, 299, 440}, {303, 36, 333, 440}, {401, 36, 202, 407}, 293},
      {"MID", [](WorkAreaLayout& l) { ChangeClientSize(l, {190, 150}); },
       {4, 36, 182, 110}, {4, 36, 182, 110}, {-147, 36, 333, 110}, {-49, 36, 202, 77}, -157},
      // The help begins left of the editor: the toolkit holds the widths at 0.
      {"MID with the help shown", [](WorkAreaLayout& l) { ShowHelp(l); ChangeClientSize(l, {190, 150}); },
       {4, 36, 0, 110}, {4, 36, 0, 110}, {-147, 36, 333, 110}, {-49, 36, 202, 77}, -157},
      {"HALF of 1024 x 768", [](WorkAreaLayout& l) { ChangeClientSize(l, {512, 384}); },
       {4, 36, 504, 344}, {4, 36, 504, 344}, {175, 36, 333, 344}, {273, 36, 202, 311}, 165},
      {"a client smaller than the margins", [](WorkAreaLayout& l) { ChangeClientSize(l, {5, 20}); },
       {4, 36, 0, 0}, {4, 36, 0, 0}, {-329, 36, 333, 0}, {-231, 36, 202, 0}, -339},
      // Showing the help moves nothing until the size changes.
      {"HELP after BIG, then BIG again", [](WorkAreaLayout& l) {
         ChangeClientSize(l, {640, 480});
         ShowHelp(l);
         ChangeClientSize(l, {640, 480});
       },
       {4, 36, 632, 440}, {4, 36, 632, 440}, {303, 36, 333, 440}, {401, 36, 202, 407}, 293},
      {"HELP after BIG, then MID and BIG", [](WorkAreaLayout& l) {
         ChangeClientSize(l, {640, 480});
         ShowHelp(l);
         ChangeClientSize(l, {190, 150});
         ChangeClientSize(l, {640, 480});
       },
       {4, 36, 299, 440}, {4, 36, 299, 440}, {303, 36, 333, 440}, {401, 36, 202, 407}, 293},
      {"FULL", [](WorkAreaLayout& l) { LayOutFullScreen(l, {1024, 768}); },
       {0, 0, 1024, 768}, {4, 0, 1024, 768}, {691, 0, 333, 768}, {789, 0, 202, 735}, 681},
      {"FULL with the help shown", [](WorkAreaLayout& l) { ShowHelp(l); LayOutFullScreen(l, {1024, 768}); },
       {0, 0, 687, 768}, {4, 0, 687, 768}, {691, 0, 333, 768}, {789, 0, 202, 735}, 681},
      // FULL lays out even when the window already had the screen's size.
      {"HELP, BIG, then FULL on a 640 x 480 screen", [](WorkAreaLayout& l) {
         ChangeClientSize(l, {640, 480});
         ShowHelp(l);
         LayOutFullScreen(l, {640, 480});
       },
       {0, 0, 303, 480}, {4, 0, 303, 480}, {307, 0, 333, 480}, {405, 0, 202, 447}, 297},
      {"NOFRAME", [](WorkAreaLayout& l) { FillClientWithPanel(l); },
       {0, 0, 442, 326}, {4, 36, 434, 286}, {105, 36, 333, 286}, {203, 36, 202, 253}, 95},
      {"PROF", [](WorkAreaLayout& l) { SpreadPanelOverToolbar(l); },
       {4, 3, 434, 319}, {4, 36, 434, 286}, {105, 36, 333, 286}, {203, 36, 202, 253}, 95},
      // After PROF the panel's top of 3 stays through later resizes.
      {"PROF, then BIG", [](WorkAreaLayout& l) { SpreadPanelOverToolbar(l); ChangeClientSize(l, {640, 480}); },
       {4, 3, 632, 473}, {4, 3, 632, 473}, {303, 3, 333, 473}, {401, 3, 202, 440}, 293},
      {"PROG", [](WorkAreaLayout& l) { PlacePanelBelowToolbar(l); },
       {5, 36, 432, 285}, {4, 36, 432, 285}, {104, 36, 333, 285}, {202, 36, 202, 252}, 94},
      {"PROF, then PROG", [](WorkAreaLayout& l) { SpreadPanelOverToolbar(l); PlacePanelBelowToolbar(l); },
       {5, 36, 432, 285}, {4, 36, 432, 285}, {104, 36, 333, 285}, {202, 36, 202, 252}, 94},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    WorkAreaLayout layout = Shown();
    c.arrange(layout);
    EXPECT_EQ(layout.pict, c.pict);
    EXPECT_EQ(layout.prog, c.prog);
    EXPECT_EQ(layout.help, c.help);
    EXPECT_EQ(layout.vars, c.vars);
    EXPECT_EQ(layout.splitLeft, c.splitLeft);
  }
}

TEST(WindowLayout, ClientSizeIsKeptAndTheRulesRunOnlyOnAChange) {
  WorkAreaLayout layout = Shown();
  ChangeClientSize(layout, {640, 480});
  EXPECT_EQ(layout.client.width, 640);
  EXPECT_EQ(layout.client.height, 480);
  // A placement by hand survives a "change" to the same size, as the window hears of none.
  SpreadPanelOverToolbar(layout);
  const WorkAreaLayout spread = layout;
  ChangeClientSize(layout, {640, 480});
  EXPECT_EQ(layout, spread);
  LayOutFullScreen(layout, {800, 600});
  EXPECT_EQ(layout.client.width, 800);
  EXPECT_EQ(layout.client.height, 600);
}

}  // namespace
}  // namespace tavi
