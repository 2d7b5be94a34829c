#pragma once
// Where the cells of a grid panel stand at the dialog's font, for the tests that look at its
// pixels on any backend.

#include "paint/grid_frame.h"

namespace test_support {

// Pitches 13 (12 + 1) and 21 (19 + 2), cells of 925 / 68 pixels.
inline constexpr paint::GridGeometry kGridGeometry{.firstColumnX = 15,
                                                   .cellWidth = 13,
                                                   .rulerTop = 13,
                                                   .line1Top = 34,
                                                   .line2Top = 55,
                                                   .rowPitch = 21};
// The bold font's cell, as high as each cell's text box.
inline constexpr int kCellHeight = 19;

}  // namespace test_support
