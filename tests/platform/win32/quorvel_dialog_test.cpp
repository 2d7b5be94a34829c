// The program's main dialog on its Windows window: what it is made of as it opens (system
// menu, texts, limits, the up-down control, the edit box's font, the controls' styles), how its
// window turns messages into the dialog's (the up-down control's positions, system commands,
// Help, Enter and Escape), and the dialog's calls into the window (texts set without a change
// reported, shown whole, the focus with the text selected, the edit box's lines).
#include "platform/win32/windows_api.h"
// The line above first: the ones below name the dialog's own calls.
#include <gtest/gtest.h>

#include <array>        // std::to_array
#include <memory>       // std::unique_ptr
#include <string>       // std::wstring, std::u16string
#include <string_view>  // std::string_view
#include <utility>      // std::exchange
#include <vector>       // std::vector

#include "dialog/documentation_link.h"
#include "dialog/quorvel_dlg.h"
#include "platform/dialog_items.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/gdi_object.h"
#include "res/dialog_templates.h"
#include "res/resource.h"
#include "res/strings.h"
#include "tests/dialog/driver/win32/modal_run.h"
#include "tests/platform/win32/clipboard_fill.h"
#include "tests/platform/win32/dialog_labels.h"
#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

constexpr const wchar_t* kCompanyKey = L"Software\\QuorvelDialogTest";

std::wstring ItemText(HWND dialog, int id) {
  std::wstring text(1024, L'\0');
  text.resize(static_cast<std::size_t>(GetDlgItemTextW(dialog, id, text.data(), 1024)));
  return text;
}

LONG Style(HWND dialog, int id) { return GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE); }

class QuorvelDialogTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    platform::SetRegistryKey(u"QuorvelDialogTest");
  }
  void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey); }
  void TearDown() override {
    m_run.reset();
    m_dialog.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
  }
  // The main dialog, run by DoModal as the program runs it, up and settled.
  HWND Open() {
    m_dialog = std::make_unique<CQuorvelDlg>();
    m_run = std::make_unique<test_support::CModalRun>(*m_dialog);
    return m_dialog->Window().Hwnd();
  }
  // Lets the dialog's loop take what the test's last input queued.
  void Settle() { m_run->Settle(); }

  std::unique_ptr<CQuorvelDlg> m_dialog;
  // Ends before the dialog that it runs.
  std::unique_ptr<test_support::CModalRun> m_run;
};

TEST_F(QuorvelDialogTest, SystemMenuEndsWithTheAboutItem) {
  HMENU menu = GetSystemMenu(Open(), FALSE);
  const int count = GetMenuItemCount(menu);
  ASSERT_GE(count, 2);
  EXPECT_EQ(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR,
            static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(GetMenuItemID(menu, count - 1), static_cast<UINT>(IDM_ABOUTBOX));
  std::wstring text(64, L'\0');
  text.resize(static_cast<std::size_t>(
      GetMenuStringW(menu, static_cast<UINT>(count - 1), text.data(), 64, MF_BYPOSITION)));
  EXPECT_EQ(text, L"&About Quorvel...");
}

TEST_F(QuorvelDialogTest, TextsLimitsAndIconsAsTheDialogOpens) {
  HWND dialog = Open();
  EXPECT_EQ(ItemText(dialog, IDC_NORAD_ID), L"98,001");
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_TLE_EDIT, EM_GETLIMITTEXT, 0, 0), 180);
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_NORAD_ID, EM_GETLIMITTEXT, 0, 0), 6);
  EXPECT_EQ(ItemText(dialog, IDC_HELP_TEXT).size(), 345U);
  EXPECT_EQ(ItemText(dialog, IDC_TLE_LINK),
            L"https://celestrak.org/NORAD/documentation/tle-fmt.asp");
  std::wstring caption(64, L'\0');
  caption.resize(static_cast<std::size_t>(GetWindowTextW(dialog, caption.data(), 64)));
  EXPECT_EQ(caption, L"Quorvel");
  EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(QuorvelDialogTest, StoredNumberAndHostAreShown) {
  platform::WriteProfileString(u"setup", u"NoradID", u"12,345");
  platform::WriteProfileString(u"setup", u"DocHost", u"example.org");
  HWND dialog = Open();
  EXPECT_EQ(ItemText(dialog, IDC_NORAD_ID), L"12,345");
  EXPECT_EQ(ItemText(dialog, IDC_TLE_LINK), L"https://example.org/NORAD/documentation/tle-fmt.asp");
}

