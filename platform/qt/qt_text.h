#pragma once
// The dialog side's text as Qt holds it: both are UTF-16, so the units pass unchanged.

#include <QString>      // QString
#include <QStringView>  // QStringView
#include <cstddef>      // std::size_t
#include <string_view>  // std::u16string_view

#include "platform/cstring.h"

namespace platform {

inline QString ToQString(const CString& text) { return QStringView(text.View()).toString(); }

inline CString FromQString(QStringView text) {
  return CString(std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
}

}  // namespace platform
