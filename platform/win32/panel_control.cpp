#include "platform/win32/panel_control.h"

#include "platform/win32/gdi_dc.h"
// The common controls' header needs the types of <windows.h>.
#include <commctrl.h>

#include <optional>  // std::optional
#include <utility>   // std::move
#include <variant>   // std::holds_alternative

#include "paint/panel.h"
#include "platform/display_scale.h"
#include "platform/panel_site.h"
#include "platform/win32/acc_annotations.h"
#include "platform/win32/buffered_paint.h"
#include "platform/win32/gdi_object.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_hook.h"

namespace platform::win32 {
namespace {

constexpr UINT_PTR kToolId = 1;
// The panel's property that holds its tooltip control.
constexpr const wchar_t* kToolTipProperty = L"Quorvel.PanelToolTip";
// Wide enough for a cell's longest explanation, at 96 dpi; the tooltip breaks its lines at "\n"
// only once it has a width to wrap to.
constexpr int kToolTipWidth = 640;

// What a panel keeps between messages: nothing of what it shows, which its site gives anew.
struct CPanelHook : CWindowHook {
  CPanelHook(HWND panel, const CPanelSite& panelSite) : site(panelSite), annotations(panel) {}

  const CPanelSite& site;
  HWND toolTip = nullptr;
  POINT mouse{-1, -1};
  CString shownTip;     // the tip of the last point the mouse was seen at
  CString tipText;      // the text handed to the tooltip, alive until it asks again
  CString description;  // the words that screen readers were last given
  CAccAnnotations annotations;
};

// A point packed as mouse messages pack it, signed 16-bit x low and y high.
POINT PointOf(DWORD packed) {
  return {static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))};
}

std::optional<paint::PanelState> ShownStateOf(HWND panel, const CPanelHook& hook) {
  return hook.site.GetPanelState(::GetDlgCtrlID(panel));
}

// A grid frames its whole panel, so that nothing of the panel's own text shows under it. Such a
// panel is drawn alone: under Wine the static control's own paint and its font's selection and
// restoring cost a round trip to the server and several readings of the X resources.
bool CoversPanel(const paint::PanelState& shown) {
  return !std::holds_alternative<paint::StatusBadgeState>(shown);
}

// The template grid shows the built-in set whatever the dialog holds: only a change of the
// panel's size changes its picture, and a change of the dialog's state need not repaint it.
bool FollowsState(const paint::PanelState& shown) {
  return !std::holds_alternative<paint::TemplateGridState>(shown);
}

// The program is aware of each monitor's dpi, so Windows scales none of its pixels: the panel's
// picture scales its own, by the dpi of the monitor that the panel is on.
ClientRect ClientOf(HWND panel) {
  RECT client{};
  ::GetClientRect(panel, &client);
  return {.left = 0,
          .top = 0,
          .right = client.right,
          .bottom = client.bottom,
          .dpi = static_cast<int>(::GetDpiForWindow(panel))};
}

CString ToolTipAt(HWND panel, const CPanelHook& hook, POINT point) {
  const std::optional<paint::PanelState> shown = ShownStateOf(panel, hook);
  return shown ? paint::PanelToolTipAt(*shown, ClientOf(panel), point.x, point.y) : CString();
}

// Screen readers hear of a change of words as the panel shows it.
void UpdateDescription(HWND panel, CPanelHook& hook,
                       const std::optional<paint::PanelState>& shown) {
  CString words = shown ? paint::PanelWords(*shown) : CString();
  if (words == hook.description) return;
  hook.description = std::move(words);
  hook.annotations.SetText(PROPID_ACC_DESCRIPTION, hook.description);
  ::NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, panel, OBJID_CLIENT, CHILDID_SELF);
}

// The static control draws its background and its text as the template gives them, in its
// font; the state is then drawn over them, starting with that font. A grid is drawn alone.
void Render(HWND panel, CPanelHook& hook, HDC dc) {
  const std::optional<paint::PanelState> shown = ShownStateOf(panel, hook);
  UpdateDescription(panel, hook, shown);
  if (shown && CoversPanel(*shown)) {
    CGdiDC gdi(dc);
    paint::PaintPanel(gdi, ClientOf(panel), *shown);
    return;
  }
  CallPrevious(hook, panel, WM_PRINTCLIENT,
               reinterpret_cast<WPARAM>(dc),  // NOLINT(*-reinterpret-cast)
               PRF_CLIENT | PRF_ERASEBKGND);
  if (!shown) return;
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(panel, WM_GETFONT, 0, 0));  // NOLINT
  const CSelection selection(
      dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
  CGdiDC gdi(dc);
  paint::PaintPanel(gdi, ClientOf(panel), *shown);
}

// The one tool of a panel's tooltip: the whole client area.
TTTOOLINFOW PanelTool(HWND panel) {
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = panel;
  tool.uId = kToolId;
  ::GetClientRect(panel, &tool.rect);
  return tool;
}

// The tooltip's width to wrap to, at the dpi of the panel's display.
void SetToolTipWidth(HWND panel, HWND toolTip) {
  ::SendMessageW(toolTip, TTM_SETMAXTIPWIDTH, 0,
                 ScaleToDpi(kToolTipWidth, static_cast<int>(::GetDpiForWindow(panel))));
}

