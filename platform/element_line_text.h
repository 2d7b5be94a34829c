#pragma once
// An element line's bytes as text: each byte is the Latin-1 character of its code, as the
// grids show it and the save writes it.

#include <QByteArrayView>  // QByteArrayView
#include <QString>         // QString

#include "tle/element_line.h"

namespace platform {

inline QString ElementLineText(const tle::LineBuffer& line) {
  return QString::fromLatin1(QByteArrayView(line.data(), tle::LineLength(line)));
}

}  // namespace platform
