/*
 * Shows an address as underlined plain text and, when the left button is released over the label,
 * hands the stored URL to the desktop to open.
 */
#include "platform/hyper_link.h"

#include <QDesktopServices>  // QDesktopServices::openUrl
#include <QMouseEvent>

namespace platform {

CHyperLink::CHyperLink(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setForegroundRole(QPalette::Link);
  QFont underlined;  // only the underline: the rest comes from the dialog's font
  underlined.setUnderline(true);
  setFont(underlined);
  setCursor(Qt::PointingHandCursor);
}

void CHyperLink::SetURL(const QString& address) {
  m_url = QUrl(address);
  setText(address);
  setToolTip(address);
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event) {
  // A press that is dragged off the label before the release opens nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    QDesktopServices::openUrl(m_url);
  }
  QLabel::mouseReleaseEvent(event);
}

}  // namespace platform
