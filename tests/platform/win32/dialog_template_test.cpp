// The dialogs' templates in memory: their bytes as Windows' dialog manager reads them, and the
// dialogs that Windows makes of them.
#include <gtest/gtest.h>
#include <windows.h>
// The common controls' header needs the types of <windows.h>.
#include <commctrl.h>

#include <cstddef>  // std::size_t
#include <string>   // std::u16string
#include <vector>   // std::vector

#include "platform/win32/control_class.h"
#include "platform/win32/dialog_template_bytes.h"
#include "platform/win32/wide_text.h"
// <windows.h> defines IDOK as a macro; the resource header declares it as a constant.
#undef IDOK

#include "res/dialog_templates.h"
#include "tests/support/case_name.h"

namespace platform::win32 {
namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// Reads a template word by word, as the dialog manager does.
class CTemplateReader {
 public:
  explicit CTemplateReader(std::span<const WORD> words) : m_words(words) {}

  WORD Word() { return m_words[m_next++]; }
  DWORD Dword() {
    const DWORD low = Word();
    return low | (static_cast<DWORD>(Word()) << 16);
  }
  short Short() { return static_cast<short>(Word()); }
  // A text, or an ordinal given as "#" and its number.
  std::u16string Text() {
    if (m_words[m_next] == 0xFFFF) {
      ++m_next;
      return u"#" + std::u16string(1, static_cast<char16_t>(Word()));
    }
    std::u16string text;
    while (m_words[m_next] != 0) text += static_cast<char16_t>(Word());
    ++m_next;
    return text;
  }
  std::size_t Position() const { return m_next; }
  void AlignToDword() { m_next += m_next % 2; }
  bool AtEnd() const { return m_next == m_words.size(); }

 private:
  std::span<const WORD> m_words;
  std::size_t m_next = 0;
};

std::u16string Ordinal(WORD number) {
  return u"#" + std::u16string(1, static_cast<char16_t>(number));
}

std::u16string Utf16(std::string_view utf8) {
  return std::u16string(CString::FromUtf8(utf8).View());
}

struct DialogCase {
  const char* what;
  const DialogTemplate& dialog;
  DialogFrame frame;
};

class DialogTemplateTest : public testing::TestWithParam<DialogCase> {};

TEST_P(DialogTemplateTest, BytesHoldEveryControlOnDwordBoundaries) {
  const DialogTemplate& dialog = GetParam().dialog;
  const CDialogTemplateBytes bytes(dialog, GetParam().frame);
  ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes.Get()) % 4, 0U);  // NOLINT

  CTemplateReader reader(bytes.Words());
  EXPECT_EQ(reader.Word(), 1);       // extended template, version 1
  EXPECT_EQ(reader.Word(), 0xFFFF);  // its signature
  EXPECT_EQ(reader.Dword(), 0U);     // help context
  EXPECT_EQ(reader.Dword(), GetParam().frame.exStyle);
  EXPECT_EQ(reader.Dword(), GetParam().frame.style);
  ASSERT_EQ(reader.Word(), dialog.controls.size());
  EXPECT_EQ(reader.Short(), 0);
  EXPECT_EQ(reader.Short(), 0);
  EXPECT_EQ(reader.Short(), dialog.cx);
  EXPECT_EQ(reader.Short(), dialog.cy);
  EXPECT_EQ(reader.Text(), u"");  // no menu
  EXPECT_EQ(reader.Text(), u"");  // the dialog manager's own class
  EXPECT_EQ(reader.Text(), Utf16(dialog.caption));
  EXPECT_EQ(reader.Word(), 8);  // points
  EXPECT_EQ(reader.Word(), FW_NORMAL);
  EXPECT_EQ(reader.Word(), MAKEWORD(FALSE, DEFAULT_CHARSET));
  EXPECT_EQ(reader.Text(), u"MS Shell Dlg");

  for (const DialogControl& control : dialog.controls) {
    SCOPED_TRACE(control.text);
    reader.AlignToDword();
    const ControlClass expected = ControlClassOf(control.kind);
    EXPECT_EQ(reader.Dword(), 0U);
    EXPECT_EQ(reader.Dword(), expected.exStyle);
    EXPECT_EQ(reader.Dword(), expected.style | WS_CHILD | WS_VISIBLE);
    EXPECT_EQ(reader.Short(), control.x);
    EXPECT_EQ(reader.Short(), control.y);
    EXPECT_EQ(reader.Short(), control.cx);
    EXPECT_EQ(reader.Short(), control.cy);
    EXPECT_EQ(reader.Dword(), static_cast<DWORD>(control.id));
    EXPECT_EQ(reader.Text(),
              expected.name == nullptr
                  ? Ordinal(expected.atom)
                  : std::u16string(FromWide(expected.name, wcslen(expected.name)).View()));
    EXPECT_EQ(reader.Text(),
              control.kind == ControlKind::kIcon ? Ordinal(IDR_MAINFRAME) : Utf16(control.text));
    EXPECT_EQ(reader.Word(), 0);  // no creation data
  }
  EXPECT_TRUE(reader.AtEnd());
}

