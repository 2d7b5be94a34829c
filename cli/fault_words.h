#pragma once
// The faults of a set and the causes of malformed records, in words for people.

#include <string>  // std::string
#include <vector>  // std::vector

#include "cli/record_grouper.h"

namespace batch {

// Every fault of a set, line 1 first and each line in column order, such as
// "line 1, column 24: expected '.', found ' ' in the epoch (year, day of year and fraction)",
// "line 2, column 69: checksum digit 7, computed 3" or "line 1: 70 characters, expected 69".
std::vector<std::string> DescribeSetFaults(const Record& set);

// Why a record is no element set: "line 1 without a line 2 after it".
std::string_view DescribeMalformed(RecordKind kind);

}  // namespace batch
