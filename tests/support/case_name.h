#pragma once
// Names of parameterised cases for GoogleTest's INSTANTIATE_TEST_SUITE_P, so that ctest lists
// and a failure says what each case shows, and not its index or its bytes.

#include <cctype>       // std::isalnum
#include <concepts>     // std::convertible_to
#include <ostream>      // std::ostream
#include <string>       // std::string
#include <string_view>  // std::string_view

namespace test_support {

// `text` with every character that a test name may not hold made "_": "trailing blank" gives
// trailing_blank.
inline std::string TestName(std::string_view text) {
  std::string name;
  for (const char c : text) name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
  return name;
}

// A case of a table, which says in its `what` what it shows.
template <typename Case>
concept DescribedCase = requires(const Case& row) {
  { row.what } -> std::convertible_to<std::string_view>;
};

// Names a case after its `what`.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return TestName(info.param.what);
  }
};

// Prints a case as its `what`, where a failure or a test listing shows the parameter, in place
// of its bytes. GoogleTest finds it beside the case's type: a test file that defines cases brings
// it into its own namespace with `using test_support::PrintTo;`, which clang-tidy takes for unused.
template <DescribedCase Case>
void PrintTo(const Case& row, std::ostream* out) {
  *out << std::string_view(row.what);
}

}  // namespace test_support
