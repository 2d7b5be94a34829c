// The painted panels and the hyperlink label on the main dialog made from its template: what
// they draw (through WM_PRINTCLIENT, as a test driver renders them), their tooltips, what
// screen readers read of them, and the link's keys.
#include "platform/win32/gdi_dc.h"
// The common controls' and accessibility headers need the types of <windows.h>.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <oleacc.h>

#include <algorithm>    // std::count_if, std::max
#include <array>        // std::array
#include <map>          // std::map
#include <optional>     // std::optional
#include <string>       // std::wstring
#include <string_view>  // std::string_view
#include <utility>      // std::pair

#include "paint/panel.h"
#include "paint/panel_state.h"
#include "platform/panel_site.h"
#include "platform/win32/control_class.h"
#include "platform/win32/dialog_template_bytes.h"
#include "platform/win32/gdi_object.h"
#include "platform/win32/hyper_link.h"
#include "platform/win32/panel_control.h"
#include "platform/win32/wide_text.h"
#include "tests/platform/win32/memory_canvas.h"
#include "tests/platform/win32/recording_annotations.h"
#include "tests/support/ao91_set.h"
// <windows.h> defines IDOK as a macro; the resource header declares it as a constant.
#undef IDOK

#include "res/dialog_templates.h"

namespace platform::win32 {
namespace {

using win32_test::Annotation;
using win32_test::CMemoryCanvas;
using win32_test::CRecordingAnnotations;
using win32_test::PixelIndex;

constexpr COLORREF kCanvas = RGB(0, 128, 128);  // no colour that a panel or a link draws

// A line buffer holding `text`, 69 characters.
tle::LineBuffer MakeLine(std::string_view text) {
  tle::LineBuffer line{};
  std::copy_n(text.begin(), tle::kTleLineLength, line.begin());
  return line;
}

const tle::LineBuffer kLine1 = MakeLine(test_support::kAo91Line1);
const tle::LineBuffer kLine2 = MakeLine(test_support::kAo91Line2);
const paint::PanelState kAo91Grid = paint::DebugGridState{.line1 = kLine1, .line2 = kLine2};

// Gives each panel the state that the test sets, or none.
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): never deleted through the base
class CFakeSite final : public CPanelSite {
 public:
  [[nodiscard]] std::optional<paint::PanelState> GetPanelState(int controlId) const override {
    const auto found = m_states.find(controlId);
    return found == m_states.end() ? std::nullopt : std::optional(found->second);
  }
  void Show(int controlId, const paint::PanelState& state) {
    m_states.erase(controlId);
    m_states.emplace(controlId, state);
  }
  void Clear() { m_states.clear(); }

 private:
  std::map<int, paint::PanelState> m_states;
};

// The panel's client rectangle, as the panel gives it to what it draws.
ClientRect ClientOf(HWND panel) {
  RECT client{};
  ::GetClientRect(panel, &client);
  return {.right = client.right,
          .bottom = client.bottom,
          .dpi = static_cast<int>(::GetDpiForWindow(panel))};
}

// Counts the STN_CLICKED notifications that the dialog receives, by control, in the map that
// its creation gives.
INT_PTR CALLBACK CountingDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    ::SetWindowLongPtrW(window, DWLP_USER, lParam);
    return TRUE;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
    // NOLINTNEXTLINE(*-no-int-to-ptr, *-reinterpret-cast): the map given at creation
    auto& clicks = *reinterpret_cast<std::map<int, int>*>(::GetWindowLongPtrW(window, DWLP_USER));
    ++clicks[LOWORD(wParam)];
    return TRUE;
  }
  return FALSE;
}

class PanelControlTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
  }
  static void TearDownTestSuite() { ::CoUninitialize(); }

  void SetUp() override {
    const CDialogTemplateBytes bytes(res::kMainDialogTemplate, kMainDialogFrame);
    m_dialog = ::CreateDialogIndirectParamW(::GetModuleHandleW(nullptr), bytes.Get(), nullptr,
                                            &CountingDialogProc,
                                            reinterpret_cast<LPARAM>(&m_clicks));  // NOLINT
    ASSERT_NE(m_dialog, nullptr);
  }
  void TearDown() override { ::DestroyWindow(m_dialog); }

  HWND Item(int id) const { return ::GetDlgItem(m_dialog, id); }

  // The control as WM_PRINTCLIENT (or WM_PRINT) draws it into a bitmap of its size.
  static std::vector<COLORREF> Print(HWND control, UINT message = WM_PRINTCLIENT) {
    RECT client{};
    ::GetClientRect(control, &client);
    CMemoryCanvas canvas(client.right, client.bottom, kCanvas);
    ::SendMessageW(control, message, reinterpret_cast<WPARAM>(canvas.Dc()),  // NOLINT
                   PRF_CLIENT | PRF_ERASEBKGND);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) pixels.push_back(canvas.At(x, y));
    }
    return pixels;
  }

  static int Width(HWND control) {
    RECT client{};
    ::GetClientRect(control, &client);
    return client.right;
  }

  HWND m_dialog = nullptr;
  std::map<int, int> m_clicks;
  CRecordingAnnotations m_annotations;
  CFakeSite m_site;
};

