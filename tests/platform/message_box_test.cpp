// The message box as the user sees it: the icon asked for, the caption of the window it stands
// over, and the text exactly as given, which the user can select.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "platform/qt/message_box_qt.h"

Q_DECLARE_METATYPE(platform::MessageIcon)

namespace {

struct ShownBox {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString caption;
  QString text;
  Qt::TextFormat format = Qt::AutoText;
  Qt::TextInteractionFlags interaction;
};

// Looks at the next modal box once it is open, then closes it.
void WhenShown(ShownBox& shown) {
  QTimer::singleShot(10, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      WhenShown(shown);
      return;
    }
    shown = {box->icon(), box->windowTitle(), box->text(), box->textFormat(),
             box->textInteractionFlags()};
    box->accept();
  });
}

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheIconAndTheTextAsGiven_data() {
    QTest::addColumn<platform::MessageIcon>("icon");
    QTest::addColumn<QMessageBox::Icon>("shownIcon");
    QTest::newRow("a plain message: exclamation mark")
        << platform::MessageIcon::kExclamation << QMessageBox::Warning;
    QTest::newRow("a failed write: stop sign")
        << platform::MessageIcon::kStop << QMessageBox::Critical;
  }
  void showsTheIconAndTheTextAsGiven() {
    QFETCH(platform::MessageIcon, icon);
    QFETCH(QMessageBox::Icon, shownIcon);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvel"));
    window.show();
    // A name that looks like markup is shown as typed.
    const QString text = QStringLiteral("The file pre<b>AO</b>.txt could not be written.");
    ShownBox shown;
    WhenShown(shown);

    platform::ShowMessageBox(&window, text, icon);

    QCOMPARE(shown.icon, shownIcon);
    QCOMPARE(shown.caption, QStringLiteral("Quorvel"));
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.format, Qt::PlainText);
    QVERIFY(shown.interaction.testFlag(Qt::TextSelectableByMouse));
    QVERIFY(shown.interaction.testFlag(Qt::TextSelectableByKeyboard));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
