#pragma once
// The debug grid: both element lines as they stand in their buffers, column by column under a
// ruler, with every misplaced blank, decimal point, exponent sign and checksum digit marked.

#include "platform/device_context.h"
#include "tle/element_line.h"

namespace paint {

// Paints the grid over the whole client rectangle. It reads indices 0 to 68 of both lines and
// changes nothing.
void DrawDebugGrid(platform::CDC& dc, platform::ClientRect rect, const tle::LineBuffer& line1,
                   const tle::LineBuffer& line2);

}  // namespace paint
