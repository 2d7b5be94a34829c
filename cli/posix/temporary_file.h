#pragma once
// The new text of a file, written beside it and put in its place in one step.

#include <string>  // std::string

#include "base/outcome.h"

namespace checker {

// A temporary file in the folder of the file that it is to replace. Where the file system allows,
// it has no name until it is complete (O_TMPFILE), so that a program stopped on its way, even by
// SIGKILL, leaves nothing behind; elsewhere it is named "file.XXXXXX" from the start. A named
// temporary file is removed when SIGTERM, SIGINT or SIGHUP ends the program, and a file size
// limit makes its writes fail with EFBIG instead of ending the program by SIGXFSZ.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  // Removes the temporary file unless it took its target's place.
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  TemporaryFile(TemporaryFile&&) = delete;
  TemporaryFile& operator=(TemporaryFile&&) = delete;

  // Creates it beside `target`, an absolute path without symbolic links. Fails with the errno.
  base::Outcome<int> Create(const std::string& target);
  [[nodiscard]] int Fd() const { return m_fd; }
  // Closes it and renames it to `target`, which it replaces. Fails with the errno.
  base::Outcome<int> Replace(const std::string& target);

 private:
  int m_fd = -1;
  std::string m_name;  // empty while the file has no name
};

}  // namespace checker
