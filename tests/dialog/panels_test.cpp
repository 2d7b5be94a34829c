// The template's columns stand straight under the debug grid's, in the Qt window's geometry and
// pixels. How the panels follow the user's typing is checked for every backend in
// behaviour/panels_behaviour_test.cpp.
#include <QImage>
#include <QTest>

#include "tests/dialog/dialog_test_support.h"

namespace {

void ReplaceText(CQuorvelDlg& dialog, const QString& text) {
  TleEdit(dialog).setFocus();
  QTest::keySequence(&TleEdit(dialog), QKeySequence::SelectAll);
  TypeText(TleEdit(dialog), text);
}

// What the whole dialog shows of panel `id`, in the panel's own coordinates.
QImage PanelPicture(CQuorvelDlg& dialog, int id) {
  const QImage picture = dialog.Window().grab().toImage();
  return picture.copy(dialog.Window().GetDlgItem(id)->geometry())
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class PanelsTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void templateColumnsStandUnderTheDebugGrid();
};

// The AO-91 set typed with plain blanks looks exactly like the template, whose blanks are partly
// no-break spaces: same columns, same rows, same pixels.
void PanelsTest::templateColumnsStandUnderTheDebugGrid() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    ReplaceText(dialog, kAo91Line1 + u'\n' + kAo91Line2);

    QCOMPARE(dialog.Window().GetDlgItem(IDC_DEBUG_VIEW)->x(),
             dialog.Window().GetDlgItem(IDC_TEMPLATE_VIEW)->x());
    QCOMPARE(PanelPicture(dialog, IDC_DEBUG_VIEW), PanelPicture(dialog, IDC_TEMPLATE_VIEW));
  });
}

QTEST_MAIN(PanelsTest)
#include "panels_test.moc"
