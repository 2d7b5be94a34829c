#pragma once
// A static text control: left-aligned plain text, wrapped within its box. Screen readers read a
// label by its text. A text that carries a value (a checksum digit, the epoch, where a file went)
// has an accessible name, the words of its label, and gives its current text as its accessible
// description.

#include <QLabel>    // QLabel
#include <QList>     // QList
#include <QPointer>  // QPointer

namespace platform {

class CStaticText : public QLabel {
  Q_OBJECT

 public:
  explicit CStaticText(const QString& text, QWidget* parent = nullptr);

  // A box too low for a second line keeps its text on one line and widens to the right as
  // far as the text needs: the stand-in fonts run a little wider than the template's.
  void FitOneLineBox();

  // Makes this text the label of `control`, a sibling, for screen readers. A label may name
  // several controls; only the first may be other than a static text, as Qt ties that one to
  // its label as the label's buddy.
  void LabelFor(QWidget& control);
  [[nodiscard]] const QList<QPointer<QWidget>>& LabelledControls() const { return m_labelled; }

 private:
  QList<QPointer<QWidget>> m_labelled;
};

}  // namespace platform
