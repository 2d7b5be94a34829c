/*
 * Creates fonts and draws and measures text through GDI's wide calls; measures are those of the
 * font selected at that moment.
 */
#include "platform/win32/device_context.h"

#include "platform/win32/wide_text.h"

namespace platform::win32 {

// A positive height is the cell's, a negative one the em square's; width 0 lets Windows choose.
CFont::CFont(const CString& face, int cellHeight, int weight)
    : m_font(CreateFontW(cellHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                         OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                         FF_SWISS | DEFAULT_PITCH, Wide(face))) {}

void CDC::TextOut(int x, int y, const CString& text) {
  ::TextOutW(m_dc, x, y, Wide(text), text.GetLength());
}

TextMetrics CDC::GetTextMetrics() const {
  // Zeroed, so a failed query yields zero measures.
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(m_dc, &metrics);
  return {static_cast<int>(metrics.tmHeight), static_cast<int>(metrics.tmInternalLeading)};
}

}  // namespace platform::win32
