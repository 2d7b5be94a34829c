/*
 * Owns a GDI font: the constructor creates the HFONT from a face, a height and a weight, and the
 * destructor deletes it.
 */
#include <windows.h>

#include "platform/device_context.h"

namespace platform {

struct CFont::Handle {
  HFONT font;
};

// CreateFontW matches a positive height against the font's cell height; a negative one would mean
// the character height.
CFont::CFont(const CString& face, int cellHeight, int weight)
    : m_handle(std::make_unique<Handle>(
          Handle{CreateFontW(cellHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH, reinterpret_cast<LPCWSTR>(face.GetString()))})) {}
CFont::CFont(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}
CFont::~CFont() {
  // A font that was moved from holds null and leaves the deleting to the one that took its handle.
  if (m_handle) DeleteObject(m_handle->font);
}
CFont::CFont(CFont&& other) noexcept = default;
CFont& CFont::operator=(CFont&& other) noexcept = default;
TextMetrics CFont::Metrics() const { return {0, 0}; }

}  // namespace platform