TEST_F(QuorvelDialogTest, ControlsHaveTheirStyles) {
  HWND dialog = Open();
  const LONG tle = Style(dialog, IDC_TLE_EDIT);
  EXPECT_EQ(tle & (ES_MULTILINE | ES_AUTOHSCROLL), ES_MULTILINE | ES_AUTOHSCROLL);
  EXPECT_EQ(tle & ES_WANTRETURN, 0);  // Enter presses OK
  EXPECT_EQ(Style(dialog, IDC_NORAD_ID) & ES_NUMBER, ES_NUMBER);
  const LONG spin = Style(dialog, IDC_NORAD_SPIN);
  constexpr LONG kSpinStyle = UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
  EXPECT_EQ(spin & (kSpinStyle | UDS_SETBUDDYINT | UDS_WRAP), kSpinStyle);
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_NORAD_SPIN, UDM_GETBUDDY, 0, 0),
            reinterpret_cast<LRESULT>(GetDlgItem(dialog, IDC_NORAD_ID)));  // NOLINT
}

// Wine's stand-in dialog font is wider than Windows' own, and "TLE epoch:" no longer fits the
// box the template gives it: a label one line high keeps all its words on that line.
TEST_F(QuorvelDialogTest, OneLineLabelsShowAllTheirWords) {
  int labels = 0;
  win32_test::ForEachLabel(Open(), [&](const win32_test::LabelMeasure& label) {
    if (label.box.bottom >= 2 * label.cellHeight || label.text.empty()) return;
    ++labels;
    EXPECT_GE(label.box.right, label.textWidth) << label.control.text;
    EXPECT_EQ(GetWindowLongW(label.window, GWL_STYLE) & SS_TYPEMASK, SS_LEFTNOWORDWRAP)
        << label.control.text;
  });
  EXPECT_GE(labels, 5);
}

// The range's top, the low 16 bits of 99999, reads as a negative number below the bottom.
TEST_F(QuorvelDialogTest, UpDownRangeRunsFromZeroDownToTheLowBitsOf99999) {
  HWND dialog = Open();
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_NORAD_SPIN, UDM_GETRANGE, 0, 0), 0x869F);
  int lowest = 1;
  int highest = 1;
  SendDlgItemMessageW(dialog, IDC_NORAD_SPIN, UDM_GETRANGE32,
                      reinterpret_cast<WPARAM>(&lowest),    // NOLINT(*-reinterpret-cast)
                      reinterpret_cast<LPARAM>(&highest));  // NOLINT(*-reinterpret-cast)
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, -31073);
}

struct ScrollCase {
  std::string_view what;
  WORD code;
  short position;
  const wchar_t* after;
};

class QuorvelDialogScroll : public QuorvelDialogTest,
                            public testing::WithParamInterface<ScrollCase> {};

// A negative position steps up, any other down; the end of a scroll steps nothing.
TEST_P(QuorvelDialogScroll, PositionsSignGivesTheStep) {
  const ScrollCase& scroll = GetParam();
  HWND dialog = Open();
  const WPARAM wParam = MAKEWPARAM(scroll.code, static_cast<WORD>(scroll.position));
  // WM_VSCROLL names its sender.
  HWND spin = GetDlgItem(dialog, IDC_NORAD_SPIN);
  SendMessageW(dialog, WM_VSCROLL, wParam, reinterpret_cast<LPARAM>(spin));  // NOLINT
  EXPECT_EQ(ItemText(dialog, IDC_NORAD_ID), scroll.after) << scroll.what;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, QuorvelDialogScroll,
    testing::Values(ScrollCase{"position 0", SB_THUMBPOSITION, 0, L"98,000"},
                    ScrollCase{"position 32767", SB_THUMBPOSITION, 32767, L"98,000"},
                    ScrollCase{"position -1", SB_THUMBPOSITION, -1, L"98,002"},
                    ScrollCase{"position -31073", SB_THUMBPOSITION, -31073, L"98,002"},
                    ScrollCase{"end of the scroll", SB_ENDSCROLL, -1, L"98,001"}),
    test_support::CaseName());

