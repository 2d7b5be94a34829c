// The end of the dialog: the painted panels read the dialog's members whenever they paint or a
// screen reader asks for their words, so they must be gone before those members are.
#include <QPointer>
#include <QTest>

#include "paint/panel_view.h"
#include "tests/dialog/dialog_test_support.h"

class TeardownTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void panelsGoBeforeTheStateTheyShow();
};

void TeardownTest::panelsGoBeforeTheStateTheyShow() {
  auto dialog = ShowMainDialog();
  dialog->m_editTle->setFocus();
  TypeText(*dialog->m_editTle, kAo91Line1 + u'\n' + kAo91Line2);
  const QList<paint::CPanelView*> panels = dialog->findChildren<paint::CPanelView*>();
  QCOMPARE(panels.size(), 3);

  // While the dialog's own destructor runs, the dialog is still a CQuorvelDlg with its members;
  // once the base classes' destructors run, it is not.
  QObject* const whole = dialog.get();
  int destroyedWithTheirState = 0;
  for (paint::CPanelView* panel : panels) {
    connect(panel, &QObject::destroyed, [whole, &destroyedWithTheirState] {
      if (qobject_cast<CQuorvelDlg*>(whole)) ++destroyedWithTheirState;
    });
  }
  dialog.reset();
  QCOMPARE(destroyedWithTheirState, 3);
}

QTEST_MAIN(TeardownTest)
#include "teardown_test.moc"
