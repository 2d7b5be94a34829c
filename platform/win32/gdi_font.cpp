#include "platform/win32/gdi_font.h"

#include "platform/win32/wide_text.h"

namespace platform::win32 {

// A positive height asks for the character cell, ascent plus descent.
CGdiObject<HFONT> MakeGdiFont(const FontDescription& font) {
  return CGdiObject<HFONT>(::CreateFontW(font.cellHeight, 0, 0, 0, font.weight, FALSE, FALSE, FALSE,
                                         ANSI_CHARSET, OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS,
                                         PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, Wide(font.face)));
}

}  // namespace platform::win32
