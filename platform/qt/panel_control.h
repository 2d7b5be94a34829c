#pragma once
// The Qt backend's panel control: a static control of the dialog template that shows its own
// text, then draws what the panel's state shows over it, on every paint. The same state gives
// the control's tooltips and the description that screen readers read.

#include <QLabel>    // QLabel
#include <QString>   // QString
#include <optional>  // std::optional

#include "platform/device_context.h"
#include "platform/panel_site.h"

class QHelpEvent;

namespace platform {

class CPanelControl : public QLabel {
  Q_OBJECT

 public:
  // The control asks the CPanelSite that is its parent for the state of `controlId` each time
  // it paints or is asked for words; without such a parent, or while the parent is torn down,
  // it is a plain static control.
  CPanelControl(int controlId, const QString& resourceText, QWidget* parent = nullptr);

  // What the panel shows, in words for screen readers; empty while it shows nothing painted.
  [[nodiscard]] QString PaintedText() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  [[nodiscard]] std::optional<paint::PanelState> State() const;
  [[nodiscard]] ClientRect Client() const;
  void ShowToolTip(QHelpEvent& help);

  int m_controlId;
};

}  // namespace platform
