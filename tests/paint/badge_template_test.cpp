// The status badge and the template grid as the user sees them.

#include <QtTest>

#include "panel_pixels.h"
#include "platform/qt/panel_control.h"
#include "tle/template_set.h"
#include "tle/verdict.h"

using namespace paint_test;

namespace {

// How many pixels of `image` have exactly `colour`.
int CountColour(const QImage& image, QRgb colour) {
  // The match is exact, alpha included: Render returns RGB32 images, whose pixels read as
  // 0xFFrrggbb just like kRed and the other constants. A blended pixel at a letter's edge does not
  // count.
  return CountPixels(image, image.rect(), [colour](QRgb pixel) { return pixel == colour; });
}

QImage RenderBadge(const QString& tleText, bool valid) {
  // The badge gets only the text's length and the verdict, so both element lines stay zero. The
  // line break counts too: "1\n" has length 2.
  PanelHost viewHost({}, {}, tleText.size(), valid);
  platform::CPanelControl& view = viewHost.StatusBadge();
  return Render(view, kStatusPanelSize);
}

}  // namespace

class BadgeTemplateTest : public QObject {
  Q_OBJECT

 private slots:
  void badgeFollowsTextLengthAndVerdict_data();
  void badgeFollowsTextLengthAndVerdict();
  void markedCellUnderValidBadge();
  void templateIsTheAo91SetWithoutMarks();
  void templateIsTheSameOnEveryPaint();
};

void BadgeTemplateTest::badgeFollowsTextLengthAndVerdict_data() {
  QTest::addColumn<QString>("tleText");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<QRgb>("ink");         // the word's colour; none when no badge is drawn
  QTest::addColumn<QRgb>("background");  // the box's colour at (1, 1)

  for (bool valid : {false, true}) {
    const char* verdict = valid ? "valid" : "invalid";
    // QRgb{} is 0, with no alpha, a value that no pixel of a rendered RGB32 image can have, so it
    // can stand for "no badge".
    QTest::addRow("no text, %s", verdict) << QString() << valid << QRgb{} << QRgb{};
    QTest::addRow("2 characters, %s", verdict)
        << QStringLiteral("1\n") << valid << QRgb{} << QRgb{};
  }
  QTest::newRow("3 characters, invalid") << QStringLiteral("1\n2") << false << kRed << kYellow;
  QTest::newRow("3 characters, valid") << QStringLiteral("1\n2") << true << kBlue << kWhite;
}

void BadgeTemplateTest::badgeFollowsTextLengthAndVerdict() {
  QFETCH(QString, tleText);
  QFETCH(bool, valid);
  QFETCH(QRgb, ink);
  QFETCH(QRgb, background);

  const QImage image = RenderBadge(tleText, valid);

  if (ink == QRgb{}) {
    for (QRgb colour : {kRed, kBlue, kYellow}) QCOMPARE(CountColour(image, colour), 0);
    // The dark pixels looked for are the "." that PanelHost gives this panel as its own text.
    QVERIFY2(CountPixels(image, image.rect(), IsDark) > 0, "the panel's own text is hidden");
    return;
  }
  QCOMPARE(image.pixel(1, 1), background);
  // (0, 0) lies just outside the word's box at (1, 1), so it must look as it does on a panel
  // without a badge, which the empty text gives.
  QCOMPARE(image.pixel(0, 0), RenderBadge(QString(), valid).pixel(0, 0));
  QVERIFY(CountColour(image, ink) > 20);
}

// A byte from 0x80 up in a blank column passes the layout check but not the grid's own test.
void BadgeTemplateTest::markedCellUnderValidBadge() {
  const tle::LineBuffer line1 = MakeLine(Edited(kLine1, 18, 0xB7));
  const tle::LineBuffer line2 = MakeLine(kLine2);
  const QString tleText = QString::fromLatin1(Edited(kLine1, 18, 0xB7) + '\n' + kLine2);
  // The verdict is not asserted directly. If it were false, the count of blue below would fail,
  // because an invalid badge is written in red.
  const bool valid = tle::JudgeElementSet(true, line1, line2).valid;
  PanelHost gridHost(line1, line2);
  platform::CPanelControl& grid = gridHost.DebugGrid();

  const QImage badge = RenderBadge(tleText, valid);
  const QImage image = Render(grid, kGridPanelSize);

  QVERIFY(CountColour(badge, kBlue) > 20);
  // Only the edited cell is listed: the middle dot adds nothing to the checksum, so (1, 69) stays
  // unmarked.
  QCOMPARE(MarkedCells(image), QList<QPoint>{QPoint(1, 18)});
}

// The template's 0xA0 blanks look like its plain ones, and its picture is the debug grid's for
// the same lines.
void BadgeTemplateTest::templateIsTheAo91SetWithoutMarks() {
  // The template painter is built without an owner, so the zero lines of this host do not reach
  // its picture.
  PanelHost templateViewHost;
  platform::CPanelControl& templateView = templateViewHost.TemplateGrid();
  const tle::LineBuffer plain1 = MakeLine(kLine1);
  const tle::LineBuffer plain2 = MakeLine(kLine2);
  PanelHost plainViewHost(plain1, plain2);
  platform::CPanelControl& plainView = plainViewHost.DebugGrid();
  PanelHost sameViewHost(tle::kTemplateLine1, tle::kTemplateLine2);
  platform::CPanelControl& sameView = sameViewHost.DebugGrid();

  const QImage image = Render(templateView, kGridPanelSize);

  QVERIFY(MarkedCells(image).isEmpty());
  // MarkedCells reads one pixel of each cell's background; counting over the whole image also
  // rules out coloured ink.
  for (QRgb colour : {kRed, kGreen, kBlue, kYellow}) QCOMPARE(CountColour(image, colour), 0);
  QCOMPARE(image, Render(plainView, kGridPanelSize));
  QCOMPARE(image, Render(sameView, kGridPanelSize));
}

void BadgeTemplateTest::templateIsTheSameOnEveryPaint() {
  PanelHost viewHost;
  platform::CPanelControl& view = viewHost.TemplateGrid();

  const QImage first = Render(view, kGridPanelSize);

  QCOMPARE(Render(view, kGridPanelSize), first);
}

QTEST_MAIN(BadgeTemplateTest)
#include "badge_template_test.moc"