// Clicks the upper (up) or lower arrow of the dialog's up-down control.
void ClickArrow(HWND dialog, bool up) {
  HWND spin = GetDlgItem(dialog, IDC_NORAD_SPIN);
  RECT client{};
  GetClientRect(spin, &client);
  const LPARAM point = MAKELPARAM(client.right / 2, up ? client.bottom / 4 : client.bottom * 3 / 4);
  SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, point);
  SendMessageW(spin, WM_LBUTTONUP, 0, point);
}

struct ArrowsCase {
  std::string_view what;
  const char16_t* stored;
  std::vector<bool> clicks;  // true: the up arrow
  const wchar_t* after;
};

class QuorvelDialogArrows : public QuorvelDialogTest,
                            public testing::WithParamInterface<ArrowsCase> {};

// Each arrow steps its own way, whatever number the dialog started with and whatever arrows
// were clicked before.
TEST_P(QuorvelDialogArrows, EachArrowStepsItsWay) {
  const ArrowsCase& arrows = GetParam();
  platform::WriteProfileString(u"setup", u"NoradID", arrows.stored);
  HWND dialog = Open();
  for (const bool up : arrows.clicks) ClickArrow(dialog, up);
  EXPECT_EQ(ItemText(dialog, IDC_NORAD_ID), arrows.after);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, QuorvelDialogArrows,
    testing::Values(ArrowsCase{"down from the default", u"98,001", {false}, L"98,000"},
                    ArrowsCase{"up up down", u"98,001", {true, true, false}, L"98,002"},
                    ArrowsCase{"down down up", u"98,001", {false, false, true}, L"98,000"},
                    // The low 16 bits of these read as negative positions.
                    ArrowsCase{"down from 99,000", u"99,000", {false}, L"98,999"},
                    ArrowsCase{"down from 40,000", u"40,000", {false}, L"39,999"},
                    ArrowsCase{"up from 40,000", u"40,000", {true}, L"40,001"}),
    test_support::CaseName());

TEST_F(QuorvelDialogTest, EditBoxFontIsCourierNewAsAsked) {
  HWND dialog = Open();
  // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr)
  auto font = reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, IDC_TLE_EDIT, WM_GETFONT, 0, 0));
  ASSERT_NE(font, nullptr);
  LOGFONTW asked{};
  ASSERT_EQ(GetObjectW(font, sizeof(asked), &asked), static_cast<int>(sizeof(asked)));
  EXPECT_STREQ(asked.lfFaceName, L"Courier New");
  EXPECT_EQ(asked.lfHeight, 20);
  EXPECT_EQ(asked.lfWeight, FW_MEDIUM);
  EXPECT_EQ(asked.lfCharSet, ANSI_CHARSET);
  EXPECT_EQ(asked.lfOutPrecision, OUT_DEVICE_PRECIS);
  EXPECT_EQ(asked.lfQuality, PROOF_QUALITY);
  EXPECT_EQ(asked.lfPitchAndFamily, FF_SWISS | DEFAULT_PITCH);

  // What the system gives for it: a monospaced face whose cell is the height asked for.
  TEXTMETRICW metrics{};
  {
    const platform::win32::CWindowDc dc(dialog);
    const platform::win32::CSelection selection(dc.Dc(), font);
    GetTextMetricsW(dc.Dc(), &metrics);
  }
  EXPECT_EQ(metrics.tmHeight, 20);
  EXPECT_EQ(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);  // the bit set means variable
}

// Moved to a display of another scale, the dialog makes the element-set box's font again at
// that display's dpi, once the dialog manager has laid the window out anew.
TEST_F(QuorvelDialogTest, EditBoxFontFollowsAChangeOfDpi) {
  HWND dialog = Open();
  RECT window{};
  GetWindowRect(dialog, &window);
  for (const auto& [dpi, height] : {std::pair{144, 30L}, {120, 25L}, {96, 20L}}) {
    SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&window));  // NOLINT(*-reinterpret-cast)
    Settle();
    // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr)
    auto font =
        reinterpret_cast<HFONT>(SendDlgItemMessageW(dialog, IDC_TLE_EDIT, WM_GETFONT, 0, 0));
    LOGFONTW asked{};
    ASSERT_EQ(GetObjectW(font, sizeof(asked), &asked), static_cast<int>(sizeof(asked)));
    EXPECT_EQ(asked.lfHeight, height) << dpi;
    EXPECT_STREQ(asked.lfFaceName, L"Courier New");
  }
}

