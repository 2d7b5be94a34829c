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

  [[nodiscard]] virtual QString GetWindowText() const = 0;
  // The length of GetWindowText(), without building it.
  [[nodiscard]] virtual int GetWindowTextLength() const = 0;
  // Text that the program puts in: shown whole, however long, and not reported as a change.
  virtual void SetWindowText(const QString& text) = 0;
  // Selects the whole text and takes the keyboard focus.
  virtual void SelectAllAndFocus() = 0;

  // The most characters that typing and pasting can bring the text to.
  void SetLimitText(int limit) { m_limit = limit; }
  [[nodiscard]] int GetLimitText() const { return m_limit; }

 protected:
  // How many characters an insertion may bring into a text of `length` characters whose
  // `selected` characters it replaces.
  [[nodiscard]] int InsertionRoom(int length, int selected) const {
    const int room = m_limit - (length - selected);
    return room > 0 ? room : 0;
  }

 private:
  int m_limit = kDefaultLimit;
};

// A key that types its text into the box, as opposed to a shortcut such as Ctrl+V: a key whose
// text Qt's edit boxes insert. Keys with Alt or AltGr type, and so do format characters such as
// the right-to-left mark, private-use characters and characters beyond the basic plane.
inline bool IsTypedText(const QKeyEvent& event) {
  const QString text = event.text();
  if (text.isEmpty()) return false;
  const QChar first = text.front();
  if (first.category() == QChar::Other_Format) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
    return false;
  }
  if (first.isPrint() || first.category() == QChar::Other_PrivateUse) return true;
  return first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate();
}

// `count`, or one less where the first `count` units of `text` would end inside a character that
// takes two units: a limit keeps whole characters only.
inline qsizetype WholeCharacterUnits(const QString& text, qsizetype count) {
  const bool splitsPair = count > 0 && count < text.size() && text[count - 1].isHighSurrogate() &&
                          text[count].isLowSurrogate();
  return splitsPair ? count - 1 : count;
}

}  // namespace platform
