#include "gp/first_set.h"

#include <gtest/gtest.h>

#include <string_view>  // std::string_view

#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

struct FormCase {
  std::string_view what;
  std::string_view text;
  gp::TextForm form;
};

class RecogniseForm : public testing::TestWithParam<FormCase> {};

TEST_P(RecogniseForm, ByTheFirstCharacters) {
  EXPECT_EQ(gp::RecogniseForm(GetParam().text), GetParam().form);
}

// An element set must never be taken for GP data: its text would be lost to a conversion.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecogniseForm,
    testing::Values(
        FormCase{"three-line set",
                 "ISS (ZARYA)\r\n1 25544U 98067A   26168.18949189  .00009113  00000+0  17172-3 0  "
                 "9996\r\n",
                 gp::TextForm::kOther},
        FormCase{"name with commas and an equals sign", "OBJECT_NAME, A = B\n1 25544U",
                 gp::TextForm::kOther},
        FormCase{"one known keyword in a row", "OBJECT_NAME,FOO\nISS,1", gp::TextForm::kOther},
        FormCase{"unknown keyword line", "SATELLITE = ISS\n", gp::TextForm::kOther},
        FormCase{"empty", "", gp::TextForm::kOther},
        FormCase{"KVN", "CCSDS_OMM_VERS = 2.0\n", gp::TextForm::kKvn},
        FormCase{"KVN opening with a comment", "  COMMENT from a page\r\nOBJECT_NAME = ISS\n",
                 gp::TextForm::kKvn},
        FormCase{"XML after blanks", "\n  <?xml version=\"1.0\"?><ndm/>", gp::TextForm::kXml},
        FormCase{"JSON after a byte-order mark", "\xEF\xBB\xBF[{}]", gp::TextForm::kJson},
        FormCase{"CSV header in any order", "NORAD_CAT_ID,OBJECT_NAME\r\n25544,ISS\r\n",
                 gp::TextForm::kCsv}),
    test_support::CaseName());

}  // namespace
