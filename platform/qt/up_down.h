#pragma once
// An up-down control: two arrow buttons that step a number, repeating while held, and the Up
// and Down keys in its buddy, the box whose number it steps. It writes nothing into the buddy;
// whoever listens to Step does.

#include <QWidget>  // QWidget

class QToolButton;

namespace platform {

class CUpDown final : public QWidget {
  Q_OBJECT

 public:
  explicit CUpDown(QWidget* parent = nullptr);

  // Takes `buddy` as the box to step and places the control at its right edge, inside the
  // buddy's former extent, which narrows by the control's width.
  void AttachToBuddy(QWidget& buddy);
  [[nodiscard]] QWidget* GetBuddy() const { return m_buddy; }

  [[nodiscard]] QToolButton* UpButton() const { return m_up; }
  [[nodiscard]] QToolButton* DownButton() const { return m_down; }

 signals:
  // +1 for the up arrow or key, -1 for the down arrow or key.
  void Step(int step);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* m_up;
  QToolButton* m_down;
  QWidget* m_buddy = nullptr;
};

}  // namespace platform
