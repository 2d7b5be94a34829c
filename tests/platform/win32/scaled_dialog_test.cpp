// The main dialog on a display of the dpi that the test's Wine prefix sets (LogPixels; the test
// runs at 96, 120, 144 and 192 dpi, the dpi it expects as its one argument): the program asks to
// be aware of the dpi, so Windows scales none of its pixels, and what the dialog sized in pixels
// follows the display. The element-set box's font and its three lines, the one-line labels, and
// the panels, painted as the dialog paints them: each frame whole, the grids' 69 columns inside
// their frames, the badge in its panel.
#include "platform/win32/windows_api.h"
// The line above first: the ones below name the dialog's own calls.
#include <gtest/gtest.h>

#include <cstdlib>  // std::atoi
#include <memory>   // std::make_unique
#include <string>   // std::string, std::wstring

#include "dialog/quorvel_dlg.h"
#include "platform/display_scale.h"
#include "platform/settings_store.h"
#include "platform/win32/dialog_window.h"
#include "platform/win32/gdi_object.h"
#include "res/resource.h"
#include "tests/dialog/driver/win32/modal_run.h"
#include "tests/platform/win32/dialog_labels.h"
#include "tests/platform/win32/memory_canvas.h"
#include "tests/support/ao91_set.h"

namespace {

constexpr const wchar_t* kCompanyKey = L"Software\\QuorvelScaledDialogTest";
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);

// The dpi of the prefix, from the command line.
int g_expectedDpi = platform::kBaseDpi;

bool IsDark(COLORREF colour) {
  return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 128;
}

// A panel as it paints itself, on a canvas of its client size.
class CPanelPicture {
 public:
  explicit CPanelPicture(HWND panel) : m_canvas(Width(panel), Height(panel), RGB(1, 2, 3)) {
    // NOLINTNEXTLINE(*-reinterpret-cast): WM_PRINTCLIENT takes the device context
    SendMessageW(panel, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_canvas.Dc()),
                 PRF_CLIENT | PRF_ERASEBKGND);
  }
  [[nodiscard]] int Width() const { return m_canvas.Width(); }
  [[nodiscard]] int Height() const { return m_canvas.Height(); }
  [[nodiscard]] COLORREF At(int x, int y) const { return m_canvas.At(x, y); }

 private:
  static int Width(HWND panel) {
    RECT client{};
    GetClientRect(panel, &client);
    return client.right;
  }
  static int Height(HWND panel) {
    RECT client{};
    GetClientRect(panel, &client);
    return client.bottom;
  }
  win32_test::CMemoryCanvas m_canvas;
};

class ScaledDialog : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    platform::SetRegistryKey(u"QuorvelScaledDialogTest");
  }
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
    m_dialog = std::make_unique<CQuorvelDlg>();
    m_run = std::make_unique<test_support::CModalRun>(*m_dialog);
    m_hWnd = m_dialog->Window().Hwnd();
  }
  void TearDown() override {
    m_run.reset();
    m_dialog.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, kCompanyKey);
  }
  // Types the AO-91 set with its name line into the element-set box, as a paste does.
  void PasteAo91() {
    HWND edit = GetDlgItem(m_hWnd, IDC_TLE_EDIT);
    const std::string text = test_support::Ao91Text("AO-91", "\r\n");
    const std::wstring wide(text.begin(), text.end());
    SendMessageW(edit, EM_SETSEL, 0, -1);
    // NOLINTNEXTLINE(*-reinterpret-cast): EM_REPLACESEL takes the text
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
    m_run->Settle();
  }
  [[nodiscard]] int Scaled(int pixels) const { return platform::ScaleToDpi(pixels, g_expectedDpi); }

  std::unique_ptr<CQuorvelDlg> m_dialog;
  // The dialog run by DoModal, as the program runs it; ends before the dialog.
  std::unique_ptr<test_support::CModalRun> m_run;
  HWND m_hWnd = nullptr;
};

TEST_F(ScaledDialog, WindowIsOnADisplayOfThePrefixsDpi) {
  EXPECT_EQ(static_cast<int>(GetDpiForWindow(m_hWnd)), g_expectedDpi);
  // The panels grow with the dialog's font, 925 pixels wide at 96 dpi. The font's measures are
  // whole pixels, so it grows by steps: under Wine at 120 dpi the panels are some 7 % wider.
  RECT client{};
  GetClientRect(GetDlgItem(m_hWnd, IDC_DEBUG_VIEW), &client);
  EXPECT_NEAR(client.right * platform::kBaseDpi / g_expectedDpi, 925, 74);
}

