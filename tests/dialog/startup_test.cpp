// The dialog as it opens: the fictive number from the settings, every text of the template,
// the help text, the link, the accessible names and the focus.
#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <string_view>  // std::string_view

#include "platform/message_box.h"
#include "platform/qt/hyper_link.h"
#include "platform/qt/icon_qt.h"
#include "platform/qt/number_edit.h"
#include "platform/qt/static_text.h"
#include "platform/settings_store.h"
#include "res/dialog_templates.h"
#include "tests/dialog/dialog_test_support.h"

namespace {

QString FromTemplate(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The controls whose first text the dialog sets itself, from the settings or its own words;
// each is looked at by a test of its own below.
bool FilledAtStart(int id) {
  return id == IDC_NORAD_ID || id == IDC_HELP_TEXT || id == IDC_TLE_LINK;
}

}  // namespace

// Stands in for the browser: records each address it is asked to open.
class UrlRecorder : public DialogTestCase {
  Q_OBJECT

 public:
  // Addresses in the order they were opened; comparing the whole list also shows a second opening
  // by the same click.
  QList<QUrl> opened;

 public slots:
  // QDesktopServices finds this slot by its name as a string, so a rename here must be made in
  // setUrlHandler() too, as the compiler does not notice it.
  void Open(const QUrl& url) { opened << url; }
};

// Opens a new main dialog in each test and compares what it shows before or just after the first
// action. Tests that need other settings write the settings file before ShowMainDialog(), because
// the values are expected in the dialog from the moment it opens. The link tests swap the browser,
// the opener or the message box interceptor for one that records, so that nothing outside the test
// program is started. Clipboard contents are set or cleared first, so that a copy can be told from
// what was there before.
class StartupTest : public DialogTestCase {
  Q_OBJECT

 private slots:
  void restoresTheFictiveNumber_data();
  void restoresTheFictiveNumber();
  void showsEveryTemplateText();
  void showsTheHelpTextOnTwoLines();
  void startsWithTheFocusOnOk();
  void hasTheProgramIcon();
  void linkOpensTheDocumentation_data();
  void linkOpensTheDocumentation();
  void linkLooksLikeALink();
  void linkSaysWhenNoBrowserStarts();
  void linkMenuCopiesTheAddress();
  void namesEveryControlForAssistiveTechnology_data();
  void namesEveryControlForAssistiveTechnology();
  void valueTextsAreReadable();
};

// Each row gives the text shown and the number read from it, as these can part ways. "12,345" has
// six characters and gives 12345; "100,000" has seven and gives 0, though the box still shows it
// as stored.
void StartupTest::restoresTheFictiveNumber_data() {
  QTest::addColumn<QString>("settingsFile");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("value");
  QTest::newRow("no settings: the default") << QString() << "98,001" << 98001;
  QTest::newRow("a stored number") << "[setup]\nNoradID=\"12,345\"\n"
                                   << "12,345" << 12345;
  QTest::newRow("written by hand without quotes") << "[setup]\nNoradID=98,001\n"
                                                  << "98,001" << 98001;
  QTest::newRow("not in the six-character form") << "[setup]\nNoradID=100,000\n"
                                                 << "100,000" << 0;
  // The default 98,001 stands in for a missing key only; a key that is present without a value
  // leaves the box empty and the number 0.
  QTest::newRow("an empty value stays empty") << "[setup]\nNoradID=\n"
                                              << "" << 0;
}

void StartupTest::restoresTheFictiveNumber() {
  QFETCH(QString, settingsFile);
  QFETCH(QString, shown);
  QFETCH(int, value);
  if (!settingsFile.isNull()) Settings().WriteSettingsFile(settingsFile);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    QCOMPARE(ToQString(dialog.GetDlgItemText(IDC_NORAD_ID)), shown);
    QCOMPARE(ToQString(dialog.NoradIdText()), shown);
    QCOMPARE(dialog.NoradId(), value);
    QVERIFY(Settings().Messages().isEmpty());
  });
}

