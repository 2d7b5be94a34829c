#pragma once
// A painted panel from its state: what it draws, what it says to screen readers and what its
// tooltips say. A backend's panel control calls these at each paint and each question, with
// the state that the window gives it then.

#include "paint/panel_state.h"
#include "platform/cstring.h"
#include "platform/device_context.h"

namespace paint {

// Draws the panel over its client rectangle `client`: the grids over the whole of it, the badge
// over the panel's own text.
void PaintPanel(platform::CDC& dc, const platform::ClientRect& client, const PanelState& state);

// What the panel shows, in words for screen readers: a grid's two lines, the badge's word;
// empty while it shows nothing painted.
platform::CString PanelWords(const PanelState& state);

// The tooltip of the point (x, y) of the client area `client`, in pixels; empty where there is
// none. A grid's cell says where it stands and which field holds it, and in the debug grid what
// is wrong there; the badge has none. The grids' cells are as wide as the panel allows, hence
// the rectangle.
platform::CString PanelToolTipAt(const PanelState& state, const platform::ClientRect& client, int x,
                                 int y);

}  // namespace paint
