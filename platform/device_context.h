#pragma once
// A device context in the manner of the Windows graphics interface: the few operations that the
// panel painters use, and the defaults they rely on and never change (an opaque text background,
// text placed by the top left corner of its cell, a black pen one pixel wide and a white brush,
// coordinates in pixels). Each backend draws it with its own toolkit: with Qt's painter
// (platform/qt/), or with the Windows graphics calls (platform/win32/).

#include <cstdint>  // std::uint32_t
#include <memory>   // std::unique_ptr

#include "platform/cstring.h"
#include "platform/display_scale.h"
#include "platform/font_description.h"

namespace platform {

// A colour packed as 0x00bbggrr.
using COLORREF = std::uint32_t;

constexpr COLORREF Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return red | (green << 8) | (blue << 16);
}

// The colours of the painted panels.
struct PanelColours {
  COLORREF black;
  COLORREF white;
  COLORREF red;
  COLORREF green;
  COLORREF blue;
  COLORREF yellow;
};

inline constexpr PanelColours kColours{
    .black = Rgb(0, 0, 0),
    .white = Rgb(255, 255, 255),
    .red = Rgb(255, 0, 0),
    .green = Rgb(0, 255, 0),
    .blue = Rgb(0, 0, 255),
    .yellow = Rgb(255, 255, 0),
};

// The two measures of a font that the painters read.
struct TextMetrics {
  int tmHeight;           // the character cell: ascent plus descent
  int tmInternalLeading;  // the part of the cell above the em square, for accents
};

// A panel's client rectangle in pixels; right and bottom lie just outside it. The painters'
// sizes are for 96 dpi and follow the display's `dpi` (platform/display_scale.h); a backend
// whose toolkit scales its pixels itself gives 96.
struct ClientRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int dpi = kBaseDpi;
};

// A font chosen by its character-cell height, as Windows fonts with a positive height are: the
// largest pixel size whose ascent plus descent fits the height. The em height is that pixel
// size, so the internal leading is the cell height less the pixel size.
class CFont {
 public:
  // What the backend makes of a font; only the backend's own code looks inside.
  struct Handle;

  // The font described, its cell as many pixels of the surface as the description gives.
  explicit CFont(const FontDescription& font);
  explicit CFont(std::unique_ptr<Handle> handle);
  ~CFont();
  CFont(CFont&& other) noexcept;
  CFont& operator=(CFont&& other) noexcept;
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;

  [[nodiscard]] TextMetrics Metrics() const;
  [[nodiscard]] const Handle& GetHandle() const { return *m_handle; }

 private:
  std::unique_ptr<Handle> m_handle;
};

// Draws on a surface of the backend's (platform/qt/painter_dc.h). It starts with the surface's
// own font selected, black text on white.
class CDC {
 public:
  virtual ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;
  CDC(CDC&&) = delete;
  CDC& operator=(CDC&&) = delete;

  // Selects `font` for the text that follows and returns the font it replaces. The font must
  // stay alive while it is selected.
  virtual CFont* SelectObject(CFont& font) = 0;
  virtual void SetTextColor(COLORREF colour) = 0;
  virtual void SetBkColor(COLORREF colour) = 0;
  // Draws `text` with the top left corner of its cell at (x, y), over a box of the background
  // colour as wide as the text's advance and as high as the font's cell. An empty text draws
  // nothing at all. The glyphs stand side by side by their advances, without kerning.
  virtual void TextOut(int x, int y, const CString& text) = 0;
  // Draws `text` in cells `cellWidth` apart from (x, y) on, each `charactersPerCell` of its
  // characters in a cell, set from the cell's left edge by their advances, over one box of the
  // background colour as wide as the cells together and as high as the font's cell. Text wider
  // than its cell reaches into the next one. An empty text draws nothing at all.
  virtual void TextOutInCells(int x, int y, const CString& text, int cellWidth,
                              int charactersPerCell) = 0;
  [[nodiscard]] virtual TextMetrics GetTextMetrics() const = 0;
  // The advance of `text` in the selected font, as TextOut sets it: the width of its box.
  [[nodiscard]] virtual int GetTextExtent(const CString& text) const = 0;
  // A black outline `outline` pixels wide (1 or more) inside columns left to right - 1 and rows
  // top to bottom - 1, filled with white.
  virtual void Rectangle(int left, int top, int right, int bottom, int outline) = 0;

 protected:
  CDC() = default;
};

}  // namespace platform
