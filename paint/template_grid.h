#pragma once
// The template grid: the built-in AO-91 element set under the same ruler and in the same columns
// as the debug grid, all black on white, for comparison.

#include "platform/device_context.h"

namespace paint {

// Paints the grid over the whole client rectangle; the same picture on every paint.
void DrawTemplateGrid(platform::CDC& dc, platform::ClientRect rect);

}  // namespace paint
