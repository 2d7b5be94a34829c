#include "platform/qt/number_edit.h"

#include <QApplication>  // QApplication::beep
#include <QKeyEvent>
#include <QValidator>

namespace platform {

// Qt asks the validator about every edit, typed, pasted or dropped, with the whole new text;
// the box passes that on to LimitedEdit. Program-set text passes unchanged.
class CNumberEdit::LimitValidator final : public QValidator {
 public:
  explicit LimitValidator(CNumberEdit& edit) : QValidator(&edit), m_edit(edit) {}

  State validate(QString& input, int& pos) const override {
    if (!m_edit.m_settingText) input = m_edit.LimitedEdit(m_edit.m_lastText, input, pos);
    return Acceptable;
  }

 private:
  CNumberEdit& m_edit;
};

CNumberEdit::CNumberEdit(QWidget* parent) : QLineEdit(parent) {
  setAlignment(Qt::AlignRight);
  setValidator(new LimitValidator(*this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) { m_lastText = text; });
}

QString CNumberEdit::GetWindowText() const { return text(); }

int CNumberEdit::GetWindowTextLength() const { return static_cast<int>(text().size()); }

void CNumberEdit::SetWindowText(const QString& text) {
  m_settingText = true;
  setText(text);
  m_settingText = false;
}

void CNumberEdit::SelectAllAndFocus() {
  setFocus(Qt::OtherFocusReason);
  selectAll();
}

void CNumberEdit::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  const bool digit = !typed.isEmpty() && typed.front() >= u'0' && typed.front() <= u'9';
  if (IsTypedText(*event) && !digit) {
    QApplication::beep();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

QString CNumberEdit::LimitedEdit(const QString& before, const QString& after, int& caret) const {
  if (after.size() <= before.size() || after.size() <= GetLimitText()) return after;
  // The insertion ends at the caret; what follows the caret is the old text's end.
  const qsizetype tail = after.size() - caret;
  qsizetype head = 0;
  while (head < caret && head < before.size() - tail && before[head] == after[head]) ++head;
  const qsizetype removed = before.size() - tail - head;
  const qsizetype inserted = caret - head;
  const int room = InsertionRoom(static_cast<int>(before.size()), static_cast<int>(removed));
  if (inserted <= room) return after;
  QApplication::beep();
  const qsizetype kept = room > 0 ? WholeCharacterUnits(after, head + room) : head;
  caret = static_cast<int>(kept);
  return after.left(kept) + after.right(tail);
}

}  // namespace platform
