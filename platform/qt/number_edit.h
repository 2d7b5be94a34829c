#pragma once
// The single-line number box, as a Windows edit control with the number and right-aligned
// styles: typing takes digits only and stops at the limit, while text that the program puts
// in may hold other characters and is shown whole, however long.

#include <QLineEdit>  // QLineEdit

#include "platform/qt/edit_control.h"

class QKeyEvent;

namespace platform {

class CNumberEdit final : public QLineEdit, public CEditControl {
  Q_OBJECT

 public:
  explicit CNumberEdit(QWidget* parent = nullptr);

  [[nodiscard]] QString GetWindowText() const override;
  [[nodiscard]] int GetWindowTextLength() const override;
  void SetWindowText(const QString& text) override;
  void SelectAllAndFocus() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  class LimitValidator;
  friend class LimitValidator;

  // What an edit by the user that turned `before` into `after`, with the caret at `caret`
  // after it, leaves of the text when its insertion is cut to the room that the limit leaves.
  QString LimitedEdit(const QString& before, const QString& after, int& caret) const;

  QString m_lastText;  // the text before the edit that the validator is asked about
  bool m_settingText = false;
};

}  // namespace platform