void StartupTest::showsEveryTemplateText() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    QCOMPARE(dialog.Window().windowTitle(), FromTemplate(res::kMainDialogTemplate.caption));
    QStringList labels;
    for (const auto* label : dialog.Window().findChildren<platform::CStaticText*>())
      labels << label->text();
    int labelCount = 0;
    for (const platform::DialogControl& control : res::kMainDialogControls) {
      const QString text = FromTemplate(control.text);
      if (control.id == IDC_STATIC) {
        ++labelCount;
        QVERIFY2(labels.contains(text), qPrintable(text));
      } else if (!FilledAtStart(control.id)) {
        QCOMPARE(ToQString(dialog.GetDlgItemText(control.id)), text);
      }
    }
    QCOMPARE(labelCount, 8);
    QVERIFY(!dialog.IsValid());
  });
}

void StartupTest::showsTheHelpTextOnTwoLines() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    const QString help = ToQString(dialog.GetDlgItemText(IDC_HELP_TEXT));
    QCOMPARE(help.size(), 345);
    QVERIFY(help.startsWith(QStringLiteral("The debug rectangle shows")));
    QVERIFY(help.contains(QStringLiteral("definition..Bugs are marked")));
    QVERIFY(help.contains(QStringLiteral("two commas etc.The template data of AO91")));
    QVERIFY(help.endsWith(QStringLiteral("comparison with edited data.")));
    const auto& label = Item<QLabel>(dialog, IDC_HELP_TEXT);
    QVERIFY(label.wordWrap());
    QVERIFY(label.heightForWidth(label.width()) <= label.height());
  });
}

void StartupTest::startsWithTheFocusOnOk() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    QCOMPARE(QApplication::focusWidget(), dialog.Window().GetDlgItem(IDOK));
    QVERIFY(Item<QPushButton>(dialog, IDOK).isDefault());
  });
}

void StartupTest::hasTheProgramIcon() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    for (const int size : {16, 24, 32, 48, 256}) {
      QCOMPARE(platform::ToQIcon(dialog.Icon()).actualSize(QSize(size, size)), QSize(size, size));
    }
    QCOMPARE(dialog.Window().windowIcon().cacheKey(), platform::ToQIcon(dialog.Icon()).cacheKey());
  });
}

// DocHost replaces the host alone; the scheme and the path stay the same in both rows.
void StartupTest::linkOpensTheDocumentation_data() {
  QTest::addColumn<QString>("settingsFile");
  QTest::addColumn<QString>("address");
  QTest::newRow("the default host")
      << QString() << "https://celestrak.org/NORAD/documentation/tle-fmt.asp";
  QTest::newRow("a host from the settings")
      << "[setup]\nDocHost=example.org\n"
      << "https://example.org/NORAD/documentation/tle-fmt.asp";
}

void StartupTest::linkOpensTheDocumentation() {
  QFETCH(QString, settingsFile);
  QFETCH(QString, address);
  if (!settingsFile.isNull()) Settings().WriteSettingsFile(settingsFile);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    UrlRecorder browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "Open");
    QTest::mouseClick(&Item<platform::CHyperLinkLabel>(dialog, IDC_TLE_LINK), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(address)});
    QCOMPARE(Item<platform::CHyperLinkLabel>(dialog, IDC_TLE_LINK).text(), address);
    QCOMPARE(Item<platform::CHyperLinkLabel>(dialog, IDC_TLE_LINK).toolTip(), address);
  });
}

void StartupTest::linkLooksLikeALink() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    platform::CHyperLinkLabel& link = Item<platform::CHyperLinkLabel>(dialog, IDC_TLE_LINK);
    QVERIFY(link.font().underline());
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link.palette().color(link.foregroundRole()), link.palette().color(QPalette::Link));
    const QImage picture = link.grab().toImage();
    const QColor linkColour = link.palette().color(QPalette::Link);
    bool drawnInLinkColour = false;
    for (int y = 0; y < picture.height() && !drawnInLinkColour; ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixelColor(x, y) == linkColour) drawnInLinkColour = true;
      }
    }
    QVERIFY(drawnInLinkColour);
  });
}

