#include "platform/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <array>  // std::array

#include "platform/qt/qt_text.h"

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
