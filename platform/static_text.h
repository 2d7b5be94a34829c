#pragma once
// A static text control: left-aligned plain text, wrapped within its box. A text that carries
// a value (a checksum digit, the epoch, where a file went) has an accessible name, the words of
// its label, and gives its current text as its accessible description.

#include <QLabel>  // QLabel

namespace platform {

class CStaticText : public QLabel {
  Q_OBJECT

 public:
  explicit CStaticText(const QString& text, QWidget* parent = nullptr);

  // A box too low for a second line keeps its text on one line and widens to the right as
  // far as the text needs: the stand-in fonts run a little wider than the template's.
  void FitOneLineBox();
};

}  // namespace platform
