/*
 * Converts rectangles and sizes from dialog units to pixels, each axis by its own conversion.
 */
#include "platform/qt/dialog_units_qt.h"

namespace platform {

QRect MapDialogRect(int x, int y, int cx, int cy) {
  const QPoint topLeft(DialogUnitsToPixelsX(x), DialogUnitsToPixelsY(y));
  // The far edges are mapped from the sums, so controls that share an edge in dialog units share
  // it in pixels too.
  const QPoint bottomRight(DialogUnitsToPixelsX(x + cx), DialogUnitsToPixelsY(y + cy));
  return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

QSize MapDialogSize(int cx, int cy) {
  return QSize(DialogUnitsToPixelsX(cx), DialogUnitsToPixelsY(cy));
}

}  // namespace platform
