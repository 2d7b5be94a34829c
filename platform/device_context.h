#pragma once
// A device context in the manner of the Windows graphics interface, drawn through QPainter: the
// few operations that the panel painters use, and the defaults they rely on and never change
// (an opaque text background, text placed by the top left corner of its cell, a black pen one
// pixel wide and a white brush, coordinates in pixels).

#include <QFont>     // QFont
#include <QRawFont>  // QRawFont
#include <QString>   // QString
#include <cstdint>   // std::uint32_t

class QPainter;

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

// A panel's client rectangle in pixels; right and bottom lie just outside it.
struct ClientRect {
  int left;
  int top;
  int right;
  int bottom;
};

// A font chosen by its character-cell height, as Windows fonts with a positive height are: the
// largest pixel size whose ascent plus descent fits the height. The em height is that pixel
// size, so the internal leading is the cell height less the pixel size.
class CFont {
 public:
  CFont(const QString& face, int cellHeight, int weight);
  explicit CFont(const QFont& font);

  const QFont& Font() const { return m_font; }
  const QRawFont& Glyphs() const { return m_glyphs; }
  TextMetrics Metrics() const { return m_metrics; }
  // From the top of the cell down to the baseline.
  int Ascent() const { return m_ascent; }

 private:
  QFont m_font;
  QRawFont m_glyphs;
  TextMetrics m_metrics{};
  int m_ascent = 0;
};

// Draws on a painter that lives at least as long as the context. It starts with the painter's
// font selected, black text on white.
class CDC {
 public:
  explicit CDC(QPainter& painter);
  ~CDC() = default;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // Selects `font` for the text that follows and returns the font it replaces. The font must
  // stay alive while it is selected.
  CFont* SelectObject(CFont& font);
  void SetTextColor(COLORREF colour);
  void SetBkColor(COLORREF colour);
  // Draws `text` with the top left corner of its cell at (x, y), over a box of the background
  // colour as wide as the text's advance and as high as the font's cell. An empty text draws
  // nothing at all. The glyphs stand side by side by their advances, without kerning.
  void TextOut(int x, int y, const QString& text);
  TextMetrics GetTextMetrics() const;
  // A black outline over columns left to right - 1 and rows top to bottom - 1, filled with white.
  void Rectangle(int left, int top, int right, int bottom);

 private:
  QPainter& m_painter;
  CFont m_stockFont;
  CFont* m_font = &m_stockFont;
  COLORREF m_textColour = kColours.black;
  COLORREF m_bkColour = kColours.white;
};

}  // namespace platform
