#pragma once
// What each painted panel shows, as the dialog holds it at the moment the panel paints or is
// asked for its words. A panel keeps none of it: it asks the window it stands in anew each time
// (platform/panel_site.h), so nothing of a panel's points into the dialog while it is torn down.

#include <cstddef>  // std::ptrdiff_t
#include <variant>  // std::variant

#include "tle/element_line.h"

namespace paint {

// The debug grid's: both element lines as they stand in their buffers.
struct DebugGridState {
  const tle::LineBuffer& line1;
  const tle::LineBuffer& line2;
};

// The status badge's.
struct StatusBadgeState {
  std::ptrdiff_t tleLength;  // characters of the edit text as last exchanged, line breaks included
  bool valid;                // the verdict of the last check
};

// The template grid's: nothing, as it always shows the built-in set.
struct TemplateGridState {};

// A view valid for one paint or one question: the references are the dialog's own members.
using PanelState = std::variant<DebugGridState, StatusBadgeState, TemplateGridState>;

}  // namespace paint
