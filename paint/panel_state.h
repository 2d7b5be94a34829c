#pragma once
// What the painted panels show, as the dialog holds it at the moment they paint or are asked for
// their words. The panels keep none of it: each paint asks the window they stand in anew, so
// nothing of theirs points into the dialog while it is torn down.

#include <cstddef>  // std::ptrdiff_t

#include "tle/element_line.h"

namespace paint {

// A view valid for one paint or one question: the references are the dialog's own members.
struct PanelState {
  const tle::LineBuffer& line1;
  const tle::LineBuffer& line2;
  std::ptrdiff_t tleLength;  // characters of the edit text as last exchanged, line breaks included
  bool valid;                // the verdict of the last check
};

// The window that the panels stand in, which holds what they show.
class CPanelOwner {
 public:
  [[nodiscard]] virtual PanelState GetPanelState() const = 0;

 protected:
  CPanelOwner() = default;
  ~CPanelOwner() = default;
  CPanelOwner(const CPanelOwner&) = default;
  CPanelOwner(CPanelOwner&&) = default;
  CPanelOwner& operator=(const CPanelOwner&) = default;
  CPanelOwner& operator=(CPanelOwner&&) = default;
};

}  // namespace paint
