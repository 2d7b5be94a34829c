#include "platform/win32/panel_control.h"

#include "platform/win32/gdi_dc.h"
// The common controls' header needs the types of <windows.h>.
#include <commctrl.h>

#include <utility>  // std::move

#include "platform/display_scale.h"
#include "platform/panel_painter.h"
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

// What a panel keeps between messages: nothing of what it shows, which its painter gives anew.
struct CPanelState : CWindowHook {
  CPanelState(HWND panel, const CPanelSite& panelSite) : site(panelSite), annotations(panel) {}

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

const CPanelPainter* PainterOf(HWND panel, const CPanelState& state) {
  return state.site.PanelPainter(::GetDlgCtrlID(panel));
}

// The program is aware of each monitor's dpi, so Windows scales none of its pixels: the panel's
// painter scales its own, by the dpi of the monitor that the panel is on.
ClientRect ClientOf(HWND panel) {
  RECT client{};
  ::GetClientRect(panel, &client);
  return {.left = 0,
          .top = 0,
          .right = client.right,
          .bottom = client.bottom,
          .dpi = static_cast<int>(::GetDpiForWindow(panel))};
}

CString ToolTipAt(HWND panel, const CPanelState& state, POINT point) {
  const CPanelPainter* painter = PainterOf(panel, state);
  return painter ? painter->ToolTipAt(ClientOf(panel), point.x, point.y) : CString();
}

// Screen readers hear of a change of words as the panel shows it.
void UpdateDescription(HWND panel, CPanelState& state, const CPanelPainter* painter) {
  CString words = painter ? painter->PaintedText() : CString();
  if (words == state.description) return;
  state.description = std::move(words);
  state.annotations.SetText(PROPID_ACC_DESCRIPTION, state.description);
  ::NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, panel, OBJID_CLIENT, CHILDID_SELF);
}

// The static control draws its background and its text as the template gives them, in its
// font; the painter then draws over them, starting with that font. A painter that covers the
// whole panel is left to draw alone: under Wine the static's own paint and its font's selection
// and restoring cost a round trip to the server and several readings of the X resources.
void Render(HWND panel, CPanelState& state, HDC dc) {
  const CPanelPainter* painter = PainterOf(panel, state);
  UpdateDescription(panel, state, painter);
  if (painter != nullptr && painter->CoversPanel()) {
    CGdiDC gdi(dc);
    painter->Paint(gdi, ClientOf(panel));
    return;
  }
  CallPrevious(state, panel, WM_PRINTCLIENT,
               reinterpret_cast<WPARAM>(dc),  // NOLINT(*-reinterpret-cast)
               PRF_CLIENT | PRF_ERASEBKGND);
  if (painter == nullptr) return;
  const auto font = reinterpret_cast<HFONT>(::SendMessageW(panel, WM_GETFONT, 0, 0));  // NOLINT
  const CSelection selection(
      dc, font ? static_cast<HGDIOBJ>(font) : ::GetStockObject(DEFAULT_GUI_FONT));
  CGdiDC gdi(dc);
  painter->Paint(gdi, ClientOf(panel));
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

void CreateToolTip(HWND panel, CPanelState& state) {
  state.toolTip = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                    WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, panel, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
  if (state.toolTip == nullptr) return;
  TTTOOLINFOW tool = PanelTool(panel);
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  ::SendMessageW(state.toolTip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));  // NOLINT
  SetToolTipWidth(panel, state.toolTip);
  ::SetPropW(panel, kToolTipProperty, state.toolTip);
}

// A panel is resized with the dialog, also when the dialog moves to a display of another dpi.
void ResizeTool(HWND panel, const CPanelState& state) {
  if (state.toolTip == nullptr) return;
  TTTOOLINFOW tool = PanelTool(panel);
  ::SendMessageW(state.toolTip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));  // NOLINT
  SetToolTipWidth(panel, state.toolTip);
}

// The tooltip sees the mouse through the panel; where the tip changes between cells, a shown
// tooltip takes the new text at once, and none shows where there is no tip.
void TrackMouse(HWND panel, CPanelState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_MOUSEMOVE) {
    state.mouse = PointOf(static_cast<DWORD>(lParam));
    CString tip = ToolTipAt(panel, state, state.mouse);
    if (tip != state.shownTip) {
      state.shownTip = std::move(tip);
      ::SendMessageW(state.toolTip, state.shownTip.IsEmpty() ? TTM_POP : TTM_UPDATE, 0, 0);
    }
  }
  MSG relayed{panel, message, wParam, lParam, static_cast<DWORD>(::GetMessageTime()), {}};
  relayed.pt = PointOf(::GetMessagePos());
  ::SendMessageW(state.toolTip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));  // NOLINT
}