bool IsDark(COLORREF colour) {
  return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 100;
}

// The badge leaves the panel's own text in view: the panel shows that text as the static
// control does, then the badge over it, drawn in the panel's font and over the whole client
// rectangle.
TEST_F(PanelControlTest, PrintShowsTheTextThenTheBadgeOverIt) {
  HWND panel = Item(IDC_DEBUG_VIEW);
  ::SetWindowTextW(panel, L"WWWWWWWWWWWWWWWWWWWW");
  const std::vector<COLORREF> plain = Print(panel);
  const paint::PanelState badge = paint::StatusBadgeState{.tleLength = 3, .valid = false};
  const ClientRect client = ClientOf(panel);
  CMemoryCanvas expected(client.right, client.bottom, kCanvas);
  ::SendMessageW(panel, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(expected.Dc()),  // NOLINT
                 PRF_CLIENT | PRF_ERASEBKGND);
  {
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(panel, WM_GETFONT, 0, 0));  // NOLINT
    ASSERT_NE(font, nullptr);
    const CSelection selection(expected.Dc(), font);
    CGdiDC dc(expected.Dc());
    paint::PaintPanel(dc, client, badge);
  }
  m_site.Show(IDC_DEBUG_VIEW, badge);
  AttachPanel(panel, m_site);

  const std::vector<COLORREF> image = Print(panel);

  int differing = 0;
  int textLeft = 0;  // dark pixels of the panel's own text that the badge leaves
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      const COLORREF pixel = image[PixelIndex(x, y, client.right)];
      differing += pixel == expected.At(x, y) ? 0 : 1;
      textLeft += pixel == plain[PixelIndex(x, y, client.right)] && IsDark(pixel) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_NE(image, plain);
  EXPECT_GT(textLeft, 10);
  EXPECT_EQ(Print(panel, WM_PRINT), image);
}

// Without a state the panel is the static control; the site is asked anew at every paint.
TEST_F(PanelControlTest, WithoutAStateThePanelIsItsText) {
  HWND panel = Item(IDC_TEMPLATE_VIEW);
  ::SetWindowTextW(panel, L"WW");
  const std::vector<COLORREF> plain = Print(panel);
  AttachPanel(panel, m_site);

  EXPECT_EQ(Print(panel), plain);
  m_site.Show(IDC_TEMPLATE_VIEW, paint::TemplateGridState{});
  EXPECT_NE(Print(panel), plain);
  m_site.Clear();
  EXPECT_EQ(Print(panel), plain);
}

// What the screen shows after a paint is what WM_PRINTCLIENT draws.
TEST_F(PanelControlTest, PaintOnTheScreenIsThePrintedPicture) {
  HWND panel = Item(IDC_STATUS_VIEW);
  m_site.Show(IDC_STATUS_VIEW, paint::StatusBadgeState{.tleLength = 3, .valid = true});
  AttachPanel(panel, m_site);
  ::ShowWindow(m_dialog, SW_SHOW);
  ::SetWindowPos(m_dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  ::RedrawWindow(m_dialog, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  MSG message{};
  while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);

  RECT client{};
  ::GetClientRect(panel, &client);
  CMemoryCanvas screen(client.right, client.bottom, kCanvas);
  ::BitBlt(screen.Dc(), 0, 0, client.right, client.bottom, platform::win32::CWindowDc(panel).Dc(),
           0, 0, SRCCOPY);

  const std::vector<COLORREF> printed = Print(panel);
  int differing = 0;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      differing += screen.At(x, y) == printed[PixelIndex(x, y, client.right)] ? 0 : 1;
    }
  }
  EXPECT_EQ(differing, 0);
}

std::wstring ToolTipText(HWND panel) {
  HWND toolTip = PanelToolTip(panel);
  std::array<wchar_t, 1024> text{};
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = panel;
  tool.uId = 1;
  tool.lpszText = text.data();
  ::SendMessageW(toolTip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));  // NOLINT
  return text.data();
}

