#pragma once
// Reads the XML form of the Orbit Mean-Elements Message: one <omm>, or many in an <ndm>, with or
// without namespace prefixes, units in `units` attributes. The bytes are fed to expat as they
// are read and each record is handed over when its <omm> closes: bounded memory for any size.
// A document type declaration stops the reading, so that no DTD is read or fetched and no
// entity beyond the five of XML itself is expanded.

#include <optional>     // std::optional
#include <string_view>  // std::string_view

#include "gp/byte_source.h"
#include "gp/kvn_reader.h"

namespace gp {

// Hands every record to `sink`; nothing when the document is whole and well formed, else where
// and why it stopped (the records before it are handed over). A piece of an <ndm>, cut before
// one of its <omm>, is read with the root's start tag as its opening and its end tag as its
// closing (on one line: a line break there would move every place after it).
std::optional<StreamFailure> ReadXml(ByteSource& source, const RecordSink& sink,
                                     const DocumentPiece& piece = {});

// The same of a document, or a piece of one, in memory: parsed in one go from a copy, where
// expat counts no lines and columns over every byte as it does at the end of each piece of a
// stream; the places asked for are counted by the reader, as expat counts them. A text longer
// than a stream's longest stretch without an element (1 MiB) is read as a stream, so that
// both readings give the same and the copy stays small.
std::optional<StreamFailure> ReadXmlText(std::string_view text, const RecordSink& sink,
                                         const DocumentPiece& piece = {});

}  // namespace gp
