// The text limits against the keys and pastes that bring more than plain letters: a key with
// Alt, a character beyond the basic plane (two units, as on Windows), a right-to-left mark, a
// private-use character. A full box takes none of them, and a limit never keeps half of a
// character that needs two units.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "platform/qt/number_edit.h"
#include "tests/dialog/dialog_test_support.h"

namespace {

// A key that types `text`, with `modifiers` held.
struct TypedKey {
  Qt::Key key = Qt::Key_unknown;
  QString text;
  Qt::KeyboardModifiers modifiers;
};

void Press(QWidget& edit, const TypedKey& key) {
  QTest::sendKeyEvent(QTest::Click, &edit, key.key, key.text, key.modifiers);
}

void Paste(QWidget& edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keySequence(&edit, QKeySequence::Paste);
}

bool HasLoneSurrogate(const QString& text) { return !text.isValidUtf16(); }

}  // namespace

Q_DECLARE_METATYPE(TypedKey)

class HostileLimitsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void fullBoxesTakeNoKey_data();
  void fullBoxesTakeNoKey();
  void pasteKeepsNoHalfCharacter_data();
  void pasteKeepsNoHalfCharacter();
};

void HostileLimitsTest::fullBoxesTakeNoKey_data() {
  QTest::addColumn<TypedKey>("key");
  QTest::newRow("a letter with Alt") << TypedKey{Qt::Key_X, "x", Qt::AltModifier};
  QTest::newRow("a letter with Ctrl+Alt, AltGr on Windows")
      << TypedKey{Qt::Key_X, "x", Qt::ControlModifier | Qt::AltModifier};
  QTest::newRow("a character beyond the basic plane")
      << TypedKey{Qt::Key_unknown, QStringLiteral("\U0001F6F0"), Qt::NoModifier};
  QTest::newRow("a right-to-left mark")
      << TypedKey{Qt::Key_unknown, QStringLiteral("\u200F"), Qt::NoModifier};
  QTest::newRow("a private-use character")
      << TypedKey{Qt::Key_unknown, QStringLiteral("\uE000"), Qt::NoModifier};
}

void HostileLimitsTest::fullBoxesTakeNoKey() {
  QFETCH(TypedKey, key);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    platform::CMultiLineEdit& edit = TleEdit(dialog);
    const QString full = QString(89, u'a') + QStringLiteral("\r\n") + QString(89, u'b');
    edit.setFocus();
    Paste(edit, full);
    Press(edit, key);
    QCOMPARE(edit.GetWindowText(), full);

    // The number box takes digits only, up to six.
    auto& box = Item<platform::CNumberEdit>(dialog, IDC_NORAD_ID);
    box.setFocus();
    box.end(false);
    QTest::keyClick(&box, Qt::Key_Backspace);
    Press(box, key);
    QCOMPARE(box.GetWindowText(), QStringLiteral("98,00"));
  });
}

void HostileLimitsTest::pasteKeepsNoHalfCharacter_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("before");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("after");
  const QString nearlyFull = QString(89, u'a') + QStringLiteral("\r\n") + QString(88, u'b');
  const QString satellite = QStringLiteral("\U0001F6F0");
  QTest::newRow("element-set box with room for one unit")
      << IDC_TLE_EDIT << nearlyFull << satellite + "x" << nearlyFull;
  QTest::newRow("element-set box with room for two units")
      << IDC_TLE_EDIT << nearlyFull.chopped(1) << "x" + satellite << nearlyFull.chopped(1) + "x";
  QTest::newRow("number box with room for one unit")
      << IDC_NORAD_ID << "98,00" << satellite << "98,00";
}

void HostileLimitsTest::pasteKeepsNoHalfCharacter() {
  QFETCH(int, id);
  QFETCH(QString, before);
  QFETCH(QString, pasted);
  QFETCH(QString, after);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    QWidget& edit = *dialog.Window().GetDlgItem(id);
    dialog.SetDlgItemText(id, FromQString(before));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_End, Qt::ControlModifier);
    Paste(edit, pasted);
    QCOMPARE(ToQString(dialog.GetDlgItemText(id)), after);
    QVERIFY(!HasLoneSurrogate(ToQString(dialog.GetDlgItemText(id))));
  });
}

QTEST_MAIN(HostileLimitsTest)
#include "hostile_limits_test.moc"
