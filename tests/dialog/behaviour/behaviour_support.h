#pragma once
// What the backend-neutral behaviour tests of the dialog share: a driver of their own for each
// test, and texts as the tests compare them.

#include <gtest/gtest.h>

#include <memory>       // std::unique_ptr
#include <string>       // std::u16string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "res/resource.h"
#include "tests/dialog/driver/dialog_driver.h"
#include "tests/support/ao91_set.h"

// `latin1` widened to UTF-16, character for character.
inline std::u16string Wide(std::string_view latin1) {
  std::u16string wide;
  for (const char c : latin1) wide.push_back(static_cast<unsigned char>(c));
  return wide;
}

// The AO-91 set's element lines, and the set under its name line as pasted from a catalog:
// checksums 9 and 3.
inline const std::u16string kLine1 = Wide(test_support::kAo91Line1);
inline const std::u16string kLine2 = Wide(test_support::kAo91Line2);
inline const std::u16string kAo91Set = u"AO-91\r\n" + kLine1 + u"\r\n" + kLine2;
inline constexpr std::u16string_view kAo91Epoch = u"2018-01-04   12:13:27";

class DialogBehaviourTest : public testing::Test {
 protected:
  dialog_driver::CDialogDriver& Driver() { return *m_driver; }
  // The text that control `id` shows, as the tests compare it.
  // Puts `text` on the clipboard and pastes it into control `id`.
  void Paste(int id, const std::u16string& text) {
    m_driver->SetClipboardText(platform::CString(text));
    m_driver->Press(id, dialog_driver::Key::kPaste);
  }
  // Replaces the element-set box's text as a user does: select all, then paste. The check
  // pipeline runs once.
  void PasteIntoTle(const std::u16string& text);
  // The texts of the message boxes shown, in order.
  [[nodiscard]] std::vector<std::u16string> MessageTexts() const {
    std::vector<std::u16string> texts;
    for (const dialog_driver::Message& message : m_driver->Messages())
      texts.emplace_back(message.text.View());
    return texts;
  }
  [[nodiscard]] std::u16string Text(int id) const {
    return std::u16string(m_driver->Text(id).View());
  }

 private:
  std::unique_ptr<dialog_driver::CDialogDriver> m_driver = dialog_driver::MakeDialogDriver();
};

inline void DialogBehaviourTest::PasteIntoTle(const std::u16string& text) {
  m_driver->Press(IDC_TLE_EDIT, dialog_driver::Key::kSelectAll);
  Paste(IDC_TLE_EDIT, text);
}
