#include "platform/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <array>  // std::array

#include "platform/qt/qt_text.h"

// Where another program owns the clipboard (X11, and Wayland through XWayland), the text is
// asked of that program, and Qt's X11 clipboard waits up to 5 s for each answer without running
// the event loop. This function asks twice at most, for the formats on offer and then for one
// text format, so a click waits at most 10 s for an owner that answers late or not at all, and
// 5 s for one that does not answer at all. Only a text so long that the owner sends it in
// pieces may take longer: each piece has its own 5 s.

namespace platform {
namespace {

// Text formats in the order of preference; Qt lists every X11 text target as the first.
const std::array<QString, 2> kTextFormats{QStringLiteral("text/plain"),
                                          QStringLiteral("text/plain;charset=utf-8")};

}  // namespace

std::optional<CString> ClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr) return std::nullopt;
  // formats() asks the owner once and keeps the answer; hasText() and text() would each ask
  // again, multiplying the waits for an owner that does not answer.
  const QStringList offered = data->formats();
  for (const QString& format : kTextFormats) {
    if (!offered.contains(format)) continue;
    const QString text = QString::fromUtf8(data->data(format));
    const qsizetype zero = text.indexOf(QChar(u'\0'));
    return FromQString(zero < 0 ? QStringView(text) : QStringView(text).left(zero));
  }
  return std::nullopt;
}

bool SetClipboardText(const CDialog& /*owner*/, const CString& text) {
  QGuiApplication::clipboard()->setText(ToQString(text));
  return true;
}

}  // namespace platform
