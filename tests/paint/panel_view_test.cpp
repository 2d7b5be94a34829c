// The panel widget beyond its picture: the cell under the mouse, tooltips, what screen readers
// read, and the panel's own text where nothing is drawn over it.

#include <QAccessible>
#include <QToolTip>
#include <QtTest>

#include "panel_pixels.h"
#include "platform/qt/panel_control.h"
#include "tle/template_set.h"

using namespace paint_test;

namespace {

// The middle of a character cell, in panel coordinates.
QPoint CellCentre(int lineNumber, int column) {
  // The halves are whole numbers: a 13-pixel cell gives 6, so the middle of column 1 is at x 15 +
  // 6 = 21.
  return {kGridGeometry.ColumnX(column - 1) + kGridGeometry.cellWidth / 2,
          kGridGeometry.LineTop(lineNumber) + kCellHeight / 2};
}

QString ToolTipAt(platform::CPanelControl& view, QPoint pos) {
  QHelpEvent help(QEvent::ToolTip, pos, view.mapToGlobal(pos));
  // sendEvent returns only after the view has handled the event, so the tip can be read at once.
  // QToolTip::text() is shared by the whole application and gives the tip now showing, not one
  // that belongs to this view.
  QCoreApplication::sendEvent(&view, &help);
  return QToolTip::text();
}

QString AccessibleText(QWidget& widget, QAccessible::Text kind) {
  // Qt owns the interface it returns and keeps it for the widget, so it is not deleted here.
  return QAccessible::queryAccessibleInterface(&widget)->text(kind);
}

}  // namespace

class PanelViewTest : public QObject {
  Q_OBJECT

 private slots:
  void findsTheCellUnderAPoint_data();
  void findsTheCellUnderAPoint();
  void toolTipsExplainCells_data();
  void toolTipsExplainCells();
  void toolTipChangesNothingPainted();
  void badgeIsDescribedByItsWord_data();
  void badgeIsDescribedByItsWord();
  void gridsAreDescribedByTheirLines();
  void panelOutsideASiteShowsItsText();
};

void PanelViewTest::findsTheCellUnderAPoint_data() {
  QTest::addColumn<QPoint>("point");
  QTest::addColumn<QPoint>("cell");  // (line, column); (0, 0) for none

  QTest::newRow("first cell of line 1") << QPoint(15, 34) << QPoint(1, 1);
  QTest::newRow("last pixel of a cell") << QPoint(15 + 13 * 24 - 1, 54) << QPoint(1, 24);
  // (40 - 15) / 13 is 1 in whole numbers, so this is the second column.
  QTest::newRow("first row of line 2") << QPoint(40, 55) << QPoint(2, 2);
  QTest::newRow("column 69 of line 2") << QPoint(905, 70) << QPoint(2, 69);
  QTest::newRow("left margin") << QPoint(14, 40) << QPoint();
  QTest::newRow("ruler") << QPoint(40, 20) << QPoint();
  QTest::newRow("below line 2") << QPoint(40, 76) << QPoint();
  // Column 69 ends at x 899 + 12 = 911, so 914 is in the right margin.
  QTest::newRow("right of column 69") << QPoint(914, 40) << QPoint();
}

void PanelViewTest::findsTheCellUnderAPoint() {
  QFETCH(QPoint, point);
  QFETCH(QPoint, cell);
  const auto found = paint::GridCellAt({0, 0, kGridPanelSize.width(), kGridPanelSize.height()},
                                       point.x(), point.y());

  // The index counts from 0 and the expected column from 1. Lines and columns start at 1, so
  // QPoint(), which is (0, 0), cannot be mistaken for a cell.
  QCOMPARE(found ? QPoint(found->lineNumber, found->index + 1) : QPoint(), cell);
}

