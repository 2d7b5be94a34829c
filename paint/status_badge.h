#pragma once
// The status badge: the verdict of the last validation as the word VALID or INVALID, shown once
// the edit text holds more than two characters.

#include <cstddef>  // std::ptrdiff_t

#include "platform/cstring.h"
#include "platform/device_context.h"

namespace paint {

// The badge's word for an edit text of `tleLength` characters (line breaks included) and the
// verdict; empty when no badge is drawn.
platform::CString StatusBadgeText(std::ptrdiff_t tleLength, bool valid);

// Paints the badge at (1, 1) in pixels at 96 dpi, or nothing, leaving the panel's own text in
// view. At 96 dpi the badge does not depend on the panel's size; at any other, its word keeps
// within the panel's width.
void DrawStatusBadge(platform::CDC& dc, platform::ClientRect rect, std::ptrdiff_t tleLength,
                     bool valid);

}  // namespace paint
