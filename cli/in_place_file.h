#pragma once
// A file rewritten in place, on each system's own calls (cli/posix/, cli/win32/): opened past any
// symbolic link, told what it is, and given a new text that takes its place in one step. Whether
// and when a file is rewritten is FixInPlace's to decide.

#include <functional>  // std::function
#include <memory>      // std::unique_ptr
#include <string>      // std::string

#include "base/outcome.h"
#include "cli/file_layer.h"
#include "cli/output.h"

namespace checker {

// Every failure is given in words, as the checker names it after "cannot rewrite 'FILE': ".
class InPlaceFile {
 public:
  InPlaceFile();
  ~InPlaceFile();
  InPlaceFile(const InPlaceFile&) = delete;
  InPlaceFile& operator=(const InPlaceFile&) = delete;
  InPlaceFile(InPlaceFile&&) = delete;
  InPlaceFile& operator=(InPlaceFile&&) = delete;

  // Opens the file at `path` to read it, past any symbolic link, so that the file it names is
  // rewritten and the link stays a link. Fails where it cannot be opened or is not a regular file.
  base::Outcome<std::string> Open(const std::string& path);
  // What reads the open file.
  [[nodiscard]] FileHandle Input() const;
  // The file's names other than the one it was opened by.
  [[nodiscard]] unsigned long long OtherLinks() const;
  // Fails where the user may not change the file. Its folder may let them replace a file that
  // they may not write, but the file decides.
  [[nodiscard]] base::Outcome<std::string> MayChange() const;
  // Reads begin again at the start of the file.
  base::Outcome<std::string> Rewind();
  // Has `write` put the new text into a new file beside this one, gives the new file what this
  // one is beside its bytes, makes it durable and puts it in this one's place in one step; the
  // file is no longer open then. Where any step fails, the file stays as it was and nothing is
  // left beside it.
  base::Outcome<std::string> Replace(
      const std::function<base::Outcome<std::string>(Output&)>& write);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace checker