void PanelViewTest::toolTipsExplainCells_data() {
  QTest::addColumn<QByteArray>("line1");
  QTest::addColumn<QByteArray>("line2");
  QTest::addColumn<QPoint>("cell");  // (line, column)
  QTest::addColumn<QString>("tip");

  QTest::newRow("plain cell") << kLine1 << kLine2 << QPoint(1, 20)
                              << QStringLiteral(
                                     "Line 1, column 20\n"
                                     "Columns 19\u201332: epoch (year, day of year "
                                     "and fraction)");
  QTest::newRow("right point") << kLine1 << kLine2 << QPoint(1, 24)
                               << QStringLiteral(
                                      "Line 1, column 24\n"
                                      "Columns 19\u201332: epoch (year, day of year "
                                      "and fraction)");
  QTest::newRow("wrong point") << Edited(kLine1, 24, ' ') << kLine2 << QPoint(1, 24)
                               << QStringLiteral(
                                      "Line 1, column 24\n"
                                      "Columns 19\u201332: epoch (year, day of year "
                                      "and fraction)\n"
                                      "Column 24: expected '.', found ' ' in the epoch (year, "
                                      "day of year and fraction)");
  QTest::newRow("wrong blank, one-column field")
      << kLine1 << Edited(kLine2, 17, 0xB7) << QPoint(2, 17)
      << QStringLiteral(
             "Line 2, column 17\n"
             "Column 17: blank between the inclination and the right ascension of "
             "the ascending node\n"
             "Column 17: expected ' ', found U+00B7 in the blank between the inclination and "
             "the right ascension of the ascending node");
  QTest::newRow("tab in a blank column")
      << Edited(kLine1, 9, '\t') << kLine2 << QPoint(1, 9)
      << QStringLiteral(
             "Line 1, column 9\n"
             "Column 9: blank between the classification and the international "
             "designator\n"
             "Column 9: expected ' ', found U+0009 in the blank between the classification and "
             "the international designator");
  QTest::newRow("wrong checksum digit") << kLine1 << Edited(kLine2, 69, '7') << QPoint(2, 69)
                                        << QStringLiteral(
                                               "Line 2, column 69\n"
                                               "Column 69: checksum (modulo 10)\n"
                                               "Column 69: expected checksum digit 3, found '7'");
  QTest::newRow("letter O in the mean motion")
      << kLine1 << Edited(kLine2, 56, 'O') << QPoint(2, 56)
      << QStringLiteral(
             "Line 2, column 56\n"
             "Columns 53\u201363: mean motion (revolutions per day)\n"
             "Strict check: 'O' where a digit belongs in the mean motion (columns 53\u201363)");
  QTest::newRow("no-break space, which the grid leaves unmarked")
      << Edited(kLine1, 9, 0xA0) << kLine2 << QPoint(1, 9)
      << QStringLiteral(
             "Line 1, column 9\n"
             "Column 9: blank between the classification and the international designator\n"
             "Strict check: U+00A0 where a plain blank belongs between the "
             "classification and the international designator (column 9)");
  QTest::newRow("two catalog numbers, in every column of the number")
      << kLine1 << Edited(kLine2, 7, '8') << QPoint(2, 5)
      << QStringLiteral(
             "Line 2, column 5\n"
             "Columns 3\u20137: satellite catalog number\n"
             "Reads as catalog number 43018\n"
             "Strict check: 43018 where line 1's number 43017 belongs in the satellite catalog "
             "number (columns 3\u20137)");
  QTest::newRow("Alpha-5 catalog number")
      << Edited(Edited(kLine1, 3, 'T'), 4, '0') << kLine2 << QPoint(1, 3)
      << QStringLiteral(
             "Line 1, column 3\n"
             "Columns 3\u20137: satellite catalog number\n"
             "Reads as catalog number 270017, Alpha-5 T0017");
  QTest::newRow("I is no Alpha-5 letter") << kLine1 << Edited(kLine2, 3, 'I') << QPoint(2, 7)
                                          << QStringLiteral(
                                                 "Line 2, column 7\n"
                                                 "Columns 3\u20137: satellite catalog number\n"
                                                 "Reads as catalog number 0");
  QTest::newRow("blank exponent sign")
      << Edited(kLine1, 60, ' ') << kLine2 << QPoint(1, 60)
      << QStringLiteral(
             "Line 1, column 60\n"
             "Columns 54\u201361: BSTAR drag term (decimal point assumed, with exponent)\n"
             "Column 60: expected '-' or '+', found ' ' in the BSTAR drag term (decimal point "
             "assumed, with exponent)");
  QTest::newRow("plus exponent sign, unmarked")
      << Edited(kLine1, 51, '+') << kLine2 << QPoint(1, 51)
      << QStringLiteral(
             "Line 1, column 51\n"
             "Columns 45\u201352: second derivative of mean motion (decimal point assumed, with "
             "exponent)");
}