// A dialog on the main template that counts the changes its two edit boxes report, and reads
// the element-set box's lines.
class CCountingDialog final : public platform::CDialog {
 public:
  CCountingDialog() : CDialog(res::kMainDialogTemplate) {}
  int m_tleChanges = 0;
  int m_numberChanges = 0;
  platform::CEdit m_edit;
  platform::CHyperLink m_link;

 protected:
  bool OnInitDialog() override {
    m_edit.Attach(*this, IDC_TLE_EDIT);
    m_link.Attach(*this, IDC_TLE_LINK);
    LimitDlgItemText(IDC_TLE_EDIT, 180);
    LimitDlgItemText(IDC_NORAD_ID, 6);
    return true;
  }
  [[nodiscard]] std::span<const platform::MessageMapEntry> GetMessageMap() const override {
    static const auto kMap = std::to_array<platform::MessageMapEntry>({
        {EN_CHANGE, IDC_TLE_EDIT, &CCountingDialog::OnTleChange},
        {EN_CHANGE, IDC_NORAD_ID, &CCountingDialog::OnNumberChange},
        {STN_CLICKED, IDC_TLE_LINK, &CCountingDialog::OnLinkClicked},
    });
    return kMap;
  }

 private:
  void OnTleChange() { ++m_tleChanges; }
  void OnNumberChange() { ++m_numberChanges; }
  void OnLinkClicked() { OpenLinkOrGiveAddress(*this, m_link); }
};

class QuorvelDialogCalls : public QuorvelDialogTest {
 protected:
  HWND OpenCounting() {
    m_countingRun = std::make_unique<test_support::CModalRun>(m_counting);
    return m_counting.Window().Hwnd();
  }
  void TearDown() override {
    m_countingRun.reset();
    QuorvelDialogTest::TearDown();
  }
  CCountingDialog m_counting;
  std::unique_ptr<test_support::CModalRun> m_countingRun;
};

TEST_F(QuorvelDialogCalls, TextThatTheProgramSetsIsNoChange) {
  HWND dialog = OpenCounting();
  m_counting.SetDlgItemText(IDC_TLE_EDIT, u"1 43017U\r\n2 43017");
  m_counting.SetDlgItemText(IDC_NORAD_ID, u"12,345");
  EXPECT_EQ(m_counting.m_tleChanges, 0);
  EXPECT_EQ(m_counting.m_numberChanges, 0);
  // Typing is.
  SendDlgItemMessageW(dialog, IDC_TLE_EDIT, WM_CHAR, L'x', 1);
  SendDlgItemMessageW(dialog, IDC_NORAD_ID, WM_CHAR, L'7', 1);
  EXPECT_EQ(m_counting.m_tleChanges, 1);
  EXPECT_EQ(m_counting.m_numberChanges, 1);
}

// The number box's text is read once and kept until the box reports a change, whoever makes it.
TEST_F(QuorvelDialogCalls, NumberBoxTextIsReadAfterEveryChange) {
  HWND dialog = OpenCounting();
  HWND box = GetDlgItem(dialog, IDC_NORAD_ID);
  m_counting.SetDlgItemText(IDC_NORAD_ID, u"12");
  EXPECT_EQ(m_counting.GetDlgItemText(IDC_NORAD_ID).View(), u"12");
  SendMessageW(box, EM_SETSEL, 2, 2);
  SendMessageW(box, WM_CHAR, L'3', 1);
  EXPECT_EQ(m_counting.GetDlgItemText(IDC_NORAD_ID).View(), u"123");
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"900"));  // NOLINT
  EXPECT_EQ(m_counting.GetDlgItemText(IDC_NORAD_ID).View(), u"900");
  SendMessageW(box, EM_SETSEL, 0, -1);
  SendMessageW(box, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"45"));  // NOLINT
  EXPECT_EQ(m_counting.GetDlgItemText(IDC_NORAD_ID).View(), u"45");
  SendMessageW(box, EM_UNDO, 0, 0);
  EXPECT_EQ(m_counting.GetDlgItemText(IDC_NORAD_ID).View(), u"900");
}

