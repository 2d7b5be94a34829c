// The painted panels in the dialog: they follow the text that the user types, on every repaint
// of the dialog, and the template's columns stand straight under the debug grid's.
#include <QTest>

#include "tests/dialog/dialog_test_support.h"
#include "tests/paint/panel_pixels.h"

using paint_test::kBlack;
using paint_test::kBlue;
using paint_test::kGreen;
using paint_test::kRed;
using paint_test::kWhite;
using paint_test::kYellow;

namespace {

// `line` with the character at `column` (counted from 1) replaced.
QString With(QString line, int column, QChar character) {
  line[column - 1] = character;
  return line;
}

// A set with a wrong decimal point in line 1 and a wrong checksum digit in line 2.
const QString kBrokenLine1 = With(kAo91Line1, 24, u' ');
const QString kBrokenLine2 = With(kAo91Line2, 69, u'7');

void ReplaceText(CQuorvelDlg& dialog, const QString& text) {
  TleEdit(dialog).setFocus();
  QTest::keySequence(&TleEdit(dialog), QKeySequence::SelectAll);
  TypeText(TleEdit(dialog), text);
}

// What the whole dialog shows of panel `id`, in the panel's own coordinates.
QImage PanelPicture(CQuorvelDlg& dialog, int id) {
  const QImage picture = dialog.Window().grab().toImage();
  return picture.copy(dialog.Window().GetDlgItem(id)->geometry())
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class PanelsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void brokenSetIsMarked();
  void panelsFollowEveryChange();
  void templateColumnsStandUnderTheDebugGrid();
};

void PanelsTest::brokenSetIsMarked() {
  const auto dialog = ShowMainDialog();

  ReplaceText(*dialog, kBrokenLine1 + u'\n' + kBrokenLine2);

  const QImage grid = PanelPicture(*dialog, IDC_DEBUG_VIEW);
  QCOMPARE(paint_test::MarkedCells(grid), (QList<QPoint>{{1, 24}, {2, 69}}));
  QCOMPARE(paint_test::CellBackground(grid, 1, 24), kYellow);
  QCOMPARE(paint_test::CellBackground(grid, 2, 69), kBlack);
  QVERIFY(paint_test::CellColours(grid, 2, 69).contains(kWhite));
  const QImage badge = PanelPicture(*dialog, IDC_STATUS_VIEW);
  QCOMPARE(badge.pixel(1, 1), kYellow);
  QVERIFY(paint_test::CountPixels(badge, badge.rect(), [](QRgb pixel) { return pixel == kRed; }) >
          20);
  QVERIFY(paint_test::MarkedCells(PanelPicture(*dialog, IDC_TEMPLATE_VIEW)).isEmpty());
}

// The panels keep no picture: each repaint of the dialog draws them from its state anew.
void PanelsTest::panelsFollowEveryChange() {
  const auto dialog = ShowMainDialog();
  ReplaceText(*dialog, kBrokenLine1 + u'\n' + kBrokenLine2);
  QVERIFY(!paint_test::MarkedCells(PanelPicture(*dialog, IDC_DEBUG_VIEW)).isEmpty());

  ReplaceText(*dialog, kAo91Line1 + u'\n' + With(kAo91Line2, 12, u'0'));

  const QImage grid = PanelPicture(*dialog, IDC_DEBUG_VIEW);
  QCOMPARE(paint_test::MarkedCells(grid), QList<QPoint>{QPoint(2, 12)});
  QVERIFY(paint_test::CellColours(grid, 2, 12).contains(kBlack));
  QVERIFY(!paint_test::CellColours(grid, 2, 12).contains(kGreen));

  ReplaceText(*dialog, kAo91Line1 + u'\n' + kAo91Line2);

  QVERIFY(paint_test::MarkedCells(PanelPicture(*dialog, IDC_DEBUG_VIEW)).isEmpty());
  const QImage badge = PanelPicture(*dialog, IDC_STATUS_VIEW);
  QCOMPARE(badge.pixel(1, 1), kWhite);
  QVERIFY(paint_test::CountPixels(badge, badge.rect(), [](QRgb pixel) { return pixel == kBlue; }) >
          20);
}

// The AO-91 set typed with plain blanks looks exactly like the template, whose blanks are partly
// no-break spaces: same columns, same rows, same pixels.
void PanelsTest::templateColumnsStandUnderTheDebugGrid() {
  const auto dialog = ShowMainDialog();

  ReplaceText(*dialog, kAo91Line1 + u'\n' + kAo91Line2);

  QCOMPARE(dialog->Window().GetDlgItem(IDC_DEBUG_VIEW)->x(),
           dialog->Window().GetDlgItem(IDC_TEMPLATE_VIEW)->x());
  QCOMPARE(PanelPicture(*dialog, IDC_DEBUG_VIEW), PanelPicture(*dialog, IDC_TEMPLATE_VIEW));
}

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
