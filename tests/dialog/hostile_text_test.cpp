// Texts that no catalog holds, typed key by key, pasted, and taken by the "Clipboard" button:
// characters beyond ISO 8859-1 and beyond the basic plane, right-to-left text, NUL and control
// characters, odd line ends. Whatever arrives, the checks judge the lines that the box shows,
// the panels paint, and the save either writes the set or refuses it with a message.
#include <QDir>
#include <QtTest>

#include "tests/dialog/button_test_support.h"
#include "tests/paint/panel_pixels.h"

namespace {

enum class Way { kTyped, kPasted, kClipboard };

// `line` with the character at `column` (counted from 1) replaced by `text`.
QString With(const QString& line, int column, const QString& text) {
  return line.left(column - 1) + text + line.mid(column);
}

// Types `text` key by key, each character beyond the basic plane as one key; any line break
// is typed as Ctrl+Enter.
void TypeKeys(QWidget& edit, const QString& text) {
  const QString lines = platform::WithLineFeeds(text);
  for (qsizetype index = 0; index < lines.size(); ++index) {
    if (lines[index] == u'\n') {
      QTest::keyClick(&edit, Qt::Key_Return, Qt::ControlModifier);
      continue;
    }
    const bool pair = lines[index].isHighSurrogate() && index + 1 < lines.size();
    const QString key = lines.mid(index, pair ? 2 : 1);
    QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, key, Qt::NoModifier);
    if (pair) ++index;
  }
}

void Enter(CQuorvelDlg& dialog, const QString& text, Way way) {
  switch (way) {
    case Way::kTyped:
      TleEdit(dialog).setFocus();
      TypeKeys(TleEdit(dialog), text);
      break;
    case Way::kPasted:
      PasteIntoTle(dialog, text);
      break;
    case Way::kClipboard:
      QGuiApplication::clipboard()->setText(text);
      ClickButton(dialog, IDC_CLIPBOARD);
      break;
  }
}

// The bytes that intake keeps of a line: the low 8 bits of its first 69 units.
tle::LineBuffer LowBytes(const QString& line) {
  tle::LineBuffer bytes{};
  for (qsizetype index = 0; index < std::min<qsizetype>(line.size(), tle::kTleLineLength);
       ++index) {
    bytes[index] = static_cast<unsigned char>(line[index].unicode() & 0xFF);
  }
  return bytes;
}

QString SatName(const CQuorvelDlg& dialog) { return QString::fromUtf16(dialog.SatName().data()); }

bool BeyondLatin1(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0xFF; });
}

QRgb BadgeColour(CQuorvelDlg& dialog) {
  const QImage picture = dialog.Window().grab().toImage();
  const QRect badge = dialog.Window().GetDlgItem(IDC_STATUS_VIEW)->geometry();
  return picture.pixel(badge.topLeft() + QPoint(1, 1));
}

}  // namespace

class HostileTextTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void checksTheLinesTheBoxShows_data();
  void checksTheLinesTheBoxShows();
  void nulEndsAClipboardText();
  void crOnlyLineEndsAreLinesForTheRepairs();
  void nameCutInsideACharacterIsRefusedAsItStands();
};

void HostileTextTest::checksTheLinesTheBoxShows_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("valid");
  QTest::addColumn<int>("way");
  const QString crLf = QStringLiteral("\r\n");
  const QString lines = crLf + kAo91Line1 + crLf + kAo91Line2;
  const struct {
    const char* what;
    QString text;
    bool valid;
  } cases[] = {
      {"U+2212 minus in an exponent is byte 0x12",
       "AO-91" + crLf + With(kAo91Line1, 60, QStringLiteral("\u2212")) + crLf + kAo91Line2, false},
      {"U+0100 in line 1 is a zero byte",
       "AO-91" + crLf + With(kAo91Line1, 20, QStringLiteral("\u0100")) + crLf + kAo91Line2, false},
      {"a name beyond the basic plane", QStringLiteral("\U0001F6F0 AO-91") + lines, true},
      {"a character beyond the basic plane makes line 1 70 units",
       "AO-91" + crLf + With(kAo91Line1, 20, QStringLiteral("\U0001F6F0")) + crLf + kAo91Line2,
       false},
      {"a Hebrew name", QStringLiteral("\u05D0\u05DE\u05E0\u05E2-1") + lines, true},
      {"an Arabic name after a right-to-left mark",
       QStringLiteral("\u200F\u0639\u0631\u0628\u0633\u0627\u062A-1") + lines, true},
      {"an Arabic-Indic nine in place of a 9 in line 2",
       "AO-91" + crLf + kAo91Line1 + crLf + With(kAo91Line2, 10, QStringLiteral("\u0669")), false},
      {"control characters in the name", QStringLiteral("AO\u0007\u001B\u000C-91") + lines, true},
      {"a tab in a blank column",
       "AO-91" + crLf + With(kAo91Line1, 9, QStringLiteral("\t")) + crLf + kAo91Line2, false},
      {"a lone surrogate in line 1",
       "AO-91" + crLf + With(kAo91Line1, 20, QString(QChar(0xDC00))) + crLf + kAo91Line2, false},
      {"U+2028 line separator inside line 1 is a character",
       "AO-91" + crLf + With(kAo91Line1, 20, QStringLiteral("\u2028")) + crLf + kAo91Line2, false},
      {"CR-only line ends", "AO-91\r" + kAo91Line1 + u'\r' + kAo91Line2, true},
      {"LF-only line ends", "AO-91\n" + kAo91Line1 + u'\n' + kAo91Line2, true},
      {"U+2029 paragraph separators end lines in the box",
       QStringLiteral("AO-91\u2029") + kAo91Line1 + QChar::ParagraphSeparator + kAo91Line2, true},
  };
  const struct {
    const char* how;
    Way way;
  } ways[] = {
      {"typed", Way::kTyped}, {"pasted", Way::kPasted}, {"from the clipboard", Way::kClipboard}};
  for (const auto& c : cases) {
    for (const auto& w : ways) {
      QTest::addRow("%s, %s", c.what, w.how) << c.text << c.valid << int(w.way);
    }
  }
}

