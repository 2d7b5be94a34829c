/*
 * Gathers the PNG files of a numbered resource folder into one QIcon and hands it out as a plain
 * pointer. The cache in LoadIconResource owns what the pointers refer to, so callers never free a
 * handle. ProgramIcon goes through the same cache.
 */
#include <QDir>
#include <QDirIterator>
#include <QHash>
#include <algorithm>  // std::ranges::min
#include <memory>     // std::unique_ptr

#include "platform/qt/icon_qt.h"

namespace platform {

struct IconResource {
  QIcon pictures;
};

namespace {

const QString kIconFolder = QStringLiteral(":/res/icon");

}  // namespace

IconHandle LoadIconResource(int resourceId) {
  // Loaded once and kept until the program ends, as Windows keeps a shared icon.
  static QHash<int, std::shared_ptr<const IconResource>> loaded;
  if (const auto known = loaded.constFind(resourceId); known != loaded.cend()) {
    return known->get();
  }
  QDirIterator pictures(kIconFolder + u'/' + QString::number(resourceId),
                        {QStringLiteral("*.png")});
  // A missing folder or one without PNG files gives null, and nothing is cached for it.
  if (!pictures.hasNext()) return nullptr;
  auto icon = std::make_shared<IconResource>();
  while (pictures.hasNext()) icon->pictures.addFile(pictures.next());
  loaded.insert(resourceId, icon);
  return icon.get();
}

QIcon ToQIcon(IconHandle icon) { return icon ? icon->pictures : QIcon(); }

QIcon ProgramIcon() {
  const QStringList ids = QDir(kIconFolder).entryList(QDir::Dirs);
  if (ids.isEmpty()) return {};
  // Compared as numbers, since as text "128" would come before "2".
  const QString first =
      *std::ranges::min_element(ids, {}, [](const QString& id) { return id.toInt(); });
  return ToQIcon(LoadIconResource(first.toInt()));
}

}  // namespace platform
