// The device-context facade: fonts by cell height, text boxes, and the frame rectangle.

#include <QFontInfo>
#include <QPainter>
#include <QtTest>
#include <cstddef>      // std::size_t
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

#include "paint/panel_fonts.h"
#include "platform/qt/painter_dc.h"

namespace {

// Neither the ink nor a box colour of these tests, except where a test sets it as background, so a
// grey pixel is one that nothing has visibly drawn on.
constexpr QRgb kGrey = 0xFF808080;

QImage GreyCanvas() {
  QImage image(60, 40, QImage::Format_RGB32);
  image.fill(kGrey);
  return image;
}

}  // namespace

Q_DECLARE_METATYPE(platform::FontDescription)

class DeviceContextTest : public QObject {
  Q_OBJECT

 private slots:
  void fontsMatchArialCells_data();
  void fontsMatchArialCells();
  void selectObjectReturnsTheFontItReplaces();
  void textFillsTheBoxBehindIt_data();
  void textFillsTheBoxBehindIt();
  void emptyTextDrawsNothing();
  void cellsHoldTheirCharactersAsTextOutsOfEachWould_data();
  void cellsHoldTheirCharactersAsTextOutsOfEachWould();
  void rectangleLeavesRightAndBottomEdgesOut();
};

// Windows makes these Arial cells with the same internal leading: the cell less the em height.
void DeviceContextTest::fontsMatchArialCells_data() {
  QTest::addColumn<platform::FontDescription>("described");
  QTest::addColumn<int>("internalLeading");

  QTest::newRow("ruler") << paint::kSmallFont << 1;
  QTest::newRow("characters") << paint::kBoldFont << 2;
  QTest::newRow("badge") << paint::kBadgeFont << 2;
}

void DeviceContextTest::fontsMatchArialCells() {
  QFETCH(platform::FontDescription, described);
  QFETCH(int, internalLeading);

  const platform::CFont font(described);

  QCOMPARE(QFontInfo(font.GetHandle().font).family(), QStringLiteral("Liberation Sans"));
  QCOMPARE(QFontInfo(font.GetHandle().font).bold(), described.weight >= 700);
  QCOMPARE(font.Metrics().tmHeight, described.cellHeight);
  QCOMPARE(font.Metrics().tmInternalLeading, internalLeading);
}

void DeviceContextTest::selectObjectReturnsTheFontItReplaces() {
  QImage image = GreyCanvas();
  QPainter painter(&image);
  platform::CPainterDC dc(painter);
  platform::CFont small(paint::kSmallFont);
  platform::CFont bold(paint::kBoldFont);

  platform::CFont* stock = dc.SelectObject(small);
  QCOMPARE(dc.SelectObject(bold), &small);
  QCOMPARE(dc.GetTextMetrics().tmHeight, 19);
  QCOMPARE(dc.SelectObject(*stock), &bold);
}

void DeviceContextTest::textFillsTheBoxBehindIt_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("inCells");
  QTest::newRow("as wide as its advance") << QStringLiteral("1") << false;
  // The point is narrower than 13 pixels, so its box reaches the cell's right edge only if the
  // cell width, not the character's advance, sets the fill.
  QTest::newRow("as wide as its cells, a narrow point's too") << QStringLiteral("1.") << true;
}

void DeviceContextTest::textFillsTheBoxBehindIt() {
  QFETCH(QString, text);
  QFETCH(bool, inCells);
  constexpr int kCellWidth = 13;
  QImage image = GreyCanvas();
  QPainter painter(&image);
  platform::CPainterDC dc(painter);
  platform::CFont bold(paint::kBoldFont);
  dc.SelectObject(bold);
  dc.SetTextColor(platform::kColours.blue);
  dc.SetBkColor(platform::kColours.yellow);

  const platform::CString drawn(text.toStdU16String());
  if (inCells) {
    dc.TextOutInCells(10, 5, drawn, kCellWidth, 1);
  } else {
    dc.TextOut(10, 5, drawn);
  }
  painter.end();

  const int width = inCells ? kCellWidth * static_cast<int>(text.size())
                            : QFontMetrics(bold.GetHandle().font).horizontalAdvance(text);
  QCOMPARE(image.pixel(10, 5), 0xFFFFFF00);
  QCOMPARE(image.pixel(10 + width - 1, 5), 0xFFFFFF00);
  QCOMPARE(image.pixel(10 + width - 1, 5 + 19 - 1), 0xFFFFFF00);
  QCOMPARE(image.pixel(9, 5), kGrey);
  QCOMPARE(image.pixel(10 + width, 5), kGrey);
  QCOMPARE(image.pixel(10, 4), kGrey);
  QCOMPARE(image.pixel(10, 5 + 19), kGrey);
  bool blueInk = false;
  for (int y = 5; y < 24; ++y) {
    for (int x = 10; x < 10 + width; ++x) blueInk |= image.pixel(x, y) == 0xFF0000FF;
  }
  QVERIFY(blueInk);
}