LRESULT AnswerToolTip(HWND panel, CPanelState& state, NMTTDISPINFOW& info) {
  state.tipText = ToolTipAt(panel, state, state.mouse);
  info.hinst = nullptr;
  info.szText[0] = L'\0';
  info.lpszText = const_cast<LPWSTR>(Wide(state.tipText));  // NOLINT(*-const-cast): read only
  return 0;
}

LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wParam, LPARAM lParam) {
  CPanelState* hooked = HookedState<CPanelState>(panel);
  if (hooked == nullptr) return ::DefWindowProcW(panel, message, wParam, lParam);
  CPanelState& state = *hooked;
  switch (message) {
    case WM_PAINT:
      PaintBuffered(panel, [&](HDC dc) { Render(panel, state, dc); });
      return 0;
    case WM_PRINTCLIENT:
      Render(panel, state,
             reinterpret_cast<HDC>(wParam));  // NOLINT(*-reinterpret-cast, *-no-int-to-ptr)
      return 0;
    case WM_ERASEBKGND:  // NOLINT(bugprone-branch-clone): TRUE and HTCLIENT are both 1
      return TRUE;       // the paint draws the background with the rest
    case WM_NCHITTEST:
      return HTCLIENT;  // a plain static lets the mouse through to the dialog
    case WM_SIZE:
      ResizeTool(panel, state);
      break;
    case WM_GETOBJECT:
      UpdateDescription(panel, state, PainterOf(panel, state));
      break;
    case WM_NOTIFY: {
      auto& header =
          *reinterpret_cast<NMHDR*>(lParam);  // NOLINT(*-reinterpret-cast, *-no-int-to-ptr)
      if (header.hwndFrom == state.toolTip && header.code == TTN_GETDISPINFOW) {
        return AnswerToolTip(panel, state, reinterpret_cast<NMTTDISPINFOW&>(header));  // NOLINT
      }
      break;
    }
    case WM_NCDESTROY: {
      const WNDPROC previous = Unhook(panel, &PanelProc, state);
      ::RemovePropW(panel, kToolTipProperty);
      if (state.toolTip != nullptr && ::IsWindow(state.toolTip) != FALSE) {
        ::DestroyWindow(state.toolTip);
      }
      delete &state;  // NOLINT(cppcoreguidelines-owning-memory): made by AttachPanel
      return ::CallWindowProcW(previous, panel, message, wParam, lParam);
    }
    default:
      if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && state.toolTip != nullptr) {
        TrackMouse(panel, state, message, wParam, lParam);
      }
      break;
  }
  return CallPrevious(state, panel, message, wParam, lParam);
}

}  // namespace

void AttachPanel(HWND panel, const CPanelSite& site) {
  auto* state = new CPanelState(panel, site);  // NOLINT(cppcoreguidelines-owning-memory)
  CreateToolTip(panel, *state);
  if (!Hook(panel, &PanelProc, *state)) {
    if (state->toolTip != nullptr) ::DestroyWindow(state->toolTip);
    ::RemovePropW(panel, kToolTipProperty);
    delete state;  // NOLINT(cppcoreguidelines-owning-memory)
    return;
  }
  UpdateDescription(panel, *state, PainterOf(panel, *state));
  ::InvalidateRect(panel, nullptr, FALSE);
}

void RepaintPanel(HWND panel) {
  CPanelState* state = HookedState<CPanelState>(panel);
  if (state == nullptr || ::IsWindowVisible(panel) == FALSE) {
    ::InvalidateRect(panel, nullptr, FALSE);  // painted as it shows
    return;
  }
  const CPanelPainter* painter = PainterOf(panel, *state);
  if (painter != nullptr && !painter->FollowsState()) return;
  RepaintBuffered(panel, [&](HDC dc) { Render(panel, *state, dc); });
}

HWND PanelToolTip(HWND panel) { return static_cast<HWND>(::GetPropW(panel, kToolTipProperty)); }

}  // namespace platform::win32
