#include <QColor>           // QColor
#include <QFontInfo>        // QFontInfo
#include <QFontMetrics>     // QFontMetrics
#include <QGlyphRun>        // QGlyphRun
#include <QPainter>         // QPainter
#include <QPoint>           // QPoint
#include <QRect>            // QRect
#include <QString>          // QString
#include <QStringView>      // QStringView
#include <QVarLengthArray>  // QVarLengthArray
#include <algorithm>        // std::clamp, std::min

#include "platform/qt/painter_dc.h"

namespace platform {
namespace {

int CellHeight(const QFontMetrics& measures) { return measures.ascent() + measures.descent(); }

// Qt rounds ascent and descent to whole pixels, so the cell is found by trying pixel sizes: the
// cell height itself always overshoots, and each smaller size is tried until the cell fits.
QFont FontForCell(const QString& face, int cellHeight, int weight) {
  QFont font(face);
  font.setWeight(static_cast<QFont::Weight>(weight));
  for (int pixels = cellHeight; pixels > 1; --pixels) {
    font.setPixelSize(pixels);
    if (CellHeight(QFontMetrics(font)) <= cellHeight) break;
  }
  return font;
}

// The glyphs of a text and their pen positions along the baseline, from 0.
struct GlyphLine {
  QVarLengthArray<quint32, 8> glyphs;
  QVarLengthArray<QPointF, 8> positions;
  qreal width = 0;
};

// Maps characters to glyphs one to one and sets each glyph after the advance of the one before:
// no shaping and no kerning, which is also what keeps a paint of some four hundred texts fast.
GlyphLine LayOutGlyphs(const QRawFont& font, QStringView text) {
  GlyphLine line;
  int count = static_cast<int>(text.size());
  line.glyphs.resize(count);
  font.glyphIndexesForChars(text.data(), count, line.glyphs.data(), &count);
  line.glyphs.resize(count);
  line.positions.resize(count);
  font.advancesForGlyphIndexes(line.glyphs.constData(), line.positions.data(), count);
  for (QPointF& position : line.positions) {
    const qreal advance = position.x();
    position = QPointF(line.width, 0);
    line.width += advance;
  }
  return line;
}

QColor ToQColor(COLORREF colour) {
  const auto channel = [colour](int shift) { return static_cast<int>((colour >> shift) & 0xFF); };
  return QColor(channel(0), channel(8), channel(16));
}

// The colours a text is drawn in.
struct TextColours {
  COLORREF ink;
  COLORREF background;
};

// Fills the box behind the glyphs, as wide as the line and as high as the font's cell, then
// draws them with the top left corner of the cell at `at`.
void DrawGlyphLine(QPainter& painter, const CFont::Handle& font, QPoint at, const GlyphLine& line,
                   TextColours colours) {
  painter.fillRect(at.x(), at.y(), qRound(line.width), font.metrics.tmHeight,
                   ToQColor(colours.background));
  QGlyphRun run;
  run.setRawFont(font.glyphs);
  run.setRawData(line.glyphs.constData(), line.positions.constData(),
                 static_cast<int>(line.glyphs.size()));
  painter.setPen(ToQColor(colours.ink));
  painter.drawGlyphRun(QPointF(at.x(), at.y() + font.ascent), run);
}

}  // namespace

CFont FontOf(const QFont& font) {
  auto handle = std::make_unique<CFont::Handle>();
  handle->font = font;
  handle->glyphs = QRawFont::fromFont(font);
  const QFontMetrics measures(font);
  const int cell = CellHeight(measures);
  handle->metrics = {.tmHeight = cell, .tmInternalLeading = cell - QFontInfo(font).pixelSize()};
  handle->ascent = measures.ascent();
  return CFont(std::move(handle));
}

CFont::CFont(const FontDescription& font)
    : CFont(FontOf(FontForCell(QString::fromUtf16(font.face), font.cellHeight, font.weight))) {}

CFont::CFont(std::unique_ptr<Handle> handle) : m_handle(std::move(handle)) {}

CFont::~CFont() = default;
CFont::CFont(CFont&& other) noexcept = default;
CFont& CFont::operator=(CFont&& other) noexcept = default;

TextMetrics CFont::Metrics() const { return m_handle->metrics; }

CPainterDC::CPainterDC(QPainter& painter)
    : m_painter(painter), m_stockFont(FontOf(painter.font())) {
  m_painter.setRenderHint(QPainter::Antialiasing, false);
}

CFont* CPainterDC::SelectObject(CFont& font) {
  CFont* previous = m_font;
  m_font = &font;  // the painter's own font plays no part: TextOut draws the font's glyphs
  return previous;
}

void CPainterDC::SetTextColor(COLORREF colour) { m_textColour = colour; }

void CPainterDC::SetBkColor(COLORREF colour) { m_bkColour = colour; }

void CPainterDC::TextOut(int x, int y, const CString& text) {
  if (text.IsEmpty()) return;
  const GlyphLine line = LayOutGlyphs(m_font->GetHandle().glyphs, QStringView(text.View()));
  DrawGlyphLine(m_painter, m_font->GetHandle(), QPoint(x, y), line, {m_textColour, m_bkColour});
}

void CPainterDC::TextOutInCells(int x, int y, const CString& text, int cellWidth,
                                int charactersPerCell) {
  if (text.IsEmpty() || charactersPerCell < 1) return;
  GlyphLine line = LayOutGlyphs(m_font->GetHandle().glyphs, QStringView(text.View()));
  // Each cell's characters keep their advances from the cell's left edge.
  qreal cellLeft = 0;
  qreal shift = 0;
  for (qsizetype index = 0; index < line.positions.size(); ++index) {
    if (index % charactersPerCell == 0) {
      shift = cellLeft - line.positions[index].x();
      cellLeft += cellWidth;
    }
    line.positions[index].rx() += shift;
  }
  line.width = cellLeft;
  DrawGlyphLine(m_painter, m_font->GetHandle(), QPoint(x, y), line, {m_textColour, m_bkColour});
}

TextMetrics CPainterDC::GetTextMetrics() const { return m_font->Metrics(); }

int CPainterDC::GetTextExtent(const CString& text) const {
  return qRound(LayOutGlyphs(m_font->GetHandle().glyphs, QStringView(text.View())).width);
}

// The outline is four filled bands, not a pen's stroke: on a display scaled by a fraction a
// one-pixel stroke can fall between the device's pixels and vanish, where a band one pixel wide
// always covers at least one row or column of them.
void CPainterDC::Rectangle(int left, int top, int right, int bottom, int outline) {
  if (right <= left || bottom <= top) return;
  const QRect whole(left, top, right - left, bottom - top);
  const int band = std::clamp(outline, 1, std::min(whole.width(), whole.height()));
  const QColor black = ToQColor(kColours.black);
  m_painter.fillRect(whole, black);
  m_painter.fillRect(whole.adjusted(band, band, -band, -band), ToQColor(kColours.white));
}

}  // namespace platform
