#include "platform/message_box.h"

#include <QMessageBox>
#include <utility>  // std::exchange

namespace platform {
namespace {

MessageBoxInterceptor& Interceptor() {
  static MessageBoxInterceptor interceptor;
  return interceptor;
}

}  // namespace

void AfxMessageBox(QWidget* parent, const QString& text) {
  if (Interceptor()) {
    Interceptor()(text);
    return;
  }
  const QString caption = parent ? parent->window()->windowTitle() : QString();
  QMessageBox::warning(parent, caption, text);
}

MessageBoxInterceptor InterceptMessageBoxes(MessageBoxInterceptor interceptor) {
  return std::exchange(Interceptor(), std::move(interceptor));
}

}  // namespace platform
