/*
 * Turns arrow clicks and the buddy's Up and Down keys into one Step signal. The keys arrive
 * through an event filter that AttachToBuddy installs, so they step nothing until it has been
 * called.
 */
#include "platform/qt/up_down.h"

#include <QKeyEvent>
#include <QToolButton>

namespace platform {
namespace {

QToolButton* MakeArrow(QWidget& parent, Qt::ArrowType arrow) {
  auto* button = new QToolButton(&parent);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);
  // A click on an arrow leaves the keyboard focus where it was, such as in the buddy.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

CUpDown::CUpDown(QWidget* parent)
    : QWidget(parent),
      m_up(MakeArrow(*this, Qt::UpArrow)),
      m_down(MakeArrow(*this, Qt::DownArrow)) {
  m_up->setAccessibleName(tr("up"));
  m_down->setAccessibleName(tr("down"));
  connect(m_up, &QToolButton::clicked, this, [this] { emit Step(+1); });
  connect(m_down, &QToolButton::clicked, this, [this] { emit Step(-1); });
}

void CUpDown::AttachToBuddy(QWidget& buddy) {
  m_buddy = &buddy;
  buddy.installEventFilter(this);
  const QRect area = buddy.geometry();
  buddy.setGeometry(area.adjusted(0, 0, -width(), 0));
  // QRect's right() is left + width - 1. With a buddy at x 10, 50 wide, and this control 16 wide,
  // the buddy shrinks to 34 and the control starts at 59 + 1 - 16 = 44.
  setGeometry(area.right() + 1 - width(), area.top(), width(), area.height());
}

bool CUpDown::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_buddy && event->type() == QEvent::KeyPress) {
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): Qt's KeyPress is a QKeyEvent
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      emit Step(key == Qt::Key_Up ? +1 : -1);
      // The key stops here and does not reach the buddy.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CUpDown::resizeEvent(QResizeEvent* /*event*/) {
  const int upHeight = height() / 2;
  m_up->setGeometry(0, 0, width(), upHeight);
  m_down->setGeometry(0, upHeight, width(), height() - upHeight);
}

}  // namespace platform