// The box names the address, and the user can select and copy it from there.
void StartupTest::linkSaysWhenNoBrowserStarts() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    auto& link = Item<platform::CHyperLinkLabel>(dialog, IDC_TLE_LINK);
    QList<QUrl> asked;
    link.SetOpener([&asked](const QUrl& url) {
      asked << url;
      return false;
    });
    const auto recorder = platform::InterceptMessageBoxes({});
    QGuiApplication::clipboard()->clear();
    QString shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    WhenOpened([&](QWidget& opened) {
      auto& box = dynamic_cast<QMessageBox&>(opened);
      shown = box.text();
      icon = box.icon();
      auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QTest::keySequence(text, QKeySequence::SelectAll);
      QTest::keySequence(text, QKeySequence::Copy);
      box.accept();
    });
    QTest::mouseClick(&link, Qt::LeftButton);
    platform::InterceptMessageBoxes(recorder);

    const QString address = QStringLiteral("https://celestrak.org/NORAD/documentation/tle-fmt.asp");
    QCOMPARE(asked, QList<QUrl>{QUrl(address)});
    QCOMPARE(shown,
             "No web browser could be started to open the link.\n\nIts address, to copy into "
             "a browser:\n" +
                 address);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
  });
}

// The label's context menu, as browsers have it: "Copy Link Address", and nothing is opened.
void StartupTest::linkMenuCopiesTheAddress() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    auto& link = Item<platform::CHyperLinkLabel>(dialog, IDC_TLE_LINK);
    bool opened = false;
    link.SetOpener([&opened](const QUrl&) { return opened = true; });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const QString copyItem = QStringLiteral("Copy Link Address");
    QStringList items;
    WhenOpened([&](QWidget& popup) {
      for (const QAction* action : dynamic_cast<QMenu&>(popup).actions()) items << action->text();
      if (items != QStringList{copyItem}) {
        popup.close();  // some other menu: choose nothing from it
        return;
      }
      QTest::keyClick(&popup, Qt::Key_Down);
      QTest::keyClick(&popup, Qt::Key_Return);
    });
    // Through the window, as the window system delivers it: the context menu comes of the press.
    const QPoint centre = link.mapTo(&dialog.Window(), link.rect().center());
    QTest::mouseClick(dialog.Window().windowHandle(), Qt::RightButton, {}, centre);
    QTRY_COMPARE(items, QStringList{copyItem});

    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("https://celestrak.org/NORAD/documentation/tle-fmt.asp"));
    QVERIFY(!opened);
  });
}

void StartupTest::namesEveryControlForAssistiveTechnology_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("name");
  int named = 0;
  for (const platform::DialogControl& control : res::kMainDialogControls) {
    if (control.accessibleName.empty()) continue;
    ++named;
    const QString name = FromTemplate(control.accessibleName);
    QTest::newRow(qPrintable(name)) << control.id << name;
  }
  QVERIFY(named > 0);
}

void StartupTest::namesEveryControlForAssistiveTechnology() {
  QFETCH(int, id);
  QFETCH(QString, name);
  RunMainDialog([&](CQuorvelDlg& dialog) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(dialog.Window().GetDlgItem(id));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    for (const platform::DialogControl& control : res::kMainDialogControls) {
      if (control.id == IDC_STATIC) continue;
      QVERIFY2(!dialog.Window().GetDlgItem(control.id)->accessibleName().isEmpty(),
               qPrintable(QString::number(control.id)));
    }
  });
}

void StartupTest::valueTextsAreReadable() {
  RunMainDialog([&](CQuorvelDlg& dialog) {
    TleEdit(dialog).setFocus();
    TypeText(TleEdit(dialog), kAo91Line1 + u'\n' + kAo91Line2);
    const auto description = [&](int id) {
      return QAccessible::queryAccessibleInterface(dialog.Window().GetDlgItem(id))
          ->text(QAccessible::Description);
    };
    QCOMPARE(description(IDC_SUM_LINE1), QStringLiteral("9"));
    QCOMPARE(description(IDC_SUM_LINE2), QStringLiteral("3"));
    QCOMPARE(description(IDC_EPOCH), QStringLiteral("2018-01-04   12:13:27"));
    QCOMPARE(description(IDC_SAVED_TO), QStringLiteral("`"));
  });
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
