#pragma once
// Owners of graphics handles: a font or other object deleted with DeleteObject, a memory device
// context deleted with DeleteDC, a window's context given back with ReleaseDC, and an object
// selected into a context for one scope, the one it replaced selected back after it.

#include <windows.h>

#include "base/unique_any.h"

namespace platform::win32 {

template <typename Object>
struct GdiObjectTraits {
  using Handle = Object;
  static Object Invalid() { return nullptr; }
  static bool IsValid(Object object) { return object != nullptr; }
  static bool Close(Object object) { return DeleteObject(object) != 0; }
};

template <typename Object>
using CGdiObject = base::UniqueAny<GdiObjectTraits<Object>>;

struct MemoryDcTraits {
  using Handle = HDC;
  static HDC Invalid() { return nullptr; }
  static bool IsValid(HDC dc) { return dc != nullptr; }
  static bool Close(HDC dc) { return DeleteDC(dc) != 0; }
};

// A memory device context, deleted with DeleteDC.
using CMemoryDc = base::UniqueAny<MemoryDcTraits>;

// A window's device context, or the screen's for no window, given back with ReleaseDC.
struct WindowDcTraits {
  struct Handle {
    HWND window;
    HDC dc;
  };
  static Handle Invalid() { return {nullptr, nullptr}; }
  static bool IsValid(Handle borrowed) { return borrowed.dc != nullptr; }
  static bool Close(Handle borrowed) { return ReleaseDC(borrowed.window, borrowed.dc) != 0; }
};

class CWindowDc : public base::UniqueAny<WindowDcTraits> {
 public:
  explicit CWindowDc(HWND window) : UniqueAny({window, GetDC(window)}) {}
  [[nodiscard]] HDC Dc() const { return Get().dc; }
};

// A context and the object that an object selected into it replaced, to be selected back; a
// selection that failed replaced nothing and gives nothing back.
struct SelectionTraits {
  struct Handle {
    HDC dc;
    HGDIOBJ previous;
  };
  static Handle Invalid() { return {nullptr, nullptr}; }
  static bool IsValid(Handle selection) {
    return selection.dc != nullptr && selection.previous != nullptr;
  }
  static bool Close(Handle selection) {
    return SelectObject(selection.dc, selection.previous) != nullptr;
  }
};

class CSelection : public base::UniqueAny<SelectionTraits> {
 public:
  CSelection(HDC dc, HGDIOBJ object) : UniqueAny({dc, SelectObject(dc, object)}) {}
};

}  // namespace platform::win32
