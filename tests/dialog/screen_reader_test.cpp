// What a screen reader gets of the main dialog: the accessible interfaces that Qt serves over
// AT-SPI. The panels read what they paint, labels read their text, and each value is tied to the
// label beside it.
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "platform/qt/static_text.h"
#include "res/dialog_templates.h"
#include "tests/dialog/button_test_support.h"
#include "tle/template_set.h"

namespace {

QAccessibleInterface* Accessible(const CQuorvelDlg& dialog, int id) {
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(dialog.Window().GetDlgItem(id));
  Q_ASSERT(accessible);
  return accessible;
}

// The controls that `accessible` is tied to by `relation`, by their accessible names.
QStringList Related(QAccessibleInterface* accessible, QAccessible::Relation relation) {
  QStringList names;
  for (const auto& [other, kind] : accessible->relations(relation)) {
    if (kind == relation) names << other->text(QAccessible::Name);
  }
  return names;
}

QString TemplateLine(const tle::LineBuffer& line) {
  return QString::fromLatin1(QByteArrayView(line.data()));
}

}  // namespace

class ScreenReaderTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  // First, so that it reads the first dialog of the run: its first panel went unread once.
  void panelsReadWhatTheyShow();
  void labelsReadTheirText();
  void controlsAreTiedToTheirLabels_data();
  void controlsAreTiedToTheirLabels();
  void valuesAreReadWithTheirLabels_data();
  void valuesAreReadWithTheirLabels();
  void recordCountIsRead();
  void copyAsOmmEntriesAreRead();
};

void ScreenReaderTest::panelsReadWhatTheyShow() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    PasteIntoTle(dialog, kAo91Line1 + u'\n' + kAo91Line2);

    const auto description = [&](int id) {
      return Accessible(dialog, id)->text(QAccessible::Description);
    };
    QCOMPARE(description(IDC_DEBUG_VIEW), kAo91Line1 + u'\n' + kAo91Line2);
    QCOMPARE(description(IDC_STATUS_VIEW), QStringLiteral("VALID"));
    QCOMPARE(description(IDC_TEMPLATE_VIEW),
             TemplateLine(tle::kTemplateLine1) + u'\n' + TemplateLine(tle::kTemplateLine2));
  });
}

void ScreenReaderTest::labelsReadTheirText() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    int labels = 0;
    for (auto* label : dialog.Window().findChildren<platform::CStaticText*>()) {
      if (!label->accessibleName().isEmpty()) continue;  // a value, named by its label
      ++labels;
      const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
      QCOMPARE(name, label->text().trimmed());
      QVERIFY(!name.isEmpty());
    }
    QCOMPARE(labels, 8);
  });
}

void ScreenReaderTest::controlsAreTiedToTheirLabels_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("label");
  int labelled = 0;
  for (const platform::DialogControl& control : res::kMainDialogControls) {
    if (control.label.empty()) continue;
    ++labelled;
    // Read as shown: the number box's label leads with a blank, the debug grid's ends with one.
    const QString label =
        QString::fromUtf8(control.label.data(), static_cast<qsizetype>(control.label.size()))
            .trimmed();
    QTest::newRow(qPrintable(label + u' ' + QString::number(control.id))) << control.id << label;
  }
  QCOMPARE(labelled, 9);
}

// Both ways, as AT-SPI serves them: "labelled by" on the control, "label for" on the label.
void ScreenReaderTest::controlsAreTiedToTheirLabels() {
  QFETCH(int, id);
  QFETCH(QString, label);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    QAccessibleInterface* control = Accessible(dialog, id);

    QCOMPARE(Related(control, QAccessible::Label), QStringList{label});
    const auto labels = control->relations(QAccessible::Label);
    QVERIFY(Related(labels.first().first, QAccessible::Labelled)
                .contains(control->text(QAccessible::Name)));
  });
}

void ScreenReaderTest::valuesAreReadWithTheirLabels_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("spoken");
  QTest::newRow("first checksum") << IDC_SUM_LINE1 << "sum: 9";
  QTest::newRow("second checksum") << IDC_SUM_LINE2 << "sum: 3";
  QTest::newRow("epoch") << IDC_EPOCH << "TLE epoch: 2018-01-04   12:13:27";
}

// A screen reader says the label that a value is tied to, then the value.
void ScreenReaderTest::valuesAreReadWithTheirLabels() {
  QFETCH(int, id);
  QFETCH(QString, spoken);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    PasteIntoTle(dialog, kAo91Line1 + u'\n' + kAo91Line2);

    QAccessibleInterface* value = Accessible(dialog, id);
    const QStringList labels = Related(value, QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first() + u' ' + value->text(QAccessible::Description), spoken);
  });
}

// The note under the box after GP data of several records is read by its name and its text.
void ScreenReaderTest::recordCountIsRead() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QString json = QStringLiteral(
        R"({"OBJECT_NAME":"AO-91","EPOCH":"2018-01-04T12:13:27.414912","MEAN_MOTION":14.77823083,)"
        R"("ECCENTRICITY":0.0262055,"INCLINATION":97.6961,"RA_OF_ASC_NODE":302.6011,)"
        R"("ARG_OF_PERICENTER":84.4275,"MEAN_ANOMALY":278.6759,"NORAD_CAT_ID":43017,)"
        R"("BSTAR":4.8727e-5,"MEAN_MOTION_DOT":5.57e-6,"MEAN_MOTION_DDOT":0})");
    QGuiApplication::clipboard()->setText(u'[' + json + u',' + json + u',' + json + u']');
    ClickButton(dialog, IDC_CLIPBOARD);

    QAccessibleInterface* note = Accessible(dialog, IDC_RECORD_COUNT);
    QCOMPARE(note->text(QAccessible::Name), QStringLiteral("GP records"));
    QCOMPARE(note->text(QAccessible::Description), QStringLiteral("first of 3 records"));
  });
}

// The names a screen reader reads for the entries of `menu`, separators left out.
QStringList EntryNames(QAccessibleInterface* menu) {
  QStringList names;
  for (int i = 0; i < menu->childCount(); ++i) {
    QAccessibleInterface* entry = menu->child(i);
    if (entry->role() != QAccessible::Separator) names << entry->text(QAccessible::Name);
  }
  return names;
}

// The element-set box's context menu reads "Copy as OMM" and its four forms, without the keys'
// marks.
void ScreenReaderTest::copyAsOmmEntriesAreRead() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    PasteIntoTle(dialog, kAo91Set);
    QStringList names;
    QStringList forms;
    WhenOpened([&](QWidget& popup) {
      QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(&popup);
      names = EntryNames(menu);
      for (QAction* action : dynamic_cast<QMenu&>(popup).actions()) {
        if (action->menu() != nullptr) {
          forms = EntryNames(QAccessible::queryAccessibleInterface(action->menu()));
        }
      }
      popup.close();
    });
    QWidget* box = TleEdit(dialog).viewport();
    const QPoint centre = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, box->mapToGlobal(centre));
    QApplication::sendEvent(box, &event);

    QVERIFY2(names.contains(QStringLiteral("Copy as OMM")), qPrintable(names.join(u'|')));
    QCOMPARE(forms, (QStringList{QStringLiteral("KVN"), QStringLiteral("XML"),
                                 QStringLiteral("JSON"), QStringLiteral("CSV")}));
  });
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_test.moc"
