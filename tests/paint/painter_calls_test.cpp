// The painted panels as a device context sees them, whichever backend draws it: each selects back
// the font it found before its own fonts are destroyed (a Windows context must never keep a
// deleted font), the grids frame the whole panel and draw their ruler black on white, and the
// badge draws its word at (1, 1) or nothing.

#include <QtTest>
#include <cstddef>      // std::size_t
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view
#include <vector>       // std::vector

#include "paint/panel.h"
#include "paint/panel_fonts.h"
#include "paint/panel_state.h"
#include "panel_pixels.h"
#include "platform/device_context.h"

using namespace paint_test;
using platform::kColours;

namespace {

struct TextCall {
  int x;
  int y;
  std::u16string text;
  platform::COLORREF ink;
  platform::COLORREF background;
  int cellHeight;  // of the font in force
};

// A device context that draws nothing and keeps every text it is given, with the colours then
// in force.
class CRecordingDC final : public platform::CDC {
 public:
  platform::CFont* SelectObject(platform::CFont& font) override {
    platform::CFont* previous = m_font;
    m_font = &font;
    return previous;
  }
  void SetTextColor(platform::COLORREF colour) override { m_ink = colour; }
  void SetBkColor(platform::COLORREF colour) override { m_background = colour; }
  void TextOut(int x, int y, const platform::CString& text) override {
    m_texts.push_back(
        {x, y, std::u16string(text.View()), m_ink, m_background, m_font->Metrics().tmHeight});
  }
  // Kept as the texts of its cells, one by one.
  void TextOutInCells(int x, int y, const platform::CString& text, int cellWidth,
                      int charactersPerCell) override {
    const std::u16string_view characters = text.View();
    for (std::size_t first = 0; first < characters.size(); first += charactersPerCell) {
      m_texts.push_back({x, y, std::u16string(characters.substr(first, charactersPerCell)), m_ink,
                         m_background, m_font->Metrics().tmHeight});
      x += cellWidth;
    }
  }
  [[nodiscard]] platform::TextMetrics GetTextMetrics() const override { return m_font->Metrics(); }
  // Every character as wide as half the font's cell.
  [[nodiscard]] int GetTextExtent(const platform::CString& text) const override {
    return text.GetLength() * m_font->Metrics().tmHeight / 2;
  }
  void Rectangle(int left, int top, int right, int bottom, int /*outline*/) override {
    m_rectangles.push_back({left, top, right, bottom});
  }

  // Compares addresses, so a font that merely equals the stock one does not pass. It is true
  // before the first SelectObject and again once a painter has put the found font back.
  [[nodiscard]] bool HoldsItsOwnFont() const { return m_font == &m_stockFont; }
  [[nodiscard]] const std::vector<TextCall>& Texts() const { return m_texts; }
  [[nodiscard]] int Rectangles() const { return static_cast<int>(m_rectangles.size()); }
  [[nodiscard]] bool FramedWholly(const platform::ClientRect& client) const {
    // Needs at least one recorded rectangle, so the count has to be checked before this is called.
    const platform::ClientRect& frame = m_rectangles.front();
    return frame.left == client.left && frame.top == client.top && frame.right == client.right &&
           frame.bottom == client.bottom;
  }

 private:
  platform::CFont m_stockFont{platform::FontDescription{u"Arial", 11, 400}};
  platform::CFont* m_font = &m_stockFont;
  platform::COLORREF m_ink = kColours.black;
  platform::COLORREF m_background = kColours.white;
  std::vector<TextCall> m_texts;
  std::vector<platform::ClientRect> m_rectangles;
};

// Right and bottom are exclusive, as in Rectangle, so the frame must be drawn with just these four
// numbers to cover the whole panel.
constexpr platform::ClientRect kGridClient{0, 0, kGridPanelSize.width(), kGridPanelSize.height()};

}  // namespace

class PainterCallsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyPainterSelectsBackTheFontItFound_data();
  void everyPainterSelectsBackTheFontItFound();
  void gridsFrameThePanelAndRuleItBlackOnWhite();
  void badgeDrawsItsWordOrNothing_data();
  void badgeDrawsItsWordOrNothing();
  void badgeWordKeepsWithinAScaledPanel_data();
  void badgeWordKeepsWithinAScaledPanel();
};

void PainterCallsTest::everyPainterSelectsBackTheFontItFound_data() {
  QTest::addColumn<QByteArray>("line1");
  QTest::addColumn<int>("tleLength");
  QTest::addColumn<bool>("valid");
  QTest::newRow("empty box") << QByteArray() << 0 << false;
  // 139 is the length of two lines of 69 characters with a line break between them.
  QTest::newRow("right set") << kLine1 << 139 << true;
  // A wrong point and a wrong checksum digit, so the debug grid has two kinds of mark to draw
  // before it puts the font back.
  QTest::newRow("marked cells, invalid")
      << Edited(Edited(kLine1, 24, ' '), 69, '4') << 139 << false;
}

void PainterCallsTest::everyPainterSelectsBackTheFontItFound() {
  QFETCH(QByteArray, line1);
  QFETCH(int, tleLength);
  QFETCH(bool, valid);
  const tle::LineBuffer buffer1 = MakeLine(line1);
  const tle::LineBuffer buffer2 = MakeLine(kLine2);

  for (const paint::PanelState& state :
       {paint::PanelState(paint::DebugGridState{.line1 = buffer1, .line2 = buffer2}),
        paint::PanelState(paint::StatusBadgeState{.tleLength = tleLength, .valid = valid}),
        paint::PanelState(paint::TemplateGridState{})}) {
    CRecordingDC dc;
    paint::PaintPanel(dc, kGridClient, state);
    QVERIFY(dc.HoldsItsOwnFont());
  }
}

