/*
 * Ties the painters to a Qt label. The panel kind decides what is drawn, which words stand for it
 * and whether tooltips are shown; the lines and the verdict come from the parent at each request,
 * except for the template grid, whose lines are constants. Painting, words and tooltips cope with
 * a missing owner by showing nothing of their own.
 */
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

CPanelView::CPanelView(PanelKind kind, const QString& resourceText, QWidget* parent)
    : QLabel(resourceText, parent), m_kind(kind) {
  // Plain text keeps Qt from reading markup into the resource text.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
}

std::optional<PanelState> CPanelView::OwnerState() const {
  // The cast gives null both for a panel without a parent and for a parent of another type.
  const auto* owner = dynamic_cast<const CPanelOwner*>(parentWidget());
  if (owner == nullptr) return std::nullopt;
  return owner->GetPanelState();
}

std::optional<CPanelView::GridLines> CPanelView::Lines() const {
  if (m_kind == PanelKind::kTemplateGrid) {
    return GridLines{tle::kTemplateLine1, tle::kTemplateLine2};
  }
  if (m_kind != PanelKind::kDebugGrid) return std::nullopt;
  const std::optional<PanelState> state = OwnerState();
  if (!state) return std::nullopt;
  // The references bind to the owner's buffers and not to the local state, so they stay good after
  // this method returns.
  return GridLines{state->line1, state->line2};
}

QString CPanelView::PaintedText() const {
  if (const std::optional<GridLines> lines = Lines()) {
    return platform::ElementLineText(lines->line1) + QLatin1Char('\n') +
           platform::ElementLineText(lines->line2);
  }
  if (m_kind != PanelKind::kStatusBadge) return QString();
  const std::optional<PanelState> state = OwnerState();
  return state ? StatusBadgeText(state->tleLength, state->valid) : QString();
}

bool CPanelView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && IsGrid()) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): Qt's ToolTip is a QHelpEvent
    ShowCellToolTip(static_cast<QHelpEvent&>(*event));
    // The event ends here for a grid even when no cell was hit, so QLabel's own tooltip handling
    // is not reached.
    return true;
  }
  return QLabel::event(event);
}

// The control's own text comes first, then the painter draws over it.
void CPanelView::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // The label's paintEvent must have returned by now, since a widget takes only one active painter
  // at a time.
  QPainter painter(this);
  platform::CDC dc(painter);
  const platform::ClientRect rect{0, 0, width(), height()};
  // The template grid is drawn before the owner is asked for, so it appears without one.
  if (m_kind == PanelKind::kTemplateGrid) {
    DrawTemplateGrid(dc, rect);
    return;
  }
  const std::optional<PanelState> state = OwnerState();
  if (!state) return;
  if (m_kind == PanelKind::kDebugGrid) {
    DrawDebugGrid(dc, rect, state->line1, state->line2);
  } else {
    DrawStatusBadge(dc, rect, state->tleLength, state->valid);
  }
}

void CPanelView::ShowCellToolTip(QHelpEvent& help) {
  const std::optional<GridLines> lines = Lines();
  // The rectangle is the one that paintEvent draws in, and the position is relative to the widget,
  // so the cell found is the cell seen.
  const auto cell = GridCellAt({0, 0, width(), height()}, help.pos().x(), help.pos().y());
  if (!lines || !cell) {
    QToolTip::hideText();
    // Ignoring the event lets Qt offer it to the parent widget.
    help.ignore();
    return;
  }
  const bool checked = m_kind == PanelKind::kDebugGrid;
  QToolTip::showText(help.globalPos(), GridCellToolTip(lines->line1, lines->line2, checked, *cell),
                     this);
}

}  // namespace paint
