// SET in the Qt window: the work area follows the same rules as in the headless window, and
// the frame, buttons, scrolling and pointer change as the options say.
#include <gtest/gtest.h>

#include <QScrollArea>
#include <functional>
#include <vector>

#include "tests/unit/drawing_support.h"
#include "tools/tavi-run/headless_host.h"
#include "workbench/form1.h"
#include "workbench/picture_view.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"

namespace tavi {
namespace {

struct SettingStep {
  const char* name;
  std::function<void(Host&)> apply;
};

// Each step is applied to both the Qt form and the headless window through the same Host
// interface. Both objects live across all the steps, so the steps build on each other: "BIG again,
// beside the help" runs with the help already shown and after the MID size.
TEST(WindowSettings, ResultPanelSizeMatchesTheHeadlessWindow) {
  test::EnsureGuiApplication();
  TForm1 form({});
  HeadlessHost headless('.', {});
  const std::vector<SettingStep> steps = {
      {"design", [](Host&) {}},
      {"BIG", [](Host& h) { h.SetClientSize({640, 480}); }},
      {"HELP", [](Host& h) { h.Arrange(WindowSetting::ShowHelpList); }},
      {"MID", [](Host& h) { h.SetClientSize({190, 150}); }},
      {"BIG again, beside the help", [](Host& h) { h.SetClientSize({640, 480}); }},
      {"PICT", [](Host& h) { h.Arrange(WindowSetting::ShowPictureOnly); }},
      {"HALF-sized", [](Host& h) { h.SetClientSize({512, 384}); }},
      {"PROF", [](Host& h) { h.Arrange(WindowSetting::ProfessionalView); }},
      {"BIG after PROF", [](Host& h) { h.SetClientSize({640, 480}); }},
      {"PROG", [](Host& h) { h.Arrange(WindowSetting::ShowProgram); }},
      {"NOFRAME", [](Host& h) { h.Arrange(WindowSetting::NoFrame); }},
      {"MID without a frame", [](Host& h) { h.SetClientSize({190, 150}); }},
  };
  for (const SettingStep& step : steps) {
    SCOPED_TRACE(step.name);
    step.apply(form);
    step.apply(headless);
    EXPECT_EQ(form.PictureSize().width, headless.PictureSize().width);
    EXPECT_EQ(form.PictureSize().height, headless.PictureSize().height);
    // The headless window's layout gives the expected panel rectangle. Bounds has left, top, width
    // and height in the same order QRect takes them, so the form's panel must sit exactly where
    // the layout rules put it.
    const Bounds pict = headless.Layout().pict;
    EXPECT_EQ(form.PnPict->geometry(), QRect(pict.left, pict.top, pict.width, pict.height));
  }
}

// The expected layout starts from the design size, as a freshly shown window does, and is then
// laid out over the form's own screen size. This keeps the test independent of the machine's
// screen, while the panel must start at 0,0.
TEST(WindowSettings, FullScreenPutsThePanelAtTheOriginOverTheScreen) {
  test::EnsureGuiApplication();
  TForm1 form({});
  form.Arrange(WindowSetting::FullScreen);
  WorkAreaLayout expected;
  ResizeWorkArea(expected);
  LayOutFullScreen(expected, form.ScreenSize());
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form.PnPict->geometry(), QRect(0, 0, expected.pict.width, expected.pict.height));
  // A resizable scroll area keeps the picture stretched over the whole screen instead of scrolling
  // it.
  EXPECT_TRUE(form.Scr->widgetResizable());
}

TEST(WindowSettings, FramesAndButtonsAndTheSizeableBorderComingBack) {
  test::EnsureGuiApplication();
  TForm1 form({});
  // With the fixed-size hint and equal minimum and maximum sizes, the user cannot drag the dialog
  // frame to a new size.
  form.Arrange(WindowSetting::DialogFrame);
  EXPECT_TRUE(form.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  // The user cannot resize a dialog frame, but the program can.
  form.SetClientSize({640, 480});
  EXPECT_EQ(form.size(), QSize(640, 480));
  // 640 minus the 4-pixel margin on each side leaves 632, the same picture width the layout rules
  // give for BIG.
  EXPECT_EQ(form.PictureSize().width, 632);

  form.Arrange(WindowSetting::ShowHelpList);
  EXPECT_FALSE(form.MmHelp->isHidden());
  EXPECT_TRUE(form.BtHelp->Down());
  // NoFrame drops the dialog's fixed-size hint along with the frame and hides the four view
  // buttons. The panel then covers the whole 640 x 480 client from the origin.
  form.Arrange(WindowSetting::NoFrame);
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_FALSE(form.windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
  for (const QWidget* hidden : {form.BtVars, form.BtProg, form.BtHelp, form.BtSplit}) EXPECT_TRUE(hidden->isHidden());
  EXPECT_FALSE(form.BtHelp->Down());
  EXPECT_FALSE(form.MmHelp->isHidden());  // only the button goes
  EXPECT_EQ(form.PnPict->geometry(), QRect(0, 0, 640, 480));

  // Showing the program view restores the sizeable border.
  form.BtProgClick();
  // Both frame flags must be clear, so the program view leaves neither the frameless nor the fixed
  // dialog state behind.
  EXPECT_FALSE(form.windowFlags() & (Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint));

  form.Arrange(WindowSetting::StayOnTop);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(WindowSettings, ViewsScrollingAndPointer) {
  test::EnsureGuiApplication();
  TForm1 form({});
  form.Arrange(WindowSetting::ShowProgram);
  EXPECT_FALSE(form.MmProg->isHidden());
  EXPECT_TRUE(form.ProgDown());
  // Showing the picture alone hides the help as well as the program, and presses BtDoc in place of
  // the program button.
  form.Arrange(WindowSetting::ShowPictureOnly);
  EXPECT_TRUE(form.MmProg->isHidden());
  EXPECT_TRUE(form.MmHelp->isHidden());
  EXPECT_FALSE(form.ProgDown());
  EXPECT_TRUE(form.BtDoc->Down());

  // Once the scroll area no longer resizes the picture, the picture keeps a fixed 1024 x 2048
  // size, larger than the view, so it can be scrolled.
  form.Arrange(WindowSetting::PictureScrolls);
  EXPECT_FALSE(form.Scr->widgetResizable());
  EXPECT_EQ(form.Pict->size(), QSize(1024, 2048));
  // Filling turns both scroll bars off, because the picture always matches the view.
  form.Arrange(WindowSetting::PictureFills);
  EXPECT_TRUE(form.Scr->widgetResizable());
  EXPECT_EQ(form.Scr->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(form.Scr->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

  // Each pointer setting maps to one Qt cursor shape on the picture widget, and each is checked in
  // turn on the same form.
  const std::pair<WindowSetting, Qt::CursorShape> pointers[] = {
      {WindowSetting::PointerHourglass, Qt::WaitCursor},
      {WindowSetting::PointerArrow, Qt::ArrowCursor},
      {WindowSetting::PointerCross, Qt::CrossCursor},
      {WindowSetting::PointerHidden, Qt::BlankCursor},
  };
  for (const auto& [setting, shape] : pointers) {
    form.Arrange(setting);
    EXPECT_EQ(form.Pict->cursor().shape(), shape);
  }
  // The next run starts with the default pointer.
  form.ShowResultView();
  // Qt sets WA_SetCursor only while a widget has a cursor of its own. Its absence shows that the
  // result view unset the last pointer rather than setting the arrow.
  EXPECT_FALSE(form.Pict->testAttribute(Qt::WA_SetCursor));
}

}  // namespace
}  // namespace tavi
