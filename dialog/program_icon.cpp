#include "dialog/program_icon.h"

#include <QDirIterator>

QIcon LoadProgramIcon() {
  QIcon icon;
  // The pictures are built into the program, one file per size.
  QDirIterator pictures(QStringLiteral(":/quorvel/icons"), {QStringLiteral("*.png")});
  while (pictures.hasNext()) icon.addFile(pictures.next());
  return icon;
}
