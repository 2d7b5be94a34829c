#pragma once
// The checks of a record, each fault naming its keyword and place.

#include "gp/faults.h"
#include "gp/record.h"

namespace gp {

enum class RecordForm : unsigned char {
  kMessage,  // KVN or XML: a whole message, with its header and metadata
  kTable,    // JSON or CSV: the keywords of the record alone
};

// The faults found while reading, then those of the values: a keyword missing or empty, a unit
// other than the standard's, a number or date that does not parse, a value out of its range,
// a centre, frame or time system that SGP4 does not use, an unknown theory, an OBJECT_ID of
// another form. `strict` adds what CelesTrak's files do and the standard does not allow.
Faults CheckRecord(const Record& record, RecordForm form, bool strict);

}  // namespace gp