TEST_F(QuorvelDialogCalls, TextThatTheProgramSetsIsShownWholeAndTheLimitStays) {
  HWND dialog = OpenCounting();
  // Lengths about the size that a text is first read in.
  for (const std::size_t length : {254, 255, 256, 300}) {
    const std::u16string longText(length, u'a');
    m_counting.SetDlgItemText(IDC_TLE_EDIT, platform::CString(longText));
    EXPECT_EQ(m_counting.GetDlgItemText(IDC_TLE_EDIT).View(), longText) << length;
    EXPECT_EQ(GetWindowTextLengthW(GetDlgItem(dialog, IDC_TLE_EDIT)), static_cast<int>(length));
  }
  m_counting.SetDlgItemText(IDC_NORAD_ID, u"100,000");
  EXPECT_EQ(m_counting.GetDlgItemText(IDC_NORAD_ID).View(), u"100,000");
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_TLE_EDIT, EM_GETLIMITTEXT, 0, 0), 180);
  EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_NORAD_ID, EM_GETLIMITTEXT, 0, 0), 6);
}

TEST_F(QuorvelDialogCalls, GotoDlgCtrlFocusesTheBoxWithItsTextSelected) {
  HWND dialog = OpenCounting();
  m_counting.SetDlgItemText(IDC_NORAD_ID, u"100,000");
  m_counting.GotoDlgCtrl(IDC_NORAD_ID);
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_NORAD_ID));
  DWORD start = 1;
  DWORD end = 0;
  SendDlgItemMessageW(dialog, IDC_NORAD_ID, EM_GETSEL,
                      reinterpret_cast<WPARAM>(&start),  // NOLINT(*-reinterpret-cast)
                      reinterpret_cast<LPARAM>(&end));   // NOLINT(*-reinterpret-cast)
  EXPECT_EQ(start, 0U);
  EXPECT_EQ(end, 7U);
}

TEST_F(QuorvelDialogCalls, EditBoxGivesItsHardLines) {
  OpenCounting();
  m_counting.SetDlgItemText(IDC_TLE_EDIT, u"first line that is long\r\nsecond\r\n");
  const platform::CEdit& edit = m_counting.m_edit;
  EXPECT_EQ(edit.GetLineCount(), 3);
  std::array<char16_t, 64> units{};
  EXPECT_EQ(edit.GetLine(0, units.data(), 64), 23);
  EXPECT_EQ(std::u16string_view(units.data(), 23), u"first line that is long");
  EXPECT_EQ(edit.GetLine(1, units.data(), 3), 3);  // cut to the room given
  EXPECT_EQ(std::u16string_view(units.data(), 3), u"sec");
  EXPECT_EQ(edit.GetLine(2, units.data(), 64), 0);
  EXPECT_EQ(edit.GetLine(3, units.data(), 64), 0);  // beyond the text
}

// A link whose address no program opens: the user is told, with the address.
TEST_F(QuorvelDialogCalls, LinkThatCannotBeOpenedSaysSo) {
  HWND dialog = OpenCounting();
  const platform::CString address(u"quorvel-no-such-scheme:nowhere");
  m_counting.m_link.SetURL(address);
  EXPECT_EQ(m_counting.GetDlgItemText(IDC_TLE_LINK).View(), address.View());
  std::vector<std::u16string> told;
  platform::InterceptMessageBoxes(
      [&told](const platform::CString& text, platform::MessageIcon /*icon*/) {
        told.emplace_back(text.View());
      });
  HWND link = GetDlgItem(dialog, IDC_TLE_LINK);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_TLE_LINK, STN_CLICKED),
               reinterpret_cast<LPARAM>(link));  // NOLINT(*-reinterpret-cast)
  platform::InterceptMessageBoxes({});
  ASSERT_EQ(told.size(), 1U);
  EXPECT_EQ(told[0], std::u16string(platform::CString::FromUtf8(res::kNoBrowserMessage).View()) +
                         u"quorvel-no-such-scheme:nowhere");
}

