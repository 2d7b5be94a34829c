// "Clipboard", clicked on the real button, with the clipboard of the offscreen platform.
#include <QImage>
#include <QMimeData>
#include <QtTest>

#include "tests/dialog/button_test_support.h"

namespace {

// The clipboard then holds data but no text. It takes ownership of the QMimeData, so nothing is
// deleted here.
void PutPictureOnClipboard() {
  auto* picture = new QMimeData;
  picture->setImageData(QImage(8, 8, QImage::Format_RGB32));
  QGuiApplication::clipboard()->setMimeData(picture);
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending.
class ClipboardImportTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void validSetIsTakenAndChecked_data() {
    // The column name must match the variable that QFETCH declares in the test.
    QTest::addColumn<QString>("text");
    QTest::newRow("three-line set") << kAo91Set;
    QTest::newRow("two-line set") << kAo91Line1 + "\r\n" + kAo91Line2;
  }
  void validSetIsTakenAndChecked() {
    const auto dialog = ShowMainDialog();
    QFETCH(QString, text);
    QGuiApplication::clipboard()->setText(text);
    ClickButton(*dialog, IDC_CLIPBOARD);
    QCOMPARE(ToQString(dialog->TleText()), text);
    QCOMPARE(TleBoxText(*dialog), text);
    QVERIFY(dialog->IsValid());
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral("9"));
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE2)), QStringLiteral("3"));
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_EPOCH)), QStringLiteral("2018-01-04   12:13:27"));
    QCOMPARE(dialog->NoradId(), 43017);
  }

  void invalidSetSyncsNeitherEpochNorNumber() {
    const auto dialog = ShowMainDialog();
    const QString text = "AO-91\r\n" + kAo91Line1.left(68) + "0\r\n" + kAo91Line2;
    const QString epochBefore = ToQString(dialog->GetDlgItemText(IDC_EPOCH));
    QGuiApplication::clipboard()->setText(text);
    ClickButton(*dialog, IDC_CLIPBOARD);
    QCOMPARE(ToQString(dialog->TleText()), text);
    QVERIFY(!dialog->IsValid());
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral("9"));
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_EPOCH)), epochBefore);
    QCOMPARE(dialog->NoradId(), 98001);
  }

  // Both rows leave the clipboard without text, once with other data on it and once with none.
  void noTextEmptiesTheBoxButKeepsTheLastSet_data() {
    QTest::addColumn<bool>("picture");
    QTest::newRow("a picture on the clipboard") << true;
    QTest::newRow("nothing on the clipboard") << false;
  }
  void noTextEmptiesTheBoxButKeepsTheLastSet() {
    const auto dialog = ShowMainDialog();
    QFETCH(bool, picture);
    PasteIntoTle(*dialog, kAo91Set);
    // PasteIntoTle leaves the set on the clipboard, so it has to be replaced before the click, or
    // the button would take that text again.
    if (picture) {
      PutPictureOnClipboard();
    } else {
      QGuiApplication::clipboard()->clear();
    }
    ClickButton(*dialog, IDC_CLIPBOARD);
    QCOMPARE(ToQString(dialog->TleText()), QString());
    QCOMPARE(TleBoxText(*dialog), QString());
    QVERIFY(!dialog->IsValid());
    // An empty text is one line, which intake does not read: the digits and the buffers
    // keep showing the last set.
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE1)), QStringLiteral("9"));
    QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_SUM_LINE2)), QStringLiteral("3"));
    QCOMPARE(dialog->Line1()[0], '1');
  }

  // A box with a single character is left alone when the clipboard has no text, whereas a whole
  // set is emptied.
  void singleCharacterStaysWhenThereIsNoText() {
    const auto dialog = ShowMainDialog();
    PasteIntoTle(*dialog, QStringLiteral("x"));
    PutPictureOnClipboard();
    ClickButton(*dialog, IDC_CLIPBOARD);
    QCOMPARE(ToQString(dialog->TleText()), QStringLiteral("x"));
    QCOMPARE(TleBoxText(*dialog), QStringLiteral("x"));
  }

  // The exception for a single character holds only without a text on the clipboard; with one, the
  // box is replaced as usual.
  void singleCharacterGivesWayToAText() {
    const auto dialog = ShowMainDialog();
    PasteIntoTle(*dialog, QStringLiteral("x"));
    QGuiApplication::clipboard()->setText(kAo91Set);
    ClickButton(*dialog, IDC_CLIPBOARD);
    QCOMPARE(ToQString(dialog->TleText()), kAo91Set);
  }

  void longTextIsTakenWholeAndPromptedAtTheNextExchange() {
    const auto dialog = ShowMainDialog();
    const QString text = kAo91Set + "\r\n" + QString(60, u'x');
    // Guards the test's premise: the set has 147 characters, and the line break and 60 more make
    // 209, above the limit of 180.
    QVERIFY(text.size() > 180);
    QGuiApplication::clipboard()->setText(text);
    ClickButton(*dialog, IDC_CLIPBOARD);
    QCOMPARE(ToQString(dialog->TleText()), text);
    QCOMPARE(TleBoxText(*dialog), text);
    QVERIFY(Settings().Messages().isEmpty());
    // The import itself raises no message. This click runs the next exchange, which checks the
    // length and prompts.
    ClickButton(*dialog, IDC_CHANGE_NORAD);
    QCOMPARE(Settings().Messages(), QStringList{"Enter no more than 180 characters."});
  }

  // The second click finds the box already filled, and must replace the text instead of adding to
  // it.
  void pressingTwiceGivesTheSameTextAndVerdict() {
    const auto dialog = ShowMainDialog();
    QGuiApplication::clipboard()->setText(kAo91Set);
    ClickButton(*dialog, IDC_CLIPBOARD);
    ClickButton(*dialog, IDC_CLIPBOARD);
    QCOMPARE(ToQString(dialog->TleText()), kAo91Set);
    QCOMPARE(TleBoxText(*dialog), kAo91Set);
    QVERIFY(dialog->IsValid());
  }
};

// The moc file has to be included below because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(ClipboardImportTest)
#include "clipboard_import_test.moc"
