#include "gp/json_writer.h"

#include <array>   // std::array
#include <cstdio>  // std::snprintf

#include "gp/decimal.h"

namespace gp {
namespace {

void WriteString(std::string_view text, std::string& out) {
  out += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      std::array<char, 8> escape{};
      (void)std::snprintf(escape.data(), escape.size(), "\\u%04x", byte);
      out += escape.data();
    } else {
      out += c;
    }
  }
  out += '"';
}

// A number keyword's value as a JSON number when it reads as one, else as the string it is.
void WriteValue(const KeywordInfo& info, std::string_view text, std::string& out) {
  if (info.kind == ValueKind::kNumber || info.kind == ValueKind::kInteger) {
    if (const std::optional<Decimal> number = ParseDecimal(text)) {
      out += JsonNumberText(*number);
      return;
    }
  }
  WriteString(text, out);
}

}  // namespace

void WriteJsonObject(const Record& record, std::string& out) {
  out += '{';
  bool first = true;
  const auto member = [&](std::string_view key) {
    if (!first) out += ',';
    first = false;
    WriteString(key, out);
    out += ':';
  };
  for (std::size_t k = 0; k < kKeywords.size(); ++k) {
    const Value& value = record.values[k];
    if (!value.given) continue;
    member(kKeywords[k].name);
    WriteValue(kKeywords[k], value.text, out);
  }
  for (const UserParameter& parameter : record.userParameters) {
    member(std::string(kUserDefinedPrefix) + parameter.name);
    WriteString(parameter.text, out);
  }
  out += '}';
}

}  // namespace gp
