#pragma once
// The dialog side's text as Qt holds it: both are UTF-16, so the units pass unchanged.

#include <QString>      // QString
#include <QStringView>  // QStringView

#include "platform/cstring.h"

namespace platform {

inline QString ToQString(const CString& text) { return QStringView(text.View()).toString(); }

}  // namespace platform
