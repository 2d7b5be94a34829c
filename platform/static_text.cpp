/*
 * Shows wrapped plain text and exposes it to screen readers. The constructor installs a factory,
 * through which Qt obtains an interface that reads the label's name and text afresh at each query.
 */
#include "platform/static_text.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace platform {
namespace {

class StaticTextAccessible final : public QAccessibleWidget {
 public:
  explicit StaticTextAccessible(CStaticText& label)
      : QAccessibleWidget(&label, QAccessible::StaticText), m_label(label) {}

  QString text(QAccessible::Text kind) const override {
    // Only a label with an accessible name gives its text as the description; other queries get
    // Qt's answer.
    const bool value = kind == QAccessible::Description && !m_label.accessibleName().isEmpty();
    return value ? m_label.text() : QAccessibleWidget::text(kind);
  }

 private:
  CStaticText& m_label;
};

QAccessibleInterface* MakeStaticTextAccessible(const QString& className, QObject* object) {
  // Asked once per class from the object's own up to QObject, and possibly before the name is set.
  auto* label = qobject_cast<CStaticText*>(object);
  // For a derived class, the call with the derived name is declined and the later one with
  // CStaticText's name is answered.
  if (!label || className != QLatin1StringView(CStaticText::staticMetaObject.className())) {
    return nullptr;
  }
  return new StaticTextAccessible(*label);
}

void InstallAccessibleFactoryOnce() {
  static const bool installed = (QAccessible::installFactory(&MakeStaticTextAccessible), true);
  Q_UNUSED(installed);
}

}  // namespace

CStaticText::CStaticText(const QString& text, QWidget* parent) : QLabel(text, parent) {
  InstallAccessibleFactoryOnce();
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(true);
}

void CStaticText::FitOneLineBox() {
  // With a font 16 high, a box of 32 or more keeps wrapping.
  if (height() >= 2 * fontMetrics().height()) return;
  setWordWrap(false);
  resize(qMax(width(), sizeHint().width()), height());
}

}  // namespace platform
