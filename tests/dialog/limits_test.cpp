// The text limits of the two boxes and the data exchange that enforces them: typing and
// pasting stop at the limit, program-set text is shown whole, and an exchange that meets an
// over-long text asks the user to shorten it.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

#include "platform/qt/number_edit.h"
#include "tests/dialog/dialog_test_support.h"

namespace {

void Paste(QWidget& edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(&edit, QKeySequence::Paste);
}

}  // namespace

class LimitsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void elementSetBoxStopsAt180_data();
  void elementSetBoxStopsAt180();
  void numberBoxTakesSixDigits_data();
  void numberBoxTakesSixDigits();
  void programSetNumberIsShownWhole();
  void exchangePromptsForAnOverLongText_data();
  void exchangePromptsForAnOverLongText();
  void okStaysOpenUntilTheExchangeHolds();
};

void LimitsTest::elementSetBoxStopsAt180_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("selected");  // characters selected at the end before the input
  QTest::addColumn<QString>("input");
  QTest::addColumn<bool>("pasted");
  QTest::addColumn<QString>("after");
  const QString line89(89, u'a');
  const QString full = line89 + u'\n' + line89;
  const QString fullText = line89 + QStringLiteral("\r\n") + line89;
  QTest::newRow("typing at 180") << full << 0 << "b" << false << fullText;
  QTest::newRow("typing over a selection at 180")
      << full << 2 << "bc" << false << fullText.chopped(2) + "bc";
  QTest::newRow("a line break counts two") << full.chopped(1) << 0 << "\n"
                                           << false << fullText.chopped(1);
  QTest::newRow("typed line break that fits") << full.chopped(2) << 0 << "\n"
                                              << false << fullText.chopped(2) + "\r\n";
  QTest::newRow("paste cut to the room")
      << full.chopped(5) << 0 << "123456789" << true << fullText.chopped(5) + "12345";
  QTest::newRow("paste stops before a break that does not fit")
      << full.chopped(2) << 0 << "x\ny" << true << fullText.chopped(2) + "x";
  QTest::newRow("paste into a selection")
      << full << 3 << "xyz!" << true << fullText.chopped(3) + "xyz";
}

void LimitsTest::elementSetBoxStopsAt180() {
  QFETCH(QString, before);
  QFETCH(int, selected);
  QFETCH(QString, input);
  QFETCH(bool, pasted);
  QFETCH(QString, after);
  const auto dialog = ShowMainDialog();
  platform::CMultiLineEdit& edit = TleEdit(*dialog);
  edit.setFocus();
  Paste(edit, before);
  for (int count = 0; count < selected; ++count) {
    QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
  }
  if (pasted) {
    Paste(edit, input);
  } else {
    TypeText(edit, input);
  }
  QCOMPARE(edit.GetWindowText(), after);
  QCOMPARE(ToQString(dialog->TleText()), after);
  QVERIFY(Settings().Messages().isEmpty());
}

void LimitsTest::numberBoxTakesSixDigits_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("after");
  QTest::newRow("digits only") << ""
                               << "1a2,3 4"
                               << ""
                               << "1234";
  QTest::newRow("six at most") << ""
                               << "12345678"
                               << ""
                               << "123456";
  QTest::newRow("a full box takes no digit") << "98,001"
                                             << "5"
                                             << ""
                                             << "98,001";
  QTest::newRow("paste cut to six") << ""
                                    << ""
                                    << "1234567"
                                    << "123456";
  QTest::newRow("pasted text is not filtered") << ""
                                               << ""
                                               << "9,0a"
                                               << "9,0a";
}

void LimitsTest::numberBoxTakesSixDigits() {
  QFETCH(QString, before);
  QFETCH(QString, typed);
  QFETCH(QString, pasted);
  QFETCH(QString, after);
  const auto dialog = ShowMainDialog();
  auto& box = Item<platform::CNumberEdit>(*dialog, IDC_NORAD_ID);
  box.SetWindowText(before);
  box.setFocus();
  box.end(false);
  QTest::keyClicks(&box, typed);
  if (!pasted.isEmpty()) Paste(box, pasted);
  QCOMPARE(box.GetWindowText(), after);
}

void LimitsTest::programSetNumberIsShownWhole() {
  const auto dialog = ShowMainDialog();
  dialog->SetDlgItemText(IDC_NORAD_ID, FromQString(QStringLiteral("100,000")));
  QCOMPARE(ToQString(dialog->GetDlgItemText(IDC_NORAD_ID)), QStringLiteral("100,000"));
  auto& box = Item<platform::CNumberEdit>(*dialog, IDC_NORAD_ID);
  QCOMPARE(box.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  box.setFocus();
  QTest::keyClick(&box, Qt::Key_Backspace);
  QCOMPARE(box.GetWindowText(), QStringLiteral("100,00"));
}

void LimitsTest::exchangePromptsForAnOverLongText_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("prompt");
  QTest::newRow("element set over 180")
      << IDC_TLE_EDIT << QString(181, u'x') << "Enter no more than 180 characters.";
  QTest::newRow("fictive number over 6") << IDC_NORAD_ID << "100,000"
                                         << "Enter no more than 6 characters.";
}

void LimitsTest::exchangePromptsForAnOverLongText() {
  QFETCH(int, id);
  QFETCH(QString, text);
  QFETCH(QString, prompt);
  const auto dialog = ShowMainDialog();
  dialog->SetDlgItemText(id, FromQString(text));
  QVERIFY(!dialog->UpdateData(true));
  QCOMPARE(Settings().Messages(), QStringList{prompt});
  QCOMPARE(QApplication::focusWidget(), dialog->Window().GetDlgItem(id));
  if (id == IDC_TLE_EDIT) {
    QCOMPARE(TleEdit(*dialog).textCursor().selectedText(), text);
    QCOMPARE(ToQString(dialog->TleText()), text);
    QCOMPARE(ToQString(dialog->NoradIdText()), QStringLiteral("98,001"));
  } else {
    QCOMPARE(Item<platform::CNumberEdit>(*dialog, id).selectedText(), text);
    QCOMPARE(ToQString(dialog->NoradIdText()), text);
  }
}

void LimitsTest::okStaysOpenUntilTheExchangeHolds() {
  const auto dialog = ShowMainDialog();
  auto& ok = Item<QPushButton>(*dialog, IDOK);
  dialog->SetDlgItemText(IDC_NORAD_ID, FromQString(QStringLiteral("100,000")));
  QTest::mouseClick(&ok, Qt::LeftButton);
  QVERIFY(dialog->Window().isVisible());
  QCOMPARE(Settings().Messages(), QStringList{"Enter no more than 6 characters."});
  dialog->SetDlgItemText(IDC_NORAD_ID, FromQString(QStringLiteral("99,999")));
  QTest::mouseClick(&ok, Qt::LeftButton);
  QVERIFY(!dialog->Window().isVisible());
  QCOMPARE(dialog->Window().result(), IDOK);
  QCOMPARE(ToQString(dialog->NoradIdText()), QStringLiteral("99,999"));
}

QTEST_MAIN(LimitsTest)
#include "limits_test.moc"
