// "Copy as OMM" on the element-set box's context menu, on any backend: the box's own entries
// stay, the four forms are greyed without two element lines, and each puts on the clipboard
// GP data that the converter reads back as the set.
#include <gtest/gtest.h>

#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/first_set.h"
#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/dialog/behaviour/gp_forms.h"
#include "tests/support/case_name.h"

namespace {

using dialog_driver::MenuEntry;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

const platform::CString kCopyAsOmm(u"Copy as &OMM");

// An entry's words as a user reads them: without the key's mark and the shortcut after a tab.
std::u16string Words(const MenuEntry& entry) {
  std::u16string words;
  for (const char16_t unit : entry.text.View()) {
    if (unit == u'\t') break;
    if (unit != u'&') words.push_back(unit);
  }
  return words;
}

const MenuEntry* Find(const std::vector<MenuEntry>& entries, std::u16string_view words) {
  for (const MenuEntry& entry : entries) {
    if (Words(entry) == words) return &entry;
  }
  return nullptr;
}

class DialogCopyAsOmm : public DialogBehaviourTest {};

TEST_F(DialogCopyAsOmm, MenuKeepsTheBoxEntriesAndAddsTheFourForms) {
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    PasteIntoTle(kAo91Set);
    const std::vector<MenuEntry> menu = Driver().ContextMenu(IDC_TLE_EDIT);
    for (const std::u16string_view standard : {u"Undo", u"Cut", u"Copy", u"Paste", u"Select All"}) {
      EXPECT_NE(Find(menu, standard), nullptr) << std::string(standard.begin(), standard.end());
    }
    ASSERT_FALSE(menu.empty());
    const MenuEntry& last = menu.back();
    EXPECT_EQ(last.text, kCopyAsOmm);
    std::vector<std::u16string> forms;
    for (const MenuEntry& entry : last.submenu) {
      forms.emplace_back(entry.text.View());
      EXPECT_TRUE(entry.enabled);
    }
    EXPECT_EQ(forms, (std::vector<std::u16string>{u"&KVN", u"&XML", u"&JSON", u"&CSV"}));
  });
}

struct GreyedCase {
  std::string_view what;
  std::u16string text;
};

class DialogCopyAsOmmGreyed : public DialogBehaviourTest,
                              public testing::WithParamInterface<GreyedCase> {};

TEST_P(DialogCopyAsOmmGreyed, WithoutTwoElementLines) {
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    if (!GetParam().text.empty()) PasteIntoTle(GetParam().text);
    const std::vector<MenuEntry> menu = Driver().ContextMenu(IDC_TLE_EDIT);
    ASSERT_FALSE(menu.empty());
    ASSERT_EQ(menu.back().text, kCopyAsOmm);
    for (const MenuEntry& entry : menu.back().submenu) EXPECT_FALSE(entry.enabled);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DialogCopyAsOmmGreyed,
    testing::Values(GreyedCase{"empty box", u""}, GreyedCase{"line 1 alone", u"AO-91\r\n" + kLine1},
                    GreyedCase{"line 2 a column short",
                               u"AO-91\r\n" + kLine1 + u"\r\n" + kLine2.substr(0, 68)}),
    test_support::CaseName());

struct FormCase {
  std::string_view what;
  std::u16string entry;
  gp::TextForm form;
};

class DialogCopyAsOmmForms : public DialogBehaviourTest,
                             public testing::WithParamInterface<FormCase> {};

// The copy read back by the converter, and by "Clipboard": the set again, its zero's exponent
// sign written as the sources write it.
TEST_P(DialogCopyAsOmmForms, ConverterReadsTheSetBack) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    PasteIntoTle(kAo91Set);
    Driver().ChooseFromContextMenu(IDC_TLE_EDIT, kCopyAsOmm, platform::CString(GetParam().entry));
    EXPECT_TRUE(Driver().Messages().empty());
    const std::string copied = Driver().ClipboardText().ToUtf8();
    ASSERT_EQ(gp::RecogniseForm(copied), GetParam().form) << copied;
    const gp::FirstSet read = gp::ReadFirstSet(copied, GetParam().form);
    EXPECT_EQ(read.records, 1);
    ASSERT_FALSE(read.set.Failed()) << read.set.Reason();
    EXPECT_EQ(read.set.Result().name, "AO-91");

    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(dialog.TleText().View(), kConvertedSet);
    EXPECT_TRUE(dialog.IsValid());
  });
}

INSTANTIATE_TEST_SUITE_P(Forms, DialogCopyAsOmmForms,
                         testing::Values(FormCase{"KVN", u"&KVN", gp::TextForm::kKvn},
                                         FormCase{"XML", u"&XML", gp::TextForm::kXml},
                                         FormCase{"JSON", u"&JSON", gp::TextForm::kJson},
                                         FormCase{"CSV", u"&CSV", gp::TextForm::kCsv}),
                         test_support::CaseName());

// A set whose fields are not numbers gives no record: the reason is told, the clipboard kept.
TEST_F(DialogCopyAsOmm, SetOfNoRecordIsRefusedInWords) {
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    std::u16string line1 = kLine1;
    line1[24] = u'O';  // a letter O among the epoch's digits
    PasteIntoTle(u"AO-91\r\n" + line1 + u"\r\n" + kLine2);
    Driver().SetClipboardText(platform::CString(u"before"));
    Driver().ChooseFromContextMenu(IDC_TLE_EDIT, kCopyAsOmm, platform::CString(u"&JSON"));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::u16string>{
                  u"The element set cannot be copied as an orbit mean-elements message:\n"
                  u"EPOCH \"18004.O0934508\" is not a number"});
    EXPECT_EQ(Driver().ClipboardText(), platform::CString(u"before"));
  });
}

}  // namespace
