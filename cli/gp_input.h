#pragma once
// Reads an input in one of the GP forms record by record, in bounded memory, from a chunk
// source: KVN and CSV a line at a time, JSON and XML through their streaming parsers.

#include <functional>  // std::function

#include "base/outcome.h"
#include "cli/chunk_source.h"
#include "cli/data_form.h"
#include "gp/byte_source.h"
#include "gp/record.h"

namespace checker {

struct GpInputSinks {
  std::function<void(const gp::Record&)> record;
  // What could not be read as a record: where the reading of a document stopped, or a line
  // too long to be a line of GP data (reading goes on after it).
  std::function<void(const gp::StreamFailure&)> failure;
};

// Hands every record of the input to the sinks. Fails with the system's code for a failed read.
base::Outcome<int> ReadGpInput(ChunkSource& source, DataForm form, const GpInputSinks& sinks);

}  // namespace checker
