#pragma once
// The faults of a set and the causes of malformed records, in words for people.

#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "cli/output.h"
#include "cli/record_grouper.h"
#include "tle/faults.h"

namespace batch {

// Writes every fault of a set, line 1 first and each line in column order, each on a line of
// its own after `indent`, such as
// "line 1, column 24: expected '.', found ' ' in the epoch (year, day of year and fraction)",
// "line 2, column 69: checksum digit 7, computed 3" or "line 1: 70 characters, expected 69".
// Nothing for a VALID set. `faults` is room for the faults of a line, kept from set to set.
void WriteSetFaults(const Record& set, std::string_view indent, Output& out,
                    std::vector<tle::TleFault>& faults);

// Why a record is no element set: "line 1 without a line 2 after it".
std::string_view DescribeMalformed(RecordKind kind);

}  // namespace batch
