#pragma once
// Names of parameterised cases for GoogleTest's INSTANTIATE_TEST_SUITE_P, so that ctest lists
// and a failure says what each case shows, and not its index.

#include <cctype>       // std::isalnum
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

// Names a case after its `what`.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return TestName(info.param.what);
  }
};

}  // namespace test_support
