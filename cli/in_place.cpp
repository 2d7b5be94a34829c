#include "cli/in_place.h"

#include "cli/chunk_source.h"
#include "cli/file_layer.h"
#include "cli/in_place_file.h"
#include "cli/input_run.h"

namespace checker {
namespace {

using base::Failure;
using base::Outcome;

std::string CannotRead(int error) { return "cannot read it: " + FailureText(error); }

}  // namespace

// The file is read twice: once to count the sets and see whether any checksum digit is wrong,
// which leaves a file that needs no correction untouched, and once to write the correction.
Outcome<std::string, InPlaceFix> FixInPlace(const std::string& path, Tally& tally, bool force) {
  InPlaceFile file;
  if (const Outcome<std::string> opened = file.Open(path); opened.Failed()) {
    return Failure(opened.Reason());
  }
  FdChunkSource firstPass(file.Input());
  const Outcome<int, long long> fixed = FixInput(firstPass, nullptr, tally);
  if (fixed.Failed()) return Failure(CannotRead(fixed.Reason()));
  InPlaceFix fix;
  if (fixed.Result() == 0) return fix;
  // The new file takes one name's place; the other names would keep the old text.
  fix.otherLinks = file.OtherLinks();
  if (fix.otherLinks > 0 && !force) return fix;
  if (const Outcome<std::string> allowed = file.MayChange(); allowed.Failed()) {
    return Failure(allowed.Reason());
  }
  if (const Outcome<std::string> rewound = file.Rewind(); rewound.Failed()) {
    return Failure(rewound.Reason());
  }
  const Outcome<std::string> replaced = file.Replace([&file](Output& out) -> Outcome<std::string> {
    FdChunkSource source(file.Input());
    Tally ignored;  // the first pass counted the sets
    if (const auto written = FixInput(source, &out, ignored); written.Failed()) {
      return Failure(CannotRead(written.Reason()));
    }
    return {};
  });
  if (replaced.Failed()) return Failure(replaced.Reason());
  fix.rewritten = true;
  return fix;
}

}  // namespace checker
