// "Clipboard" on any backend: the button takes the clipboard's text into the element-set box
// and checks it, and empties the box when the clipboard holds no text.
#include <gtest/gtest.h>

#include <string>       // std::u16string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

class DialogClipboard : public DialogBehaviourTest {};

struct SetCase {
  std::string_view what;
  std::u16string text;
};

class DialogClipboardValid : public DialogBehaviourTest,
                             public testing::WithParamInterface<SetCase> {};

TEST_P(DialogClipboardValid, SetIsTakenAndChecked) {
  const std::u16string& text = GetParam().text;
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Driver().SetClipboardText(platform::CString(text));
    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(dialog.TleText().View(), text);
    EXPECT_EQ(Text(IDC_TLE_EDIT), text);
    EXPECT_TRUE(dialog.IsValid());
    EXPECT_EQ(Text(IDC_SUM_LINE1), u"9");
    EXPECT_EQ(Text(IDC_SUM_LINE2), u"3");
    EXPECT_EQ(Text(IDC_EPOCH), kAo91Epoch);
    EXPECT_EQ(dialog.NoradId(), 43017);
  });
}

INSTANTIATE_TEST_SUITE_P(Sets, DialogClipboardValid,
                         testing::Values(SetCase{"three-line set", kAo91Set},
                                         SetCase{"two-line set", kLine1 + u"\r\n" + kLine2}),
                         test_support::CaseName());

TEST_F(DialogClipboard, InvalidSetSyncsNeitherEpochNorNumber) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    const std::u16string text = u"AO-91\r\n" + kLine1.substr(0, 68) + u"0\r\n" + kLine2;
    const std::u16string epochBefore = Text(IDC_EPOCH);
    Driver().SetClipboardText(platform::CString(text));
    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(dialog.TleText().View(), text);
    EXPECT_FALSE(dialog.IsValid());
    EXPECT_EQ(Text(IDC_SUM_LINE1), u"9");
    EXPECT_EQ(Text(IDC_EPOCH), epochBefore);
    EXPECT_EQ(dialog.NoradId(), 98001);
  });
}

struct NoTextCase {
  std::string_view what;
  bool picture = false;
};

class DialogClipboardNoText : public DialogBehaviourTest,
                              public testing::WithParamInterface<NoTextCase> {};

TEST_P(DialogClipboardNoText, EmptiesTheBoxButKeepsTheLastSet) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    PasteIntoTle(kAo91Set);
    if (GetParam().picture) {
      Driver().SetClipboardPicture();
    } else {
      Driver().EmptyClipboard();
    }
    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(dialog.TleText().View(), u"");
    EXPECT_EQ(Text(IDC_TLE_EDIT), u"");
    EXPECT_FALSE(dialog.IsValid());
    // An empty text is one line, which intake does not read: the digits and the buffers keep
    // showing the last set.
    EXPECT_EQ(Text(IDC_SUM_LINE1), u"9");
    EXPECT_EQ(Text(IDC_SUM_LINE2), u"3");
    EXPECT_EQ(dialog.Line1()[0], '1');
  });
}

INSTANTIATE_TEST_SUITE_P(Clipboards, DialogClipboardNoText,
                         testing::Values(NoTextCase{"a picture on the clipboard", true},
                                         NoTextCase{"nothing on the clipboard", false}),
                         test_support::CaseName());

TEST_F(DialogClipboard, SingleCharacterStaysWhenThereIsNoText) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    PasteIntoTle(u"x");
    Driver().SetClipboardPicture();
    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(dialog.TleText().View(), u"x");
    EXPECT_EQ(Text(IDC_TLE_EDIT), u"x");
  });
}

TEST_F(DialogClipboard, SingleCharacterGivesWayToAText) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    PasteIntoTle(u"x");
    Driver().SetClipboardText(platform::CString(kAo91Set));
    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(dialog.TleText().View(), kAo91Set);
  });
}

TEST_F(DialogClipboard, LongTextIsTakenWholeAndPromptedAtTheNextExchange) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    const std::u16string text = kAo91Set + u"\r\n" + std::u16string(60, u'x');
    ASSERT_GT(text.size(), 180U);
    Driver().SetClipboardText(platform::CString(text));
    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(dialog.TleText().View(), text);
    EXPECT_EQ(Text(IDC_TLE_EDIT), text);
    EXPECT_TRUE(Driver().Messages().empty());
    Driver().Click(IDC_CHANGE_NORAD);
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"Enter no more than 180 characters."});
  });
}

TEST_F(DialogClipboard, PressingTwiceGivesTheSameTextAndVerdict) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Driver().SetClipboardText(platform::CString(kAo91Set));
    Driver().Click(IDC_CLIPBOARD);
    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(dialog.TleText().View(), kAo91Set);
    EXPECT_EQ(Text(IDC_TLE_EDIT), kAo91Set);
    EXPECT_TRUE(dialog.IsValid());
  });
}

}  // namespace
