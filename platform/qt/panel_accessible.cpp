/*
 * Lets screen readers read what a panel's painter shows. A factory registered with Qt wraps each
 * CPanelControl in an interface that asks the panel for its words at every query, so the
 * description follows the current state.
 */
#include "platform/qt/panel_accessible.h"

#include <QAccessibleWidget>  // QAccessibleWidget

#include "platform/qt/panel_control.h"

namespace platform {
namespace {

class CPanelAccessible : public QAccessibleWidget {
 public:
  explicit CPanelAccessible(CPanelControl* panel)
      : QAccessibleWidget(panel, QAccessible::StaticText) {}

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): made for panels only
    return static_cast<const CPanelControl*>(widget())->PaintedText();
  }
};

QAccessibleInterface* CreatePanelAccessible(const QString& /*className*/, QObject* object) {
  // Qt offers objects of other classes here too; null declines them.
  auto* panel = qobject_cast<CPanelControl*>(object);
  return panel ? new CPanelAccessible(panel) : nullptr;
}

}  // namespace

void InstallPanelAccessibility() {
  [[maybe_unused]] static const bool installed =
      (QAccessible::installFactory(&CreatePanelAccessible), true);
}

}  // namespace platform
