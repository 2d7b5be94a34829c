#pragma once
// The status badge: the verdict of the last validation as the word VALID or INVALID, shown once
// the edit text holds more than two characters.

#include <QString>  // QString

#include "platform/device_context.h"

namespace paint {

// The badge's word for an edit text of `tleLength` characters (line breaks included) and the
// verdict; empty when no badge is drawn.
QString StatusBadgeText(qsizetype tleLength, bool valid);

// Paints the badge at (1, 1), or nothing, leaving the panel's own text in view. The rectangle is
// not used: the badge does not depend on the panel's size.
void DrawStatusBadge(platform::CDC& dc, platform::ClientRect rect, qsizetype tleLength, bool valid);

}  // namespace paint
