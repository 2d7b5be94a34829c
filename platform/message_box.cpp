/*
 * Shows a message in a modal box, or hands it to an interceptor while one is set; that interceptor
 * is a single function shared by the whole process.
 */
#include "platform/message_box.h"

#include <QMessageBox>
#include <utility>  // std::exchange

namespace platform {
namespace {

MessageBoxInterceptor& Interceptor() {
  // Starts out empty, which tests as false, so boxes appear until an interceptor is set.
  static MessageBoxInterceptor interceptor;
  return interceptor;
}

}  // namespace

void AfxMessageBox(QWidget* parent, const QString& text, MessageIcon icon) {
  if (Interceptor()) {
    Interceptor()(text, icon);
    return;
  }
  // Without a parent there is no window to take a title from, and the caption stays empty.
  const QString caption = parent ? parent->window()->windowTitle() : QString();
  QMessageBox box(icon == MessageIcon::kStop ? QMessageBox::Critical : QMessageBox::Warning,
                  caption, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);  // a file name is shown as it is, never as markup
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  box.exec();
}

MessageBoxInterceptor InterceptMessageBoxes(MessageBoxInterceptor interceptor) {
  return std::exchange(Interceptor(), std::move(interceptor));
}

}  // namespace platform
