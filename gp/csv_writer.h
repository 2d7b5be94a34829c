#pragma once
// Writes records in CelesTrak's CSV form: its header row, then one row a record.

#include <optional>  // std::optional
#include <string>    // std::string

#include "gp/faults.h"
#include "gp/record.h"

namespace gp {

// Appends the header row to `out`.
void WriteCsvHeader(std::string& out);

// Appends the record's row to `out`; nothing, and the fault, for a record that holds a value
// the columns have no place for (a covariance, BTERM, a frame other than TEME...).
std::optional<Fault> WriteCsvRow(const Record& record, std::string& out);

}  // namespace gp
