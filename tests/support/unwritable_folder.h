#pragma once
// Makes a folder unwritable for the duration of a test, also when the tests run as root, whom
// permission bits do not stop: the calling thread's file-system user and group then become
// "nobody" and "nogroup" until the guard ends. Everything the thread creates meanwhile must be in
// folders that "nobody" may write.

#include <sys/fsuid.h>  // setfsuid, setfsgid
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
      setfsgid(kNobody);
      setfsuid(kNobody);
      m_droppedRoot = true;
    }
  }
  ~ScopedUnwritableFolder() {
    if (m_droppedRoot) {
      setfsuid(0);
      setfsgid(0);
    }
    QFile::setPermissions(m_folder, m_permissions);
  }
  ScopedUnwritableFolder(const ScopedUnwritableFolder&) = delete;
  ScopedUnwritableFolder& operator=(const ScopedUnwritableFolder&) = delete;

 private:
  static constexpr unsigned kNobody = 65534;  // the user and group ids of "nobody"
  QString m_folder;
  QFile::Permissions m_permissions;
  bool m_droppedRoot = false;
};
