#pragma once
// Correcting the checksums of a file in the file itself.

#include <string>  // std::string

#include "cli/report.h"

namespace batch {

// Rewrites the file at `path` with its checksum digits corrected. The new text goes to a
// temporary file beside it, which then replaces the file in one rename, so that the file is at
// every moment either the old text or the new; a file that needs no correction is not touched.
// A symbolic link is followed and stays a link. Counts the sets as they stand after the
// correction. Returns an empty text, or why the file could not be rewritten.
std::string FixInPlace(const std::string& path, Tally& tally);

}  // namespace batch
