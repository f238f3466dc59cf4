// TForm1 as SET arranges it: client size, window state, frame, the views and buttons, the
// result view's scrolling and pointer. The placements share their arithmetic with the headless
// window (host/window_layout.h).
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "host/window_layout.h"
#include "workbench/form1.h"
#include "workbench/picture_view.h"
#include "workbench/program_editor.h"
#include "workbench/speed_button.h"
#include "workbench/variable_grid.h"

namespace tavi {
namespace {

// SET SCROLL: the area the scroll box scrolls over; the surface fills its top 768 rows.
constexpr int kScrollWidth = 1024;
constexpr int kScrollHeight = 2048;

constexpr Qt::WindowFlags kFrameFlags = Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint;

Bounds BoundsOf(const QWidget* widget) {
  return {widget->x(), widget->y(), widget->width(), widget->height()};
}

void Place(QWidget* widget, const Bounds& bounds) {
  widget->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

}  // namespace

WorkAreaLayout TForm1::CurrentLayout() const {
  WorkAreaLayout layout;
  layout.client = {width(), height()};
  layout.pict = BoundsOf(PnPict);
  layout.prog = BoundsOf(MmProg);
  layout.help = BoundsOf(MmHelp);
  layout.vars = BoundsOf(Vars);
  layout.splitLeft = BtSplit->x();
  layout.helpVisible = !MmHelp->isHidden();
  return layout;
}

void TForm1::ApplyLayout(const WorkAreaLayout& layout) {
  Place(PnPict, layout.pict);
  Place(MmProg, layout.prog);
  Place(MmHelp, layout.help);
  Place(Vars, layout.vars);
  BtSplit->move(layout.splitLeft, BtSplit->y());
}

// The border: sizeable (no flags), none, or the fixed dialog frame. Changing the flags hides a
// top-level window, so it is shown again in the same state.
void TForm1::SetBorder(Qt::WindowFlags border) {
  const Qt::WindowFlags flags = (windowFlags() & ~kFrameFlags) | border;
  if (border & Qt::MSWindowsFixedSizeDialogHint) {
    setFixedSize(size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (flags == windowFlags()) return;
  const bool visible = isVisible();
  setWindowFlags(flags);
  if (visible) show();
}

void TForm1::HideViewButtons() {
  BtVars->hide();
  BtProg->hide();
  BtHelp->SetDown(false);
  BtHelp->hide();
  BtSplit->hide();
}

void TForm1::SetPictureScrolls(bool scrolls) {
  const Qt::ScrollBarPolicy bars = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  Scr->setHorizontalScrollBarPolicy(bars);
  Scr->setVerticalScrollBarPolicy(bars);
  // Filling the scroll box makes the image as large as what shows; the surface is painted from
  // its top left corner, so the mouse keeps its coordinates.
  Scr->setWidgetResizable(!scrolls);
  if (scrolls) Pict->resize(kScrollWidth, kScrollHeight);
}

void TForm1::Arrange(WindowSetting setting) {
  switch (setting) {
    case WindowSetting::ShowPlayer:
      ShowPlayerPanel();  // workbench/form1_media.cpp
      break;
    case WindowSetting::Minimize:
      showMinimized();
      break;
    case WindowSetting::Maximize:
      showMaximized();
      break;
    case WindowSetting::FullScreen: {
      SetBorder(Qt::FramelessWindowHint);
      PnPict->move(0, 0);
      const QSize screen(ScreenSize().width, ScreenSize().height);
      setGeometry(QRect(QPoint(0, 0), screen));
      SetPictureScrolls(false);
      LayOutNow(screen);
      break;
    }
    case WindowSetting::StayOnTop:
      if (!(windowFlags() & Qt::WindowStaysOnTopHint)) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        show();
      }
      break;
    case WindowSetting::DialogFrame:
      SetBorder(Qt::MSWindowsFixedSizeDialogHint);
      break;
    case WindowSetting::NoFrame: {
      SetBorder(Qt::FramelessWindowHint);
      WorkAreaLayout layout = CurrentLayout();
      FillClientWithPanel(layout);
      ApplyLayout(layout);
      HideViewButtons();
      break;
    }
    case WindowSetting::ProfessionalView: {
      HideViewButtons();
      WorkAreaLayout layout = CurrentLayout();
      SpreadPanelOverToolbar(layout);
      ApplyLayout(layout);
      break;
    }
    case WindowSetting::PictureFills: SetPictureScrolls(false); break;
    case WindowSetting::PictureScrolls: SetPictureScrolls(true); break;
    case WindowSetting::PointerHourglass: Pict->setCursor(Qt::WaitCursor); break;
    case WindowSetting::PointerArrow: Pict->setCursor(Qt::ArrowCursor); break;
    case WindowSetting::PointerCross: Pict->setCursor(Qt::CrossCursor); break;
    case WindowSetting::PointerHidden: Pict->setCursor(Qt::BlankCursor); break;
    case WindowSetting::ShowHelpList:
      MmHelp->show();
      MmHelp->raise();
      MmHelp->setFocus();
      BtHelp->SetDown(true);
      break;
    case WindowSetting::ShowPictureOnly:
      MmHelp->hide();
      MmProg->hide();
      BtHelp->SetDown(false);
      BtProg->SetDown(false);
      BtDoc->SetDown(true);
      break;
    case WindowSetting::ShowProgram: {
      PnPict->move(kPanelLeftBelowToolbar, kPanelTopBelowToolbar);
      SyncEditorFromProgram();
      MmProg->show();
      MmProg->raise();
      BtProg->SetDown(true);
      FormResize();
      break;
    }
  }
}

// A dialog frame keeps the user from resizing, not the program.
void TForm1::SetClientSize(Size client) {
  const QSize wanted(std::max(0, client.width), std::max(0, client.height));
  if (wanted == size()) return;
  if (windowFlags() & Qt::MSWindowsFixedSizeDialogHint) setFixedSize(wanted);
  else resize(wanted);
  LayOutNow(wanted);
}

// The resize rules for a size just asked for, at once, so that SCRL and SCRH see it: a hidden
// window hears of its resize only when shown, and the window system may confirm the size later
// (the resize handler then lays out again, to the same result).
void TForm1::LayOutNow(QSize wanted) {
  if (size() == wanted) {
    FormResize();
    return;
  }
  WorkAreaLayout layout = CurrentLayout();
  layout.client = {wanted.width(), wanted.height()};
  ResizeWorkArea(layout);
  ApplyLayout(layout);
}

Size TForm1::ScreenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return Host::ScreenSize();
  return {screen->size().width(), screen->size().height()};
}

}  // namespace tavi
