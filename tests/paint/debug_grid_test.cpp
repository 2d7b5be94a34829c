// The debug grid as the user sees it: which cells are marked, in which colours, and what an
// empty or short line shows.

#include <QtTest>

#include "panel_pixels.h"
#include "platform/qt/panel_control.h"
#include "tle/element_line.h"

using namespace paint_test;

// Each row of marksWrongCells looks closely at one cell and also lists all marked cells of the
// picture, so a mark that spills over to another cell fails the row.
class DebugGridTest : public QObject {
  Q_OBJECT

 private slots:
  void marksWrongCells_data();
  void marksWrongCells();
  void emptyBuffersShowFrameAndRulerOnly();
  void columnSixtyNineStartsInsideTheDebugPanel();
  void paintingTwiceGivesTheSamePicture();
};

void DebugGridTest::marksWrongCells_data() {
  QTest::addColumn<QByteArray>("line1");
  QTest::addColumn<QByteArray>("line2");
  QTest::addColumn<QPoint>("cell");  // (line, column)
  QTest::addColumn<QRgb>("background");
  QTest::addColumn<QRgb>("ink");  // the background again for a cell that shows no character
  QTest::addColumn<QList<QPoint>>("marked");

  QTest::newRow("right set: nothing marked")
      << kLine1 << kLine2 << QPoint(1, 24) << kWhite << kBlack << QList<QPoint>{};
  QTest::newRow("wrong blank in line 1 is red on yellow")
      << Edited(kLine1, 9, 'H') << kLine2 << QPoint(1, 9) << kYellow << kRed
      << QList<QPoint>{{1, 9}};
  QTest::newRow("wrong blank in line 2 is red on yellow")
      << kLine1 << Edited(kLine2, 8, '1') << QPoint(2, 8) << kYellow << kRed
      << QList<QPoint>{{2, 8}, {2, 69}};
  QTest::newRow("wrong point in line 1 is green on yellow")
      << Edited(kLine1, 24, '0') << kLine2 << QPoint(1, 24) << kYellow << kGreen
      << QList<QPoint>{{1, 24}};
  QTest::newRow("wrong point in line 2 is black on yellow")
      << kLine1 << Edited(kLine2, 12, '0') << QPoint(2, 12) << kYellow << kBlack
      << QList<QPoint>{{2, 12}};
  QTest::newRow("star for an exponent sign in line 1 is blue on yellow")
      << Edited(kLine1, 51, '*') << kLine2 << QPoint(1, 51) << kYellow << kBlue
      << QList<QPoint>{{1, 51}, {1, 69}};
  QTest::newRow("plus exponent in line 1 is a sign, not marked")
      << Edited(kLine1, 60, '+') << kLine2 << QPoint(1, 60) << kWhite << kBlack
      << QList<QPoint>{{1, 69}};
  QTest::newRow("plus in line 2 is not checked")
      << kLine1 << Edited(kLine2, 51, '+') << QPoint(2, 51) << kWhite << kBlack
      << QList<QPoint>{{2, 69}};
  QTest::newRow("wrong checksum digit is white on black")
      << Edited(kLine1, 69, '7') << kLine2 << QPoint(1, 69) << kBlack << kWhite
      << QList<QPoint>{{1, 69}};
  QTest::newRow("no-break space in a blank column is not marked")
      << Edited(kLine1, 18, 0xA0) << kLine2 << QPoint(1, 18) << kWhite << kWhite << QList<QPoint>{};
  QTest::newRow("middle dot in a blank column is marked")
      << Edited(kLine1, 18, 0xB7) << kLine2 << QPoint(1, 18) << kYellow << kRed
      << QList<QPoint>{{1, 18}};
  QTest::newRow("line number and fields are never checked")
      << Edited(Edited(kLine1, 1, 'X'), 8, '7') << kLine2 << QPoint(1, 1) << kWhite << kBlack
      << QList<QPoint>{{1, 69}};
  QTest::newRow("short line: no cell after its end, not even a required point")
      << kLine1.left(20) << kLine2 << QPoint(1, 24) << kWhite << kWhite << QList<QPoint>{};
  QTest::newRow("zero byte inside a line: its checksum cell expects 0")
      << Edited(kLine1, 41, 0) << kLine2 << QPoint(1, 41) << kWhite << kWhite
      << QList<QPoint>{{1, 69}};
}

