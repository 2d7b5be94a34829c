#pragma once
// A panel of the dialog that paints over itself: it shows its own text as a static control
// does, then one of the panel painters draws over it from the state it is given, on every paint.
// The grids explain their cells in tooltips; screen readers get the badge's word and the grids'
// lines as the panel's accessible description.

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

  // What the painter shows, in words for screen readers: the badge's word (empty while no badge
  // is drawn), or the grid's two lines, one per text line.
  QString PaintedText() const;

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

  bool IsGrid() const;
  void ShowCellToolTip(QHelpEvent& help);

  std::variant<std::monostate, GridState, BadgeState> m_state;
};

}  // namespace paint
