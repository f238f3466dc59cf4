// The geometry of the window's work area: how the result panel PnPict, the editor MmProg, the
// help list MmHelp, the variable table Vars and the splitter BtSplit follow the client size and
// the settings a program makes with SET. Plain arithmetic on rectangles, without widgets, so
// that the Qt window and the headless window of tavi-run lay out alike.
#pragma once

#include "host/host.h"

namespace tavi {

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const Bounds&, const Bounds&) = default;
};

// The toolbar's speed buttons (BtNew and its row): their top and height.
inline constexpr int kToolbarTop = 3;
inline constexpr int kToolbarButtonHeight = 28;
// Where the program view and SET PROG put the result panel: 5 pixels in, below the toolbar.
inline constexpr int kPanelLeftBelowToolbar = 5;
inline constexpr int kPanelTopBelowToolbar = kToolbarTop + kToolbarButtonHeight + 5;  // 36

// The controls whose bounds the layout rules set, with the window's design values.
struct WorkAreaLayout {
  Size client{442, 326};           // the window's client area
  Bounds pict{4, 36, 421, 283};    // PnPict
  Bounds prog{4, 34, 433, 287};    // MmProg
  Bounds help{104, 34, 333, 287};  // MmHelp
  Bounds vars{244, 36, 202, 277};  // Vars
  int splitLeft = 408;             // BtSplit (its top and size never change)
  bool helpVisible = false;        // MmHelp is shown

  friend bool operator==(const WorkAreaLayout&, const WorkAreaLayout&) = default;
};

// The window's resize rules, in their order, for the current client size: the panels fill
// the work area below the toolbar (PnPict keeps its left as the margin on every side but the
// top), the help list keeps its width at the right edge, the editor ends where the visible help
// begins, Vars floats 33 pixels in from the right edge and is 33 pixels shorter, and PnPict
// ends up exactly as wide as the editor. A width or height below 0 is held at 0, as the
// toolkit holds a control's size.
void ResizeWorkArea(WorkAreaLayout& layout);

// A new client size (SET MID, BIG, HALF, MAX): the rules run only when the size changed,
// since the window hears of no resize otherwise.
void ChangeClientSize(WorkAreaLayout& layout, Size client);

// SET FULL: PnPict at the window's origin, the client area the whole screen (the border is
// gone), then the resize rules, whether or not the size changed.
void LayOutFullScreen(WorkAreaLayout& layout, Size screen);

// SET NOFRAME: PnPict covers the whole client area (the toolbar included).
void FillClientWithPanel(WorkAreaLayout& layout);

// SET PROF: PnPict rises to the toolbar's top and reaches 4 pixels short of the right and
// bottom edges; its left stays.
void SpreadPanelOverToolbar(WorkAreaLayout& layout);

// SET PROG: PnPict back below the toolbar at (5, 36), then the resize rules.
void PlacePanelBelowToolbar(WorkAreaLayout& layout);

}  // namespace tavi
