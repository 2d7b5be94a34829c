#include "gp/xml_writer.h"

#include "gp/xml_names.h"

namespace gp {
namespace {

void WriteEscaped(std::string_view text, std::string& out) {
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

void WriteElement(std::string_view name, std::string_view attribute, std::string_view value,
                  std::string_view text, std::string& out) {
  out += '<';
  out += name;
  if (!value.empty()) {
    out += ' ';
    out += attribute;
    out += "=\"";
    WriteEscaped(value, out);
    out += '"';
  }
  if (text.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  WriteEscaped(text, out);
  out += "</";
  out += name;
  out += '>';
}

std::string_view ElementOf(Block block) {
  for (const auto& [name, elementBlock] : kXmlBlockElements) {
    if (elementBlock == block) return name;
  }
  return {};
}

// The block's element with its comments and keywords; nothing when it has none.
void WriteBlock(const Record& record, Block block, const MessageDefaults& defaults,
                std::string& out) {
  std::string inner;
  for (const Comment& comment : record.comments) {
    if (comment.block == block) WriteElement("COMMENT", "", "", comment.text, inner);
  }
  for (std::size_t k = 0; k < kKeywords.size(); ++k) {
    const auto keyword = static_cast<Keyword>(k);
    if (kKeywords[k].block != block || keyword == Keyword::kCcsdsOmmVers) continue;
    const std::optional<std::string_view> value = MessageValue(record, keyword, defaults);
    if (value) WriteElement(kKeywords[k].name, "units", record[keyword].unit, *value, inner);
  }
  if (block == Block::kUserDefined) {
    for (const UserParameter& parameter : record.userParameters) {
      WriteElement(kXmlUserParameter, "parameter", parameter.name, parameter.text, inner);
    }
  }
  if (inner.empty()) return;
  const std::string_view element = ElementOf(block);
  out += '<';
  out += element;
  out += '>';
  out += inner;
  out += "</";
  out += element;
  out += '>';
}

}  // namespace

void WriteXmlHead(std::string& out) {
  out +=
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<ndm xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
      "xsi:noNamespaceSchemaLocation=\"https://sanaregistry.org/r/ndmxml_unqualified/"
      "ndmxml-2.0.0-master-2.0.xsd\">\n";
}

void WriteXmlOmm(const Record& record, const MessageDefaults& defaults, std::string& out) {
  out += R"(<omm id="CCSDS_OMM_VERS" version=")";
  WriteEscaped(*MessageValue(record, Keyword::kCcsdsOmmVers, defaults), out);
  out += "\">\n";
  WriteBlock(record, Block::kHeader, defaults, out);
  out += "<body><segment>";
  WriteBlock(record, Block::kMetadata, defaults, out);
  out += "<data>";
  for (const Block block : {Block::kMeanElements, Block::kSpacecraft, Block::kTleParameters,
                            Block::kCovariance, Block::kUserDefined}) {
    WriteBlock(record, block, defaults, out);
  }
  out += "</data></segment></body></omm>\n";
}

void WriteXmlTail(std::string& out) { out += "</ndm>\n"; }

}  // namespace gp
