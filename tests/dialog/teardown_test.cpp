// The end of the dialog: the painted panels keep nothing of the dialog's state and ask for it
// anew at each paint and each question of a screen reader, so the order in which the dialog's
// members and its controls go does not matter.
#include <QTest>
#include <memory>  // std::make_unique

#include "platform/qt/panel_control.h"
#include "tests/dialog/dialog_test_support.h"

class TeardownTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void panelsReadNothingOnceTheStateIsGone();
};

// The OK button is the first control, so Qt destroys it first of all, once the dialog's own
// members are gone and while the panels still stand: the panels are asked then.
void TeardownTest::panelsReadNothingOnceTheStateIsGone() {
  auto owned = std::make_unique<CQuorvelDlg>();
  QStringList wordsDuringTeardown;
  RunModal(*owned, [&] {
    CQuorvelDlg& dialog = *owned;
    TleEdit(dialog).setFocus();
    TypeText(TleEdit(dialog), kAo91Line1 + u'\n' + kAo91Line2);
    auto* debugGrid =
        qobject_cast<platform::CPanelControl*>(dialog.Window().GetDlgItem(IDC_DEBUG_VIEW));
    auto* badge =
        qobject_cast<platform::CPanelControl*>(dialog.Window().GetDlgItem(IDC_STATUS_VIEW));
    QVERIFY(debugGrid && badge);
    QCOMPARE(debugGrid->PaintedText(), kAo91Line1 + u'\n' + kAo91Line2);
    QCOMPARE(badge->PaintedText(), QStringLiteral("VALID"));

    // A paint asks the dialog for its state in the same way; Qt itself paints no widget whose
    // window is being destroyed.
    connect(dialog.Window().GetDlgItem(IDOK), &QObject::destroyed,
            [&wordsDuringTeardown, debugGrid, badge] {
              for (platform::CPanelControl* panel : {debugGrid, badge})
                wordsDuringTeardown << panel->PaintedText();
            });
  });
  if (QTest::currentTestFailed()) return;
  // Run as the program runs it, the dialog has ended before it goes.
  owned.reset();

  QCOMPARE(wordsDuringTeardown, (QStringList{QString(), QString()}));
}

QTEST_MAIN(TeardownTest)
#include "teardown_test.moc"
