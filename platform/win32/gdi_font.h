#pragma once
// The GDI font of a font description. The program asks for every font it makes with the same
// arguments but face, cell height and weight: not italic, underlined or struck out, the ANSI
// character set, device precision, proof quality, the Swiss family with the default pitch.

#include <windows.h>

#include "platform/font_description.h"
#include "platform/win32/gdi_object.h"

namespace platform::win32 {

// The font described, its cell as many pixels as the description gives; null when the system
// cannot make it.
CGdiObject<HFONT> MakeGdiFont(const FontDescription& font);

}  // namespace platform::win32
