#include "platform/win32/static_text.h"

#include <algorithm>  // std::max
#include <string>     // std::wstring

#include "platform/win32/gdi_object.h"

namespace platform::win32 {

void FitOneLineLabel(HWND label) {
  const int length = GetWindowTextLengthW(label);
  if (length == 0) return;
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(label, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(length));

  TEXTMETRICW metrics{};
  RECT extent{};
  {
    const CWindowDc dc(label);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): WM_GETFONT answers with the font's handle
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    const CSelection selection(dc.Dc(), font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
    GetTextMetricsW(dc.Dc(), &metrics);
    DrawTextW(dc.Dc(), text.c_str(), length, &extent, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  }

  RECT box{};
  GetWindowRect(label, &box);
  const int height = box.bottom - box.top;
  if (height >= 2 * metrics.tmHeight) return;
  const LONG_PTR style = GetWindowLongPtrW(label, GWL_STYLE);
  SetWindowLongPtrW(label, GWL_STYLE, (style & ~LONG_PTR{SS_TYPEMASK}) | SS_LEFTNOWORDWRAP);
  const int width = std::max<int>(box.right - box.left, extent.right - extent.left);
  SetWindowPos(label, nullptr, 0, 0, width, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace platform::win32
