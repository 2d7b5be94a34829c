// Time to repaint the three painted panels, offscreen, as the dialog does after every edit. The
// painters make their fonts anew on every paint.

#include <QImage>
#include <QtTest>

#include "paint/panel_view.h"
#include "tle/element_line.h"

namespace {

// An element set with a wrong point and a wrong checksum digit, so that marks are painted too.
tle::LineBuffer MakeLine(const char* text) {
  tle::LineBuffer line{};
  for (int index = 0; text[index] != 0 && index < tle::kTleLineLength; ++index) {
    line[index] = static_cast<unsigned char>(text[index]);
  }
  return line;
}

const tle::LineBuffer kLine1 =
    MakeLine("1 43017U 17073E   18004 50934508  .00000557  00000-0  48727-4 0  9999");
const tle::LineBuffer kLine2 =
    MakeLine("2 43017  97.6961 302.6011 0262055  84.4275 278.6759 14.77823083  6934");

}  // namespace

class PaintBench : public QObject {
  Q_OBJECT

 private slots:
  void RepaintThreePanels();
};

void PaintBench::RepaintThreePanels() {
  const QString tleText = QStringLiteral("one element set");
  const bool valid = false;
  paint::CPanelView debugView(QStringLiteral("."));
  paint::CPanelView statusView(QStringLiteral("."));
  paint::CPanelView templateView(QStringLiteral("-"));
  debugView.ShowDebugGrid(kLine1, kLine2);
  statusView.ShowStatusBadge(tleText, valid);
  templateView.ShowTemplateGrid();
  debugView.resize(925, 93);
  statusView.resize(74, 29);
  templateView.resize(925, 93);
  QImage grid(925, 93, QImage::Format_RGB32);
  QImage badge(74, 29, QImage::Format_RGB32);

  QBENCHMARK {
    debugView.render(&grid);
    statusView.render(&badge);
    templateView.render(&grid);
  }
}

QTEST_MAIN(PaintBench)
#include "paint_bench.moc"
