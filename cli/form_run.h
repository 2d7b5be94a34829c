#pragma once
// Each input in its own form: its first bytes tell whether it holds element sets or GP data
// (unless --from says), and the checker checks, or converts, it accordingly.

#include <functional>   // std::function
#include <string_view>  // std::string_view

#include "base/outcome.h"
#include "cli/chunk_source.h"
#include "cli/gp_run.h"
#include "cli/options.h"
#include "cli/report.h"

namespace checker {

// Checks and reports every set or record of the input. Fails with the system's code for a
// failed read.
base::Outcome<int> CheckAnyInput(ChunkSource& source, std::string_view file,
                                 const ReportMaker& makeReport, Output& out, Tally& tally,
                                 const Options& options, const ChunkPlan& plan = {});

// What a conversion could not write: the input's name, where the record begins, its label,
// and the reason.
using RefusalSink = std::function<void(std::string_view file, long long line,
                                       const std::string& label, const std::string& reason)>;

// Writes every sound record of the input through `converter`, counting them; each other record
// (and each warning) goes to `refuse`, in order with what is written (the converter's output is
// flushed before it). Fails with the system's code for a failed read.
base::Outcome<int> ConvertAnyInput(ChunkSource& source, std::string_view file, Converter& converter,
                                   Output& out, const Options& options, Tally& tally,
                                   const RefusalSink& refuse, const ChunkPlan& plan = {});

}  // namespace checker
