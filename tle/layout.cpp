#include "tle/layout.h"

#include <cstddef>  // std::size_t
#include <utility>  // std::index_sequence, std::make_index_sequence

namespace tle {
namespace {

// The rules are a template argument and the columns are unrolled, so that each test is a
// compare of one byte with a constant and the columns without rule `kRule` cost nothing. A
// loop over the table, even a constant one, stayed a loop and cost four times as many
// instructions per line; taking the rules one kind at a time keeps like compares together.
template <const LineRules& kRules, ColumnRule kRule, std::size_t... I>
bool KeepsRule(const LineBuffer& line, std::index_sequence<I...> /*indices*/) {
  return ((kRules[I] != kRule || IsAcceptedInColumn({static_cast<int>(I), kRule}, line[I])) && ...);
}

template <const LineRules& kRules>
bool KeepsRules(const LineBuffer& line) {
  constexpr auto kIndices = std::make_index_sequence<kChecksumIndex>();
  return KeepsRule<kRules, ColumnRule::kBlank>(line, kIndices) &&
         KeepsRule<kRules, ColumnRule::kPoint>(line, kIndices) &&
         KeepsRule<kRules, ColumnRule::kExponentSign>(line, kIndices);
}

}  // namespace

bool CheckTleColumns(const LineBuffer& line1, const LineBuffer& line2) {
  return CheckLineColumns(1, line1) && CheckLineColumns(2, line2);
}

bool CheckLineColumns(int lineNumber, const LineBuffer& line) {
  if (lineNumber == 1) return line[0] == '1' && KeepsRules<kLine1Rules>(line);
  return line[0] == '2' && KeepsRules<kLine2Rules>(line);
}

}  // namespace tle
