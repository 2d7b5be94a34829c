#pragma once
// Makes a folder unwritable for the duration of a test, also when the tests run as root, whom
// permission bits do not stop: the calling thread's file-system user then becomes "nobody"
// until the guard ends. Everything the thread creates meanwhile must be in folders that
// "nobody" may write.

#include <sys/fsuid.h>  // setfsuid
#include <unistd.h>     // geteuid

#include <QFile>
#include <QString>

class ScopedUnwritableFolder {
 public:
  explicit ScopedUnwritableFolder(const QString& folder)
      : m_folder(folder), m_permissions(QFile::permissions(folder)) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (geteuid() == 0) {
      setfsuid(kNobody);
      m_droppedRoot = true;
    }
  }
  ~ScopedUnwritableFolder() {
    if (m_droppedRoot) setfsuid(0);
    QFile::setPermissions(m_folder, m_permissions);
  }
  ScopedUnwritableFolder(const ScopedUnwritableFolder&) = delete;
  ScopedUnwritableFolder& operator=(const ScopedUnwritableFolder&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  QString m_folder;
  QFile::Permissions m_permissions;
  bool m_droppedRoot = false;
};
