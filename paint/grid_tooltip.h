#pragma once
// The tooltip of a grid cell: where the cell stands, the field of the element-set format that
// holds it, and in the debug grid, what should stand there and what stands: the mark's reason
// for a marked cell, else what the strict check finds in the cell's column.

#include <QString>  // QString

#include "paint/grid_frame.h"
#include "tle/element_line.h"

namespace paint {

// `checked` is true for the debug grid, whose cells are marked; the template grid's are not.
QString GridCellToolTip(const tle::LineBuffer& line1, const tle::LineBuffer& line2, bool checked,
                        GridCell cell);

}  // namespace paint
