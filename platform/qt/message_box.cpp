/*
 * Brings messages from dialogs and from the backend's controls together in ShowMessageBox, which
 * gives them to the interceptor if one is set and otherwise waits in a modal box.
 */
#include "platform/message_box.h"

#include <QMessageBox>
#include <utility>  // std::exchange

#include "platform/qt/dialog_window.h"
#include "platform/qt/message_box_qt.h"
#include "platform/qt/qt_text.h"

namespace platform {
namespace {

MessageBoxInterceptor& Interceptor() {
  static MessageBoxInterceptor interceptor;
  return interceptor;
}

}  // namespace

void ShowMessageBox(QWidget* parent, const QString& text, MessageIcon icon) {
  if (Interceptor()) {
    Interceptor()(FromQString(text), icon);
    return;
  }
  // A control may be the parent, so the caption comes from the top-level window around it.
  const QString caption = parent ? parent->window()->windowTitle() : QString();
  QMessageBox box(icon == MessageIcon::kStop ? QMessageBox::Critical : QMessageBox::Warning,
                  caption, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // a file name is shown as it is, never as markup
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

void AfxMessageBox(const CDialog* owner, const CString& text, MessageIcon icon) {
  ShowMessageBox(owner ? &owner->Window() : nullptr, ToQString(text), icon);
}

MessageBoxInterceptor InterceptMessageBoxes(MessageBoxInterceptor interceptor) {
  // The caller gets the previous interceptor and can put it back later; an empty one makes the
  // boxes appear again.
  return std::exchange(Interceptor(), std::move(interceptor));
}

}  // namespace platform