void DebugGridTest::marksWrongCells() {
  QFETCH(QByteArray, line1);
  QFETCH(QByteArray, line2);
  QFETCH(QPoint, cell);
  QFETCH(QRgb, background);
  QFETCH(QRgb, ink);
  QFETCH(QList<QPoint>, marked);
  const tle::LineBuffer buffer1 = MakeLine(line1);
  const tle::LineBuffer buffer2 = MakeLine(line2);
  PanelHost viewHost(buffer1, buffer2);
  platform::CPanelControl& view = viewHost.DebugGrid();

  const QImage image = Render(view, kGridPanelSize);

  QCOMPARE(MarkedCells(image), marked);
  QCOMPARE(CellBackground(image, cell.x(), cell.y()), background);
  const QSet<QRgb> colours = CellColours(image, cell.x(), cell.y());
  QVERIFY(colours.contains(ink));
  // With ink equal to the background the check above passes for any cell, so here the cell must
  // hold that single colour and nothing else.
  if (ink == background) QCOMPARE(colours, QSet<QRgb>{background});
}

void DebugGridTest::emptyBuffersShowFrameAndRulerOnly() {
  const tle::LineBuffer empty{};
  PanelHost viewHost(empty, empty);
  platform::CPanelControl& view = viewHost.DebugGrid();

  const QImage image = Render(view, kGridPanelSize);

  // For the 925 x 93 panel this spans x 1 to 923 and ends at row 91, which leaves out the black
  // frame at x 0 and 924 and at row 92.
  const QRect inside(1, kGridGeometry.line1Top, kGridPanelSize.width() - 2,
                     kGridPanelSize.height() - 1 - kGridGeometry.line1Top);
  QCOMPARE(CountPixels(image, inside, [](QRgb pixel) { return pixel != kWhite; }), 0);
  for (const QPoint corner : {QPoint(0, 0), QPoint(924, 0), QPoint(0, 92), QPoint(924, 92)}) {
    QCOMPARE(image.pixel(corner), kBlack);
  }
  for (int column = 1; column <= tle::kTleLineLength; ++column) {
    const QRect ruler(kGridGeometry.ColumnX(column - 1), kGridGeometry.rulerTop,
                      kGridGeometry.cellWidth, kGridGeometry.line1Top - kGridGeometry.rulerTop);
    QVERIFY2(CountPixels(image, ruler, IsDark) > 0,
             qPrintable(QStringLiteral("no ruler number over column %1").arg(column)));
  }
}

void DebugGridTest::columnSixtyNineStartsInsideTheDebugPanel() {
  const tle::LineBuffer line1 = MakeLine(Edited(kLine1, 69, '0'));
  const tle::LineBuffer line2 = MakeLine(kLine2);
  PanelHost viewHost(line1, line2);
  platform::CPanelControl& view = viewHost.DebugGrid();

  const QImage image = Render(view, kGridPanelSize);

  // The index counts from 0: 15 + 68 * 13 = 899. The cell's 13 pixels end at 911, still left of
  // the frame at 924.
  QCOMPARE(kGridGeometry.ColumnX(tle::kChecksumIndex), 899);
  QCOMPARE(CellBackground(image, 1, 69), kBlack);
  QVERIFY(CellColours(image, 1, 69).contains(kWhite));
}

void DebugGridTest::paintingTwiceGivesTheSamePicture() {
  // The comma is a wrong point, so both pictures hold a cell in mark colours next to plain ones.
  const tle::LineBuffer line1 = MakeLine(Edited(kLine1, 24, ','));
  const tle::LineBuffer line2 = MakeLine(kLine2);
  PanelHost viewHost(line1, line2);
  platform::CPanelControl& view = viewHost.DebugGrid();

  QCOMPARE(Render(view, kGridPanelSize), Render(view, kGridPanelSize));
}

QTEST_MAIN(DebugGridTest)
#include "debug_grid_test.moc"
