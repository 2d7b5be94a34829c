// The pictures of the dialog and of its three painted panels, compared pixel for pixel with the
// renderings kept in tests/dialog/data/renderings: an empty box, the AO-91 set, and a set with a
// fault of every kind the debug grid marks. Set QUORVEL_RECORD_RENDERINGS=1 to write them anew
// after a change that is meant to alter the pictures, and look at every one before committing.
#include <QDir>
#include <QtTest>

#include "tests/dialog/button_test_support.h"

namespace {

// `line` with the character at `column` (counted from 1) replaced.
QString With(QString line, int column, QChar character) {
  line[column - 1] = character;
  return line;
}

// Line 1: a letter in a blank column, a digit for the epoch's point, an "E" for an exponent sign
// and a wrong checksum digit. Line 2: a digit in a blank column and for the inclination's point,
// and a no-break space in a blank column, which is not marked. Both checksum digits are wrong.
const QString kFaultyLine1 =
    With(With(With(With(kAo91Line1, 9, u'H'), 24, u'0'), 51, u'E'), 69, u'7');
const QString kFaultyLine2 = With(With(With(kAo91Line2, 8, u'1'), 12, u'0'), 17, QChar(0xA0));

struct Picture {
  const char* name;
  int id;  // the panel shown, or 0 for the whole dialog
};

constexpr Picture kPictures[] = {{"dialog", 0},
                                 {"debug_grid", IDC_DEBUG_VIEW},
                                 {"status_badge", IDC_STATUS_VIEW},
                                 {"template_grid", IDC_TEMPLATE_VIEW}};

QString RenderingPath(const QString& name) {
  return QDir(QStringLiteral(QUORVEL_RENDERINGS_DIR)).filePath(name + QStringLiteral(".png"));
}

// Where the two pictures differ: how many pixels, and the first of them.
QString Differences(const QImage& actual, const QImage& expected) {
  if (actual.size() != expected.size()) return QStringLiteral("the sizes differ");
  int count = 0;
  QPoint first;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.pixel(x, y) == expected.pixel(x, y)) continue;
      if (count++ == 0) first = QPoint(x, y);
    }
  }
  return QStringLiteral("%1 pixels differ, the first at (%2, %3)")
      .arg(count)
      .arg(first.x())
      .arg(first.y());
}

}  // namespace

class RenderingsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void picturesAreAsRecorded_data();
  void picturesAreAsRecorded();
};

void RenderingsTest::picturesAreAsRecorded_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("name");
  const struct {
    const char* name;
    QString text;
  } states[] = {{"empty", QString()},
                {"ao91", kAo91Set},
                {"faults", kFaultyLine1 + QStringLiteral("\r\n") + kFaultyLine2}};
  for (const auto& state : states) {
    for (const Picture& picture : kPictures) {
      const QString name = QStringLiteral("%1_%2").arg(state.name, picture.name);
      QTest::newRow(qPrintable(name)) << state.text << picture.id << name;
    }
  }
}

void RenderingsTest::picturesAreAsRecorded() {
  QFETCH(QString, text);
  QFETCH(int, id);
  QFETCH(QString, name);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    if (!text.isEmpty()) PasteIntoTle(dialog, text);
    // The focus goes back to OK, where the dialog opens with it, so that no caret blinks.
    dialog.Window().GetDlgItem(IDOK)->setFocus();
    const QImage whole = dialog.Window().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(whole.size(), QSize(947, 471) * dialog.Window().devicePixelRatio());
    const QImage picture = id == 0 ? whole : whole.copy(dialog.Window().GetDlgItem(id)->geometry());

    if (qEnvironmentVariableIntValue("QUORVEL_RECORD_RENDERINGS") == 1) {
      QVERIFY(picture.save(RenderingPath(name)));
      QSKIP("recorded");
    }
    const QImage expected(RenderingPath(name));
    QVERIFY2(!expected.isNull(), qPrintable(RenderingPath(name)));
    QVERIFY2(picture == expected.convertToFormat(QImage::Format_RGB32),
             qPrintable(Differences(picture, expected.convertToFormat(QImage::Format_RGB32))));
  });
}

QTEST_MAIN(RenderingsTest)
#include "renderings_test.moc"
