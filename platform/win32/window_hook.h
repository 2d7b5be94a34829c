#pragma once
// A control's messages taken before its own window procedure sees them, by putting another
// procedure in its place. The common controls' SetWindowSubclass finds its hooks through a
// window property at every message, and Wine asks its server for each property; a hook here
// keeps its state in the control's GWLP_USERDATA, which the static and edit classes leave to
// the program and which the window's own process reads without asking anyone.

#include <windows.h>

namespace platform::win32 {

// The start of a hooked control's state: the procedure that the control had before.
struct CWindowHook {
  WNDPROC previous = nullptr;
};

// Puts `procedure` in front of the control's own; `hook` must live until Unhook.
inline bool Hook(HWND window, WNDPROC procedure, CWindowHook& hook) {
  // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): the control's procedure
  hook.previous = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC));
  // NOLINTNEXTLINE(*-reinterpret-cast): the state as the window's own value
  ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&hook));
  // NOLINTNEXTLINE(*-reinterpret-cast): the procedure as the window's own value
  const auto replacement = reinterpret_cast<LONG_PTR>(procedure);
  if (hook.previous == nullptr || ::SetWindowLongPtrW(window, GWLP_WNDPROC, replacement) == 0) {
    ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return false;
  }
  return true;
}

// The state of a control hooked with a `State` that derives from CWindowHook.
template <class State>
State* HookedState(HWND window) {
  const LONG_PTR stored = ::GetWindowLongPtrW(window, GWLP_USERDATA);
  // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): as Hook stored it
  return static_cast<State*>(reinterpret_cast<CWindowHook*>(stored));
}

// The control's own answer to a message.
inline LRESULT CallPrevious(const CWindowHook& hook, HWND window, UINT message, WPARAM wParam,
                            LPARAM lParam) {
  return ::CallWindowProcW(hook.previous, window, message, wParam, lParam);
}

// Gives the control its own procedure back on its last message (WM_NCDESTROY) and returns it,
// to answer that message once the caller has freed the state. A hook put in front of this one
// since keeps its place: the window goes away with it in front.
inline WNDPROC Unhook(HWND window, WNDPROC procedure, const CWindowHook& hook) {
  // NOLINTNEXTLINE(*-reinterpret-cast, performance-no-int-to-ptr): the window's procedure
  if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)) == procedure) {
    // NOLINTNEXTLINE(*-reinterpret-cast): the procedure as the window's own value
    ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(hook.previous));
  }
  ::SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return hook.previous;
}

}  // namespace platform::win32
