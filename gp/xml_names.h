#pragma once
// The elements of the XML form that hold a block of keywords, each with its block, and how its
// reader counts columns.

#include <algorithm>    // std::ranges::count_if
#include <array>        // std::array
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

// The columns that UTF-8 text takes on its line, as expat counts them: one a character, so
// that the places of a document read in pieces are those of the whole.
inline long long XmlColumns(std::string_view text) {
  return std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
}

}  // namespace gp
