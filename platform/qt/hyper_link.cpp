#include "platform/qt/hyper_link.h"

#include <QClipboard>  // QClipboard
#include <QContextMenuEvent>
#include <QDesktopServices>  // QDesktopServices::openUrl
#include <QGuiApplication>   // QGuiApplication::clipboard
#include <QMenu>
#include <QMouseEvent>
#include <utility>  // std::move

namespace platform {
namespace {

constexpr const char* kCopyAddressItem = "Copy Link Address";

}  // namespace

CHyperLinkLabel::CHyperLinkLabel(QWidget* parent)
    : QLabel(parent), m_opener(&QDesktopServices::openUrl) {
  setTextFormat(Qt::PlainText);
  setForegroundRole(QPalette::Link);
  QFont underlined;  // only the underline: the rest comes from the dialog's font
  underlined.setUnderline(true);
  setFont(underlined);
  setCursor(Qt::PointingHandCursor);
}

void CHyperLinkLabel::SetURL(const QString& address) {
  m_url = QUrl(address);
  setText(address);
  setToolTip(address);
}

// The click calls the opener untested, and calling an empty std::function throws, so a callable
// one must be given.
void CHyperLinkLabel::SetOpener(UrlOpener opener) { m_opener = std::move(opener); }

void CHyperLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Clicked();
  }
  QLabel::mouseReleaseEvent(event);
}

void CHyperLinkLabel::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  menu.addAction(QString::fromLatin1(kCopyAddressItem), this, &CHyperLinkLabel::CopyAddress);
  menu.exec(event->globalPos());
}

void CHyperLinkLabel::CopyAddress() const {
  QGuiApplication::clipboard()->setText(m_url.toString());
}

}  // namespace platform
