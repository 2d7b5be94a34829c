#pragma once
// Correcting the checksums of a file in the file itself.

#include <string>  // std::string

#include "base/outcome.h"
#include "cli/report.h"

namespace checker {

// What became of a file that nothing kept from being rewritten.
struct InPlaceFix {
  unsigned long long otherLinks =
      0;  // the file's other hard links, which a rewrite leaves with the old text
  bool rewritten = false;
};

// Rewrites the file at `path` with its checksum digits corrected. The new text goes to a
// temporary file beside it, which takes the file's owner, group, extended attributes (its ACL
// among them) and permissions and then replaces the file in one rename, so that the file is at
// every moment either the old text or the new; a file that needs no correction is not touched.
// A file that the user may not write, whose owner or attributes cannot be kept, or, unless
// `force`, that has other hard links, is not rewritten. A symbolic link is followed and stays a
// link. Counts the sets as they stand after the correction. Fails with why the file was not
// rewritten, in words.
base::Outcome<std::string, InPlaceFix> FixInPlace(const std::string& path, Tally& tally,
                                                  bool force);

}  // namespace checker
