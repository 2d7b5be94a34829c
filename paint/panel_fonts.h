#pragma once
// The fonts of the painted panels, their heights for 96 dpi. Each painter makes its fonts anew
// for every paint, at the display's dpi, and destroys them before it returns.

#include "platform/device_context.h"

namespace paint {

struct PanelFont {
  const char16_t* face;
  int cellHeight;  // pixels at 96 dpi, ascent plus descent
  int weight;      // 400 normal, 700 bold, 800 extra bold
};

// The ruler's column numbers.
inline constexpr PanelFont kSmallFont{u"Arial", 12, 400};
// The characters of both grids.
inline constexpr PanelFont kBoldFont{u"Arial", 19, 700};
// The status badge's word.
inline constexpr PanelFont kBadgeFont{u"Arial", 20, 800};

inline platform::CFont CreatePanelFont(const PanelFont& font, int dpi) {
  return platform::CFont(font.face, platform::ScaleToDpi(font.cellHeight, dpi), font.weight);
}

}  // namespace paint
