#include "paint/panel_view.h"

#include <QCoreApplication>  // Q_COREAPP_STARTUP_FUNCTION
#include <QHelpEvent>        // QHelpEvent
#include <QPainter>          // QPainter
#include <QToolTip>          // QToolTip

#include "paint/debug_grid.h"
#include "paint/grid_frame.h"
#include "paint/grid_tooltip.h"
#include "paint/panel_accessible.h"
#include "paint/status_badge.h"
#include "paint/template_grid.h"
#include "platform/element_line_text.h"
#include "tle/template_set.h"

namespace paint {

// Qt keeps the first interface that it makes for a widget, and it makes one while the widget is
// still being built: the factory has to be there before the first panel is.
Q_COREAPP_STARTUP_FUNCTION(InstallPanelAccessibility)

CPanelView::CPanelView(const QString& resourceText, QWidget* parent)
    : QLabel(resourceText, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
}

void CPanelView::ShowDebugGrid(const tle::LineBuffer& line1, const tle::LineBuffer& line2) {
  m_state = GridState{&line1, &line2, true};
  update();
}

void CPanelView::ShowStatusBadge(const QString& tleText, const bool& valid) {
  m_state = BadgeState{&tleText, &valid};
  update();
}

void CPanelView::ShowTemplateGrid() {
  m_state = GridState{&tle::kTemplateLine1, &tle::kTemplateLine2, false};
  update();
}

QString CPanelView::PaintedText() const {
  if (const auto* grid = std::get_if<GridState>(&m_state)) {
    return platform::ElementLineText(*grid->line1) + QLatin1Char('\n') +
           platform::ElementLineText(*grid->line2);
  }
  if (const auto* badge = std::get_if<BadgeState>(&m_state)) {
    return StatusBadgeText(badge->tleText->size(), *badge->valid);
  }
  return QString();
}

bool CPanelView::IsGrid() const { return std::holds_alternative<GridState>(m_state); }

bool CPanelView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && IsGrid()) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): Qt's ToolTip is a QHelpEvent
    ShowCellToolTip(static_cast<QHelpEvent&>(*event));
    return true;
  }
  return QLabel::event(event);
}

// The control's own text comes first, then the painter draws over it.
void CPanelView::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter painter(this);
  platform::CDC dc(painter);
  const platform::ClientRect rect{0, 0, width(), height()};
  if (const auto* grid = std::get_if<GridState>(&m_state)) {
    if (grid->checked) {
      DrawDebugGrid(dc, rect, *grid->line1, *grid->line2);
    } else {
      DrawTemplateGrid(dc, rect);
    }
  } else if (const auto* badge = std::get_if<BadgeState>(&m_state)) {
    DrawStatusBadge(dc, rect, badge->tleText->size(), *badge->valid);
  }
}

void CPanelView::ShowCellToolTip(QHelpEvent& help) {
  const auto& grid = std::get<GridState>(m_state);
  const auto cell = GridCellAt({0, 0, width(), height()}, help.pos().x(), help.pos().y());
  if (!cell) {
    QToolTip::hideText();
    help.ignore();
    return;
  }
  QToolTip::showText(help.globalPos(),
                     GridCellToolTip(*grid.line1, *grid.line2, grid.checked, *cell), this);
}

}  // namespace paint
