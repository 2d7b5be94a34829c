#pragma once
// Rectangles and sizes in dialog units as Qt's, in pixels.

#include <QRect>  // QRect
#include <QSize>  // QSize

#include "platform/dialog_units.h"

namespace platform {

// A rectangle in dialog units (x, y, width, height) in pixels. Each corner is mapped on its
// own, as the dialog manager does, so the width can differ by one from a mapped width.
QRect MapDialogRect(int x, int y, int cx, int cy);

// The size of a client area given in dialog units.
QSize MapDialogSize(int cx, int cy);

}  // namespace platform
