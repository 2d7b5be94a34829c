#pragma once
// What a painted panel of a dialog asks of the program: the backend shows the panel's text from
// the template as a static control does, then calls Paint to draw over it, on every paint. The
// painter holds no state of its own worth keeping: it reads what it paints from its window at
// that moment, so that nothing it keeps points into a dialog being torn down.

#include "platform/cstring.h"

namespace platform {

class CDC;
struct ClientRect;

class CPanelPainter {
 public:
  virtual ~CPanelPainter() = default;

  // Draws over the panel, whose client rectangle is `client`.
  virtual void Paint(CDC& dc, const ClientRect& client) const = 0;
  // What the panel shows, in words for screen readers; empty while it shows nothing painted.
  [[nodiscard]] virtual CString PaintedText() const = 0;
  // The tooltip of the point (x, y) of the client area `client`, in pixels; empty where there is
  // none. The grids' cells are as wide as the panel allows, hence the rectangle.
  [[nodiscard]] virtual CString ToolTipAt(const ClientRect& client, int x, int y) const = 0;
  // Whether the picture follows the dialog's state. One that does not changes with the panel's
  // size alone, and a backend may leave it as it is when the state changes.
  [[nodiscard]] virtual bool FollowsState() const { return true; }
  // Whether Paint covers the whole panel, so that nothing of the panel's own text shows: a
  // backend may then leave that text undrawn, and the painter starts with any font.
  [[nodiscard]] virtual bool CoversPanel() const { return false; }

 protected:
  CPanelPainter() = default;
  CPanelPainter(const CPanelPainter&) = default;
  CPanelPainter(CPanelPainter&&) = default;
  CPanelPainter& operator=(const CPanelPainter&) = default;
  CPanelPainter& operator=(CPanelPainter&&) = default;
};

// The window that painted panels stand in: it names each panel's painter by the panel's control
// identifier, or none. A backend asks it anew at every paint and every question, so that no
// control keeps a painter while the window is torn down: the window's own part answers none
// once the part that holds the painters is gone.
class CPanelSite {
 public:
  [[nodiscard]] virtual const CPanelPainter* PanelPainter(int controlId) const = 0;

 protected:
  CPanelSite() = default;
  ~CPanelSite() = default;
  CPanelSite(const CPanelSite&) = default;
  CPanelSite(CPanelSite&&) = default;
  CPanelSite& operator=(const CPanelSite&) = default;
  CPanelSite& operator=(CPanelSite&&) = default;
};

}  // namespace platform
