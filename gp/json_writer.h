#pragma once
// Writes records as CelesTrak's JSON does: an array of objects, numbers as JSON numbers.

#include <string>  // std::string

#include "gp/record.h"

namespace gp {

// Appends the record as one JSON object: every keyword it gives, in the table's order, and its
// user-defined parameters.
void WriteJsonObject(const Record& record, std::string& out);

}  // namespace gp
