#pragma once
// The device context that the panel painters draw through, on the Windows graphics interface:
// fonts by face, cell height and weight, and the few drawing calls that the painters make. A
// context starts as Windows makes it: an opaque text background, text placed by the top left
// corner of its cell, a black pen one pixel wide and a white brush, coordinates in pixels.

#include <windows.h>

#include "platform/cstring.h"
#include "platform/win32/gdi_object.h"

// The names of the context's operations, which <windows.h> takes for its A and W calls; those
// are called here by their W names.
#undef TextOut
#undef GetTextMetrics

namespace platform::win32 {

// The two measures of a font that the painters read.
struct TextMetrics {
  int tmHeight;           // the character cell: ascent plus descent
  int tmInternalLeading;  // the part of the cell above the em square, for accents
};

// A font chosen by the height of its character cell, as the painters ask for theirs.
class CFont {
 public:
  CFont(const CString& face, int cellHeight, int weight);
  HFONT Handle() const { return m_font.Get(); }

 private:
  CGdiObject<HFONT> m_font;
};

// Draws on a context that it borrows; the font selected in it at the start is selected back at
// the end.
class CDC {
 public:
  explicit CDC(HDC dc) : m_dc(dc), m_initialFont(::GetCurrentObject(dc, OBJ_FONT)) {}
  ~CDC() { ::SelectObject(m_dc, m_initialFont); }
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  CDC(CDC&&) = delete;
  CDC& operator=(CDC&&) = delete;

  // The font must outlive its selection.
  void SelectObject(const CFont& font) { ::SelectObject(m_dc, font.Handle()); }
  COLORREF SetTextColor(COLORREF colour) { return ::SetTextColor(m_dc, colour); }
  COLORREF SetBkColor(COLORREF colour) { return ::SetBkColor(m_dc, colour); }
  void TextOut(int x, int y, const CString& text);
  TextMetrics GetTextMetrics() const;
  // Right and bottom lie just outside the rectangle.
  void Rectangle(int left, int top, int right, int bottom) {
    ::Rectangle(m_dc, left, top, right, bottom);
  }

 private:
  HDC m_dc;
  HGDIOBJ m_initialFont;
};

}  // namespace platform::win32
