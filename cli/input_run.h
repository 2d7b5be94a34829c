#pragma once
// The two ways the checker goes through one input: checking it, and correcting its checksums.
// Both split a large input into chunks and do them on every processor at once.

#include <string_view>  // std::string_view

#include "base/outcome.h"
#include "cli/chunk_run.h"
#include "cli/chunk_source.h"
#include "cli/output.h"
#include "cli/report.h"

namespace checker {

// Checks every set of the input with the core (`strict`: with the strict check too), reports
// every set and malformed record to the reports that `makeReport` makes on `out`, and counts
// them. Fails with the system's code for a failed read (see FileHandle); the record that a
// failed read cuts off is neither reported nor counted.
base::Outcome<int> CheckInput(ChunkSource& source, std::string_view file,
                              const ReportMaker& makeReport, Output& out, Tally& tally,
                              bool strict = false, const ChunkPlan& plan = {});

// Copies the input to `out`, when given, with every checksum digit corrected (FixChecksum) and
// every line end kept. Counts the sets as they stand after the correction. Gives the number of
// element lines whose checksum digit changed; fails as CheckInput does.
base::Outcome<int, long long> FixInput(ChunkSource& source, Output* out, Tally& tally,
                                       const ChunkPlan& plan = {});

}  // namespace checker