void CreateToolTip(HWND panel, CPanelHook& hook) {
  hook.toolTip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                   WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, panel, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
  if (hook.toolTip == nullptr) return;
  TTTOOLINFOW tool = PanelTool(panel);
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  ::SendMessageW(hook.toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));  // NOLINT
  SetToolTipWidth(panel, hook.toolTip);
  ::SetPropW(panel, kToolTipProperty, hook.toolTip);
}

// A panel is resized with the dialog, also when the dialog moves to a display of another dpi.
void ResizeTool(HWND panel, const CPanelHook& hook) {
  if (hook.toolTip == nullptr) return;
  TTTOOLINFOW tool = PanelTool(panel);
  ::SendMessageW(hook.toolTip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));  // NOLINT
  SetToolTipWidth(panel, hook.toolTip);
}

// The tooltip sees the mouse through the panel; where the tip changes between cells, a shown
// tooltip takes the new text at once, and none shows where there is no tip.
void TrackMouse(HWND panel, CPanelHook& hook, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    hook.mouse = PointOf(static_cast<DWORD>(lParam));
    CString tip = ToolTipAt(panel, hook, hook.mouse);
    if (tip != hook.shownTip) {
      hook.shownTip = std::move(tip);
      ::SendMessageW(hook.toolTip, hook.shownTip.IsEmpty() ? TTM_POP : TTM_UPDATE, 0, 0);
    }
  }
  MSG relayed{panel, message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {}};
  relayed.pt = PointOf(::GetMessagePos());
  ::SendMessageW(hook.toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));  // NOLINT
}

LRESULT AnswerToolTip(HWND panel, CPanelHook& hook, NMTTDISPINFOW& info) {
  hook.tipText = ToolTipAt(panel, hook, hook.mouse);
  info.hinst = nullptr;
  info.szText[0] = L'\0';
  info.lpszText = const_cast<LPWSTR>(Wide(hook.tipText));  // NOLINT(*-const-cast): read only
  return 0;
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  CPanelHook* hooked = HookedState<CPanelHook>(panel);
  if (hooked == nullptr) return ::DefWindowProcW(panel, message, wParam, lParam);
  CPanelHook& hook = *hooked;
  switch (message) {
    case WM_PAINT:
      PaintBuffered(panel, [&](HDC dc) { Render(panel, hook, dc); });
      return 0;
    case WM_PRINTCLIENT:
      Render(panel, hook,
             reinterpret_cast<HDC>(wParam));  // NOLINT(*-reinterpret-cast, *-no-int-to-ptr)
      return 0;
    case WM_ERASEBKGND:  // NOLINT(bugprone-branch-clone): TRUE and HTCLIENT are both 1
      return TRUE;       // the paint draws the background with the rest
    case WM_NCHITTEST:
      return HTCLIENT;  // a plain static lets the mouse through to the dialog
    case WM_SIZE:
      ResizeTool(panel, hook);
      break;
    case WM_GETOBJECT:
      UpdateDescription(panel, hook, ShownStateOf(panel, hook));
      break;
    case WM_NOTIFY: {
      auto& header =
          *reinterpret_cast<NMHDR*>(lParam);  // NOLINT(*-reinterpret-cast, *-no-int-to-ptr)
      if (header.hwndFrom == hook.toolTip && header.code == TTN_GETDISPINFOW) {
        return AnswerToolTip(panel, hook, reinterpret_cast<NMTTDISPINFOW&>(header));  // NOLINT
      }
      break;
    }
    case WM_NCDESTROY: {
      const WNDPROC previous = Unhook(panel, &PanelProc, hook);
      ::RemovePropW(panel, kToolTipProperty);
      if (hook.toolTip != nullptr && ::IsWindow(hook.toolTip) != FALSE) {
        ::DestroyWindow(hook.toolTip);
      }
      delete &hook;  // NOLINT(cppcoreguidelines-owning-memory): made by AttachPanel
      return ::CallWindowProcW(previous, panel, message, wParam, lParam);
    }
    default:
      if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && hook.toolTip != nullptr) {
        TrackMouse(panel, hook, message, wParam, lParam);
      }
      break;
  }
  return CallPrevious(hook, panel, message, wParam, lParam);
}

}  // namespace

void AttachPanel(HWND panel, const CPanelSite& site) {
  auto* hook = new CPanelHook(panel, site);  // NOLINT(cppcoreguidelines-owning-memory)
  CreateToolTip(panel, *hook);
  if (!Hook(panel, &PanelProc, *hook)) {
    if (hook->toolTip != nullptr) ::DestroyWindow(hook->toolTip);
    ::RemovePropW(panel, kToolTipProperty);
    delete hook;  // NOLINT(cppcoreguidelines-owning-memory)
    return;
  }
  UpdateDescription(panel, *hook, ShownStateOf(panel, *hook));
  ::InvalidateRect(panel, nullptr, FALSE);
}

void RepaintPanel(HWND panel) {
  CPanelHook* hook = HookedState<CPanelHook>(panel);
  if (hook == nullptr || ::IsWindowVisible(panel) == FALSE) {
    ::InvalidateRect(panel, nullptr, FALSE);  // painted as it shows
    return;
  }
  const std::optional<paint::PanelState> shown = ShownStateOf(panel, *hook);
  if (shown && !FollowsState(*shown)) return;
  RepaintBuffered(panel, [&](HDC dc) { Render(panel, *hook, dc); });
}

HWND PanelToolTip(HWND panel) { return static_cast<HWND>(::GetPropW(panel, kToolTipProperty)); }

}  // namespace platform::win32
