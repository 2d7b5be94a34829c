#pragma once
// Reads an input in one of the GP forms record by record, in bounded memory, from a chunk
// source: KVN and CSV a line at a time, JSON and XML through their streaming parsers. A large
// input is cut between records and its chunks read on every processor, each by a reader of its
// own, with every place and count as one reader of the whole input gives them.

#include <functional>  // std::function

#include "base/outcome.h"
#include "cli/chunk_output.h"
#include "cli/chunk_run.h"
#include "cli/chunk_source.h"
#include "cli/data_form.h"
#include "cli/report.h"
#include "gp/byte_source.h"
#include "gp/record.h"

namespace checker {

struct GpInputSinks {
  std::function<void(const gp::Record&)> record;
  // What could not be read as a record: where the reading of a document stopped, or a line
  // too long to be a line of GP data (reading goes on after it).
  std::function<void(const gp::StreamFailure&)> failure;
};

// Makes the sinks of one thread, which write to `out` and count into `tally`: what they write
// leaves in the order of the input, and what they count is added up once the chunks that
// count are known (none after a document that stopped).
using GpSinksMaker = std::function<GpInputSinks(ChunkOutput& out, Tally& tally)>;

// Hands every record of the input to the sinks of the thread that reads it, and adds what they
// count to `tally`; their output goes to `out`. Fails with the system's code for a failed read.
base::Outcome<int> ReadGpInput(ChunkSource& source, DataForm form, const GpSinksMaker& makeSinks,
                               Output& out, Tally& tally, const ChunkPlan& plan = {});

}  // namespace checker
