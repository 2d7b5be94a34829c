#include "gp/keywords.h"

namespace gp {

std::optional<Keyword> FindKeyword(std::string_view name) {
  for (std::size_t k = 0; k < kKeywords.size(); ++k) {
    if (kKeywords[k].name == name) return static_cast<Keyword>(k);
  }
  return std::nullopt;
}

}  // namespace gp
