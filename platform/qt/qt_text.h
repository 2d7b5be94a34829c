#pragma once
// The dialog side's text and Qt's: both are UTF-16 code units, copied unit for unit.

#include <QString>      // QString
#include <QStringView>  // QStringView
#include <string_view>  // std::u16string_view

#include "platform/cstring.h"

namespace platform {

inline QString ToQString(const CString& text) {
  return QString::fromUtf16(text.View().data(), text.GetLength());
}

inline CString FromQString(QStringView text) {
  return CString(std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
}

}  // namespace platform
