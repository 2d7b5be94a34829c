#include "platform/qt/static_text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>  // Q_COREAPP_STARTUP_FUNCTION

namespace platform {
namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

class StaticTextAccessible final : public QAccessibleWidget {
 public:
  explicit StaticTextAccessible(CStaticText& label)
      : QAccessibleWidget(&label, QAccessible::StaticText), m_label(label) {}

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    const bool value = !m_label.accessibleName().isEmpty();
    if (kind == QAccessible::Name && !value) return m_label.text().trimmed();
    if (kind == QAccessible::Description && value) return m_label.text();
    return QAccessibleWidget::text(kind);
  }

  // Qt's own relations tie a label to its buddy; a label of several values adds the others.
  [[nodiscard]] Relations relations(QAccessible::Relation match) const override {
    Relations found = QAccessibleWidget::relations(match);
    if (match.testFlag(QAccessible::Labelled)) {
      for (QWidget* control : m_label.LabelledControls()) {
        if (control != nullptr) {
          found.append({QAccessible::queryAccessibleInterface(control), QAccessible::Labelled});
        }
      }
    }
    const QWidget* dialog = m_label.parentWidget();
    if (match.testFlag(QAccessible::Label) && dialog != nullptr) {
      for (CStaticText* label : dialog->findChildren<CStaticText*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() != &m_label && label->LabelledControls().contains(&m_label)) {
          found.append({QAccessible::queryAccessibleInterface(label), QAccessible::Label});
        }
      }
    }
    return found;
  }

 private:
  CStaticText& m_label;
};

QAccessibleInterface* MakeStaticTextAccessible(const QString& className, QObject* object) {
  // Asked once per class from the object's own up to QObject, and possibly before the name is set.
  auto* label = qobject_cast<CStaticText*>(object);
  if (!label || className != QLatin1StringView(CStaticText::staticMetaObject.className())) {
    return nullptr;
  }
  return new StaticTextAccessible(*label);
}

// Qt keeps the first interface that it makes for a widget, and it makes one while the widget is
// still being built: the factory has to be there before the first static text is.
void InstallStaticTextAccessibility() { QAccessible::installFactory(&MakeStaticTextAccessible); }
Q_COREAPP_STARTUP_FUNCTION(InstallStaticTextAccessibility)

}  // namespace

CStaticText::CStaticText(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
}

void CStaticText::FitOneLineBox() {
  if (height() >= 2 * fontMetrics().height()) return;
  setWordWrap(false);
  resize(qMax(width(), sizeHint().width()), height());
}

void CStaticText::LabelFor(QWidget& control) {
  if (!buddy()) setBuddy(&control);
  m_labelled.append(&control);
}

}  // namespace platform