// Hostile input: a settings value of another type than text reads as missing.
struct WrongTypeCase {
  std::string_view what;
  DWORD type;
  std::vector<BYTE> bytes;
};

class QuorvelDialogWrongType : public QuorvelDialogTest,
                               public testing::WithParamInterface<WrongTypeCase> {};

TEST_P(QuorvelDialogWrongType, NumberFallsBackToTheDefault) {
  const WrongTypeCase& wrong = GetParam();
  // The settings of this program: its executable's name under the company.
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring name(path);
  name = name.substr(name.find_last_of(L"\\/") + 1);
  name = name.substr(0, name.rfind(L'.'));
  const std::wstring section = std::wstring(kCompanyKey) + L"\\" + name + L"\\setup";
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, section.c_str(), L"NoradID", wrong.type,
                            wrong.bytes.data(), static_cast<DWORD>(wrong.bytes.size())),
            ERROR_SUCCESS);
  HWND dialog = Open();
  EXPECT_EQ(ItemText(dialog, IDC_NORAD_ID), L"98,001");
  EXPECT_EQ(m_dialog->NoradId(), 98001);
}

INSTANTIATE_TEST_SUITE_P(Types, QuorvelDialogWrongType,
                         testing::Values(WrongTypeCase{"a number", REG_DWORD, {0x39, 0x30, 0, 0}},
                                         WrongTypeCase{"bytes", REG_BINARY, {'1', 0, '2', 0}},
                                         WrongTypeCase{
                                             "several texts", REG_MULTI_SZ, {'1', 0, 0, 0, 0, 0}}),
                         test_support::CaseName());

// Hostile input: a long clipboard text (64 K characters on one line; Wine's edit control takes
// time that grows with the square of a line's length), with characters beyond the first plane
// and a lone half of a pair, is taken whole by "Clipboard" and checked without a crash.
TEST_F(QuorvelDialogTest, LongOddClipboardTextIsTakenWhole) {
  HWND dialog = Open();
  std::u16string text(std::size_t{1} << 16U, u'7');
  text.insert(0, u"\U0001F6F0 \xD800 ");
  text += u"\r\n2 43017";
  // NOLINTNEXTLINE(*-reinterpret-cast): wchar_t and char16_t are both UTF-16 units here
  win32_test::PutTextOnClipboard({reinterpret_cast<const wchar_t*>(text.data()), text.size()});
  SendDlgItemMessageW(dialog, IDC_CLIPBOARD, BM_CLICK, 0, 0);
  Settle();
  EXPECT_EQ(GetWindowTextLengthW(GetDlgItem(dialog, IDC_TLE_EDIT)), static_cast<int>(text.size()));
  EXPECT_EQ(m_dialog->GetDlgItemText(IDC_TLE_EDIT).View(), text);
  EXPECT_FALSE(m_dialog->IsValid());
  EXPECT_NE(IsWindowVisible(dialog), 0);
}

// Runs `action` once from inside the modal loop that follows.
class CInsideModalLoop {
 public:
  using Action = void (*)();
  explicit CInsideModalLoop(Action action) : m_timer(SetTimer(nullptr, 0, 50, &OnTimer)) {
    Pending() = action;
  }
  ~CInsideModalLoop() { KillTimer(nullptr, m_timer); }
  CInsideModalLoop(const CInsideModalLoop&) = delete;
  CInsideModalLoop& operator=(const CInsideModalLoop&) = delete;
  CInsideModalLoop(CInsideModalLoop&&) = delete;
  CInsideModalLoop& operator=(CInsideModalLoop&&) = delete;

 private:
  static void CALLBACK OnTimer(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (Pending() != nullptr) std::exchange(Pending(), nullptr)();
  }
  // A thread timer's procedure has no parameter of its own for the action.
  static Action& Pending() {
    static Action action = nullptr;
    return action;
  }
  UINT_PTR m_timer;
};

