#pragma once
// Writes a record in the KVN form of the Orbit Mean-Elements Message, laid out as CelesTrak
// lays out its own: the keywords in a column of 14, a blank line after each block.

#include <string>  // std::string

#include "gp/message_values.h"
#include "gp/record.h"

namespace gp {

// Appends the record's message to `out`, lines ending in "\n".
void WriteKvn(const Record& record, const MessageDefaults& defaults, std::string& out);

}  // namespace gp
