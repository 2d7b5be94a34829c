#pragma once
// What the tests of the buttons "Clipboard", "change Norad ID", "correct check sum" and
// "save TLE to file" share: putting a text into the edit box as a user pastes it, clicking a
// button, the element sets they work on, and a working folder of their own.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/multi_line_edit.h"
#include "platform/settings_store.h"
#include "res/resource.h"
#include "tests/dialog/dialog_test_support.h"

// AO-91 under a name line, as pasted from a catalog: checksums 9 and 3.
inline const QString kAo91Set = QStringLiteral("AO-91\r\n") + kAo91Line1 + "\r\n" + kAo91Line2;

// Replaces the edit box's text as a user does: select all, then paste from the clipboard.
// The check pipeline runs once.
inline void PasteIntoTle(CQuorvelDlg& dialog, const QString& text) {
  auto& edit = Item<platform::CMultiLineEdit>(dialog, IDC_TLE_EDIT);
  edit.setFocus();
  QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

inline void ClickButton(CQuorvelDlg& dialog, int id) {
  QTest::mouseClick(&Item<QPushButton>(dialog, id), Qt::LeftButton);
}

inline QString TleBoxText(const CQuorvelDlg& dialog) {
  return Item<platform::CMultiLineEdit>(dialog, IDC_TLE_EDIT).GetWindowText();
}

// `line` with `number` in columns 3 to 7 and `digit` in column 69.
inline QString Relabelled(const QString& line, const QString& number, QChar digit) {
  return line.left(2) + number + line.mid(7, 61) + digit;
}

// The bytes of the file at `path`, or "(missing)".
inline QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The value of `key` in the settings section "setup", or "(unset)".
inline QString Setting(const char* key) {
  return ToQString(
      platform::GetProfileString(u"setup", platform::CString::FromUtf8(key), u"(unset)"));
}

// A new empty folder as the working folder, for as long as the object lives.
class ScopedWorkingFolder {
 public:
  ScopedWorkingFolder() : m_previous(QDir::currentPath()) {
    if (!m_folder.isValid() || !QDir::setCurrent(m_folder.path())) qFatal("no working folder");
  }
  ~ScopedWorkingFolder() { QDir::setCurrent(m_previous); }
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

  [[nodiscard]] QString Path() const { return m_folder.path(); }
  [[nodiscard]] QString FilePath(const QString& name) const { return m_folder.filePath(name); }

 private:
  QTemporaryDir m_folder;
  QString m_previous;
};
