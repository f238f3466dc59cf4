// Layout arithmetic of the work area (the window's resize rules and the SET placements).
#include "host/window_layout.h"

#include <algorithm>

namespace tavi {
namespace {

// A size the toolkit accepts for a control.
int Extent(int pixels) { return std::max(0, pixels); }

}  // namespace

void ResizeWorkArea(WorkAreaLayout& layout) {
  Bounds& pict = layout.pict;
  pict.width = Extent(layout.client.width - 2 * pict.left);
  pict.height = Extent(layout.client.height - pict.top - pict.left);
  layout.help.top = pict.top;
  layout.help.height = pict.height;
  layout.help.left = pict.left + pict.width - layout.help.width;
  layout.splitLeft = layout.help.left - 10;
  layout.prog.top = pict.top;
  layout.prog.width = Extent(layout.helpVisible ? layout.help.left - layout.prog.left : pict.width);
  layout.prog.height = pict.height;
  layout.vars.top = pict.top;
  layout.vars.left = pict.left + pict.width - layout.vars.width - 33;
  layout.vars.height = Extent(pict.height - 33);
  // Editor and drawing surface always have the same width, and the visible help is never
  // covered.
  pict.width = layout.prog.width;
}

void ChangeClientSize(WorkAreaLayout& layout, Size client) {
  if (client.width == layout.client.width && client.height == layout.client.height) return;
  layout.client = client;
  ResizeWorkArea(layout);
}

void LayOutFullScreen(WorkAreaLayout& layout, Size screen) {
  layout.pict.left = 0;
  layout.pict.top = 0;
  layout.client = screen;
  ResizeWorkArea(layout);
}

void FillClientWithPanel(WorkAreaLayout& layout) {
  layout.pict = {0, 0, Extent(layout.client.width), Extent(layout.client.height)};
}

void SpreadPanelOverToolbar(WorkAreaLayout& layout) {
  Bounds& pict = layout.pict;
  pict.top = kToolbarTop;
  pict.width = Extent(layout.client.width - pict.left - 4);
  pict.height = Extent(layout.client.height - pict.top - 4);
}

void PlacePanelBelowToolbar(WorkAreaLayout& layout) {
  layout.pict.left = kPanelLeftBelowToolbar;
  layout.pict.top = kPanelTopBelowToolbar;
  ResizeWorkArea(layout);
}

}  // namespace tavi