void PanelViewTest::toolTipsExplainCells() {
  QFETCH(QByteArray, line1);
  QFETCH(QByteArray, line2);
  QFETCH(QPoint, cell);
  QFETCH(QString, tip);
  const tle::LineBuffer buffer1 = MakeLine(line1);
  const tle::LineBuffer buffer2 = MakeLine(line2);
  PanelHost viewHost(buffer1, buffer2);
  platform::CPanelControl& view = viewHost.DebugGrid();
  // The view is given its size but never painted, so the tip must come from the mouse position and
  // the lines, not from an earlier picture.
  view.resize(kGridPanelSize);

  QCOMPARE(ToolTipAt(view, CellCentre(cell.x(), cell.y())), tip);
}

void PanelViewTest::toolTipChangesNothingPainted() {
  // The blank in column 24 is a wrong point, so the tip has a finding to explain and the picture
  // has a marked cell that could change.
  const tle::LineBuffer line1 = MakeLine(Edited(kLine1, 24, ' '));
  const tle::LineBuffer line2 = MakeLine(kLine2);
  PanelHost viewHost(line1, line2);
  platform::CPanelControl& view = viewHost.DebugGrid();
  const QImage before = Render(view, kGridPanelSize);

  // Without a tip the comparison below would prove nothing, so one must have come up first.
  QVERIFY(!ToolTipAt(view, CellCentre(1, 24)).isEmpty());

  QCOMPARE(Render(view, kGridPanelSize), before);
  // The painted text is the two lines with a line break between them, the faulty blank included
  // and nothing of the tip added.
  QCOMPARE(view.PaintedText(), QString::fromLatin1(Edited(kLine1, 24, ' ') + '\n' + kLine2));
}

void PanelViewTest::badgeIsDescribedByItsWord_data() {
  QTest::addColumn<QString>("tleText");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QString>("description");

  // Two characters are too few for a badge, even with a true verdict. QString compares null and
  // empty as equal, so either one passes as the description.
  QTest::newRow("no badge") << QStringLiteral("12") << true << QString();
  QTest::newRow("valid") << QStringLiteral("123") << true << QStringLiteral("VALID");
  QTest::newRow("invalid") << QStringLiteral("123") << false << QStringLiteral("INVALID");
}

void PanelViewTest::badgeIsDescribedByItsWord() {
  QFETCH(QString, tleText);
  QFETCH(bool, valid);
  QFETCH(QString, description);
  PanelHost host({}, {}, tleText.size(), valid);
  platform::CPanelControl& view = host.StatusBadge();
  // The name is set by hand to show that the badge's word goes into the description and leaves the
  // name alone.
  view.setAccessibleName(QStringLiteral("status"));

  QCOMPARE(AccessibleText(view, QAccessible::Description), description);
  QCOMPARE(AccessibleText(view, QAccessible::Name), QStringLiteral("status"));
}

void PanelViewTest::gridsAreDescribedByTheirLines() {
  const tle::LineBuffer line1 = MakeLine(kLine1);
  // A line cut to 30 characters is followed by zeros in its buffer; the description must end with
  // the 30th character and not carry the zeros along.
  const tle::LineBuffer line2 = MakeLine(kLine2.left(30));
  PanelHost debugViewHost(line1, line2);
  platform::CPanelControl& debugView = debugViewHost.DebugGrid();
  PanelHost templateViewHost;
  platform::CPanelControl& templateView = templateViewHost.TemplateGrid();

  QCOMPARE(AccessibleText(debugView, QAccessible::Description),
           QString::fromLatin1(kLine1 + '\n' + kLine2.left(30)));
  // A view made from a bare pointer ends at the first zero byte, so this relies on a zero after
  // the template's characters. Latin-1 keeps its 0xA0 blanks as no-break spaces, which the
  // description must hold too.
  QCOMPARE(AccessibleText(templateView, QAccessible::Description),
           QString::fromLatin1(QByteArrayView(tle::kTemplateLine1.data())) + '\n' +
               QString::fromLatin1(QByteArrayView(tle::kTemplateLine2.data())));
}

// Outside a window that gives its state, the panel is the static control of the dialog template.
void PanelViewTest::panelOutsideASiteShowsItsText() {
  platform::CPanelControl view(1, QStringLiteral("-"));
  const QImage image = Render(view, kGridPanelSize);

  QVERIFY(CountPixels(image, QRect(0, 0, 20, 20), IsDark) > 0);
}

QTEST_MAIN(PanelViewTest)
#include "panel_view_test.moc"
