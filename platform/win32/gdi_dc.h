#pragma once
// The Windows backend's device context: the painters' calls on a GDI device context that it
// borrows. Fonts are GDI fonts made by CreateFontW; a positive height there asks for the
// character cell, which is the height the painters give.

#include <windows.h>

// The names of the context's operations, which <windows.h> takes for its A and W calls; those
// are called here by their W names.
#undef TextOut
#undef GetTextMetrics

#include <optional>  // std::optional

#include "platform/device_context.h"

namespace platform {

// A GDI font: one that the backend keeps for the program's life, or one lent by the context it
// is selected in. A kept font's measures are taken when first asked for, once: a paint reads
// them from the context it draws on, and a screen context made only to measure costs as much
// as a panel's text.
struct CFont::Handle {
  HFONT font = nullptr;
  std::optional<TextMetrics>* metrics = nullptr;  // the kept font's, or `lentMetrics`
  std::optional<TextMetrics> lentMetrics;
};

namespace win32 {

// Draws on `dc` for as long as the object lives: it starts with the context's own font, black
// text on an opaque white background placed by the top left corner of its cell, a black pen and
// a white brush, and leaves the context as it found it.
class CGdiDC final : public CDC {
 public:
  explicit CGdiDC(HDC dc);
  ~CGdiDC() override;
  CGdiDC(const CGdiDC&) = delete;
  CGdiDC& operator=(const CGdiDC&) = delete;
  CGdiDC(CGdiDC&&) = delete;
  CGdiDC& operator=(CGdiDC&&) = delete;

  CFont* SelectObject(CFont& font) override;
  void SetTextColor(COLORREF colour) override;
  void SetBkColor(COLORREF colour) override;
  void TextOut(int x, int y, const CString& text) override;
  void TextOutInCells(int x, int y, const CString& text, int cellWidth,
                      int charactersPerCell) override;
  [[nodiscard]] TextMetrics GetTextMetrics() const override;
  [[nodiscard]] int GetTextExtent(const CString& text) const override;
  void Rectangle(int left, int top, int right, int bottom, int outline) override;

 private:
  // What the context had of what this one sets, given back as it ends.
  struct CFoundState {
    int bkMode;
    UINT textAlign;
    COLORREF textColour;
    COLORREF bkColour;
    HGDIOBJ pen;
    HGDIOBJ brush;
  };

  HDC m_dc;
  CFoundState m_found;
  CFont m_stockFont;
  CFont* m_font = &m_stockFont;
  HFONT m_selectedFont;
  COLORREF m_textColour = kColours.black;
  COLORREF m_bkColour = kColours.white;
};

}  // namespace win32
}  // namespace platform
