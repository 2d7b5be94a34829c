#pragma once
// A panel of the dialog that paints over itself: it shows its own text as a static control
// does, then one of the panel painters draws over it from the state it is given, on every paint.
// The grids explain their cells in tooltips; screen readers get the badge's word and the grids'
// lines.

#include <QLabel>   // QLabel
#include <QString>  // QString
#include <variant>  // std::variant

#include "tle/element_line.h"

class QHelpEvent;

namespace paint {

class CPanelView : public QLabel {
  Q_OBJECT

 public:
  explicit CPanelView(const QString& resourceText, QWidget* parent = nullptr);

  // The state is read, never copied: it must outlive the panel's paints.
  void ShowDebugGrid(const tle::LineBuffer& line1, const tle::LineBuffer& line2);
  void ShowStatusBadge(const QString& tleText, const bool& valid);
  void ShowTemplateGrid();

  // The badge's word as painted; empty when no badge is drawn or the panel is no badge.
  QString BadgeText() const;
  // The two lines a grid shows, one per text line; empty when the panel is no grid.
  QString GridText() const;
  bool IsStatusBadge() const;
  bool IsGrid() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct GridState {
    const tle::LineBuffer* line1;
    const tle::LineBuffer* line2;
    bool checked;  // the debug grid marks its cells; the template grid does not
  };
  struct BadgeState {
    const QString* tleText;
    const bool* valid;
  };

  void ShowCellToolTip(QHelpEvent& help);

  std::variant<std::monostate, GridState, BadgeState> m_state;
};

}  // namespace paint