void DeviceContextTest::emptyTextDrawsNothing() {
  QImage image = GreyCanvas();
  QPainter painter(&image);
  platform::CPainterDC dc(painter);
  // Yellow would show up on the grey canvas even if an empty text filled a box only one pixel
  // wide.
  dc.SetBkColor(platform::kColours.yellow);

  dc.TextOut(10, 5, platform::CString());
  dc.TextOutInCells(10, 5, platform::CString(), 13, 1);
  painter.end();

  QCOMPARE(image, GreyCanvas());
}

void DeviceContextTest::cellsHoldTheirCharactersAsTextOutsOfEachWould_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("charactersPerCell");
  QTest::addColumn<int>("cellWidth");
  QTest::newRow("one a cell") << QStringLiteral("1 2.U-9") << 1 << 13;
  QTest::newRow("two a cell") << QStringLiteral(" 1 2 9101169") << 2 << 13;
  // Six characters at four a cell make one full cell, " 1 2", and one with only " 3" in it.
  QTest::newRow("last cell short") << QStringLiteral(" 1 2 3") << 4 << 30;
}

// On paper of the background's colour, a stretch of cells is what the texts of its cells drawn
// one by one, each at its cell, would be.
void DeviceContextTest::cellsHoldTheirCharactersAsTextOutsOfEachWould() {
  QFETCH(QString, text);
  QFETCH(int, charactersPerCell);
  QFETCH(int, cellWidth);
  const std::u16string characters = text.toStdU16String();
  platform::CFont small(paint::kSmallFont);
  platform::CFont bold(paint::kBoldFont);
  const auto draw = [&](auto&& drawText) {
    QImage image(120, 30, QImage::Format_RGB32);
    image.fill(kGrey);
    QPainter painter(&image);
    platform::CPainterDC dc(painter);
    dc.SelectObject(charactersPerCell == 1 ? bold : small);
    dc.SetTextColor(platform::kColours.blue);
    dc.SetBkColor(0x808080);  // the canvas's grey
    drawText(dc);
    painter.end();
    return image;
  };

  const QImage stretch = draw([&](platform::CDC& dc) {
    dc.TextOutInCells(3, 4, platform::CString(characters), cellWidth, charactersPerCell);
  });
  const QImage oneByOne = draw([&](platform::CDC& dc) {
    const auto perCell = static_cast<std::size_t>(charactersPerCell);
    for (std::size_t first = 0; first < characters.size(); first += perCell) {
      dc.TextOut(3 + static_cast<int>(first / perCell) * cellWidth, 4,
                 platform::CString(std::u16string_view(characters).substr(first, perCell)));
    }
  });

  QCOMPARE(stretch, oneByOne);
  int inkPixels = 0;
  for (int y = 0; y < stretch.height(); ++y) {
    for (int x = 0; x < stretch.width(); ++x) inkPixels += stretch.pixel(x, y) != kGrey;
  }
  QVERIFY(inkPixels > 20);
}

void DeviceContextTest::rectangleLeavesRightAndBottomEdgesOut() {
  QImage image = GreyCanvas();
  QPainter painter(&image);
  platform::CPainterDC dc(painter);

  dc.Rectangle(5, 6, 25, 16, 1);
  painter.end();

  for (const QPoint outline : {QPoint(5, 6), QPoint(24, 6), QPoint(5, 15), QPoint(24, 15),
                               QPoint(14, 6), QPoint(14, 15), QPoint(5, 10), QPoint(24, 10)}) {
    QCOMPARE(image.pixel(outline), 0xFF000000);
  }
  QCOMPARE(image.pixel(6, 7), 0xFFFFFFFF);
  QCOMPARE(image.pixel(23, 14), 0xFFFFFFFF);
  for (const QPoint outside : {QPoint(25, 10), QPoint(14, 16), QPoint(4, 10), QPoint(14, 5)}) {
    QCOMPARE(image.pixel(outside), kGrey);
  }
}

QTEST_MAIN(DeviceContextTest)
#include "device_context_test.moc"