void MoveMouse(HWND panel, int x, int y) {
  ::SendMessageW(panel, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

// The tooltip's one tool covers the panel and takes its text from the state for the point the
// mouse was last seen at: a cell's, and none over the ruler or once the panel shows no state.
TEST_F(PanelControlTest, ToolTipFollowsTheCellUnderTheMouse) {
  HWND panel = Item(IDC_DEBUG_VIEW);
  m_site.Show(IDC_DEBUG_VIEW, kAo91Grid);
  AttachPanel(panel, m_site);
  HWND toolTip = PanelToolTip(panel);
  ASSERT_NE(toolTip, nullptr);
  ASSERT_EQ(::SendMessageW(toolTip, TTM_GETTOOLCOUNT, 0, 0), 1);
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  ASSERT_TRUE(
      ::SendMessageW(toolTip, TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&tool)));  // NOLINT
  EXPECT_EQ(tool.hwnd, panel);
  EXPECT_EQ(tool.rect.right, Width(panel));
  EXPECT_EQ(::SendMessageW(panel, WM_NCHITTEST, 0, 0), HTCLIENT);

  // Cells of line 1 and line 2, the ruler, and line 1 again, as the grid places them.
  const ClientRect client = ClientOf(panel);
  const int cell = client.right / tle::kTleLineLength;
  const std::array<std::pair<POINT, bool>, 4> moves{{
      {{client.right / 6, client.bottom / 2}, true},
      {{client.right / 2, client.bottom * 3 / 4}, true},
      {{client.right / 2, 3}, false},
      {{client.right / 6 + cell, client.bottom / 2}, true},
  }};
  for (const auto& [point, inCell] : moves) {
    const CString expected = paint::PanelToolTipAt(kAo91Grid, client, point.x, point.y);
    ASSERT_EQ(expected.IsEmpty(), !inCell) << point.x << "," << point.y;
    MoveMouse(panel, point.x, point.y);
    EXPECT_EQ(ToolTipText(panel), Wide(expected)) << point.x << "," << point.y;
  }
  m_site.Clear();
  EXPECT_EQ(ToolTipText(panel), L"");
}

std::wstring TextAnnotation(const CRecordingAnnotations& annotations, HWND window,
                            const MSAAPROPID& property) {
  const Annotation* found = annotations.Find(window, property);
  return found == nullptr ? L"(none)" : std::get<std::wstring>(*found);
}

// Screen readers read the panel's words as its description, as they change, whether the panel
// paints or is asked; with no words, Windows' own description shows again, and the panel takes
// its words back when it goes.
TEST_F(PanelControlTest, DescriptionIsThePanelsWords) {
  HWND panel = Item(IDC_STATUS_VIEW);
  m_site.Show(IDC_STATUS_VIEW, kAo91Grid);
  AttachPanel(panel, m_site);

  EXPECT_EQ(TextAnnotation(m_annotations, panel, PROPID_ACC_DESCRIPTION),
            Wide(paint::PanelWords(kAo91Grid)));
  m_site.Show(IDC_STATUS_VIEW, paint::StatusBadgeState{.tleLength = 3, .valid = false});
  Print(panel);
  EXPECT_EQ(TextAnnotation(m_annotations, panel, PROPID_ACC_DESCRIPTION), L"INVALID");
  m_site.Show(IDC_STATUS_VIEW, paint::StatusBadgeState{.tleLength = 3, .valid = true});
  ::SendMessageW(panel, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
  EXPECT_EQ(TextAnnotation(m_annotations, panel, PROPID_ACC_DESCRIPTION), L"VALID");
  m_site.Show(IDC_STATUS_VIEW, paint::StatusBadgeState{.tleLength = 2, .valid = true});
  Print(panel);
  EXPECT_EQ(TextAnnotation(m_annotations, panel, PROPID_ACC_DESCRIPTION), L"(none)");
  m_site.Show(IDC_STATUS_VIEW, paint::StatusBadgeState{.tleLength = 3, .valid = true});
  Print(panel);
  ::DestroyWindow(panel);
  EXPECT_EQ(m_annotations.Count(), 0U);
}

COLORREF LinkColour() { return ::GetSysColor(COLOR_HOTLIGHT); }

// The label's Space and Enter click it, once per press, and Enter goes to the label, not to the
// dialog's default button, while the label has the focus.
TEST_F(PanelControlTest, LinkKeysSendTheClick) {
  HWND link = Item(IDC_TLE_LINK);
  AttachHyperLink(link);
  EXPECT_NE(::GetWindowLongPtrW(link, GWL_STYLE) & WS_TABSTOP, 0);

  ::SendMessageW(link, WM_KEYDOWN, VK_SPACE, 1);
  ::SendMessageW(link, WM_KEYDOWN, VK_RETURN, 1);
  ::SendMessageW(link, WM_KEYDOWN, VK_RETURN, 1 | (1L << 30));  // held: a repeat
  ::SendMessageW(link, WM_KEYDOWN, 'A', 1);
  EXPECT_EQ(m_clicks[IDC_TLE_LINK], 2);

  MSG enter{link, WM_KEYDOWN, VK_RETURN, 1, 0, {}};
  EXPECT_NE(
      ::SendMessageW(link, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&enter)) &  // NOLINT
          DLGC_WANTMESSAGE,
      0);
  MSG tab{link, WM_KEYDOWN, VK_TAB, 1, 0, {}};
  EXPECT_EQ(::SendMessageW(link, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&tab)) &  // NOLINT
                DLGC_WANTMESSAGE,
            0);
  ::ShowWindow(m_dialog, SW_SHOW);
  ::SetFocus(link);
  ASSERT_EQ(::GetFocus(), link);
  EXPECT_TRUE(::IsDialogMessageW(m_dialog, &enter));
  EXPECT_EQ(m_clicks[IDC_TLE_LINK], 3);
  EXPECT_EQ(m_clicks[IDOK], 0);
}

