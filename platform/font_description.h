#pragma once
// The program's fonts as it asks for them, whichever toolkit makes them: the dialog chooses the
// element-set box's, the painters theirs, and each backend makes what is described.

#include "platform/display_scale.h"

namespace platform {

// A font by its face, the height of its character cell in pixels (ascent plus descent, as a
// positive height asks of CreateFont) and its weight (400 normal, 500 medium, 700 bold, 800
// extra bold). The program's fonts give their cells at 96 dpi; a backend whose toolkit does not
// scale its pixels itself makes them at the display's dpi.
struct FontDescription {
  const char16_t* face;
  int cellHeight;
  int weight;
};

// `font` with its cell at `dpi`.
constexpr FontDescription ScaleToDpi(FontDescription font, int dpi) {
  font.cellHeight = ScaleToDpi(font.cellHeight, dpi);
  return font;
}

}  // namespace platform
