#pragma once
// Writes records in the XML form of the Orbit Mean-Elements Message, laid out as CelesTrak's
// files are: the <ndm> on lines of its own, each <omm> on one line.

#include <string>  // std::string

#include "gp/message_values.h"
#include "gp/record.h"

namespace gp {

// The declaration and the opening <ndm>.
void WriteXmlHead(std::string& out);
// One <omm> with its header, metadata and data.
void WriteXmlOmm(const Record& record, const MessageDefaults& defaults, std::string& out);
// The closing </ndm>.
void WriteXmlTail(std::string& out);

}  // namespace gp
