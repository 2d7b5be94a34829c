#pragma once
// The elements of the XML form that hold a block of keywords, each with its block.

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

}  // namespace gp
