/*
 * Gives a panel's painted words to screen readers through Qt's accessibility factory. Qt calls the
 * factory with an object, and for a CPanelView it gets an interface whose description is read from
 * the view at each request.
 */
#include "paint/panel_accessible.h"

#include <QAccessibleWidget>  // QAccessibleWidget

#include "paint/panel_view.h"

namespace paint {
namespace {

class CPanelAccessible : public QAccessibleWidget {
 public:
  explicit CPanelAccessible(CPanelView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Description) return QAccessibleWidget::text(kind);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-static-cast-downcast): made for a CPanelView only
    return static_cast<const CPanelView*>(widget())->PaintedText();
  }
};

// For any other object the null result leaves Qt to find an interface elsewhere.
QAccessibleInterface* CreatePanelAccessible(const QString& /*className*/, QObject* object) {
  auto* view = qobject_cast<CPanelView*>(object);
  return view ? new CPanelAccessible(view) : nullptr;
}

}  // namespace

void InstallPanelAccessibility() {
  // The comma expression turns the void call into a value, so the static's one-time initialisation
  // can carry it.
  [[maybe_unused]] static const bool installed =
      (QAccessible::installFactory(&CreatePanelAccessible), true);
}

}  // namespace paint
