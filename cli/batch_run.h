#pragma once
// The two ways the checker goes through one input: checking it, and correcting its checksums.
// Both split a large input into chunks and do them on every processor at once.

#include <string_view>  // std::string_view

#include "cli/chunk_run.h"
#include "cli/chunk_source.h"
#include "cli/output.h"
#include "cli/report.h"

namespace batch {

// Checks every set of the input with the core (`strict`: with the strict check too), reports
// every set and malformed record to the reports that `makeReport` makes on `out`, and counts
// them. Returns the errno of a failed read, or 0; the record that a failed read cuts off is
// neither reported nor counted.
int CheckInput(ChunkSource& source, std::string_view file, const ReportMaker& makeReport,
               Output& out, Tally& tally, bool strict = false, const ChunkPlan& plan = {});

struct FixResult {
  int readError = 0;         // the errno of a failed read, or 0
  long long linesFixed = 0;  // element lines whose checksum digit changed
};

// Copies the input to `out`, when given, with every checksum digit corrected (FixChecksum) and
// every line end kept. Counts the sets as they stand after the correction.
FixResult FixInput(ChunkSource& source, Output* out, Tally& tally, const ChunkPlan& plan = {});

}  // namespace batch
