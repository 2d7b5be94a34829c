// The up-down control on any backend: its arrows and the Up and Down keys step the fictive
// number in its box.
#include <gtest/gtest.h>

#include <string>       // std::u16string
#include <string_view>  // std::string_view

#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/support/case_name.h"

namespace {

using dialog_driver::Arrow;
using dialog_driver::Key;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// The arrows belong to the spin control, the keys go to the number box; both ways must step the
// same text.
enum class Step { kUpArrow, kDownArrow, kUpKey, kDownKey };

struct StepCase {
  std::string_view what;
  std::u16string before;
  Step step = Step::kUpArrow;
  std::u16string after;
};

class DialogSpin : public DialogBehaviourTest, public testing::WithParamInterface<StepCase> {};

TEST_P(DialogSpin, StepsTheNumberBox) {
  const StepCase& step = GetParam();
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Driver().SetText(IDC_NORAD_ID, platform::CString(step.before));
    switch (step.step) {
      case Step::kUpArrow:
        Driver().ClickArrow(IDC_NORAD_SPIN, Arrow::kUp);
        break;
      case Step::kDownArrow:
        Driver().ClickArrow(IDC_NORAD_SPIN, Arrow::kDown);
        break;
      case Step::kUpKey:
        Driver().Press(IDC_NORAD_ID, Key::kUp);
        break;
      case Step::kDownKey:
        Driver().Press(IDC_NORAD_ID, Key::kDown);
        break;
    }
    EXPECT_EQ(Text(IDC_NORAD_ID), step.after);
    // The step changes the box only; the members follow at the next exchange.
    EXPECT_EQ(dialog.NoradIdText().View(), u"98,001");
    EXPECT_EQ(dialog.NoradId(), 98001);
  });
}

// The comma moves with the value: 98,999 gives 99,000 and 10,000 gives 9,999. The step up from
// 99,999 is not capped. A starting text of four digits is not read as a number: counting begins at
// zero, so one step up from 9,999 gives 0,001 and not 10,000.
INSTANTIATE_TEST_SUITE_P(
    Steps, DialogSpin,
    testing::Values(StepCase{"up arrow adds one", u"98,001", Step::kUpArrow, u"98,002"},
                    StepCase{"down arrow takes one", u"98,001", Step::kDownArrow, u"98,000"},
                    StepCase{"Up key adds one", u"98,999", Step::kUpKey, u"99,000"},
                    StepCase{"Down key takes one", u"10,000", Step::kDownKey, u"9,999"},
                    StepCase{"past the form", u"99,999", Step::kUpArrow, u"100,000"},
                    StepCase{"out of the form starts again", u"9,999", Step::kUpArrow, u"0,001"}),
    test_support::CaseName());

}  // namespace
