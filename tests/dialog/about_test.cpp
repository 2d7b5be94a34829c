// The About box, and the two ways to it: the dialog's context menu and F1.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "dialog/about_dlg.h"
#include "platform/qt/static_text.h"
#include "tests/dialog/dialog_test_support.h"

namespace {

// Checks that `opened` is the About box and closes it with its OK button.
void CheckAndCloseAboutBox(QWidget& opened, bool& seen) {
  // QVERIFY and QCOMPARE return from this function alone when they fail. `seen` is set after them,
  // so a wrong window leaves it false for the caller to notice.
  auto* about = qobject_cast<platform::CDialogWindow*>(&opened);
  QVERIFY(about && dynamic_cast<CAboutDlg*>(&about->Dialog()));
  QCOMPARE(about->windowTitle(), QStringLiteral("About Quorvel"));
  seen = true;
  QTest::mouseClick(about->GetDlgItem(IDOK), Qt::LeftButton);
}

// The About box's size, words, icon and default button.
void CheckAboutBox(const platform::CDialogWindow& about) {
  QCOMPARE(about.size(), QSize(255, 101));
  QStringList texts;
  for (const auto* label : about.findChildren<platform::CStaticText*>()) texts << label->text();
  QCOMPARE(texts, (QStringList{"Quorvel, Version 1.0", "Checks NORAD two-line element sets."}));
  const auto icons = about.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  const auto hasIcon = std::any_of(icons.begin(), icons.end(), [](const QLabel* label) {
    return !label->pixmap().isNull() && label->pixmap().width() >= 32;
  });
  QVERIFY(hasIcon);
  const auto* ok = qobject_cast<QPushButton*>(about.GetDlgItem(IDOK));
  QVERIFY(ok && ok->isDefault());
}

}  // namespace

class AboutTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void contextMenuOpensTheAboutBox();
  void f1OpensTheAboutBox();
  void aboutBoxShowsNameVersionAndIcon();
};

void AboutTest::contextMenuOpensTheAboutBox() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    bool seen = false;
    WhenOpened([&](QWidget& opened) {
      auto* menu = qobject_cast<QMenu*>(&opened);
      QVERIFY(menu);
      QCOMPARE(menu->actions().size(), 1);
      QCOMPARE(menu->actions().front()->text(), QStringLiteral("&About Quorvel..."));
      WhenOpened([&](QWidget& about) { CheckAndCloseAboutBox(about, seen); });
      menu->actions().front()->trigger();
      menu->close();
    });
    const QPoint background(dialog.Window().width() / 2, dialog.Window().height() - 5);
    QContextMenuEvent click(QContextMenuEvent::Mouse, background,
                            dialog.Window().mapToGlobal(background));
    QApplication::sendEvent(&dialog.Window(), &click);
    QTRY_VERIFY(seen);
    QVERIFY(dialog.Window().isVisible());
  });
}

void AboutTest::f1OpensTheAboutBox() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    bool seen = false;
    WhenOpened([&](QWidget& about) { CheckAndCloseAboutBox(about, seen); });
    QTest::keyClick(&dialog.Window(), Qt::Key_F1);
    QTRY_VERIFY(seen);
  });
}

// The About box as the program runs it, modally, looked at from inside its own loop: OK ends
// it with IDOK.
void AboutTest::aboutBoxShowsNameVersionAndIcon() {
  CAboutDlg aboutDlg;
  bool seen = false;
  WhenOpened([&](QWidget& opened) {
    seen = &opened == &aboutDlg.Window();
    if (seen) CheckAboutBox(aboutDlg.Window());
    // OK, whatever the checks found, so that DoModal returns.
    QTest::mouseClick(aboutDlg.Window().GetDlgItem(IDOK), Qt::LeftButton);
  });
  QCOMPARE(aboutDlg.DoModal(), IDOK);
  QVERIFY(seen);
  QVERIFY(!aboutDlg.Window().isVisible());
}

// Q_OBJECT stands in a source file here, so the moc output has to be included after the class.
QTEST_MAIN(AboutTest)
#include "about_test.moc"
