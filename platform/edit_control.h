#pragma once
// What the data exchange and the dialog's item texts need of an edit box, whichever widget
// draws it.

#include <QKeyEvent>  // QKeyEvent
#include <QString>    // QString

namespace platform {

class CEditControl {
 public:
  // An edit box takes this many characters until the data exchange sets its limit.
  static constexpr int kDefaultLimit = 30000;

  virtual ~CEditControl() = default;

  virtual QString GetWindowText() const = 0;
  // The length of GetWindowText(), without building it.
  virtual int GetWindowTextLength() const = 0;
  // Text that the program puts in: shown whole, however long, and not reported as a change.
  virtual void SetWindowText(const QString& text) = 0;
  // Selects the whole text and takes the keyboard focus.
  virtual void SelectAllAndFocus() = 0;

  // The most characters that typing and pasting can bring the text to.
  void SetLimitText(int limit) { m_limit = limit; }
  int GetLimitText() const { return m_limit; }

 protected:
  // How many characters an insertion may bring into a text of `length` characters whose
  // `selected` characters it replaces.
  int InsertionRoom(int length, int selected) const {
    const int room = m_limit - (length - selected);
    return room > 0 ? room : 0;
  }

 private:
  int m_limit = kDefaultLimit;
};

// A key that types its text into the box, as opposed to a shortcut such as Ctrl+V.
inline bool IsTypedText(const QKeyEvent& event) {
  const Qt::KeyboardModifiers shortcut = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  return !event.text().isEmpty() && event.text().front().isPrint() && !(event.modifiers() & shortcut);
}

}  // namespace platform
