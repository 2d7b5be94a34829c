#pragma once
// Reads GP data in JSON, one record or an array of records, as CelesTrak and Space-Track give
// it: numbers as numbers or as strings. The bytes are pulled as the parser needs them and each
// record is handed over when its object closes, so a file of any size is read in bounded memory.

#include <optional>  // std::optional

#include "gp/byte_source.h"
#include "gp/kvn_reader.h"

namespace gp {

// No value of GP data is longer; a longer one stops the reading, so that no string of the
// input, however long, is held whole.
inline constexpr std::size_t kLongestJsonValue = std::size_t{64} * 1024;

// Hands every record to `sink`; nothing when the document is whole and well formed, else where
// and why it stopped (the records before it are handed over). A piece of an array, cut before
// one of its objects, is read with the array's "[" as its opening and "]" as its closing.
std::optional<StreamFailure> ReadJson(ByteSource& source, const RecordSink& sink,
                                      const DocumentPiece& piece = {});

}  // namespace gp
