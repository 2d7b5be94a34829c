#pragma once
// The message box over any window of the Qt backend, for the backend's own controls; an
// interceptor set by InterceptMessageBoxes receives these messages too.

#include <QString>  // QString

#include "platform/message_box.h"

class QWidget;

namespace platform {

void ShowMessageBox(QWidget* parent, const QString& text,
                    MessageIcon icon = MessageIcon::kExclamation);

}  // namespace platform