INT_PTR CALLBACK PlainDialogProc(HWND /*window*/, UINT message, WPARAM /*wParam*/,
                                 LPARAM /*lParam*/) {
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::wstring ClassNameOf(HWND window) {
  std::wstring name(256, L'\0');
  name.resize(static_cast<std::size_t>(GetClassNameW(window, name.data(), 256)));
  return name;
}

// The rectangle of `window` in its dialog's client coordinates.
RECT PlacedRect(HWND dialog, HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);  // NOLINT
  return rect;
}

// Where the dialog manager places `control`: it scales its place and its size each on their
// own, so the right edge is not always the scaled right edge.
RECT PixelRect(HWND dialog, const DialogControl& control) {
  RECT place{control.x, control.y, control.cx, control.cy};
  MapDialogRect(dialog, &place);
  return {place.left, place.top, place.left + place.right, place.top + place.bottom};
}

std::wstring ExpectedClassName(const ControlClass& windowClass) {
  switch (windowClass.atom) {
    case 0x0080:
      return L"Button";
    case 0x0081:
      return L"Edit";
    case 0x0082:
      return L"Static";
    default:
      return windowClass.name;
  }
}

TEST_P(DialogTemplateTest, WindowsMakesTheControlsOfTheTable) {
  const DialogTemplate& dialog = GetParam().dialog;
  const CDialogTemplateBytes bytes(dialog, GetParam().frame);
  HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), bytes.Get(), nullptr,
                                           &PlainDialogProc, 0);
  ASSERT_NE(window, nullptr);

  RECT client{};
  GetClientRect(window, &client);
  RECT expectedClient{0, 0, dialog.cx, dialog.cy};
  MapDialogRect(window, &expectedClient);
  EXPECT_EQ(client.right, expectedClient.right);
  EXPECT_EQ(client.bottom, expectedClient.bottom);

  // Child windows stand in the order of the template, the tab order.
  HWND child = GetWindow(window, GW_CHILD);
  for (const DialogControl& control : dialog.controls) {
    SCOPED_TRACE(control.text);
    ASSERT_NE(child, nullptr);
    const ControlClass expected = ControlClassOf(control.kind);
    EXPECT_EQ(GetDlgCtrlID(child), control.id);
    EXPECT_EQ(ClassNameOf(child), ExpectedClassName(expected));
    const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(child, GWL_EXSTYLE));
    // The dialog manager draws an edit box's border sunken, as an extended style.
    const DWORD expectedStyle = expected.style & ~WS_BORDER;
    EXPECT_EQ(style & expectedStyle, expectedStyle);
    if ((expected.style & WS_BORDER) != 0) {
      EXPECT_TRUE((style & WS_BORDER) != 0 || (exStyle & WS_EX_CLIENTEDGE) != 0);
    }
    EXPECT_EQ(exStyle & expected.exStyle, expected.exStyle);
    const RECT placed = PixelRect(window, control);
    const RECT actual = PlacedRect(window, child);
    // The up-down control moves itself into its buddy's right edge, which it takes from the
    // buddy's width; the icon control takes the icon's size.
    if (control.kind == ControlKind::kUpDown || control.kind == ControlKind::kNumberEdit ||
        control.kind == ControlKind::kIcon) {
      EXPECT_EQ(actual.top, placed.top);
    } else {
      EXPECT_EQ(actual.left, placed.left);
      EXPECT_EQ(actual.top, placed.top);
      EXPECT_EQ(actual.right, placed.right);
      EXPECT_EQ(actual.bottom, placed.bottom);
    }
    child = GetWindow(child, GW_HWNDNEXT);
  }
  EXPECT_EQ(child, nullptr);
  DestroyWindow(window);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, DialogTemplateTest,
    testing::Values(DialogCase{"Main", res::kMainDialogTemplate, kMainDialogFrame},
                    DialogCase{"About", res::kAboutBoxTemplate, kAboutBoxFrame}),
    test_support::CaseName());

// The number box and its up-down control: the control sits inside the right edge of the box's
// place in the template and takes its width from the box.
TEST(DialogTemplate, UpDownTakesItsPlaceFromTheNumberBox) {
  const CDialogTemplateBytes bytes(res::kMainDialogTemplate, kMainDialogFrame);
  HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), bytes.Get(), nullptr,
                                           &PlainDialogProc, 0);
  ASSERT_NE(window, nullptr);
  const auto& box = res::kMainDialogControls[11];
  ASSERT_EQ(box.id, IDC_NORAD_ID);
  const RECT boxPlace = PixelRect(window, box);
  const RECT number = PlacedRect(window, GetDlgItem(window, IDC_NORAD_ID));
  const RECT spin = PlacedRect(window, GetDlgItem(window, IDC_NORAD_SPIN));
  EXPECT_EQ(number.left, boxPlace.left);
  // The control may lie over the box's border by a pixel or two.
  EXPECT_LE(spin.right, boxPlace.right);
  EXPECT_GE(spin.right, boxPlace.right - 2);
  EXPECT_LE(number.right, spin.left + 2);
  const LRESULT buddy = SendDlgItemMessageW(window, IDC_NORAD_SPIN, UDM_GETBUDDY, 0, 0);
  EXPECT_EQ(buddy, reinterpret_cast<LRESULT>(GetDlgItem(window, IDC_NORAD_ID)));  // NOLINT
  DestroyWindow(window);
}

}  // namespace
}  // namespace platform::win32
