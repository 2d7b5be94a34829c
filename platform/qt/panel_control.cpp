#include "platform/qt/panel_control.h"

#include <QCoreApplication>  // Q_COREAPP_STARTUP_FUNCTION
#include <QHelpEvent>        // QHelpEvent
#include <QPainter>          // QPainter
#include <QToolTip>          // QToolTip

#include "platform/device_context.h"
#include "platform/qt/painter_dc.h"
#include "platform/qt/panel_accessible.h"
#include "platform/qt/qt_text.h"

namespace platform {

// Qt keeps the first interface that it makes for a widget, and it makes one while the widget is
// still being built: the factory has to be there before the first panel is.
Q_COREAPP_STARTUP_FUNCTION(InstallPanelAccessibility)

CPanelControl::CPanelControl(int controlId, const QString& resourceText, QWidget* parent)
    : QLabel(resourceText, parent), m_controlId(controlId) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
}

// Once the part of the window that holds the painters is gone, the window is no longer that
// CPanelSite, or the part that is left answers none.
const CPanelPainter* CPanelControl::Painter() const {
  const auto* site = dynamic_cast<const CPanelSite*>(parentWidget());
  return site ? site->PanelPainter(m_controlId) : nullptr;
}

ClientRect CPanelControl::Client() const { return {0, 0, width(), height()}; }

QString CPanelControl::PaintedText() const {
  const CPanelPainter* painter = Painter();
  return painter ? ToQString(painter->PaintedText()) : QString();
}

bool CPanelControl::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): Qt's ToolTip is a QHelpEvent
    ShowToolTip(static_cast<QHelpEvent&>(*event));
    return true;
  }
  return QLabel::event(event);
}

// The control's own text comes first, then the painter draws over it.
void CPanelControl::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  const CPanelPainter* painter = Painter();
  if (painter == nullptr) return;
  QPainter qtPainter(this);
  CPainterDC dc(qtPainter);
  painter->Paint(dc, Client());
}

void CPanelControl::ShowToolTip(QHelpEvent& help) {
  const CPanelPainter* painter = Painter();
  const QString tip =
      painter ? ToQString(painter->ToolTipAt(Client(), help.pos().x(), help.pos().y())) : QString();
  if (tip.isEmpty()) {
    QToolTip::hideText();
    help.ignore();
    return;
  }
  QToolTip::showText(help.globalPos(), tip, this);
}

}  // namespace platform