// The ruler stands on its own row, " 1" to "69"; the cells of both lines below it.
void PainterCallsTest::gridsFrameThePanelAndRuleItBlackOnWhite() {
  const tle::LineBuffer line1 = MakeLine(Edited(kLine1, 9, 'H'));
  const tle::LineBuffer line2 = MakeLine(Edited(kLine2, 69, '4'));

  for (const paint::PanelState& state :
       {paint::PanelState(paint::DebugGridState{.line1 = line1, .line2 = line2}),
        paint::PanelState(paint::TemplateGridState{})}) {
    CRecordingDC dc;
    paint::PaintPanel(dc, kGridClient, state);

    QCOMPARE(dc.Rectangles(), 1);
    QVERIFY(dc.FramedWholly(kGridClient));
    QString ruler;
    int cells = 0;
    for (const TextCall& call : dc.Texts()) {
      if (call.y != kGridGeometry.rulerTop) {
        ++cells;
        continue;
      }
      QCOMPARE(call.x, kGridGeometry.ColumnX(ruler.size() / 2));
      QCOMPARE(call.ink, kColours.black);
      QCOMPARE(call.background, kColours.white);
      ruler += QString::fromStdU16String(call.text);
    }
    QCOMPARE(ruler.size(), 2 * tle::kTleLineLength);
    QVERIFY(ruler.startsWith(QStringLiteral(" 1 2 3")));
    QVERIFY(ruler.endsWith(QStringLiteral("676869")));
    QCOMPARE(cells, 2 * tle::kTleLineLength);
  }
}

void PainterCallsTest::badgeDrawsItsWordOrNothing_data() {
  QTest::addColumn<int>("tleLength");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("word");  // empty when nothing is drawn
  QTest::addColumn<platform::COLORREF>("ink");
  QTest::addColumn<platform::COLORREF>("background");
  // The colours of this row are not compared, because the test returns early when the word is
  // empty.
  QTest::newRow("2 characters") << 2 << true << QString() << kColours.black << kColours.white;
  QTest::newRow("valid") << 3 << true << QStringLiteral("VALID") << kColours.blue << kColours.white;
  QTest::newRow("invalid") << 3 << false << QStringLiteral("INVALID") << kColours.red
                           << kColours.yellow;
}

void PainterCallsTest::badgeDrawsItsWordOrNothing() {
  QFETCH(int, tleLength);
  QFETCH(bool, valid);
  QFETCH(QString, word);
  QFETCH(platform::COLORREF, ink);
  QFETCH(platform::COLORREF, background);
  const paint::PanelState badge = paint::StatusBadgeState{.tleLength = tleLength, .valid = valid};
  CRecordingDC dc;

  paint::PaintPanel(dc, {0, 0, kStatusPanelSize.width(), kStatusPanelSize.height()}, badge);

  QCOMPARE(QStringView(paint::PanelWords(badge).View()).toString(), word);
  QCOMPARE(dc.Rectangles(), 0);
  if (word.isEmpty()) {
    QVERIFY(dc.Texts().empty());
    return;
  }
  QCOMPARE(dc.Texts().size(), std::size_t{1});
  const TextCall& call = dc.Texts().front();
  QCOMPARE(QPoint(call.x, call.y), QPoint(1, 1));
  QCOMPARE(QString::fromStdU16String(call.text), word);
  QCOMPARE(call.ink, ink);
  QCOMPARE(call.background, background);
}

// The recording context measures each character as half the font's cell wide: INVALID's seven
// are 3.5 cells.
void PainterCallsTest::badgeWordKeepsWithinAScaledPanel_data() {
  QTest::addColumn<int>("dpi");
  QTest::addColumn<int>("width");
  QTest::addColumn<bool>("fontAt96");  // the word in the font of 96 dpi, however wide
  QTest::newRow("96 dpi keeps its font in a narrow panel") << 96 << 40 << true;
  QTest::newRow("150 % with room keeps the scaled font") << 144 << 200 << false;
  QTest::newRow("150 % narrow makes the font smaller") << 144 << 90 << false;
  QTest::newRow("150 % never below the font of 96 dpi") << 144 << 40 << true;
}

void PainterCallsTest::badgeWordKeepsWithinAScaledPanel() {
  QFETCH(int, dpi);
  QFETCH(int, width);
  QFETCH(bool, fontAt96);
  CRecordingDC dc;

  paint::PaintPanel(dc, {.right = width, .bottom = 60, .dpi = dpi},
                    paint::StatusBadgeState{.tleLength = 3, .valid = false});

  QCOMPARE(dc.Texts().size(), std::size_t{1});
  const int cell = dc.Texts().front().cellHeight;
  const int cellAt96 = platform::CFont(paint::kBadgeFont).Metrics().tmHeight;
  const int inset = dpi / platform::kBaseDpi;
  if (fontAt96) {
    QCOMPARE(cell, cellAt96);
    return;
  }
  QVERIFY(cell > cellAt96);
  QVERIFY(7 * cell / 2 <= width - inset);
  // The font one pixel larger would not have fitted, or is the scaled one.
  const int scaled =
      platform::CFont(platform::ScaleToDpi(paint::kBadgeFont, dpi)).Metrics().tmHeight;
  QVERIFY(cell == scaled || 7 * (cell + 1) / 2 > width - inset);
}

QTEST_MAIN(PainterCallsTest)
#include "painter_calls_test.moc"
