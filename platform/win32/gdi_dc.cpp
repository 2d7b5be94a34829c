#include "platform/win32/gdi_dc.h"

#include <memory>   // std::make_unique
#include <utility>  // std::move

#include "platform/win32/wide_text.h"

namespace platform {
namespace {

TextMetrics MetricsOf(HDC dc) {
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  return {.tmHeight = static_cast<int>(metrics.tmHeight),
          .tmInternalLeading = static_cast<int>(metrics.tmInternalLeading)};
}

// A font's measures as the screen gives them, from a context made for the question.
TextMetrics ScreenMetrics(HFONT font) {
  HDC screen = ::CreateCompatibleDC(nullptr);
  TextMetrics metrics{};
  {
    const win32::CSelection selection(screen, font);
    metrics = MetricsOf(screen);
  }
  ::DeleteDC(screen);
  return metrics;
}

// The font selected in `dc` as the context's own, which the context keeps.
CFont LentFont(HDC dc) {
  auto handle = std::make_unique<CFont::Handle>();
  handle->font = static_cast<HFONT>(::GetCurrentObject(dc, OBJ_FONT));
  handle->metrics = MetricsOf(dc);
  return CFont(std::move(handle));
}

}  // namespace

CFont::CFont(const CString& face, int cellHeight, int weight)
    : m_handle(std::make_unique<Handle>()) {
  m_handle->owned.Reset(::CreateFontW(cellHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE,
                                      ANSI_CHARSET, OUT_DEVICE_PRECIS, CLIP_DEFAULT_PRECIS,
                                      PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, win32::Wide(face)));
  m_handle->font = m_handle->owned.Get();
}

CFont::CFont(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}

CFont::~CFont() = default;
CFont::CFont(CFont&& other) noexcept = default;
CFont& CFont::operator=(CFont&& other) noexcept = default;

TextMetrics CFont::Metrics() const {
  if (!m_handle->metrics) m_handle->metrics = ScreenMetrics(m_handle->font);
  return *m_handle->metrics;
}

namespace win32 {

CGdiDC::CGdiDC(HDC dc) : m_dc(dc), m_savedState(::SaveDC(dc)), m_stockFont(LentFont(dc)) {
  ::SetBkMode(m_dc, OPAQUE);
  ::SetTextAlign(m_dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  ::SetTextColor(m_dc, kColours.black);
  ::SetBkColor(m_dc, kColours.white);
  ::SelectObject(m_dc, ::GetStockObject(BLACK_PEN));
  ::SelectObject(m_dc, ::GetStockObject(WHITE_BRUSH));
}

CGdiDC::~CGdiDC() { ::RestoreDC(m_dc, m_savedState); }

CFont* CGdiDC::SelectObject(CFont& font) {
  ::SelectObject(m_dc, font.GetHandle().font);
  CFont* previous = m_font;
  m_font = &font;
  return previous;
}

void CGdiDC::SetTextColor(COLORREF colour) { ::SetTextColor(m_dc, colour); }

void CGdiDC::SetBkColor(COLORREF colour) { ::SetBkColor(m_dc, colour); }

// With an opaque background mode, TextOutW fills the box that the text's advance and the
// font's cell make before it draws the glyphs.
void CGdiDC::TextOut(int x, int y, const CString& text) {
  if (text.IsEmpty()) return;
  ::TextOutW(m_dc, x, y, Wide(text), text.GetLength());
}

TextMetrics CGdiDC::GetTextMetrics() const { return MetricsOf(m_dc); }

void CGdiDC::Rectangle(int left, int top, int right, int bottom) {
  if (right <= left || bottom <= top) return;
  ::Rectangle(m_dc, left, top, right, bottom);
}

}  // namespace win32
}  // namespace platform
