#pragma once
// A panel of the dialog that paints over itself: it shows its own text as a static control
// does, then one of the panel painters draws over it, on every paint, from the state that the
// window it stands in holds at that moment. The grids explain their cells in tooltips; screen
// readers get the badge's word and the grids' lines as the panel's accessible description.

#include <QLabel>    // QLabel
#include <QString>   // QString
#include <optional>  // std::optional

#include "paint/panel_state.h"

class QHelpEvent;

namespace paint {

enum class PanelKind { kDebugGrid, kStatusBadge, kTemplateGrid };

class CPanelView : public QLabel {
  Q_OBJECT

 public:
  // The panel paints what the CPanelOwner that is its parent holds; with no such parent it is
  // the static control of the dialog template, and the template grid needs none.
  CPanelView(PanelKind kind, const QString& resourceText, QWidget* parent = nullptr);

  // What the painter shows, in words for screen readers: the badge's word (empty while no badge
  // is drawn), or the grid's two lines, one per text line.
  QString PaintedText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // The lines that a grid shows, or none while there is nothing to paint.
  struct GridLines {
    const tle::LineBuffer& line1;
    const tle::LineBuffer& line2;
  };

  // The owner's state as it stands now; none for a panel without an owner, and none while the
  // owner is being torn down, since it is then no longer a CPanelOwner.
  std::optional<PanelState> OwnerState() const;
  std::optional<GridLines> Lines() const;
  bool IsGrid() const { return m_kind != PanelKind::kStatusBadge; }
  void ShowCellToolTip(QHelpEvent& help);

  PanelKind m_kind;
};

}  // namespace paint
