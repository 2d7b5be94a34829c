// The dialog on a display scaled by a fraction, as QT_SCALE_FACTOR scales it (the test runs at
// 1, 1.25, 1.5 and 2): Qt scales the dialog's pixels itself, and every line of the panels' and
// the element-set box's frames still shows, the grids their 69th column inside the frame, the
// badge its whole word. A one-pixel line on a fractional position can fall between the
// device's pixels; these look at the device's pixels.
#include <QTest>

#include "tests/dialog/button_test_support.h"

namespace {

// Darker than the dialog's face and the panels' white: a frame's line or ink.
bool IsDark(QRgb pixel) { return qGray(pixel) < 200; }

// The control's rectangle in the device's pixels, each edge on the pixel that it covers most.
QRect DeviceRect(const QWidget& control, qreal ratio) {
  const QRectF scaled(QPointF(control.geometry().topLeft()) * ratio,
                      QSizeF(control.geometry().size()) * ratio);
  return QRect(QPoint(qFloor(scaled.left() + 0.5), qFloor(scaled.top() + 0.5)),
               QPoint(qFloor(scaled.right() - 0.5), qFloor(scaled.bottom() - 0.5)));
}

// Whether each pixel along one edge of `box` has a dark pixel within `depth` pixels of the edge,
// inward; `horizontal` for the top and bottom edges.
bool EdgeIsWhole(const QImage& image, const QRect& box, Qt::Edge edge, int depth) {
  const bool horizontal = edge == Qt::TopEdge || edge == Qt::BottomEdge;
  const int along = horizontal ? box.width() : box.height();
  for (int step = depth; step < along - depth; ++step) {
    bool found = false;
    for (int in = -1; in < depth && !found; ++in) {
      QPoint at;
      switch (edge) {
        case Qt::TopEdge:
          at = {box.left() + step, box.top() + in};
          break;
        case Qt::BottomEdge:
          at = {box.left() + step, box.bottom() - in};
          break;
        case Qt::LeftEdge:
          at = {box.left() + in, box.top() + step};
          break;
        case Qt::RightEdge:
          at = {box.right() - in, box.top() + step};
          break;
      }
      found = image.rect().contains(at) && IsDark(image.pixel(at));
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace

class ScaledDialogTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void framesAreWhole_data();
  void framesAreWhole();
  void gridsShowColumn69InsideTheirFrames();
  void badgeStandsInsideItsPanel();

 private:
  // The dialog as the device shows it, with `text` in the element-set box.
  QImage Picture(CQuorvelDlg& dialog, const QString& text) {
    if (!text.isEmpty()) PasteIntoTle(dialog, text);
    dialog.Window().GetDlgItem(IDOK)->setFocus();
    return dialog.Window().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
};

void ScaledDialogTest::framesAreWhole_data() {
  QTest::addColumn<int>("id");
  QTest::newRow("debug grid") << IDC_DEBUG_VIEW;
  QTest::newRow("template grid") << IDC_TEMPLATE_VIEW;
  QTest::newRow("element-set box") << IDC_TLE_EDIT;
}

void ScaledDialogTest::framesAreWhole() {
  QFETCH(int, id);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QImage image = Picture(dialog, {});
    const qreal ratio = dialog.Window().devicePixelRatioF();
    const QRect box = DeviceRect(*dialog.Window().GetDlgItem(id), ratio);
    const int depth = qCeil(ratio);
    for (const Qt::Edge edge : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge}) {
      QVERIFY2(EdgeIsWhole(image, box, edge, depth), qPrintable(QString::number(edge)));
    }
  });
}

// The cells stand where they stand at 100 %, in the dialog's own pixels: column 69 from 899 to
// 912 of a panel 925 wide. Its ruler number and characters are inked there, and nothing between
// them and the frame is.
void ScaledDialogTest::gridsShowColumn69InsideTheirFrames() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QImage image = Picture(dialog, kAo91Set);
    const qreal ratio = dialog.Window().devicePixelRatioF();
    for (const int id : {IDC_DEBUG_VIEW, IDC_TEMPLATE_VIEW}) {
      const QRect box = DeviceRect(*dialog.Window().GetDlgItem(id), ratio);
      const auto deviceX = [&](int x) { return box.left() + qFloor(x * ratio); };
      const auto deviceY = [&](int y) { return box.top() + qFloor(y * ratio); };
      // The ruler's row and the two lines' rows: 13 to 34, 34 to 55 and 55 to 76.
      for (const int top : {13, 34, 55}) {
        bool inked = false;
        for (int y = deviceY(top); y < deviceY(top + 21); ++y) {
          for (int x = deviceX(899); x < deviceX(912); ++x)
            inked = inked || IsDark(image.pixel(x, y));
          for (int x = deviceX(913); x < deviceX(923); ++x) {
            QVERIFY2(!IsDark(image.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
          }
        }
        QVERIFY2(inked, qPrintable(QStringLiteral("row at %1 of panel %2").arg(top).arg(id)));
      }
    }
  });
}

void ScaledDialogTest::badgeStandsInsideItsPanel() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QImage image = Picture(dialog, kAo91Set.left(60));
    const qreal ratio = dialog.Window().devicePixelRatioF();
    const QRect box = DeviceRect(*dialog.Window().GetDlgItem(IDC_STATUS_VIEW), ratio);
    int red = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
      for (int x = box.left(); x <= box.right(); ++x) red += image.pixel(x, y) == qRgb(255, 0, 0);
      // The word's box may reach the edge, as it does at 100 %, but not the word.
      QVERIFY2(image.pixel(box.right(), y) != qRgb(255, 0, 0), qPrintable(QString::number(y)));
    }
    QVERIFY(red > 20);
  });
}

QTEST_MAIN(ScaledDialogTest)
#include "scaled_dialog_test.moc"