void HostileTextTest::checksTheLinesTheBoxShows() {
  QFETCH(QString, text);
  QFETCH(bool, valid);
  QFETCH(int, way);
  const ScopedWorkingFolder folder;
  RunMainDialog([&](CQuorvelDlg& dialog) {
    Enter(dialog, text, Way(way));

    // The checks judge the box's own lines, whatever the way in dropped or changed.
    const QStringList boxLines = TleBoxText(dialog).split(QStringLiteral("\r\n"));
    QCOMPARE(boxLines.size(), 3);
    QCOMPARE(dialog.IsValid(), valid);
    QCOMPARE(dialog.Line1(), LowBytes(boxLines[1]));
    QCOMPARE(dialog.Line2(), LowBytes(boxLines[2]));
    QCOMPARE(SatName(dialog), boxLines[0].left(tle::kSatNameUnits - 1));
    if (valid) QCOMPARE(dialog.NoradId(), 43017);
    QCOMPARE(BadgeColour(dialog), valid ? paint_test::kWhite : paint_test::kYellow);

    // The save writes the set or says which character it cannot store, and writes nothing.
    ClickButton(dialog, IDC_SAVE_TLE);
    const QStringList files = QDir(folder.Path()).entryList(QDir::Files);
    if (BeyondLatin1(SatName(dialog))) {
      QCOMPARE(Settings().Messages().size(), 1);
      const QString message = Settings().Messages().front();
      QVERIFY2(message.contains("cannot be stored in ISO 8859-1"), qPrintable(message));
      QVERIFY2(!message.contains(u'\r'), qPrintable(message));
      QVERIFY(files.isEmpty());
    } else {
      QVERIFY(Settings().Messages().isEmpty());
      QCOMPARE(files, QStringList{"pre" + SatName(dialog) + ".txt"});
    }
  });
}

// The clipboard's text ends at its first NUL, as a zero-terminated text does; pasted, a NUL is
// a character whose byte ends the line for the save and the grid.
void HostileTextTest::nulEndsAClipboardText() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QString text =
        "AO-91\r\n" + With(kAo91Line1, 20, QString(QChar(u'\0'))) + "\r\n" + kAo91Line2;
    QGuiApplication::clipboard()->setText(text);
    ClickButton(dialog, IDC_CLIPBOARD);
    QCOMPARE(ToQString(dialog.TleText()), text.left(text.indexOf(QChar(u'\0'))));
    QVERIFY(!dialog.IsValid());

    PasteIntoTle(dialog, text);
    QCOMPARE(TleBoxText(dialog), text);
    QVERIFY(!dialog.IsValid());
    QCOMPARE(tle::LineLength(dialog.Line1()), 19);
  });
}

// Lines ended by a lone CR are lines for the checksum correction as for the checks: both
// digits are corrected in place and the line ends stay as they were.
void HostileTextTest::crOnlyLineEndsAreLinesForTheRepairs() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QString text =
        "AO-91\r" + With(kAo91Line1, 69, QStringLiteral("0")) + u'\r' + With(kAo91Line2, 69, "0");
    QGuiApplication::clipboard()->setText(text);
    ClickButton(dialog, IDC_CLIPBOARD);
    QVERIFY(!dialog.IsValid());
    ClickButton(dialog, IDC_CORRECT_SUM);
    QCOMPARE(ToQString(dialog.TleText()), "AO-91\r" + kAo91Line1 + u'\r' + kAo91Line2);
    QVERIFY(dialog.IsValid());
    QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_EPOCH)), QStringLiteral("2018-01-04   12:13:27"));
  });
}

// The name keeps 47 units: a character beyond the basic plane that straddles the end keeps its
// first unit only, which the save names as the character it cannot store.
void HostileTextTest::nameCutInsideACharacterIsRefusedAsItStands() {
  const ScopedWorkingFolder folder;
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QString name = QString(46, u'A') + QStringLiteral("\U0001F6F0");
    QGuiApplication::clipboard()->setText(name + "\r\n" + kAo91Line1 + "\r\n" + kAo91Line2);
    ClickButton(dialog, IDC_CLIPBOARD);
    QVERIFY(dialog.IsValid());
    QCOMPARE(SatName(dialog), name.left(47));

    ClickButton(dialog, IDC_SAVE_TLE);
    const QString fileName = "pre" + name.left(47) + ".txt";
    QCOMPARE(Settings().Messages(),
             QStringList({"Enter no more than 180 characters.",
                          "The file " + fileName + " was not written: the character \"" +
                              name.mid(46, 1) + "\" cannot be stored in ISO 8859-1."}));
    QVERIFY(QDir(folder.Path()).isEmpty());
  });
}

QTEST_MAIN(HostileTextTest)
#include "hostile_text_test.moc"
