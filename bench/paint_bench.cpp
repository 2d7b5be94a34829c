// Time to repaint the three painted panels, offscreen, alone and with the whole dialog, as the
// dialog does after every edit. The painters make their fonts anew on every paint.

#include <QImage>
#include <QtTest>

#include "platform/qt/panel_control.h"
#include "tests/dialog/dialog_test_support.h"
#include "tests/paint/panel_pixels.h"

namespace {

// A set with a wrong point and a wrong checksum digit, so that marks are painted too.
const QByteArray kBrokenLine1 = paint_test::Edited(paint_test::kLine1, 24, ' ');
const QByteArray kBrokenLine2 = paint_test::Edited(paint_test::kLine2, 69, '4');

}  // namespace

class PaintBench : public QObject {
  Q_OBJECT

 private slots:
  void repaintThreePanels();
  void repaintWholeDialog();
};

void PaintBench::repaintThreePanels() {
  using namespace paint_test;
  const tle::LineBuffer line1 = MakeLine(kBrokenLine1);
  const tle::LineBuffer line2 = MakeLine(kBrokenLine2);
  const qsizetype tleLength = kBrokenLine1.size() + 1 + kBrokenLine2.size();
  PanelHost host(line1, line2, tleLength, false);
  platform::CPanelControl& debugView = host.DebugGrid();
  platform::CPanelControl& statusView = host.StatusBadge();
  platform::CPanelControl& templateView = host.TemplateGrid();
  debugView.resize(kGridPanelSize);
  statusView.resize(kStatusPanelSize);
  templateView.resize(kGridPanelSize);
  QImage grid(kGridPanelSize, QImage::Format_RGB32);
  QImage badge(kStatusPanelSize, QImage::Format_RGB32);

  QBENCHMARK {
    debugView.render(&grid);
    statusView.render(&badge);
    templateView.render(&grid);
  }
}

// The dialog with a broken set, repainted at once: its own controls and all three panels.
void PaintBench::repaintWholeDialog() {
  InitDialogTests();
  const TestSettings settings;
  RunMainDialog([](CQuorvelDlg& dialog) {
    TleEdit(dialog).setFocus();
    TypeText(TleEdit(dialog), QString::fromLatin1(kBrokenLine1 + '\n' + kBrokenLine2));
    QVERIFY(!dialog.IsValid());

    QBENCHMARK { dialog.Window().repaint(); }
  });
}

QTEST_MAIN(PaintBench)
#include "paint_bench.moc"