TEST_F(ScaledDialog, ElementSetBoxShowsItsThreeLinesInItsFontScaled) {
  HWND edit = GetDlgItem(m_hWnd, IDC_TLE_EDIT);
  // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr)
  auto font = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
  LOGFONTW asked{};
  ASSERT_EQ(GetObjectW(font, sizeof(asked), &asked), static_cast<int>(sizeof(asked)));
  EXPECT_EQ(asked.lfHeight, Scaled(20));
  TEXTMETRICW metrics{};
  {
    const platform::win32::CWindowDc dc(edit);
    const platform::win32::CSelection selection(dc.Dc(), font);
    GetTextMetricsW(dc.Dc(), &metrics);
  }
  RECT format{};
  // NOLINTNEXTLINE(*-reinterpret-cast): EM_GETRECT writes the formatting rectangle
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  EXPECT_GE(format.bottom - format.top, 3 * metrics.tmHeight);
}

TEST_F(ScaledDialog, LabelsShowAllTheirWords) {
  int labels = 0;
  win32_test::ForEachLabel(m_hWnd, [&](const win32_test::LabelMeasure& label) {
    ++labels;
    EXPECT_GE(label.box.bottom, label.cellHeight) << label.control.text;
    if (label.box.bottom < 2 * label.cellHeight) {
      EXPECT_GE(label.box.right, label.textWidth) << label.control.text;
    }
  });
  EXPECT_GE(labels, 5);
}

// The frame's outline is a pixel wide at 96 dpi, scaled; the grid's last character and ruler
// number stand inside it, with white between them and the outline.
TEST_F(ScaledDialog, GridsShowTheirWholeFrameAndColumn69) {
  PasteAo91();
  const int outline = Scaled(1);
  for (const int id : {IDC_DEBUG_VIEW, IDC_TEMPLATE_VIEW}) {
    const CPanelPicture picture(GetDlgItem(m_hWnd, id));
    const int right = picture.Width() - 1;
    const int bottom = picture.Height() - 1;
    for (int band = 0; band < outline; ++band) {
      for (int x = 0; x <= right; ++x) {
        ASSERT_EQ(picture.At(x, band), kBlack) << id << ": top at " << x;
        ASSERT_EQ(picture.At(x, bottom - band), kBlack) << id << ": bottom at " << x;
      }
      for (int y = 0; y <= bottom; ++y) {
        ASSERT_EQ(picture.At(band, y), kBlack) << id << ": left at " << y;
        ASSERT_EQ(picture.At(right - band, y), kBlack) << id << ": right at " << y;
      }
    }
    int inkRight = -1;
    int inkBottom = -1;
    for (int y = outline; y <= bottom - outline; ++y) {
      for (int x = outline; x <= right - outline; ++x) {
        if (!IsDark(picture.At(x, y))) continue;
        inkRight = std::max(inkRight, x);
        inkBottom = std::max(inkBottom, y);
      }
    }
    // The last column's characters end past where column 68 starts at this scale.
    EXPECT_GT(inkRight, Scaled(15 + 67 * 13)) << id;
    EXPECT_LT(inkRight, right - outline) << id;
    EXPECT_LT(inkBottom, bottom - outline) << id;
  }
}

TEST_F(ScaledDialog, BadgeStandsInItsPanel) {
  PasteAo91();
  SetDlgItemTextW(m_hWnd, IDC_TLE_EDIT, L"1 2");  // three characters, no set: INVALID
  SendMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_TLE_EDIT, EN_CHANGE),
               reinterpret_cast<LPARAM>(GetDlgItem(m_hWnd, IDC_TLE_EDIT)));  // NOLINT
  m_run->Settle();
  const CPanelPicture picture(GetDlgItem(m_hWnd, IDC_STATUS_VIEW));
  const int inset = g_expectedDpi / platform::kBaseDpi;
  EXPECT_EQ(picture.At(inset, inset), kYellow);
  int red = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) red += picture.At(x, y) == kRed ? 1 : 0;
    // The word keeps within the panel: no red in its last column of pixels.
    EXPECT_NE(picture.At(picture.Width() - 1, y), kRed) << y;
  }
  EXPECT_GT(red, Scaled(20));
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1) g_expectedDpi = std::atoi(argv[1]);
  return RUN_ALL_TESTS();
}