// The first window of this thread with `caption`, shown yet or not: a modal dialog shows itself
// once its loop has run dry.
HWND FindCaption(const wchar_t* caption) {
  struct Search {
    const wchar_t* caption;
    HWND found;
  } search{caption, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM parameter) -> BOOL {
        auto* wanted =
            reinterpret_cast<Search*>(parameter);  // NOLINT(*-reinterpret-cast, *-int-to-ptr)
        wchar_t text[64] = {};
        GetWindowTextW(window, text, 64);
        if (std::wstring(text) != wanted->caption) return TRUE;
        wanted->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));  // NOLINT(*-reinterpret-cast)
  return search.found;
}

// The About box that the last run of CloseAboutBox found.
HWND& AboutSeen() {
  static HWND seen = nullptr;
  return seen;
}

void CloseAboutBox() {
  AboutSeen() = FindCaption(L"About Quorvel");
  if (AboutSeen() != nullptr) PostMessageW(AboutSeen(), WM_COMMAND, 1, 0);
}

// Windows keeps the low four bits of a system command for itself.
TEST_F(QuorvelDialogTest, SystemMenuCommandsOfTheAboutItemOpenTheAboutBox) {
  HWND dialog = Open();
  for (WPARAM command : {0x0010, 0x0013, 0x001F}) {
    AboutSeen() = nullptr;
    const CInsideModalLoop closer(&CloseAboutBox);
    SendMessageW(dialog, WM_SYSCOMMAND, command, 0);
    EXPECT_NE(AboutSeen(), nullptr) << command;
  }
}

TEST_F(QuorvelDialogTest, HelpOpensTheAboutBox) {
  HWND dialog = Open();
  AboutSeen() = nullptr;
  const CInsideModalLoop closer(&CloseAboutBox);
  HELPINFO help{sizeof(help), HELPINFO_WINDOW, IDC_TLE_EDIT, nullptr, 0, {}};
  SendMessageW(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));  // NOLINT
  EXPECT_NE(AboutSeen(), nullptr);
}

HWND& ModalDialog() {
  static HWND dialog = nullptr;
  return dialog;
}

// The command that ends the modal dialog when the key under test has not: the other outcome.
WPARAM& Fallback() {
  static WPARAM command = IDCANCEL;
  return command;
}

// Ends the modal dialog with Fallback() in two seconds if it is still open then.
void EndWithFallbackLater() {
  SetTimer(nullptr, 0, 2000, [](HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (IsWindow(ModalDialog())) PostMessageW(ModalDialog(), WM_COMMAND, Fallback(), 0);
  });
}

// Posts key `key` to the element-set box of the modal main dialog, as the keyboard would, and
// ends the dialog with Fallback() if the key has not ended it within two seconds.
void PressInTheEditBox(WPARAM key) {
  ModalDialog() = FindCaption(L"Quorvel");
  if (ModalDialog() == nullptr) return;
  HWND edit = GetDlgItem(ModalDialog(), IDC_TLE_EDIT);
  SetFocus(edit);
  PostMessageW(edit, WM_KEYDOWN, key, 1);
  PostMessageW(edit, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
  EndWithFallbackLater();
}

// The edit box does not want Enter, so the dialog manager presses OK with it: 1 (IDOK).
TEST_F(QuorvelDialogTest, EnterInTheEditBoxPressesOk) {
  CQuorvelDlg dialog;
  Fallback() = IDCANCEL;
  const CInsideModalLoop presser([] { PressInTheEditBox(VK_RETURN); });
  EXPECT_EQ(dialog.DoModal(), 1);
}

// Escape ends the dialog with 0.
TEST_F(QuorvelDialogTest, EscapeEndsTheDialogWithZero) {
  CQuorvelDlg dialog;
  Fallback() = 1;  // OK
  const CInsideModalLoop presser([] { PressInTheEditBox(VK_ESCAPE); });
  EXPECT_EQ(dialog.DoModal(), 0);
}

// The system menu's Close, as the close box sends it, ends the dialog with 0 too.
TEST_F(QuorvelDialogTest, CloseEndsTheDialogWithZero) {
  CQuorvelDlg dialog;
  Fallback() = 1;  // OK
  const CInsideModalLoop closer([] {
    ModalDialog() = FindCaption(L"Quorvel");
    if (ModalDialog() == nullptr) return;
    PostMessageW(ModalDialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EndWithFallbackLater();
  });
  EXPECT_EQ(dialog.DoModal(), 0);
}

}  // namespace
