#include "platform/win32/gdi_dc.h"

#include <cstddef>  // std::size_t
#include <map>      // std::map
#include <memory>   // std::make_unique
#include <string>   // std::u16string
#include <tuple>    // std::tuple
#include <utility>  // std::move
#include <vector>   // std::vector

#include "platform/win32/gdi_font.h"
#include "platform/win32/gdi_object.h"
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
  const win32::CMemoryDc screen(::CreateCompatibleDC(nullptr));
  const win32::CSelection selection(screen.Get(), font);
  return MetricsOf(screen.Get());
}

// The font selected in `dc` as the context's own, which the context keeps. Its measures are
// taken only when asked for, as a kept font's are: few paints ask for them.
CFont LentFont(HDC dc) {
  auto handle = std::make_unique<CFont::Handle>();
  handle->font = static_cast<HFONT>(::GetCurrentObject(dc, OBJ_FONT));
  handle->metrics = &handle->lentMetrics;
  return CFont(std::move(handle));
}

struct CKeptFont {
  win32::CGdiObject<HFONT> font;
  std::optional<TextMetrics> metrics;
};

// The font described, made when first asked for and deleted as the program ends. The painters
// ask for the same few fonts at every paint, and Wine's GDI takes some 40 us to make, select and
// delete each. Painting happens on one thread.
CKeptFont& KeptFont(const FontDescription& described) {
  static std::map<std::tuple<std::u16string, int, int>, CKeptFont> kept;
  CKeptFont& font = kept[{std::u16string(described.face), described.cellHeight, described.weight}];
  if (font.font.Get() == nullptr) font.font = win32::MakeGdiFont(described);
  return font;
}

// The distance from each character of `text` to the next as it stands in its cell: within a
// cell its advance, as TextOutW would set it; from a cell's last character, the rest of the
// cell.
std::vector<INT> DistancesInCells(HDC dc, const CString& text, int cellWidth,
                                  int charactersPerCell) {
  const int length = text.GetLength();
  std::vector<INT> distances(static_cast<std::size_t>(length), cellWidth);
  if (charactersPerCell == 1) return distances;
  std::vector<INT> extents(distances.size());  // each character's end from the text's start
  SIZE size{};
  ::GetTextExtentExPointW(dc, win32::Wide(text), length, 0, nullptr, extents.data(), &size);
  int origin = 0;  // of the character, from the text's start
  for (int index = 0; index < length; ++index) {
    const auto at = static_cast<std::size_t>(index);
    const int advance = extents[at] - (index == 0 ? 0 : extents[at - 1]);
    const bool endsCell = (index + 1) % charactersPerCell == 0 || index + 1 == length;
    const int next = endsCell ? (index / charactersPerCell + 1) * cellWidth : origin + advance;
    distances[at] = next - origin;
    origin = next;
  }
  return distances;
}

}  // namespace

CFont::CFont(const FontDescription& font) : m_handle(std::make_unique<Handle>()) {
  CKeptFont& kept = KeptFont(font);
  m_handle->font = kept.font.Get();
  m_handle->metrics = &kept.metrics;
}

CFont::CFont(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}

CFont::~CFont() = default;
CFont::CFont(CFont&& other) noexcept = default;
CFont& CFont::operator=(CFont&& other) noexcept = default;

// The grids take their pitches from here rather than from the context, so that a paint selects
// no font only to measure it: under Wine each selection rereads the X resources (below).
TextMetrics CFont::Metrics() const {
  std::optional<TextMetrics>& metrics = *m_handle->metrics;
  if (!metrics) metrics = ScreenMetrics(m_handle->font);
  return *metrics;
}

