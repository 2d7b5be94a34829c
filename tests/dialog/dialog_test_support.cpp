#include "tests/dialog/dialog_test_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "platform/message_box.h"
#include "platform/settings_store.h"

TestSettings::TestSettings() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
  platform::InterceptMessageBoxes(
      [this](const platform::CString& text, platform::MessageIcon icon) {
        m_messages << ToQString(text);
        m_messageIcons << icon;
      });
}

// The interceptor captured a pointer to this object, so it has to be removed before the message
// lists go.
TestSettings::~TestSettings() { platform::InterceptMessageBoxes({}); }

void TestSettings::WriteSettingsFile(const QString& contents) const {
  const QString folder = m_folder.filePath(QCoreApplication::organizationName());
  QDir().mkpath(folder);
  QFile file(folder + u'/' + QCoreApplication::applicationName() + QStringLiteral(".conf"));
  if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write the settings file");
  file.write(contents.toUtf8());
}

void InitDialogTests() { platform::SetRegistryKey(u"Quorvel"); }

void DialogTestCase::initTestCase() { InitDialogTests(); }

void DialogTestCase::init() { m_settings = std::make_unique<TestSettings>(); }

void DialogTestCase::cleanup() { m_settings.reset(); }

namespace {

// Ends a dialog with 0 when it goes, unless the dialog has ended already.
class CEndsDialog {
 public:
  explicit CEndsDialog(platform::CDialog& dialog) : m_dialog(dialog) {}
  ~CEndsDialog() {
    if (m_dialog.Window().isVisible()) m_dialog.EndDialog(0);
  }
  CEndsDialog(const CEndsDialog&) = delete;
  CEndsDialog& operator=(const CEndsDialog&) = delete;
  CEndsDialog(CEndsDialog&&) = delete;
  CEndsDialog& operator=(CEndsDialog&&) = delete;

 private:
  platform::CDialog& m_dialog;
};

}  // namespace

int RunModal(platform::CDialog& dialog, const std::function<void()>& body) {
  // Queued before the loop starts, so taken by the loop once DoModal has shown the window.
  bool ran = false;
  QTimer::singleShot(0, &dialog.Window(), [&dialog, &body, &ran] {
    const CEndsDialog ends(dialog);
    if (!QTest::qWaitForWindowExposed(&dialog.Window())) qFatal("the dialog was not shown");
    ran = true;
    body();
  });
  const int result = dialog.DoModal();
  // A loop that ended before taking the body would pass every test unseen.
  if (!ran) qFatal("the dialog's loop ended before the test ran");
  return result;
}

int RunMainDialog(const std::function<void(CQuorvelDlg& dialog)>& body) {
  CQuorvelDlg dialog;
  return RunModal(dialog, [&dialog, &body] { body(dialog); });
}

void TypeText(QWidget& widget, const QString& text) {
  for (const QChar character : text) {
    if (character == u'\n') {
      QTest::keyClick(&widget, Qt::Key_Return, Qt::ControlModifier);
    } else {
      // keyClick takes a char here, so the text must be Latin-1; toLatin1() gives 0 for other
      // characters.
      QTest::keyClick(&widget, character.toLatin1());
    }
  }
}

namespace {

// How long WhenOpened looks for a window before it gives up, and how often.
constexpr int kOpenedWaitMs = 5000;
constexpr int kOpenedPollMs = 10;

void LookForOpened(std::function<void(QWidget& opened)> answer, int triesLeft) {
  QTimer::singleShot(kOpenedPollMs, [answer = std::move(answer), triesLeft]() mutable {
    // A menu can open above a modal dialog, so the popup is asked for first.
    QWidget* opened = QApplication::activePopupWidget();
    if (!opened) opened = QApplication::activeModalWidget();
    if (opened) {
      answer(*opened);
    } else if (triesLeft > 0) {
      LookForOpened(std::move(answer), triesLeft - 1);
    } else {
      qWarning("WhenOpened: nothing opened within %d ms", kOpenedWaitMs);
    }
  });
}

}  // namespace

void WhenOpened(std::function<void(QWidget& opened)> answer) {
  // 5000 / 10 passes 500, which allows 501 looks, the first 10 ms after the call.
  LookForOpened(std::move(answer), kOpenedWaitMs / kOpenedPollMs);
}
