#pragma once
// Reads the XML form of the Orbit Mean-Elements Message: one <omm>, or many in an <ndm>, with or
// without namespace prefixes, units in `units` attributes. The bytes are fed to expat as they
// are read and each record is handed over when its <omm> closes: bounded memory for any size.
// A document type declaration stops the reading, so that no DTD is read or fetched and no
// entity beyond the five of XML itself is expanded.

#include <optional>  // std::optional

#include "gp/byte_source.h"
#include "gp/kvn_reader.h"

namespace gp {

// Hands every record to `sink`; nothing when the document is whole and well formed, else where
// and why it stopped (the records before it are handed over). A piece of an <ndm>, cut before
// one of its <omm>, is read with the root's start tag as its opening and its end tag as its
// closing (on one line: a line break there would move every place after it).
std::optional<StreamFailure> ReadXml(ByteSource& source, const RecordSink& sink,
                                     const DocumentPiece& piece = {});

}  // namespace gp
