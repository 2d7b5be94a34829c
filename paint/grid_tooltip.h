#pragma once
// What the grids say in words. The tooltip of a cell: where the cell stands, the field of the
// element-set format that holds it, and in the debug grid, what should stand there and what
// stands: the mark's reason for a marked cell, else what the strict check finds in the cell's
// column. And for screen readers, the two lines that a grid shows.

#include "paint/grid_frame.h"
#include "platform/cstring.h"
#include "platform/device_context.h"
#include "tle/element_line.h"

namespace paint {

// The lines of a grid, and whether its cells are marked: true for the debug grid, false for the
// template grid.
struct GridLines {
  const tle::LineBuffer& line1;
  const tle::LineBuffer& line2;
  bool checked;
};

platform::CString GridCellToolTip(const GridLines& grid, GridCell cell);

// The tooltip of the point (x, y) of a grid panel of client rectangle `rect`; empty where no
// cell is.
platform::CString GridToolTipAt(const platform::ClientRect& rect, int x, int y,
                                const GridLines& grid);

// Both lines, one per text line, each byte the Latin-1 character of its code.
platform::CString GridLinesText(const tle::LineBuffer& line1, const tle::LineBuffer& line2);

}  // namespace paint