// The address in the link colour, underlined: one row of the colour as long as most of the text.
TEST_F(PanelControlTest, LinkIsDrawnInTheLinkColourUnderlined) {
  HWND link = Item(IDC_TLE_LINK);
  const std::vector<COLORREF> plain = Print(link);
  AttachHyperLink(link);

  const std::vector<COLORREF> image = Print(link);
  const int width = Width(link);
  const auto isLink = [](COLORREF colour) { return colour == LinkColour(); };
  int longestRun = 0;
  int textWidth = 0;
  for (std::size_t row = 0; row < image.size() / static_cast<std::size_t>(width); ++row) {
    int run = 0;
    for (int x = 0; x < width; ++x) {
      const COLORREF colour =
          image[(row * static_cast<std::size_t>(width)) + static_cast<std::size_t>(x)];
      run = isLink(colour) ? run + 1 : 0;
      longestRun = std::max(longestRun, run);
      if (IsDark(plain[(row * static_cast<std::size_t>(width)) + static_cast<std::size_t>(x)])) {
        textWidth = std::max(textWidth, x);
      }
    }
  }
  EXPECT_GT(textWidth, 50);
  EXPECT_GT(longestRun, textWidth * 3 / 4);
  EXPECT_GT(std::count_if(image.begin(), image.end(), isLink), longestRun) << "the letters too";
  EXPECT_EQ(image.back(), plain.back()) << "the dialog's background for statics";

  const auto self = reinterpret_cast<WPARAM>(link);  // NOLINT(*-reinterpret-cast)
  ::SendMessageW(link, WM_SETCURSOR, self, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, IDC_HAND));  // NOLINT(*-cstyle-cast)
}

// With the focus, and focus rectangles shown, a dotted rectangle surrounds the address.
TEST_F(PanelControlTest, FocusedLinkShowsAFocusRectangle) {
  HWND link = Item(IDC_TLE_LINK);
  AttachHyperLink(link);
  ::ShowWindow(m_dialog, SW_SHOW);
  ::SendMessageW(m_dialog, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
  const std::vector<COLORREF> unfocused = Print(link);

  ::SetFocus(link);
  ASSERT_EQ(::GetFocus(), link);
  const std::vector<COLORREF> focused = Print(link);

  const int width = Width(link);
  int changedInTopRow = 0;
  for (int x = 0; x < width; ++x) {
    changedInTopRow +=
        focused[PixelIndex(x, 0, width)] == unfocused[PixelIndex(x, 0, width)] ? 0 : 1;
  }
  EXPECT_GT(changedInTopRow, 20) << "the rectangle's top edge";
  ::SetFocus(Item(IDC_TLE_EDIT));
  EXPECT_EQ(Print(link), unfocused);
}

// Screen readers read the label as a link named by its address.
TEST_F(PanelControlTest, LinkIsALinkForScreenReaders) {
  HWND link = Item(IDC_TLE_LINK);
  AttachHyperLink(link);

  const Annotation* role = m_annotations.Find(link, PROPID_ACC_ROLE);
  ASSERT_NE(role, nullptr);
  EXPECT_EQ(std::get<long>(*role), ROLE_SYSTEM_LINK);
  EXPECT_EQ(TextAnnotation(m_annotations, link, PROPID_ACC_NAME),
            std::wstring(res::kDefaultDocAddress.begin(), res::kDefaultDocAddress.end()));
  ::SetWindowTextW(link, L"https://example.org/NORAD/documentation/tle-fmt.asp");
  EXPECT_EQ(TextAnnotation(m_annotations, link, PROPID_ACC_NAME),
            L"https://example.org/NORAD/documentation/tle-fmt.asp");
  ::DestroyWindow(link);
  EXPECT_EQ(m_annotations.Count(), 0U);
}

}  // namespace
}  // namespace platform::win32
