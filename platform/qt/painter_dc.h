#pragma once
// The Qt backend's device context: it draws on a QPainter, setting each text from its font's raw
// glyphs. The backend's panel control makes one for every paint.

#include <QFont>     // QFont
#include <QRawFont>  // QRawFont

#include "platform/device_context.h"

class QPainter;

namespace platform {

// A font as Qt holds it, with the measures that the painters read, taken once: Qt looks the font
// engine up again for each of them.
struct CFont::Handle {
  QFont font;
  QRawFont glyphs;
  TextMetrics metrics{};
  int ascent = 0;  // from the top of the cell down to the baseline
};

// The CFont of a font that Qt has chosen already, such as a painter's own.
CFont FontOf(const QFont& font);

// Draws on a painter that lives at least as long as the context, starting with the painter's
// font.
class CPainterDC final : public CDC {
 public:
  explicit CPainterDC(QPainter& painter);
  ~CPainterDC() override = default;
  CPainterDC(const CPainterDC&) = delete;
  CPainterDC& operator=(const CPainterDC&) = delete;
  CPainterDC(CPainterDC&&) = delete;
  CPainterDC& operator=(CPainterDC&&) = delete;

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
  QPainter& m_painter;
  CFont m_stockFont;
  CFont* m_font = &m_stockFont;
  COLORREF m_textColour = kColours.black;
  COLORREF m_bkColour = kColours.white;
};

}  // namespace platform
