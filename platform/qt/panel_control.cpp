#include "platform/qt/panel_control.h"

#include <QCoreApplication>  // Q_COREAPP_STARTUP_FUNCTION
#include <QHelpEvent>        // QHelpEvent
#include <QPainter>          // QPainter
#include <QToolTip>          // QToolTip

#include "paint/panel.h"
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

// Once the part of the window that holds the state is gone, the window is no longer that
// CPanelSite, or the part that is left answers none.
std::optional<paint::PanelState> CPanelControl::State() const {
  const auto* site = dynamic_cast<const CPanelSite*>(parentWidget());
  return site ? site->GetPanelState(m_controlId) : std::nullopt;
}

ClientRect CPanelControl::Client() const { return {0, 0, width(), height()}; }

QString CPanelControl::PaintedText() const {
  const std::optional<paint::PanelState> state = State();
  return state ? ToQString(paint::PanelWords(*state)) : QString();
}

bool CPanelControl::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): Qt's ToolTip is a QHelpEvent
    ShowToolTip(static_cast<QHelpEvent&>(*event));
    return true;
  }
  return QLabel::event(event);
}

// The control's own text comes first, then the state is drawn over it.
void CPanelControl::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  const std::optional<paint::PanelState> state = State();
  if (!state) return;
  QPainter qtPainter(this);
  CPainterDC dc(qtPainter);
  paint::PaintPanel(dc, Client(), *state);
}

void CPanelControl::ShowToolTip(QHelpEvent& help) {
  const std::optional<paint::PanelState> state = State();
  const QString tip =
      state ? ToQString(paint::PanelToolTipAt(*state, Client(), help.pos().x(), help.pos().y()))
            : QString();
  if (tip.isEmpty()) {
    QToolTip::hideText();
    help.ignore();
    return;
  }
  QToolTip::showText(help.globalPos(), tip, this);
}

}  // namespace platform
