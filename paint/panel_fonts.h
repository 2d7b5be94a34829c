#pragma once
// The fonts of the painted panels, their cells at 96 dpi. Each painter makes its fonts anew for
// every paint, at the display's dpi, and destroys them before it returns.

#include "platform/font_description.h"

namespace paint {

// The ruler's column numbers.
inline constexpr platform::FontDescription kSmallFont{u"Arial", 12, 400};
// The characters of both grids.
inline constexpr platform::FontDescription kBoldFont{u"Arial", 19, 700};
// The status badge's word.
inline constexpr platform::FontDescription kBadgeFont{u"Arial", 20, 800};

}  // namespace paint
