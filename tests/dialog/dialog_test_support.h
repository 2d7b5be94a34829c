#pragma once
// What the dialog tests share: an empty settings store of their own for each test, message
// boxes answered and recorded instead of shown, and a main dialog run as the program runs it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>  // std::function
#include <memory>      // std::unique_ptr

#include "dialog/quorvel_dlg.h"
#include "platform/message_box.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/multi_line_edit.h"
#include "platform/qt/qt_text.h"
#include "res/resource.h"
#include "tests/support/ao91_set.h"

using platform::FromQString;
using platform::ToQString;

inline const QString kAo91Line1 = QString::fromLatin1(test_support::kAo91Line1);
inline const QString kAo91Line2 = QString::fromLatin1(test_support::kAo91Line2);

class TestSettings {
 public:
  // Points the settings store at a new empty folder and sends message boxes to Messages().
  TestSettings();
  ~TestSettings();
  TestSettings(const TestSettings&) = delete;
  TestSettings& operator=(const TestSettings&) = delete;

  // Writes the program's settings file as a person would, line by line.
  void WriteSettingsFile(const QString& contents) const;
  [[nodiscard]] const QStringList& Messages() const { return m_messages; }
  // The icon of each message, in the same order.
  [[nodiscard]] const QList<platform::MessageIcon>& MessageIcons() const { return m_messageIcons; }

 private:
  QTemporaryDir m_folder;
  QStringList m_messages;
  QList<platform::MessageIcon> m_messageIcons;
};

// Once per test program: the company under which the settings are kept.
void InitDialogTests();

// The base of the dialog tests: each test function runs with an empty settings store of its
// own and with message boxes recorded.
class DialogTestCase : public QObject {
  Q_OBJECT

 protected:
  TestSettings& Settings() { return *m_settings; }

 private slots:
  void initTestCase();
  void init();
  void cleanup();

 private:
  std::unique_ptr<TestSettings> m_settings;
};

// Runs `dialog` as the program runs every dialog, by DoModal, and `body` inside its modal loop
// once the window is shown, so that the loop under test is the one that ships. When `body`
// returns, a failed check's early return included, the dialog is ended with 0 if it is still
// open. Returns what DoModal returned.
int RunModal(platform::CDialog& dialog, const std::function<void()>& body);
// A new main dialog run by RunModal, with `body` given the dialog.
int RunMainDialog(const std::function<void(CQuorvelDlg& dialog)>& body);

// Types `text` into the focused widget key by key; "\n" is typed as Ctrl+Enter.
void TypeText(QWidget& widget, const QString& text);

// The widget of control `id`, as its class.
template <class Widget>
Widget& Item(const CQuorvelDlg& dialog, int id) {
  auto* widget = qobject_cast<Widget*>(dialog.Window().GetDlgItem(id));
  Q_ASSERT(widget);
  return *widget;
}

// The element-set edit box.
inline platform::CMultiLineEdit& TleEdit(const CQuorvelDlg& dialog) {
  return Item<platform::CMultiLineEdit>(dialog, IDC_TLE_EDIT);
}

// Runs `answer` on the next popup menu or modal dialog that opens, from inside its own event
// loop, so that the test can look at it and close it. When nothing opens within 5 s it stops
// looking, with a warning, and the test's own wait for the answer fails.
void WhenOpened(std::function<void(QWidget& opened)> answer);
