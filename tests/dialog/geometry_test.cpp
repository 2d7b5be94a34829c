// Where the controls stand and how the dialog looks: dialog units in pixels, the fonts, and
// labels that show their whole text.
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include "platform/qt/dialog_units_qt.h"
#include "platform/qt/hyper_link.h"
#include "platform/qt/multi_line_edit.h"
#include "platform/qt/number_edit.h"
#include "platform/qt/static_text.h"
#include "platform/qt/up_down.h"
#include "res/dialog_templates.h"
#include "tests/dialog/dialog_test_support.h"

// QtTest runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the test named before the suffix. The base class gives each test its own empty settings.
class GeometryTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void dialogUnitsMapToPixels_data();
  void dialogUnitsMapToPixels();
  void clientAreaIsFixed();
  void panelsAreAsWideAsTheirGrids();
  void controlsStandWhereTheTemplatePutsThem();
  void upDownSitsAtTheNumberBoxsRightEdge();
  void fontsResolveToMetricCompatibleFaces();
  void labelsShowTheirWholeText();
};

void GeometryTest::dialogUnitsMapToPixels_data() {
  QTest::addColumn<QRect>("units");
  QTest::addColumn<QRect>("pixels");
  // The expected values follow from 1.5 pixels a unit across and 1.625 down, with edges rounded
  // and sizes taken as their difference. Left is 7 * 1.5 = 10.5, so 11; right is 624 * 1.5 = 936;
  // the width is 936 - 11 = 925.
  QTest::newRow("half pixels round up") << QRect(7, 72, 617, 57) << QRect(11, 117, 925, 93);
  // Rounding the size by itself would give 1.5, so 2. The edges 1.5 and 3 become 2 and 3, which
  // leaves a width of 1.
  QTest::newRow("each corner on its own") << QRect(1, 1, 1, 1) << QRect(2, 2, 1, 1);
  QTest::newRow("exact quarters") << QRect(40, 8, 4, 8) << QRect(60, 13, 6, 13);
  // The width is again a difference of edges: 862.5 becomes 863, and 936 - 863 = 73, where 49 *
  // 1.5 = 73.5 would round to 74.
  QTest::newRow("status panel") << QRect(575, 22, 49, 18) << QRect(863, 36, 73, 29);
}

void GeometryTest::dialogUnitsMapToPixels() {
  QFETCH(QRect, units);
  QFETCH(QRect, pixels);
  QCOMPARE(platform::MapDialogRect(units.x(), units.y(), units.width(), units.height()), pixels);
}

void GeometryTest::clientAreaIsFixed() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    QCOMPARE(dialog.Window().size(), QSize(947, 471));
    QCOMPARE(dialog.Window().minimumSize(), dialog.Window().maximumSize());
  });
}

void GeometryTest::panelsAreAsWideAsTheirGrids() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QWidget* debug = dialog.Window().GetDlgItem(IDC_DEBUG_VIEW);
    const QWidget* reference = dialog.Window().GetDlgItem(IDC_TEMPLATE_VIEW);
    QCOMPARE(debug->width(), 925);
    QCOMPARE(reference->width(), 925);
    QCOMPARE(reference->x(), debug->x());
    QCOMPARE(dialog.Window().GetDlgItem(IDC_STATUS_VIEW)->size(), QSize(73, 29));
  });
}

void GeometryTest::controlsStandWhereTheTemplatePutsThem() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    for (const platform::DialogControl& control : res::kMainDialogControls) {
      const bool aligned = control.id == IDC_NORAD_ID || control.id == IDC_NORAD_SPIN;
      if (control.id == IDC_STATIC || aligned) continue;
      QCOMPARE(dialog.Window().GetDlgItem(control.id)->geometry(),
               platform::MapDialogRect(control.x, control.y, control.cx, control.cy));
    }
  });
}

void GeometryTest::upDownSitsAtTheNumberBoxsRightEdge() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QRect box = dialog.Window().GetDlgItem(IDC_NORAD_ID)->geometry();
    const QRect spin = dialog.Window().GetDlgItem(IDC_NORAD_SPIN)->geometry();
    const QRect template_ = platform::MapDialogRect(65, 240, 45, 14);
    QCOMPARE(box.left(), template_.left());
    QCOMPARE(spin.right(), template_.right());
    QCOMPARE(spin.left(), box.right() + 1);
    QCOMPARE(spin.height(), template_.height());
    QCOMPARE(spin.width(), platform::MapDialogRect(113, 240, 11, 14).width());
  });
}

void GeometryTest::fontsResolveToMetricCompatibleFaces() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QFont editFont = TleEdit(dialog).font();
    QCOMPARE(QFontInfo(editFont).family(), QStringLiteral("Liberation Mono"));
    const QFontMetrics edit(editFont);
    QCOMPARE(edit.ascent() + edit.descent(), 20);
    QCOMPARE(QFontInfo(dialog.Window().font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(Item<platform::CHyperLinkLabel>(dialog, IDC_TLE_LINK).font()).family(),
             QStringLiteral("Liberation Sans"));
  });
}

void GeometryTest::labelsShowTheirWholeText() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    for (const auto* label : dialog.Window().findChildren<platform::CStaticText*>()) {
      const QFontMetrics metrics(label->font());
      const QRect needed =
          metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
      QVERIFY2(needed.height() <= label->height(), qPrintable(label->text()));
      QVERIFY2(needed.width() <= label->width(), qPrintable(label->text()));
    }
  });
}

QTEST_MAIN(GeometryTest)
#include "geometry_test.moc"
