#pragma once
// The elements of the XML form that hold a block of keywords, each with its block, and how its
// reader counts columns.

#include <algorithm>    // std::ranges::count_if
#include <array>        // std::array
#include <cstdint>      // std::uint64_t
#include <cstring>      // std::memcpy
#include <string_view>  // std::string_view
#include <utility>      // std::pair

#include "gp/keywords.h"

namespace gp {

inline constexpr std::array<std::pair<std::string_view, Block>, 7> kXmlBlockElements{{
    {"header", Block::kHeader},
    {"metadata", Block::kMetadata},
    {"meanElements", Block::kMeanElements},
    {"spacecraftParameters", Block::kSpacecraft},
    {"tleParameters", Block::kTleParameters},
    {"covarianceMatrix", Block::kCovariance},
    {"userDefinedParameters", Block::kUserDefined},
}};

inline constexpr std::string_view kXmlUserParameter = "USER_DEFINED";

// The name after its namespace prefix. Most names have none, which the C library's search
// finds at once.
inline std::string_view XmlLocalName(std::string_view name) {
  if (name.find(':') == std::string_view::npos) return name;
  return name.substr(name.rfind(':') + 1);
}

// The columns that UTF-8 text takes on its line, as expat counts them: one a character, so
// that the places of a document read in pieces are those of the whole. A character is a byte
// that does not continue one (10xxxxxx); eight bytes of ASCII are passed over at a time.
inline long long XmlColumns(std::string_view text) {
  const auto continues = [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; };
  constexpr std::uint64_t kHighBits = 0x8080808080808080U;
  long long continuing = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof word);
    if ((word & kHighBits) != 0) continuing += std::ranges::count_if(text.substr(at, 8), continues);
  }
  continuing += std::ranges::count_if(text.substr(at), continues);
  return static_cast<long long>(text.size()) - continuing;
}

}  // namespace gp
