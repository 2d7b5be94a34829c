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
  // Draws over the panel, whose client rectangle is `client`.
  virtual void Paint(CDC& dc, const ClientRect& client) const = 0;
  // What the panel shows, in words for screen readers; empty while it shows nothing painted.
  virtual CString PaintedText() const = 0;
  // The tooltip of the point (x, y) of the client area, in pixels; empty where there is none.
  virtual CString ToolTipAt(int x, int y) const = 0;

 protected:
  CPanelPainter() = default;
  ~CPanelPainter() = default;
  CPanelPainter(const CPanelPainter&) = default;
  CPanelPainter(CPanelPainter&&) = default;
  CPanelPainter& operator=(const CPanelPainter&) = default;
  CPanelPainter& operator=(CPanelPainter&&) = default;
};

}  // namespace platform