namespace win32 {

// The state is saved and given back piece by piece, not with SaveDC and RestoreDC: under Wine
// each selection of a font asks the X server's resources for its antialiasing, which Xlib reads
// from files anew when the server has none, and RestoreDC selects the font again even when the
// paint left it as it was.
CGdiDC::CGdiDC(HDC dc)
    : m_dc(dc),
      m_found{.bkMode = ::GetBkMode(dc),
              .textAlign = ::GetTextAlign(dc),
              .textColour = ::GetTextColor(dc),
              .bkColour = ::GetBkColor(dc),
              .pen = ::GetCurrentObject(dc, OBJ_PEN),
              .brush = ::GetCurrentObject(dc, OBJ_BRUSH)},
      m_stockFont(LentFont(dc)),
      m_selectedFont(m_stockFont.GetHandle().font) {
  ::SetBkMode(m_dc, OPAQUE);
  ::SetTextAlign(m_dc, TA_TOP | TA_LEFT | TA_NOUPDATECP);
  ::SetTextColor(m_dc, m_textColour);
  ::SetBkColor(m_dc, m_bkColour);
  ::SelectObject(m_dc, ::GetStockObject(BLACK_PEN));
  ::SelectObject(m_dc, ::GetStockObject(WHITE_BRUSH));
}

CGdiDC::~CGdiDC() {
  if (m_selectedFont != m_stockFont.GetHandle().font) {
    ::SelectObject(m_dc, m_stockFont.GetHandle().font);
  }
  ::SetBkMode(m_dc, m_found.bkMode);
  ::SetTextAlign(m_dc, m_found.textAlign);
  ::SetTextColor(m_dc, m_found.textColour);
  ::SetBkColor(m_dc, m_found.bkColour);
  ::SelectObject(m_dc, m_found.pen);
  ::SelectObject(m_dc, m_found.brush);
}

CFont* CGdiDC::SelectObject(CFont& font) {
  // Selecting the font that is in already would cost as much as a new one.
  if (font.GetHandle().font != m_selectedFont) {
    m_selectedFont = font.GetHandle().font;
    ::SelectObject(m_dc, m_selectedFont);
  }
  CFont* previous = m_font;
  m_font = &font;
  return previous;
}

// The grids give each cell its colours and then black on white again; only a change reaches
// the context.
void CGdiDC::SetTextColor(COLORREF colour) {
  if (colour == m_textColour) return;
  m_textColour = colour;
  ::SetTextColor(m_dc, colour);
}

void CGdiDC::SetBkColor(COLORREF colour) {
  if (colour == m_bkColour) return;
  m_bkColour = colour;
  ::SetBkColor(m_dc, colour);
}

// With an opaque background mode, TextOutW fills the box that the text's advance and the
// font's cell make before it draws the glyphs.
void CGdiDC::TextOut(int x, int y, const CString& text) {
  if (text.IsEmpty()) return;
  ::TextOutW(m_dc, x, y, Wide(text), text.GetLength());
}

// ExtTextOutW sets each glyph the given distance after the one before, and in an opaque
// background mode fills the box those distances make. The grids give each stretch of unmarked
// cells, and their ruler, as one such text: under Wine each text output costs as much as a
// dozen characters in one.
void CGdiDC::TextOutInCells(int x, int y, const CString& text, int cellWidth,
                            int charactersPerCell) {
  if (text.IsEmpty() || charactersPerCell < 1) return;
  const std::vector<INT> distances = DistancesInCells(m_dc, text, cellWidth, charactersPerCell);
  ::ExtTextOutW(m_dc, x, y, 0, nullptr, Wide(text), static_cast<UINT>(text.GetLength()),
                distances.data());
}

TextMetrics CGdiDC::GetTextMetrics() const { return MetricsOf(m_dc); }

int CGdiDC::GetTextExtent(const CString& text) const {
  SIZE size{};
  ::GetTextExtentPoint32W(m_dc, Wide(text), text.GetLength(), &size);
  return static_cast<int>(size.cx);
}

// The stock pen draws a one-pixel outline; a wider one is drawn inside the rectangle, as the one
// pixel is.
void CGdiDC::Rectangle(int left, int top, int right, int bottom, int outline) {
  if (right <= left || bottom <= top) return;
  if (outline <= 1) {
    ::Rectangle(m_dc, left, top, right, bottom);
    return;
  }
  const CGdiObject<HPEN> pen(::CreatePen(PS_INSIDEFRAME, outline, kColours.black));
  const CSelection selection(m_dc, pen.Get());
  ::Rectangle(m_dc, left, top, right, bottom);
}

}  // namespace win32
}  // namespace platform
